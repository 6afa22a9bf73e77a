/*
 * Drives an application frame by frame. The pointer, key and text methods only put events in a
 * queue; a hook set on the application moves them into its input state while frames are stepped,
 * so nothing arrives until a Step. The gestures and script commands are built from those two
 * parts. The headless variant also starts the engine it drives and takes it down in a fixed order.
 */
#include "platform/testing/driver.h"

#include <cmath>
#include <cstdlib>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/runtime/engine.h"

namespace platform {

// The hook captures `this`, so it has to be taken off the application before the driver goes away.
Driver::Driver(Application& app) : app_(app) {
  app_.SetInputHook([this](InputState& input) {
    // One pointer transition per frame, so down/up pairs are both seen by the game.
    bool pointerDone = false;
    while (!queue_.empty()) {
      Pending e = queue_.front();
      bool pointer = e.type == Pending::Type::Down || e.type == Pending::Type::Move || e.type == Pending::Type::Up;
      // Leaves the second pointer event at the front of the queue, and with it everything behind,
      // which keeps the order. A queued Down, Move, Up takes three frames.
      if (pointer && pointerDone) break;
      queue_.pop_front();
      switch (e.type) {
        case Pending::Type::Down: input.PointerDown(0, e.p); break;
        case Pending::Type::Move: input.PointerMove(0, e.p); break;
        case Pending::Type::Up: input.PointerUp(0, e.p); break;
        case Pending::Type::KeyDown: input.KeyDown(e.key); break;
        case Pending::Type::KeyUp: input.KeyUp(e.key); return;  // the release waits a frame
        case Pending::Type::Text: input.TextInput(e.text); break;
      }
      if (pointer) pointerDone = true;
    }
  });
}

Driver::~Driver() { Detach(); }

void Driver::Detach() {
  // HeadlessDriver detaches while its application still exists; the base destructor calls this
  // again after the application is gone, and must then leave app_ alone.
  if (!attached_) return;
  attached_ = false;
  app_.SetInputHook(nullptr);
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) app_.Step();
}

void Driver::StepSeconds(float seconds) {
  float dt = app_.config().fixedDeltaTime.value_or(1.0f / 45.0f);
  // Part frames round up: 0.1 s at 1/45 is 4.5 frames and steps 5. The small slack keeps a
  // rounding error such as 2.00001 from costing a third frame.
  int frames = std::max(1, static_cast<int>(std::ceil(seconds / dt - 1e-4f)));
  Step(frames);
}

void Driver::PointerDown(Vec2 p) {
  Queue({Pending::Type::Down, p});
  last_ = p;
}
void Driver::PointerMove(Vec2 p) {
  Queue({Pending::Type::Move, p});
  last_ = p;
}
void Driver::PointerUp(Vec2 p) {
  Queue({Pending::Type::Up, p});
  last_ = p;
}

void Driver::Tap(Vec2 p) {
  PointerDown(p);
  Step();
  PointerUp(p);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int steps) {
  steps = std::max(1, steps);
  PointerDown(from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // Runs from 1/steps to 1, so the last move lands on `to`: 8 steps over 80 pixels move 10 at a
    // time.
    float t = static_cast<float>(i) / static_cast<float>(steps);
    PointerMove(from + (to - from) * t);
    Step();
  }
  PointerUp(to);
  Step();
}

void Driver::DragThrough(const std::vector<Vec2>& points, int stepsPerLeg, int settle) {
  if (points.empty()) return;
  stepsPerLeg = std::max(1, stepsPerLeg);
  PointerDown(points.front());
  Step(settle);
  // Each leg starts from the point already reached, so three points at 3 steps per leg give six
  // moves. A single point is just pressed and lifted.
  for (size_t k = 1; k < points.size(); ++k)
    for (int i = 1; i <= stepsPerLeg; ++i) {
      PointerMove(points[k - 1] + (points[k] - points[k - 1]) * (static_cast<float>(i) / static_cast<float>(stepsPerLeg)));
      Step();
    }
  Step(settle);
  PointerUp(points.back());
  Step(settle);
}

void Driver::PressKey(Key key) {
  Queue({Pending::Type::KeyDown, {}, key});
  Queue({Pending::Type::KeyUp, {}, key});
  Step(2);
}

void Driver::TypeText(const std::string& utf8) {
  Pending e{Pending::Type::Text, {}};
  e.text = utf8;
  Queue(std::move(e));
  Step();
}

bool Driver::TapObject(const std::string& name) {
  GameObject* obj = GameObject::Find(name);
  if (!obj) {
    Log::Warning("Driver: no active object named " + name);
    return false;
  }
  Tap(obj->transform().position());
  // Means the object was found, not that anything reacted to the tap.
  return true;
}

std::shared_ptr<gfx::Image> Driver::Capture() {
  std::shared_ptr<gfx::Image> image;
  app_.OnNextDraw([&](gfx::Renderer& r) { image = r.ReadPixels(); });
  Step();
  return image;
}

bool Driver::Screenshot(const std::filesystem::path& png) {
  bool ok = false, drawn = false;
  app_.OnNextDraw([&](gfx::Renderer& r) {
    // Tells a frame that never drew from a save that failed; both return false.
    drawn = true;
    ok = r.SaveScreenshot(png);
  });
  Step();
  if (!drawn) Log::Error("Screenshot: nothing was drawn (no renderer)");
  return ok;
}

bool Driver::Run(const std::vector<ScriptCommand>& script, const std::filesystem::path& baseDir) {
  bool ok = true;
  for (auto& c : script) {
    // Quitting ends the script early but isn't a failure: the result stays what the shots so far
    // made it.
    if (app_.quitting()) break;
    switch (c.kind) {
      case ScriptCommand::Kind::Tap: Tap(c.a); break;
      case ScriptCommand::Kind::Drag: Drag(c.a, c.b); break;
      case ScriptCommand::Kind::Key: PressKey(c.key); break;
      case ScriptCommand::Kind::Wait: Step(c.frames); break;
      case ScriptCommand::Kind::Shot: {
        std::filesystem::path file = c.file;
        if (file.is_relative() && !baseDir.empty()) file = baseDir / file;
        // A failed shot doesn't stop the script; it only turns the final result false.
        if (!Screenshot(file)) ok = false;
        break;
      }
    }
  }
  return ok;
}

// ------------------------------------------------------------------ HeadlessDriver

std::unique_ptr<HeadlessDriver> HeadlessDriver::Create() { return Create(Options{}); }

std::unique_ptr<HeadlessDriver> HeadlessDriver::Create(Options options) {
  std::filesystem::path temp;
  std::filesystem::path prefs = options.prefsFile;
  if (prefs.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pc-driver-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so `pattern` is
    // the path afterwards.
    if (!mkdtemp(pattern.data())) {
      Log::Error("HeadlessDriver: no temporary folder");
      return nullptr;
    }
    // Stays empty when the caller names a preferences file, and the destructor then deletes
    // nothing.
    temp = pattern;
    prefs = temp / "prefs.sqlite";
  }
  EngineOptions eo;
  eo.headless = true;
  eo.seed = options.seed;
  eo.headlessFrameTime = options.frameTime;
  eo.prefsFile = prefs;
  eo.windowWidth = options.screenWidth;
  eo.windowHeight = options.screenHeight;
  auto app = StartEngine(eo);
  if (!app) return nullptr;
  return std::unique_ptr<HeadlessDriver>(new HeadlessDriver(std::move(app), temp, prefs));
}

// The base is built first, so *app is read before the pointer is moved into owned_. Moving the
// pointer leaves the application where it is, so the base's reference stays good.
HeadlessDriver::HeadlessDriver(std::unique_ptr<Application> app, std::filesystem::path tempDir,
                               std::filesystem::path prefs)
    : Driver(*app), owned_(std::move(app)), tempDir_(std::move(tempDir)), prefsFile_(std::move(prefs)) {}

HeadlessDriver::~HeadlessDriver() {
  // The order matters: the hook comes off while the application exists, the application goes
  // before the engine, and the folder with the database goes last.
  Detach();
  owned_->Shutdown();
  owned_.reset();
  StopEngine();
  if (!tempDir_.empty()) {
    // With an error_code a failed removal is not thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
  }
}

}  // namespace platform

