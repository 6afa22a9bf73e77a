#pragma once
#include "platform/core/input.h"
#include "platform/core/math.h"

namespace game {

// Builds a synthetic touch record for exercising input code. The first creator made
// in a process logs the record's field names ("name: " + field), one line each.
class TouchCreator {
 public:
  TouchCreator();

  int fingerId() const { return touch_.fingerId; }
  void SetFingerId(int v) { touch_.fingerId = v; }
  platform::Vec2 position() const { return touch_.position; }
  void SetPosition(platform::Vec2 v) { touch_.position = v; }
  platform::Vec2 rawPosition() const { return touch_.rawPosition; }
  void SetRawPosition(platform::Vec2 v) { touch_.rawPosition = v; }
  platform::Vec2 deltaPosition() const { return touch_.deltaPosition; }
  void SetDeltaPosition(platform::Vec2 v) { touch_.deltaPosition = v; }
  float deltaTime() const { return touch_.deltaTime; }
  void SetDeltaTime(float v) { touch_.deltaTime = v; }
  int tapCount() const { return touch_.tapCount; }
  void SetTapCount(int v) { touch_.tapCount = v; }
  platform::TouchPhase phase() const { return touch_.phase; }
  void SetPhase(platform::TouchPhase v) { touch_.phase = v; }

  // A copy of the record as set so far.
  platform::Touch Create() const { return touch_; }

 private:
  platform::Touch touch_;
};

}  // namespace game
