/*
 * Pushes made-up SDL events onto SDL's queue, lets the host drain them through PollEvents, and
 * checks what arrives in InputState and HostEvents. A test pushes and polls once for each frame it
 * wants to look at, and held fingers, keys and focus carry over from one Poll to the next. The
 * last two tests build their own hosts, one headless and one with a window, to check the 640x1136
 * design canvas, the letterbox bars and the mouse mapping.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "gfx_test_util.h"
#include "platform/core/input.h"
#include "platform/gfx/sdl_host.h"

namespace gfx {
namespace {

using platform::HostEvents;
using platform::InputState;
using platform::Key;
using testing_util::HeadlessTest;

// SDL_PushEvent returns 1 when queued, 0 when filtered out and a negative value on error. The
// ASSERT leaves only this helper, so the calling test still runs on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// SDL_Event is a union, so the position must go into the member that matches the type.
// SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class HostInputTest : public HeadlessTest {
 protected:
  // The queue is shared by the whole process. Events left by start-up or an earlier test would
  // land in the first Poll and upset the exact event counts.
  void SetUp() override {
    HeadlessTest::SetUp();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  HostEvents Poll() {
    input_.BeginFrame();
    HostEvents ev;
    host_->PollEvents(input_, ev);
    return ev;
  }
  InputState input_;
};

TEST_F(HostInputTest, LeftMouseIsFingerZeroAndTouchCopiesAreIgnored) {
  Push(Mouse(SDL_MOUSEMOTION, 10, 20));
  Poll();
  ASSERT_EQ(input_.events().size(), 1u);
  EXPECT_EQ(input_.events()[0].type, platform::PointerEvent::Type::Move);  // hover
  EXPECT_EQ(input_.touchCount(), 0);

  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  // Pushed last on purpose: if this copy got through, the position below would be (5, 5) and not
  // (100, 200).
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
  Poll();
  EXPECT_TRUE(input_.GetMouseButtonDown(0));
  EXPECT_EQ(input_.mousePosition(), Vec2(100, 200));
  ASSERT_EQ(input_.touchCount(), 1);
  EXPECT_EQ(input_.GetTouch(0).fingerId, 0);

  Push(Mouse(SDL_MOUSEMOTION, 130, 210));
  Push(Mouse(SDL_MOUSEBUTTONUP, 130, 210));
  Poll();
  EXPECT_TRUE(input_.GetMouseButtonUp(0));
  // Measured from the previous frame's position: 130 - 100 and 210 - 200. The lifted finger is
  // still listed in this frame, with phase Ended.
  EXPECT_EQ(input_.GetTouch(0).deltaPosition, Vec2(30, 10));
  EXPECT_EQ(input_.GetTouch(0).phase, platform::TouchPhase::Ended);
}

TEST_F(HostInputTest, TouchesBecomeFingersFromOneInDesignCoordinates) {
  Push(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  Push(Finger(SDL_FINGERDOWN, 12345, 0.25f, 0.5f));
  Poll();
  ASSERT_EQ(input_.touchCount(), 2);
  EXPECT_EQ(input_.GetTouch(0).fingerId, 1);
  // 0.5 * 640 = 320 and 0.25 * 1136 = 284.
  EXPECT_EQ(input_.GetTouch(0).position, Vec2(320, 284));
  EXPECT_EQ(input_.GetTouch(1).fingerId, 2);
  EXPECT_EQ(input_.GetTouch(1).position, Vec2(160, 568));

  Push(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  // The lift needs a frame of its own, because an ended touch stays listed until the next one.
  // Finger 2 then moves to the front and the new touch follows it with the freed id 1.
  Poll();
  Push(Finger(SDL_FINGERDOWN, 999, 0.1f, 0.1f));  // the freed slot is taken again
  Poll();
  ASSERT_EQ(input_.touchCount(), 2);
  EXPECT_EQ(input_.GetTouch(0).fingerId, 2);
  EXPECT_EQ(input_.GetTouch(1).fingerId, 1);
}

struct KeyCase {
  SDL_Keycode sym;
  Key key;
};

class HostKeyTest : public HostInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HostKeyTest, MapsToOurKey) {
  Push(KeyEvent(SDL_KEYDOWN, GetParam().sym));
  Poll();
  EXPECT_TRUE(input_.GetKeyDown(GetParam().key));
  EXPECT_TRUE(input_.GetKey(GetParam().key));
  Push(KeyEvent(SDL_KEYUP, GetParam().sym));
  Poll();
  EXPECT_TRUE(input_.GetKeyUp(GetParam().key));
  EXPECT_FALSE(input_.GetKey(GetParam().key));
}

// Two SDL codes share Key::Escape: the keyboard key and the Android back button.
INSTANTIATE_TEST_SUITE_P(Keys, HostKeyTest,
                         ::testing::Values(KeyCase{SDLK_ESCAPE, Key::Escape}, KeyCase{SDLK_AC_BACK, Key::Escape},
                                           KeyCase{SDLK_KP_MINUS, Key::KeypadMinus}, KeyCase{SDLK_0, Key::Alpha0},
                                           KeyCase{SDLK_7, Key::Alpha7}, KeyCase{SDLK_9, Key::Alpha9},
                                           KeyCase{SDLK_LEFT, Key::Left}, KeyCase{SDLK_DOWN, Key::Down},
                                           KeyCase{SDLK_RETURN, Key::Return}, KeyCase{SDLK_SPACE, Key::Space},
                                           KeyCase{SDLK_BACKSPACE, Key::Backspace},
                                           KeyCase{SDLK_DELETE, Key::Delete}, KeyCase{SDLK_TAB, Key::Tab},
                                           KeyCase{SDLK_F11, Key::F11}));

TEST_F(HostInputTest, TextFocusAndQuitReachTheFrame) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // In UTF-8 this is three bytes and a terminator, well within SDL's fixed text field.
  std::strcpy(text.text.text, "é9");
  Push(text);
  Push(KeyEvent(SDL_KEYDOWN, SDLK_SPACE));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
  HostEvents ev = Poll();
  EXPECT_EQ(input_.text(), "é9");
  EXPECT_FALSE(ev.focusChanged);
  EXPECT_TRUE(ev.focused);

  // No key-up or button-up is pushed, so the releases checked below can come only from the loss of
  // focus.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  ev = Poll();
  EXPECT_TRUE(ev.focusChanged);
  EXPECT_FALSE(ev.focused);
  EXPECT_FALSE(input_.GetKey(Key::Space));  // nothing stays held while away
  EXPECT_FALSE(input_.GetMouseButton(0));

  // With nothing queued, focusChanged drops back while focused keeps its value, although Poll
  // hands in a fresh HostEvents.
  ev = Poll();
  EXPECT_FALSE(ev.focusChanged);
  EXPECT_FALSE(ev.focused);

  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  Push(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  ev = Poll();
  EXPECT_TRUE(ev.focusChanged);
  EXPECT_TRUE(ev.focused);
  EXPECT_TRUE(ev.resized);
  EXPECT_TRUE(ev.quit);
}

TEST(HeadlessHost, HasNoWindowAndTheDesignCanvas) {
  auto host = SdlHost::Create({.headless = true});
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->headless());
  EXPECT_EQ(host->window(), nullptr);
  // Holds only while no other test in the process has left SDL video running.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  auto info = host->screen();
  EXPECT_EQ(info.width, 640);
  EXPECT_EQ(info.height, 1136);
  EXPECT_EQ(info.dpi, 0);
  EXPECT_EQ(info.safeArea, (Rect{0, 0, 640, 1136}));
  EXPECT_EQ(host->renderer()->targetSize(), Vec2(640, 1136));
  EXPECT_TRUE(host->sdlRenderer()->software());
}

// A window on SDL's offscreen video driver: letterboxing and mouse mapping.
TEST(WindowHost, LetterboxesTheDesignCanvasAndMapsTheMouseIntoIt) {
  auto host = testing_util::MakeHost(testing_util::Backend::Window, 1280, 1136);
  if (!host) GTEST_SKIP() << "no window available on this video driver";
  // Runs on every way out, including a failed ASSERT, and before host itself goes, since it is
  // declared later.
  struct Closer {
    std::unique_ptr<SdlHost>& h;
    ~Closer() { testing_util::DestroyHost(h); }
  } closer{host};
  ASSERT_FALSE(host->headless());
  Renderer* r = host->renderer();
  EXPECT_EQ(r->targetSize(), Vec2(640, 1136));
  r->Clear(Color(1, 0, 0));
  r->FillRect({0, 0, 64, 64}, Color(0, 0, 1));
  auto shot = r->ReadPixels();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->width(), host->screen().width);
  // At the requested size this is (1280 - 1136 * 640 / 1136) / 2 = 320. It is worked out from the
  // picture read back, so another window size still gives the right probes.
  const int bar = (shot->width() - shot->height() * 640 / 1136) / 2;
  ASSERT_GT(bar, 100);
  EXPECT_EQ(shot->At(bar / 2, 500), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(shot->At(shot->width() - bar / 2, 500), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(shot->At(shot->width() / 2, 500), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(shot->At(bar + 10, 10), (Rgba8{0, 0, 255, 255}));
  host->Present();

  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, bar + 64, 568);
  down.button.windowID = SDL_GetWindowID(host->window());
  Push(down);
  InputState input;
  HostEvents ev;
  host->PollEvents(input, ev);
  ASSERT_TRUE(input.GetMouseButtonDown(0));
  // Window pixels per design unit. At full height the scale is 1 and the click maps to (64, 568),
  // with the left bar taken off; the tolerance allows for rounding.
  const float scale = float(shot->height()) / 1136.0f;
  EXPECT_NEAR(input.mousePosition().x, 64 / scale, 1.5f);
  EXPECT_NEAR(input.mousePosition().y, 568 / scale, 1.5f);
}

}  // namespace
}  // namespace gfx
