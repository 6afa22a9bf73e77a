/*
 * Keeps a numeric value and the place of a grip in step, in both directions. Touches and SetValue
 * go through Change, which normalizes the value, drops it if nothing changed, and lets Update
 * redraw the bar, grip and title from value_. ValueAt runs the same geometry backwards, from a
 * pointer to a value. Package loading writes the fields directly and then places the parts in one
 * go, through BindParts or Update.
 */
#include "platform/gui/gslider.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/package.h"

namespace gui {

using F = PackageFormat;

GSlider::GSlider() {
  SetOpaque(true);
  // After relations, as for the progress bar.
  onSizeChanged.Add([this] { Update(); });
}

void GSlider::SetMin(double v) {
  if (v == min_) return;
  min_ = v;
  // The range may be inverted between two calls: moving 0..100 to 200..300 with SetMin and then
  // SetMax takes a value of 50 first to 100, then to 200. No event fires for this.
  value_ = Normalize(value_);
  Update();
}

void GSlider::SetMax(double v) {
  if (v == max_) return;
  max_ = v;
  value_ = Normalize(value_);
  Update();
}

void GSlider::SetValue(double v) { Change(v, false); }

void GSlider::SetWholeNumbers(bool w) {
  if (w == wholeNumbers_) return;
  wholeNumbers_ = w;
  Change(value_, false);
}

void GSlider::SetReverse(bool r) {
  // A repeated call must not reach the mirroring below, which would flip the offset again. For a
  // grip 20 wide, an offset of 0 becomes -20, while a centred -10 stays -10.
  if (r == reverse_) return;
  // The grip keeps its designed offset from the moving end, mirrored.
  if (GObject* g = grip_.get(); g && track_.bar()) gripOffset_ = -gripOffset_ - (vertical_ ? g->height() : g->width());
  reverse_ = r;
  Update();
}

void GSlider::SetTitleType(ProgressTitleType t) {
  titleType_ = t;
  Update();
}

double GSlider::Normalize(double v) const {
  // A NaN has no order, so clamp could not bring it into the range.
  if (!std::isfinite(v)) v = min_;
  double lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) {
    v = std::round(v);
    // Rounding can leave a fractional range: with a maximum of 9.6, the value 9.6 rounds to 10 and
    // comes back to 9.
    if (v > hi) v = std::floor(hi);
    if (v < lo) v = std::ceil(lo);
  }
  return v;
}

float GSlider::percent() const {
  if (max_ <= min_) return 0;
  return static_cast<float>(std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0));
}

void GSlider::Change(double v, bool fromTouch) {
  v = Normalize(v);
  // Compared after normalizing, so a drag within one whole-number step fires nothing.
  if (v == value_) return;
  value_ = v;
  Update();
  // Last, so handlers find the parts already moved; a handler may also dispose the slider.
  if (fromTouch) DispatchEvent(onChanged);
}

float GSlider::TravelLength() const {
  if (track_.bar()) return track_.fullLength();
  GObject* g = grip_.get();
  float host = vertical_ ? height() : width();
  float grip = g ? (vertical_ ? g->height() : g->width()) : 0;
  return std::max(0.0f, host - grip);
}

float GSlider::GripPosAt(float p) const {
  if (track_.bar()) return track_.EndAt(p, reverse_) + gripOffset_;
  // Without a bar, a 200 wide slider with a 20 wide grip has 180 to travel: 0.25 puts the grip at
  // 45, or at 135 when reversed.
  return TravelLength() * (reverse_ ? 1 - p : p);
}

// The inverse of GripPosAt. In a 200 wide slider without a bar and with a 20 wide grip, a pointer
// at 100 gives (100 - 10) / 180 = 0.5, the middle of the range.
double GSlider::ValueAt(Vec2 local) const {
  float along = vertical_ ? local.y : local.x;
  GObject* g = grip_.get();
  // The grip's middle goes under the pointer.
  float gripHalf = g ? (vertical_ ? g->height() : g->width()) / 2 : 0;
  float end = along - gripHalf - (track_.bar() ? gripOffset_ : 0);
  float origin = track_.bar() ? track_.start() : 0;
  float len = TravelLength();
  // No room to travel: keeping the value avoids a division by zero and makes the Change that
  // follows do nothing.
  if (len <= 0) return value_;
  float q = (end - origin) / len;
  float p = std::clamp(reverse_ ? 1 - q : q, 0.0f, 1.0f);
  return min_ + p * (max_ - min_);
}

void GSlider::BindParts(bool vertical) {
  vertical_ = vertical;
  track_.Bind(FindChild("bar"), *this, vertical);
  grip_ = Ref<GObject>(FindChild("grip"));
  title_ = Ref<GObject>(FindChild("title"));
  // Cleared first, so binding again without a bar or grip leaves no old offset behind. reverse_
  // must already be set, since the full end depends on it.
  gripOffset_ = 0;
  if (GObject* g = grip_.get(); g && track_.bar()) {
    // The bar is designed full: the grip's designed place is at the full end.
    float at = vertical ? g->y() : g->x();
    gripOffset_ = at - track_.EndAt(1, reverse_);
  }
  Update();
}

void GSlider::Update() {
  float p = percent();
  track_.Show(p, reverse_);
  if (GObject* g = grip_.get()) {
    float pos = GripPosAt(p);
    if (vertical_) g->SetY(pos);
    else g->SetX(pos);
  }
  if (GObject* t = title_.get()) t->SetText(FormatProgressTitle(titleType_, value_, min_, max_));
}

void GSlider::HandleTouchBegin(EventContext& ctx) {
  if (dragTouch_ >= 0 || !ctx.inputEvent) return;
  GObject* hit = ctx.initiator;
  GObject* g = grip_.get();
  bool onGrip = g && hit && (hit == g || hit->IsDescendantOf(g));
  Vec2 local = GlobalToLocal(ctx.position());
  if (!onGrip) {
    if (!changeOnClick) return;
    Change(ValueAt(local), true);
    // The onChanged handler may have disposed the slider.
    if (disposed()) return;
  }
  if (!canDrag) return;
  dragTouch_ = ctx.touchId();
  dragStartPos_ = vertical_ ? local.y : local.x;
  // Read after the jump above, so the drag goes on from the new value.
  dragStartPercent_ = percent();
  ctx.CaptureTouch();
}

void GSlider::HandleTouchMove(EventContext& ctx) {
  if (dragTouch_ < 0 || ctx.touchId() != dragTouch_) return;
  float len = TravelLength();
  if (len <= 0) return;
  Vec2 local = GlobalToLocal(ctx.position());
  // Measured from the start of the drag, not from the last move, so small moves add up despite
  // whole-number rounding. On 0..10 over a length of 100, starting at 3, a move of 2 stays at 3
  // and a total of 6 gives 3.6, so 4.
  float d = ((vertical_ ? local.y : local.x) - dragStartPos_) / len;
  float p = std::clamp(dragStartPercent_ + (reverse_ ? -d : d), 0.0f, 1.0f);
  Change(min_ + p * (max_ - min_), true);
}

void GSlider::HandleTouchEnd(EventContext& ctx) {
  if (dragTouch_ < 0 || ctx.touchId() != dragTouch_) return;
  // Cleared before the event, so handlers see draggingGrip() as false.
  dragTouch_ = -1;
  DispatchEvent(onGripTouchEnd);
}

void GSlider::ConstructExtension(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::ConstructExtension(xml, ctx);
  // The setters are avoided here because the parts are not bound yet. The range and wholeNumbers
  // come before the value, which is normalized against them.
  min_ = F::Float(xml, "min", static_cast<float>(min_));
  max_ = F::Float(xml, "max", static_cast<float>(max_));
  wholeNumbers_ = F::Bool(xml, "wholeNumbers", wholeNumbers_);
  reverse_ = F::Bool(xml, "reverse", reverse_);
  changeOnClick = F::Bool(xml, "changeOnClick", changeOnClick);
  canDrag = F::Bool(xml, "canDrag", canDrag);
  ReadProgressTitleType(xml, titleType_, name);
  value_ = Normalize(F::Float(xml, "value", static_cast<float>(value_)));
  BindParts(F::Bool(xml, "vertical", false));
}

void GSlider::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::SetupBeforeAdd(xml, ctx);
  if (xml.attribute("min")) min_ = F::Float(xml, "min", static_cast<float>(min_));
  if (xml.attribute("max")) max_ = F::Float(xml, "max", static_cast<float>(max_));
  if (xml.attribute("wholeNumbers")) wholeNumbers_ = F::Bool(xml, "wholeNumbers", wholeNumbers_);
  if (xml.attribute("changeOnClick")) changeOnClick = F::Bool(xml, "changeOnClick", changeOnClick);
  if (xml.attribute("value")) value_ = F::Float(xml, "value", static_cast<float>(value_));
  // Done even without a "value" attribute, since a new range may exclude the old value.
  value_ = Normalize(value_);
  Update();
}

}  // namespace gui
