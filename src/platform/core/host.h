#pragma once
#include <string>

#include "platform/core/input.h"
#include "platform/core/math.h"

namespace gfx {
class Renderer;
}

namespace platform {

// The design canvas every screen is laid out on (portrait phone).
inline constexpr int kDesignWidth = 640;
inline constexpr int kDesignHeight = 1136;

struct ScreenInfo {
  int width = kDesignWidth;    // drawable size in physical pixels
  int height = kDesignHeight;
  float dpi = 0;               // 0 when the platform cannot tell
  Rect safeArea{0, 0, kDesignWidth, kDesignHeight};  // in design coordinates
  bool fullscreen = false;
};

struct HostEvents {
  bool quit = false;
  bool focusChanged = false;
  bool focused = true;
  bool resized = false;
};

// What the frame loop needs of the window system: events, a renderer, presenting.
// The SDL backend (window or headless) implements it.
class Host {
 public:
  virtual ~Host() = default;
  // Feeds input (in design coordinates) and reports window events since the last call.
  virtual void PollEvents(InputState& input, HostEvents& events) = 0;
  virtual gfx::Renderer* renderer() = 0;  // null when nothing draws
  virtual void Present() = 0;
  virtual ScreenInfo screen() const = 0;
  virtual void SetKeepAwake(bool keepAwake) = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;
  virtual bool headless() const = 0;
};

}  // namespace platform
