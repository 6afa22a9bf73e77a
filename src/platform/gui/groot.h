#pragma once
#include <cstdint>
#include <memory>

#include "platform/gui/gcomponent.h"

namespace platform {
class Application;
}

namespace gui {

// The stage: the root of everything the toolkit draws, at the design size
// (640x1136). Windows and popups are kept above the normal content.
class GRoot : public GComponent {
 public:
  static GRoot& inst();
  GRoot();

  // Extra scale of the whole UI (1 at the design size).
  float contentScaleFactor() const { return contentScale_; }
  void SetContentScaleFactor(float f);

  // The screen size changed (physical pixels in the context's data as Vec2).
  EventListener onStageResized;

  // The deepest touchable object at a stage position, or null when none (the root
  // itself counts, being opaque).
  GObject* HitTestStage(Vec2 stagePosition);

  // Draws the whole stage.
  void Render(gfx::Renderer& r);

  // Removes every child and drops every touch, timer and pending free: a clean stage
  // (tests and application restarts).
  void Reset();

 private:
  float contentScale_ = 1;
};

// Hooks the toolkit into an application: a persistent object whose renderer draws
// GRoot above the scene's renderers, a system that feeds the frame's pointer events
// to the InputRouter and ticks Timers, and the end-of-frame free of disposed objects.
// Installing again (for a new application) moves everything there.
class Stage {
 public:
  static constexpr int kSortingLayer = 1000;
  static void Install(platform::Application& app);
  static void Uninstall();
  static bool installed();
  // One frame of toolkit work without an application (tests): input, timers, frees.
  static void Tick(float dt);
};

}  // namespace gui
