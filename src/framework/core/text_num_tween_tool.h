#pragma once
#include "framework/time/time_manager.h"
#include "platform/gui/ref.h"

namespace gui {
class GObject;
}

namespace game {

// Counts a number up (or down) on a text field in equal steps on a frame timer.
// The field is held weakly: once it is disposed the count stops by itself.
class TextNumTweenTool {
 public:
  TextNumTweenTool() = default;
  ~TextNumTweenTool() { StopTime(); }
  TextNumTweenTool(const TextNumTweenTool&) = delete;
  TextNumTweenTool& operator=(const TextNumTweenTool&) = delete;

  // Shows `startNum` now, then `frequency` steps every `second` / `frequency`
  // seconds, the last one showing `endNum`. Nothing for a null field; a running
  // count is stopped first. Fewer than one step shows `endNum` at once.
  void SetNumberTween(gui::GObject* textField, int startNum, int endNum, float second, int frequency);
  // Stops the count where it is.
  void StopTime();
  void Dispose() { StopTime(); }

  bool counting() const { return textField_.get() != nullptr && timer_ != 0; }

 private:
  void OnTick();

  gui::Ref<gui::GObject> textField_;
  int frequency_ = 0;
  int startNum_ = 0;
  int endNum_ = 0;
  int currUpdateTime_ = 0;
  TimerId timer_ = 0;
};

}  // namespace game
