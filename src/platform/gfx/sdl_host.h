#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/host.h"
#include "platform/gfx/sdl_renderer.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace gfx {

struct HostOptions {
  // No window at all: an RGBA surface with SDL's software renderer on it, 640x1136
  // unless a size is given (then the design is scaled onto it as in a window).
  bool headless = false;
  // Window size in screen coordinates; 0 fits the design to ~85% of the desktop height
  // (headless: the design size).
  int width = 0, height = 0;
  std::string title = "Puzzle Collection";
  bool vsync = true;
};

// The window system through SDL2. In a window the design canvas is letterboxed
// (black bars) at any size; the mouse acts as finger 0, touches are fingers 1..,
// Escape and the Android back key are Key::Escape, F11 toggles fullscreen.
class SdlHost final : public platform::Host {
 public:
  // Null (with an Error logged) when SDL cannot give a window or renderer.
  static std::unique_ptr<SdlHost> Create(const HostOptions& options = {});
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Input is fed, not reset: the frame loop calls InputState::BeginFrame first.
  void PollEvents(platform::InputState& input, platform::HostEvents& events) override;
  Renderer* renderer() override;
  void Present() override;
  platform::ScreenInfo screen() const override;
  void SetKeepAwake(bool keepAwake) override;
  void SetFullscreen(bool fullscreen) override;
  bool headless() const override { return headless_; }

  SdlRenderer* sdlRenderer() { return renderer_.get(); }
  SDL_Window* window() const { return window_; }
  // What PollEvents does with one event (for drivers that feed events directly).
  void HandleEvent(const SDL_Event& event, platform::InputState& input, platform::HostEvents& events);

 private:
  SdlHost() = default;
  int FingerSlot(int64_t sdlFinger, bool create);

  bool headless_ = true;
  bool fullscreen_ = false;
  bool focused_ = true;
  uint32_t subsystems_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unordered_map<int64_t, int> fingers_;  // SDL finger id -> our finger id (1..)
};

}  // namespace gfx
