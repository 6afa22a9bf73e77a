/*
 * Tints toolkit parts from integer colours, converted by ColorOf.
 */
#include "framework/core/fgui_extend.h"

#include "platform/gui/gobject.h"

namespace game {

void FGUIExtend::SetColor(gui::GObject* part, int color) {
  if (part) part->SetColor(ColorOf(color));
}

}  // namespace game
