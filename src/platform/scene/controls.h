#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/scene/event_system.h"
#include "platform/scene/signal.h"

namespace platform::ui {

class Graphic;
class RectTransform;

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::Rgb(0xF5F5F5);
  Color pressedColor = Color::Rgb(0xC8C8C8);
  Color disabledColor = Color::Rgb(0xC8C8C8, 0.5f);
  float colorMultiplier = 1;
};

// The base of every control: interactable, a visual state from the pointer, and a
// colour-tint transition on its target graphic (the object's own graphic unless set).
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler,
                   public PointerEnterHandler, public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable itself and inside canvas groups that allow interaction.
  bool IsInteractable() const;
  State state() const;
  Graphic* targetGraphic();
  void SetTargetGraphic(Graphic* g) { target_ = Ref<Graphic>(g); }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void LateUpdate() override { ApplyTransition(); }
  void OnDisable() override;
  void ApplyTransition();

 protected:
  bool pointerDown_ = false, pointerInside_ = false;

 private:
  bool interactable_ = true;
  Ref<Graphic> target_;
  bool targetLooked_ = false;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  Signal<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Clicks from code, as a tap would (nothing when not interactable).
  void Press();
};

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  void OnDestroy() override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Signal<bool> onValueChanged;
  // Shown while on (its enabled flag follows isOn).
  Graphic* graphic = nullptr;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ApplyGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

enum class SliderDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// A value between min and max set by pressing and dragging along the slider. The
// fill's anchors and the handle's anchors follow the value.
class Slider : public Selectable, public DragHandler {
 public:
  Signal<float> onValueChanged;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  SliderDirection direction = SliderDirection::LeftToRight;
  bool wholeNumbers = false;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  bool useDragThreshold() const override { return false; }
  void Start() override { UpdateVisuals(); }
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  void FollowPointer(Vec2 screen);
  float min_ = 0, max_ = 1, value_ = 0;
  float grabOffset_ = 0;
};

// A handle of `size` (0..1 of the track) at `value` (0..1), dragged along the track.
// With numberOfSteps > 1 the value snaps to that many positions.
class Scrollbar : public Selectable, public DragHandler {
 public:
  Signal<float> onValueChanged;
  RectTransform* handleRect = nullptr;
  SliderDirection direction = SliderDirection::LeftToRight;
  int numberOfSteps = 0;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void SetSize(float s);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  bool useDragThreshold() const override { return false; }
  void Start() override { UpdateVisuals(); }
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  float value_ = 0, size_ = 0.2f;
  float grabOffset_ = 0;  // pointer to handle start, 0..1 of the track
};

}  // namespace platform::ui
