/*
 * Turns raw pointer and key calls into per-frame state: held flags, one-frame edges, a touch list
 * and an ordered event list. BeginFrame clears the edges but keeps what is held, so it must run
 * before the new frame's input is fed. The first finger down becomes the primary one and drives
 * the mouse-style state.
 */
#include "platform/core/input.h"

#include <algorithm>

namespace platform {

void InputState::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  primaryDown_ = primaryUp_ = false;
  events_.clear();
  text_.clear();
  // Ended touches disappear; the rest become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

Touch* InputState::FindTouch(int finger) {
  for (auto& t : touches_)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void InputState::PointerDown(int finger, Vec2 pos) {
  // With multi-touch off, a second finger gets no touch entry, so its later PointerUp is dropped
  // too.
  if (!multiTouchEnabled && primaryFinger_ >= 0 && primaryFinger_ != finger) return;
  if (primaryFinger_ < 0) {
    primaryFinger_ = finger;
    primaryHeld_ = primaryDown_ = true;
    pointer_ = pos;
  }
  if (Touch* t = FindTouch(finger)) {
    t->position = t->rawPosition = pos;
    t->phase = TouchPhase::Began;
  } else {
    touches_.push_back({finger, pos, {}, TouchPhase::Began, pos});
  }
  events_.push_back({PointerEvent::Type::Down, finger, pos});
}

void InputState::PointerMove(int finger, Vec2 pos) {
  if (finger == primaryFinger_ || primaryFinger_ < 0) pointer_ = pos;
  if (Touch* t = FindTouch(finger)) {
    // Moves within a frame add up: 10 to 14 to 20 gives a delta of 10.
    t->deltaPosition += pos - t->position;
    t->position = t->rawPosition = pos;
    // A touch that began this frame stays Began even if it also moves.
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    events_.push_back({PointerEvent::Type::Move, finger, pos});
  } else if (finger == 0) {
    // A mouse hovering without a button pressed still moves the pointer.
    events_.push_back({PointerEvent::Type::Move, finger, pos});
  }
}

void InputState::PointerUp(int finger, Vec2 pos) {
  Touch* t = FindTouch(finger);
  if (!t) return;
  t->deltaPosition += pos - t->position;
  t->position = t->rawPosition = pos;
  t->phase = TouchPhase::Ended;
  if (finger == primaryFinger_) {
    pointer_ = pos;
    primaryHeld_ = false;
    primaryUp_ = true;
    // Fingers still down are not promoted; the next PointerDown picks the new primary.
    primaryFinger_ = -1;
  }
  events_.push_back({PointerEvent::Type::Up, finger, pos});
}

void InputState::PointerCancel(int finger) {
  Touch* t = FindTouch(finger);
  if (!t) return;
  t->phase = TouchPhase::Canceled;
  if (finger == primaryFinger_) {
    primaryHeld_ = false;
    primaryUp_ = true;
    primaryFinger_ = -1;
  }
  events_.push_back({PointerEvent::Type::Cancel, finger, t->position});
}

void InputState::KeyDown(Key key) {
  if (key == Key::Unknown) return;
  // Repeated KeyDown calls for a held key raise no new edge.
  if (!held_[Index(key)]) down_[Index(key)] = true;
  held_[Index(key)] = true;
}

void InputState::KeyUp(Key key) {
  if (key == Key::Unknown) return;
  if (held_[Index(key)]) up_[Index(key)] = true;
  held_[Index(key)] = false;
}

void InputState::ReleaseAll() {
  for (size_t i = 0; i < held_.size(); ++i)
    if (held_[i]) { held_[i] = false; up_[i] = true; }
  // Ids are collected first because PointerCancel changes the phases this loop tests.
  std::vector<int> fingers;
  for (auto& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingers.push_back(t.fingerId);
  for (int f : fingers) PointerCancel(f);
}

}  // namespace platform
