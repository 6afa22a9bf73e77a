/*
 * Opens the SDL2 window, or an off-screen surface when headless, and turns SDL's events into the
 * engine's input and host events. Create builds the SDL objects in stages and hands the finished
 * SDL renderer to an SdlRenderer, which does the drawing. Each frame PollEvents empties SDL's
 * queue through HandleEvent, and Present passes the frame's end on to that renderer. Focus,
 * fullscreen and the finger table live on the host between polls, because single events are judged
 * against them.
 */
#include "platform/gfx/sdl_host.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace gfx {
namespace {

using platform::Key;
using platform::kDesignHeight;
using platform::kDesignWidth;

// Keys without a case become Key::Unknown, which HandleEvent drops. Typed characters reach the
// input separately, through SDL_TEXTINPUT.
Key MapKey(SDL_Keycode k) {
  // SDL's digit keycodes are consecutive, so the offset carries over: SDLK_3 gives Alpha0 + 3.
  // This relies on the digit entries of Key being consecutive too.
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    case SDLK_F11: return Key::F11;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Unknown;
  }
}

}  // namespace

// Every failure returns null after logging, and the half-built host's destructor then releases
// whatever had been made so far.
std::unique_ptr<SdlHost> SdlHost::Create(const HostOptions& options) {
  std::unique_ptr<SdlHost> host(new SdlHost);
  host->headless_ = options.headless;
  if (options.headless) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
      platform::Log::Error(std::string("Host: SDL events: ") + SDL_GetError());
      return nullptr;
    }
    // Recorded only once the init has succeeded, so the destructor never quits a subsystem this
    // host did not start.
    host->subsystems_ = SDL_INIT_EVENTS;
    // The layout of a usual window's surface, so headless runs take the same blits.
    const bool sized = options.width > 0 && options.height > 0;
    const int w = sized ? options.width : kDesignWidth, h = sized ? options.height : kDesignHeight;
    host->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // A missing surface leaves sdl_ null, so the one check below catches both failures.
    if (host->surface_) host->sdl_ = SDL_CreateSoftwareRenderer(host->surface_);
    if (!host->sdl_) {
      platform::Log::Error(std::string("Host: software renderer: ") + SDL_GetError());
      return nullptr;
    }
    // Another size is drawn as a window of that size would be: the design scaled in.
    if (sized && (w != kDesignWidth || h != kDesignHeight)) SDL_RenderSetLogicalSize(host->sdl_, kDesignWidth, kDesignHeight);
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      platform::Log::Error(std::string("Host: SDL video: ") + SDL_GetError());
      return nullptr;
    }
    host->subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
      SDL_DisplayMode dm{};
      // Fallback for when the desktop size is unknown. With the 640x1136 design, a 1080 high
      // desktop gives h = 918 and w = 517.
      h = kDesignHeight * 85 / 100;
      if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.h > 0) h = static_cast<int>(std::lround(dm.h * 0.85));
      w = static_cast<int>(std::lround(static_cast<double>(h) * kDesignWidth / kDesignHeight));
      // On a narrow desktop the width decides instead: 400x1000 first gives 479x850, which is too
      // wide, so w becomes 380 and h follows as 675.
      if (dm.w > 0 && w > dm.w) {
        w = dm.w * 95 / 100;
        h = static_cast<int>(std::lround(static_cast<double>(w) * kDesignHeight / kDesignWidth));
      }
    }
    host->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!host->window_) {
      platform::Log::Error(std::string("Host: window: ") + SDL_GetError());
      return nullptr;
    }
    // Target textures are requested because SdlRenderer::CreateRenderTarget draws into them.
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    host->sdl_ = SDL_CreateRenderer(host->window_, -1, flags);
    if (!host->sdl_) {
      // Not fatal: SdlRenderer reads the software flag from the renderer's info and switches to
      // its queued drawing.
      platform::Log::Warning(std::string("Host: no accelerated renderer (") + SDL_GetError() +
                             "); drawing in software");
      host->sdl_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!host->sdl_) {
      platform::Log::Error(std::string("Host: renderer: ") + SDL_GetError());
      return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(host->sdl_, &info) == 0)
      platform::Log::Info(std::string("Host: drawing with SDL's \"") + (info.name ? info.name : "?") + "\" renderer (" +
                          ((info.flags & SDL_RENDERER_SOFTWARE) ? "software" : "accelerated") + ")");
    SDL_RenderSetLogicalSize(host->sdl_, kDesignWidth, kDesignHeight);
    SDL_DisableScreenSaver();
  }
  // Must follow SDL_RenderSetLogicalSize, since the SdlRenderer constructor reads the logical size
  // and scale from SDL.
  host->renderer_ = std::make_unique<SdlRenderer>(host->sdl_);
  return host;
}

// The order matters: renderer_ destroys its textures through sdl_, sdl_ draws on the window or
// surface, and all of them need SDL's subsystems. The null checks let this run on a host that
// Create gave up on.
SdlHost::~SdlHost() {
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

Renderer* SdlHost::renderer() { return renderer_.get(); }

void SdlHost::Present() {
  if (renderer_) renderer_->Present();
}

// Returns the id for an SDL finger, or -1 when it is unknown and create is false. New fingers take
// the lowest free id: with 1 and 2 down, lifting 1 makes the next touch 1 again.
int SdlHost::FingerSlot(int64_t sdlFinger, bool create) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  auto used = [this](int id) {
    for (auto& [f, ours] : fingers_)
      if (ours == id) return true;
    return false;
  };
  int id = 1;  // finger 0 is the mouse
  while (used(id)) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

void SdlHost::PollEvents(platform::InputState& input, platform::HostEvents& events) {
  // Flags last for one poll, so the caller must act on them before polling again.
  events = {};
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e, input, events);
  // The state after the last event, while focusChanged tells that it moved: focus lost and
  // regained within one poll gives focusChanged and focused both true.
  events.focused = focused_;
}

void SdlHost::HandleEvent(const SDL_Event& e, platform::InputState& input, platform::HostEvents& events) {
  auto focus = [&](bool on) {
    // Window and app lifecycle events can both report the same change; only the first one counts.
    if (on == focused_) return;
    focused_ = on;
    events.focusChanged = true;
    if (!on) {
      input.ReleaseAll();
      // A finger still on the glass loses its id here, so its later moves and lift are ignored
      // until it touches down anew.
      fingers_.clear();
    }
  };
  switch (e.type) {
    case SDL_QUIT: events.quit = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive on their own; SDL's mouse copies of them would double every tap.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.PointerDown(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      else
        input.PointerUp(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.PointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse pretending to touch
      // With a logical size set, SDL has already made these relative to the letterboxed viewport.
      platform::Vec2 pos{e.tfinger.x * kDesignWidth, e.tfinger.y * kDesignHeight};
      if (e.type == SDL_FINGERDOWN) {
        input.PointerDown(FingerSlot(e.tfinger.fingerId, true), pos);
      } else {
        int id = FingerSlot(e.tfinger.fingerId, false);
        if (id < 0) break;
        if (e.type == SDL_FINGERMOTION) {
          input.PointerMove(id, pos);
        } else {
          input.PointerUp(id, pos);
          // Frees the id for the next touch; without this, ids would keep climbing.
          fingers_.erase(e.tfinger.fingerId);
        }
      }
      break;
    }
    case SDL_KEYDOWN: {
      Key k = MapKey(e.key.keysym.sym);
      // Repeats of a held key would re-press it after ReleaseAll (focus lost while held).
      if (k == Key::Unknown || e.key.repeat) break;
      // F11 is still passed on to the input afterwards. Without a window it is only passed on.
      if (k == Key::F11 && !e.key.repeat && window_) SetFullscreen(!fullscreen_);
      input.KeyDown(k);
      break;
    }
    case SDL_KEYUP: {
      Key k = MapKey(e.key.keysym.sym);
      if (k != Key::Unknown) input.KeyUp(k);
      break;
    }
    case SDL_TEXTINPUT: input.TextInput(e.text.text); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focus(true); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          events.resized = true;
          // Cached scale and clip depend on the output size. One resize can raise several of these
          // events, and recomputing them twice does no harm.
          if (renderer_) renderer_->OutputChanged();
          break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: focus(false); break;
    case SDL_APP_DIDENTERFOREGROUND: focus(true); break;
    case SDL_RENDER_DEVICE_RESET:
      // The old textures are lost with the device. Cached ones are remade when next drawn, and
      // render targets are recreated without their former contents.
      if (renderer_) renderer_->DeviceReset();
      break;
    default: break;
  }
}

// Fields that cannot be queried keep ScreenInfo's defaults, and headless hosts report only the
// fullscreen flag. The size is in device pixels, which can exceed the window's own units on
// high-DPI screens.
platform::ScreenInfo SdlHost::screen() const {
  platform::ScreenInfo info;
  info.fullscreen = fullscreen_;
  if (!window_) return info;
  int w = 0, h = 0;
  if (sdl_ && SDL_GetRendererOutputSize(sdl_, &w, &h) == 0 && w > 0 && h > 0) {
    info.width = w;
    info.height = h;
  }
  float ddpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) info.dpi = ddpi;
  return info;
}

void SdlHost::SetKeepAwake(bool keepAwake) {
  if (!window_) return;
  if (keepAwake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlHost::SetFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    platform::Log::Warning(std::string("Host: fullscreen: ") + SDL_GetError());
    return;
  }
  // Changed only after SDL agrees, so a failed switch can simply be tried again.
  fullscreen_ = fullscreen;
  if (renderer_) renderer_->OutputChanged();
}

}  // namespace gfx
