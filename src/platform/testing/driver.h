#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/testing/script.h"

namespace gfx {
class Image;
}

namespace platform {

// Plays an application the way a person would: steps frames and feeds pointer
// and key input at design coordinates. Injected input arrives in the next frame.
class Driver {
 public:
  explicit Driver(Application& app);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Application& app() { return app_; }
  World& world() { return app_.world(); }

  void Step(int frames = 1);
  void StepSeconds(float seconds);  // frames of the app's frame time, at least one

  void PointerDown(Vec2 p);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p);
  void Tap(Vec2 p);  // down in one frame, up in the next
  // Presses at `from`, moves in `steps` frames to `to`, releases there.
  void Drag(Vec2 from, Vec2 to, int steps = 8);
  // One finger down on the first point, moved through each next one in `stepsPerLeg`
  // frames, and up on the last; `settle` frames after the press, before the lift and
  // after it (boards that poll the finger see every leg).
  void DragThrough(const std::vector<Vec2>& points, int stepsPerLeg = 3, int settle = 1);
  void PressKey(Key key);  // down one frame, up the next
  // Committed keyboard text (UTF-8), as the platform's text input delivers it; one frame.
  void TypeText(const std::string& utf8);
  // Taps the centre of the named active object's transform.
  bool TapObject(const std::string& name);

  // Draws one more frame and writes it to `png`. False when nothing draws.
  bool Screenshot(const std::filesystem::path& png);
  // Draws one more frame and returns its pixels (null when nothing draws).
  std::shared_ptr<gfx::Image> Capture();

  // Runs parsed commands; `shot` files are relative to `baseDir` unless absolute.
  bool Run(const std::vector<ScriptCommand>& script, const std::filesystem::path& baseDir = {});

 protected:
  void Detach();  // the application is about to go away

 private:
  struct Pending {
    enum class Type { Down, Move, Up, KeyDown, KeyUp, Text } type;
    Vec2 p;
    Key key = Key::Unknown;
    std::string text{};
  };
  void Queue(Pending e) { queue_.push_back(e); }
  Application& app_;
  std::deque<Pending> queue_;
  Vec2 last_;
  bool attached_ = true;
};

// A headless application for end-to-end tests: SDL's software renderer, silent
// audio, a fixed frame time, a seeded random source and a fresh preferences
// database in a temporary folder (removed afterwards).
class HeadlessDriver : public Driver {
 public:
  struct Options {
    uint64_t seed = 1;
    float frameTime = 1.0f / 45.0f;
    std::filesystem::path prefsFile;  // empty: a temporary one
    // The screen's size in pixels; 0: the design size. Another size shows the design
    // scaled, as a window of that size does (input stays in design coordinates).
    int screenWidth = 0, screenHeight = 0;
  };
  static std::unique_ptr<HeadlessDriver> Create();
  static std::unique_ptr<HeadlessDriver> Create(Options options);
  ~HeadlessDriver();

  // Registers scenes before booting; `Boot` loads the first one.
  void RegisterScene(SceneDefinition def) { app().world().RegisterScene(std::move(def)); }
  bool Boot(const std::string& firstScene) { return app().Boot(firstScene); }
  const std::filesystem::path& prefsFile() const { return prefsFile_; }

 private:
  HeadlessDriver(std::unique_ptr<Application> app, std::filesystem::path tempDir, std::filesystem::path prefs);
  std::unique_ptr<Application> owned_;
  std::filesystem::path tempDir_;
  std::filesystem::path prefsFile_;
};

}  // namespace platform
