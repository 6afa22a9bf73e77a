/*
 * Turns pointer events into control state, repaints the control to match and signals listeners.
 * Selectable keeps the down and inside flags and derives one state and tint from them; the other
 * controls build on it. Toggle, Slider and Scrollbar send value changes through a private Set that
 * constrains the value, updates the visuals and invokes onValueChanged last, and only on a real
 * change. Slider and Scrollbar work in fractions of a track: a screen point becomes a fraction,
 * then a value, and the value goes back out as anchors.
 */
#include "platform/scene/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/canvas.h"
#include "platform/scene/graphics.h"
#include "platform/scene/rect_transform.h"

namespace platform::ui {

// ---------------------------------------------------------------- Selectable

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Without this, a control switched off and on again under a held finger would come back looking
  // pressed.
  if (!on) pointerDown_ = false;
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && (!gameObject() || GroupStateOf(gameObject()).interactable);
}

Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  // Both flags are needed: sliding off a held control shows Normal, and sliding back shows Pressed
  // again, since only the release clears pointerDown_.
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Graphic* Selectable::targetGraphic() {
  // The search runs once even if it finds nothing, so a graphic added to the object later has to
  // be given through SetTargetGraphic.
  if (!targetLooked_ && !target_) {
    targetLooked_ = true;
    if (gameObject()) target_ = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
  }
  return target_.get();
}

void Selectable::ApplyTransition() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic();
  if (!g) return;
  Color c = colors.normalColor;
  switch (state()) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
  }
  float k = colors.colorMultiplier;
  g->SetTint({std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), std::min(c.a * k, 1.0f)});
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::OnDisable() {
  // The event system skips disabled components, so the up or exit that would clear these flags may
  // not arrive.
  pointerDown_ = pointerInside_ = false;
  ApplyTransition();
}

// ---------------------------------------------------------------- Button

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ---------------------------------------------------------------- Toggle

void ToggleGroup::Register(Toggle* t) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r.get() == t; }))
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Works on a copy, because Set runs listeners that may register or unregister toggles during the
  // loop.
  auto list = toggles_;
  for (auto& r : list)
    if (Toggle* t = r.get(); t && t != on && t->isOn()) t->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (r && r->isOn()) out.push_back(r.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool old = allowSwitchOff;
  // Lifted for the loop, or Toggle::Set would refuse to turn off the last one that is on.
  allowSwitchOff = true;
  auto list = toggles_;
  for (auto& r : list)
    if (Toggle* t = r.get(); t && t->isOn()) t->Set(false, notify);
  allowSwitchOff = old;
}

void ToggleGroup::OnDestroy() {
  for (auto& r : toggles_)
    if (Toggle* t = r.get()) t->group_ = {};
  toggles_.clear();
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = Ref<ToggleGroup>(g);
  if (g) {
    // Must precede NotifyToggleOn: were this toggle not yet listed, another one that is on would
    // count as the only one and refuse to go off.
    g->Register(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  // In a group that needs one toggle on, the last one on stays on.
  if (!on && g && !g->allowSwitchOff && isOn_ && g->ActiveToggles().size() <= 1) on = true;
  // Nothing to signal, but the graphic may have been assigned since the last change, so it is
  // still brought in line.
  if (on == isOn_) {
    ApplyGraphic();
    return;
  }
  // Set before the group is told. With A on and B turning on, ActiveToggles then counts two, so A
  // may go off; A's signal comes before B's.
  isOn_ = on;
  if (on && g) g->NotifyToggleOn(this, notify);
  ApplyGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ApplyGraphic() {
  if (graphic && !graphic->destroyed()) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

// ---------------------------------------------------------------- track helpers

namespace {

// Anchors are fractions of the parent's rect, so the part's parent is the track; without a part or
// a parent rect the control's own rect serves.
RectTransform* TrackOf(RectTransform* part, Component* self) {
  if (part && part->gameObject()) {
    Transform* p = part->gameObject()->transform().parent();
    if (p)
      if (auto* rt = p->gameObject()->GetComponent<RectTransform>()) return rt;
  }
  return RectTransform::Of(self->gameObject());
}

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::BottomToTop; }
bool Horizontal(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft; }

// Where a design point falls along the track, 0 at the direction's start, 1 at its end.
float AlongTrack(RectTransform* track, SliderDirection d, Vec2 screen) {
  // With r.x = -100 and r.w = 200, a local x of -50 gives 0.25, or 0.75 when reversed. Points
  // beyond the ends fall outside 0..1, and callers clamp the resulting value.
  Vec2 l = track->ScreenToLocal(screen);
  Rect r = track->rect();
  float t = Horizontal(d) ? (r.w != 0 ? (l.x - r.x) / r.w : 0) : (r.h != 0 ? (l.y - r.y) / r.h : 0);
  return Reversed(d) ? 1 - t : t;
}

// Sets `rt`'s anchors to cover [t0, t1] along the direction and all across.
void AnchorSpan(RectTransform* rt, SliderDirection d, float t0, float t1) {
  if (!rt) return;
  if (Reversed(d)) {
    // Mirrors the span and swaps its ends so the lower anchor stays first: 0..0.3 becomes 0.7..1.
    float a = 1 - t1, b = 1 - t0;
    t0 = a;
    t1 = b;
  }
  if (Horizontal(d))
    rt->SetAnchors({t0, 0}, {t1, 1});
  else
    rt->SetAnchors({0, t0}, {1, t1});
}

}  // namespace

// ---------------------------------------------------------------- Slider

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Pulls the value into the new range, so 5 becomes 3 in 0..3 and is signalled. A value that
  // still fits only has its visuals redone, as its fraction may differ.
  Set(value_, true);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float t) { Set(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f), true); }

void Slider::Set(float v, bool notify) {
  // The ends may be given in descending order: in a range of 10 to 0, the value 7 is kept and lies
  // at fraction 0.3.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  AnchorSpan(fillRect, direction, 0, t);
  AnchorSpan(handleRect, direction, t, t);
}

void Slider::FollowPointer(Vec2 screen) {
  RectTransform* track = TrackOf(handleRect ? handleRect : fillRect, this);
  SetNormalizedValue(AlongTrack(track, direction, screen) - grabOffset_);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  grabOffset_ = 0;
  // Pressing the handle itself keeps it where it is under the finger.
  if (handleRect && handleRect->ContainsScreenPoint(e.position)) {
    RectTransform* track = TrackOf(handleRect, this);
    // Remembers how far from the value the handle was caught. At value 0.5, a press at 0.53 stores
    // 0.03, and a drag to 0.63 then gives 0.6 with no jump.
    grabOffset_ = AlongTrack(track, direction, e.position) - normalizedValue();
    return;
  }
  FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

// ---------------------------------------------------------------- Scrollbar

void Scrollbar::SetSize(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  // Five steps leave 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
  if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  // The handle's start travels only the part of the track it leaves free: size 0.2 at value 0.5
  // covers 0.4..0.6, and value 1 ends exactly at 1.
  float start = value_ * (1 - size_);
  AnchorSpan(handleRect, direction, start, start + size_);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  RectTransform* track = TrackOf(handleRect, this);
  float t = AlongTrack(track, direction, e.position);
  float start = value_ * (1 - size_);
  if (t >= start && t <= start + size_) {
    grabOffset_ = t - start;
    return;
  }
  // A press on the bare track brings the handle's middle under the finger.
  grabOffset_ = size_ / 2;
  OnDrag(e);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  RectTransform* track = TrackOf(handleRect, this);
  float start = AlongTrack(track, direction, e.position) - grabOffset_;
  // Reverses the mapping in UpdateVisuals: a start of 0.6 with size 0.2 is value 0.75. A handle
  // filling the track has no room to travel, so the value is 0 instead of a division by zero.
  Set(size_ < 1 ? start / (1 - size_) : 0, true);
}

}  // namespace platform::ui
