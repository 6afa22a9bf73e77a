/*
 * Runs the game frame by frame: Run repeats Step until a quit is requested or the frame limit is
 * reached, then shuts the world down. Step reads events, settles the frame time, and takes the
 * world through its update phases before drawing and presenting. The clock values it stores are
 * what the static Time functions return, through a pointer to the current Application. Without an
 * Application, those static functions fall back to defaults.
 */
#include "platform/core/application.h"

#include <csignal>

#include <atomic>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/main_queue.h"
#include "platform/gfx/renderer.h"  // the interface only: its calls are virtual

namespace platform {
namespace {
Application* g_app = nullptr;
InputState g_no_input;

// Set from a signal handler: lock-free, so safe to touch there.
std::atomic<bool> g_quitSignal{false};
// A lock inside the handler could deadlock if the signal arrived while the main thread held it.
static_assert(std::atomic<bool>::is_always_lock_free);

// Only sets the flag; logging and quitting are left to the next Step, outside signal context.
extern "C" void OnQuitSignal(int) { g_quitSignal.store(true); }
}  // namespace

void Application::QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the default action again for a second signal
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

Application::Application(std::unique_ptr<Host> host, AppConfig config)
    : host_(std::move(host)), config_(config), targetFrameRate_(config.targetFrameRate) {
  start_ = lastFrame_ = std::chrono::steady_clock::now();
  g_app = this;
}

// Shutdown comes first, so that quit callbacks and object teardown can still reach the clock and
// screen through g_app. The pointer is cleared only if no later Application has replaced it.
Application::~Application() {
  Shutdown();
  if (g_app == this) g_app = nullptr;
}

Application* Application::Current() { return g_app; }

bool Application::Boot(const std::string& firstScene) {
  // Gives the world a zeroed clock before the first scene's objects wake; the first unpaused Step
  // then counts as frame 1.
  world_.BeginFrame(0, 0, 0);
  return world_.LoadSceneImmediately(firstScene);
}

double Application::realtimeSinceStartup() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Application::SetKeepAwake(bool on) {
  keepAwake_ = on;
  if (host_) host_->SetKeepAwake(on);
}

uint64_t Application::AddSystem(std::function<void()> tick) {
  // Tokens start at 1 and are not reused, so an outdated token removes nothing.
  uint64_t t = nextSystem_++;
  systems_.emplace_back(t, std::move(tick));
  return t;
}

void Application::RemoveSystem(uint64_t token) {
  std::erase_if(systems_, [token](auto& s) { return s.first == token; });
}

// Only a flag: the frame in progress runs to its end, and Run checks it before starting another.
void Application::Quit() { quitRequested_ = true; }

void Application::SetPaused(bool paused) {
  // Objects hear only real changes, not repeated calls with the same state.
  if (paused_ == paused) return;
  paused_ = paused;
  world_.BroadcastPause(paused);
}

void Application::Step(std::optional<float> dt) {
  // The exchange clears the flag as it reads it, so one signal is handled once.
  if (g_quitSignal.exchange(false)) {
    Log::Info("Application: quit requested by a signal");
    Quit();
  }
  input_.BeginFrame();
  if (host_) {
    HostEvents ev;
    host_->PollEvents(input_, ev);
    if (ev.quit) Quit();
    if (ev.focusChanged && !config_.runInBackground) SetPaused(!ev.focused);
  }
  if (inputHook_) inputHook_(input_);

  auto now = std::chrono::steady_clock::now();
  // The first frame measures 0, so time spent loading between construction and the first Step is
  // not played back.
  float measured = firstFrame_ ? 0.0f : std::chrono::duration<float>(now - lastFrame_).count();
  // Also updated while paused, so coming back does not deliver the whole pause as one long frame.
  lastFrame_ = now;
  firstFrame_ = false;
  // The argument wins over the configured fixed time, which wins over the measured one. All three
  // are then limited: with the default maximum, a 2 s stall becomes a third of a second, for
  // unscaled time as well.
  float raw = dt ? *dt : (config_.fixedDeltaTime ? *config_.fixedDeltaTime : measured);
  if (raw > config_.maximumDeltaTime) raw = config_.maximumDeltaTime;
  if (raw < 0) raw = 0;

  if (paused_) {
    // In the background nothing advances; only events are read (above).
    return;
  }

  ++frameCount_;
  unscaledDeltaTime_ = raw;
  deltaTime_ = raw * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  // The new time is set before any callback runs, so everything in this frame sees the same clock.
  world_.BeginFrame(frameCount_, time_, unscaledTime_);
  MainThreadQueue::Instance().Drain();
  world_.RunStarts();
  world_.RunUpdates();
  // Indexed rather than iterated, because a tick may add a system and make the vector reallocate;
  // the added one runs in this same frame.
  for (size_t i = 0; i < systems_.size(); ++i) {
    auto tick = systems_[i].second;  // a copy: a system may remove itself
    tick();
  }
  world_.RunRoutines();
  world_.RunLateUpdates();

  if (host_) {
    if (gfx::Renderer* r = host_->renderer()) {
      // A fresh frame: what moved or faded must not leave its last picture behind.
      r->Clear(config_.clearColor);
      world_.CollectRenderables(renderables_);
      // Nothing below the top-most layer that hides the whole screen would show.
      size_t first = 0;
      // Searches from the top down. If layer 1 of 0, 1 and 2 covers the screen, drawing starts at
      // 1 and skips 0; if none does, first stays 0 and all active layers are drawn.
      for (size_t i = renderables_.size(); i-- > 0;)
        if (renderables_[i]->isActiveAndEnabled() && renderables_[i]->CoversScreen(*r)) {
          first = i;
          break;
        }
      for (size_t i = first; i < renderables_.size(); ++i)
        if (renderables_[i]->isActiveAndEnabled()) renderables_[i]->Render(*r);
      if (overlay_) overlay_(*r);
      // The list is taken out before the hooks run, so a hook that calls OnNextDraw queues for the
      // following frame instead of growing the list being walked.
      auto once = std::move(nextDraw_);
      nextDraw_.clear();
      for (auto& hook : once) hook(*r);
    }
  }
  world_.RunEndOfFrame();
  if (host_) host_->Present();
}

int Application::Run(int64_t maxFrames) {
  using clock = std::chrono::steady_clock;
  int64_t frames = 0;
  // Paused steps count towards maxFrames too, although they do not advance frameCount_.
  while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
    auto begin = clock::now();
    Step();
    ++frames;
    if (host_ && host_->headless() && config_.fixedDeltaTime) continue;  // no pacing
    if (paused_) {
      // Still polls events about 20 times a second, so regaining focus or a quit request is
      // noticed.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    // Zero or less turns pacing off. At 45 frames per second the budget is about 22.2 ms measured
    // from the start of the frame, so the work done is already included and a late frame does not
    // sleep.
    if (targetFrameRate_ > 0) {
      auto budget = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate_));
      auto end = begin + budget;
      if (clock::now() < end) std::this_thread::sleep_until(end);
    }
  }
  Shutdown();
  return 0;
}

void Application::Shutdown() {
  if (shutDown_) return;
  // Set before the callbacks, so a Shutdown call from inside one returns at once, as does the
  // destructor's call after Run.
  shutDown_ = true;
  // Every object hears of the quit while the others still exist.
  world_.BroadcastQuit();
  world_.DestroyAll();
}

// ------------------------------------------------------------------ Time, Screen

float Time::deltaTime() { return g_app ? g_app->deltaTime() : 0.0f; }
float Time::unscaledDeltaTime() { return g_app ? g_app->unscaledDeltaTime() : 0.0f; }
float Time::timeScale() { return g_app ? g_app->timeScale() : 1.0f; }
void Time::SetTimeScale(float s) {
  if (g_app) g_app->SetTimeScale(s);
}
double Time::time() { return g_app ? g_app->time() : 0.0; }
double Time::unscaledTime() { return g_app ? g_app->unscaledTime() : 0.0; }
double Time::realtimeSinceStartup() { return g_app ? g_app->realtimeSinceStartup() : 0.0; }
uint64_t Time::frameCount() { return g_app ? g_app->frameCount() : 0; }

// The fallback is a shared static object because a reference is returned.
const InputState& Input::State() { return g_app ? g_app->input() : g_no_input; }

// With no application or no host, callers get a default ScreenInfo.
static ScreenInfo CurrentScreen() { return g_app && g_app->host() ? g_app->host()->screen() : ScreenInfo{}; }

int Screen::width() { return CurrentScreen().width; }
int Screen::height() { return CurrentScreen().height; }
float Screen::dpi() {
  float d = CurrentScreen().dpi;
  return d > 0 ? d : 160.0f;
}
Rect Screen::safeArea() { return CurrentScreen().safeArea; }
bool Screen::fullScreen() { return CurrentScreen().fullscreen; }
void Screen::SetFullScreen(bool on) {
  if (g_app && g_app->host()) g_app->host()->SetFullscreen(on);
}

}  // namespace platform
