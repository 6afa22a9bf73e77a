#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class Key {
  Unknown = 0,
  Escape,  // the phone's back key
  KeypadMinus,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F11,
  Return, Space, Backspace, Delete, Tab,
  Left, Right, Up, Down,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // design coordinates, origin top-left, y down
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
  Vec2 rawPosition;      // as the device reported it (no filtering here: the same as position)
  float deltaTime = 0;   // seconds since the last change; the hosts do not measure it
  int tapCount = 1;
};

// One pointer event in arrival order, for consumers (the UI toolkit) that need
// every down/move/up rather than the per-frame state.
struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel } type;
  int fingerId = 0;  // 0 for the mouse
  Vec2 position;
};

// Per-frame input state. The host feeds it between BeginFrame calls; game code
// reads it through the static Input facade.
class InputState {
 public:
  void BeginFrame();  // forget this frame's edges and events

  void PointerDown(int finger, Vec2 pos);
  void PointerMove(int finger, Vec2 pos);
  void PointerUp(int finger, Vec2 pos);
  void PointerCancel(int finger);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void TextInput(const std::string& utf8) { text_ += utf8; }
  void ReleaseAll();  // focus lost: nothing stays held

  bool GetKey(Key k) const { return held_[Index(k)]; }
  bool GetKeyDown(Key k) const { return down_[Index(k)]; }
  bool GetKeyUp(Key k) const { return up_[Index(k)]; }
  bool GetMouseButton(int button) const { return button == 0 && primaryHeld_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && primaryDown_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && primaryUp_; }
  Vec2 mousePosition() const { return pointer_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<PointerEvent>& events() const { return events_; }
  const std::string& text() const { return text_; }

  bool multiTouchEnabled = true;

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  Touch* FindTouch(int finger);

  std::array<bool, static_cast<size_t>(Key::Count)> held_{}, down_{}, up_{};
  bool primaryHeld_ = false, primaryDown_ = false, primaryUp_ = false;
  int primaryFinger_ = -1;
  Vec2 pointer_;
  std::vector<Touch> touches_;
  std::vector<PointerEvent> events_;
  std::string text_;
};

// Read access for game code: the state of the running application's frame.
class Input {
 public:
  static const InputState& State();
  static bool GetKey(Key k) { return State().GetKey(k); }
  static bool GetKeyDown(Key k) { return State().GetKeyDown(k); }
  static bool GetKeyUp(Key k) { return State().GetKeyUp(k); }
  static bool GetMouseButton(int b) { return State().GetMouseButton(b); }
  static bool GetMouseButtonDown(int b) { return State().GetMouseButtonDown(b); }
  static bool GetMouseButtonUp(int b) { return State().GetMouseButtonUp(b); }
  static Vec2 mousePosition() { return State().mousePosition(); }
  static int touchCount() { return State().touchCount(); }
  static const Touch& GetTouch(int i) { return State().GetTouch(i); }
};

}  // namespace platform
