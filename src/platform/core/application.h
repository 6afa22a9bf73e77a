#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/host.h"
#include "platform/core/input.h"
#include "platform/core/world.h"

namespace platform {

struct AppConfig {
  int targetFrameRate = 45;
  // A fixed frame time (seconds) instead of the measured one; headless runs use it.
  std::optional<float> fixedDeltaTime;
  // Longest frame time handed to the game, so a stall does not fast-forward it.
  float maximumDeltaTime = 1.0f / 3.0f;
  bool runInBackground = false;  // keep updating while the window has no focus
  Color clearColor{0, 0, 0, 1};
};

// The frame loop. One Application runs at a time; game code reads its clock
// through Time and its screen through Screen.
class Application {
 public:
  // `host` may be null: objects and routines still run, nothing is drawn.
  Application(std::unique_ptr<Host> host, AppConfig config = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  World& world() { return world_; }
  Host* host() { return host_.get(); }
  InputState& input() { return input_; }
  const AppConfig& config() const { return config_; }

  // Loads the first scene at once (its Awake steps run inside this call).
  bool Boot(const std::string& firstScene);
  // Runs frames until Quit, or `maxFrames` frames (negative: no limit). Returns 0.
  int Run(int64_t maxFrames = -1);
  // One frame: events, time, starts, updates, routines, late updates, drawing,
  // end-of-frame work, presenting. `dt` overrides the frame time for this frame.
  void Step(std::optional<float> dt = std::nullopt);
  // Ends the loop after the current frame; OnApplicationQuit reaches every object.
  void Quit();
  // From now on SIGINT and SIGTERM ask the running application to Quit, as a window's
  // close request does (seen at the start of the next frame). A second signal of the
  // same kind ends the process at once.
  static void QuitOnSignals();
  bool quitting() const { return quitRequested_; }
  // What the program returns when the run ends (0 unless something failed for good).
  void SetExitCode(int code) { exitCode_ = code; }
  int exitCode() const { return exitCode_; }
  void Shutdown();  // quit callbacks and object teardown, once

  // Pause as a phone has it: true while the application is in the background.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // ---- time
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const;
  uint64_t frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // ---- device settings
  void SetKeepAwake(bool on);
  bool keepAwake() const { return keepAwake_; }
  void SetMultiTouch(bool on) { input_.multiTouchEnabled = on; }
  bool multiTouch() const { return input_.multiTouchEnabled; }

  // Called after the world's renderers, before presenting (overlays such as a debug GUI).
  using DrawHook = std::function<void(gfx::Renderer&)>;
  void SetOverlay(DrawHook hook) { overlay_ = std::move(hook); }
  // Engine services ticked every frame after the components' Update (tweens, UI
  // timers), in the order they were added. Returns a token for RemoveSystem.
  uint64_t AddSystem(std::function<void()> tick);
  void RemoveSystem(uint64_t token);

  // Called every frame right after the host's events, so a driver can add input.
  void SetInputHook(std::function<void(InputState&)> hook) { inputHook_ = std::move(hook); }
  // Runs once, after the next frame has been drawn and before it is presented
  // (screenshots).
  void OnNextDraw(DrawHook hook) { nextDraw_.push_back(std::move(hook)); }

 private:
  std::unique_ptr<Host> host_;
  AppConfig config_;
  World world_;
  InputState input_;
  std::vector<Renderable*> renderables_;
  DrawHook overlay_;
  std::vector<DrawHook> nextDraw_;
  std::function<void(InputState&)> inputHook_;
  std::vector<std::pair<uint64_t, std::function<void()>>> systems_;
  uint64_t nextSystem_ = 1;

  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastFrame_;
  bool firstFrame_ = true;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0;
  uint64_t frameCount_ = 0;
  int targetFrameRate_ = 45;
  bool keepAwake_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  bool shutDown_ = false;
};

// Engine-style clock for game code.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float s);
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static uint64_t frameCount();
};

// The screen as game code sees it.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();  // 160 when the platform cannot tell
  static Rect safeArea();
  static bool fullScreen();
  static void SetFullScreen(bool on);
  static constexpr int designWidth = kDesignWidth;
  static constexpr int designHeight = kDesignHeight;
  static constexpr float pixelsPerUnit = 100.0f;
};

}  // namespace platform
