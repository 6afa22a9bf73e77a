#pragma once
#include "platform/core/math.h"

namespace gui {
class GObject;
}

namespace game {

// Colours given as 0xRRGGBB integers on toolkit parts.
struct FGUIExtend {
  // Opaque colour of 0xRRGGBB.
  static platform::Color ColorOf(int color) { return platform::Color::Rgb(static_cast<uint32_t>(color) & 0xFFFFFFu); }
  // Tints an image, text field, graph or image loader (any part with a colour);
  // nothing for a null part.
  static void SetColor(gui::GObject* part, int color);
};

}  // namespace game
