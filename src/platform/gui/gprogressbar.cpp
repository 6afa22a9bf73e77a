/*
 * Turns a value in a range into a bar's length or fill amount and a title text. The setters and
 * the package readers store their fields and then go through GProgressBar::Update, which hands
 * percent() to BarTrack::Show and the formatted text to the title child. BindParts has to run
 * before the parts can change, since it finds the children and lets BarTrack record the bar's
 * designed position and length.
 */
#include "platform/gui/gprogressbar.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/log.h"
#include "platform/gui/gimage.h"
#include "platform/gui/package.h"

namespace gui {

using F = PackageFormat;

bool ParseProgressTitleType(std::string_view name, ProgressTitleType& out) {
  if (name == "percent") out = ProgressTitleType::Percent;
  else if (name == "valueAndMax") out = ProgressTitleType::ValueAndMax;
  else if (name == "value") out = ProgressTitleType::Value;
  else if (name == "max") out = ProgressTitleType::Max;
  else return false;
  return true;
}

void ReadProgressTitleType(const pugi::xml_node& xml, ProgressTitleType& out, const std::string& who) {
  // An absent attribute ends the condition before parsing, so it gives no warning. The parser
  // writes `out` only on a match.
  if (auto a = xml.attribute("titleType"); a && !ParseProgressTitleType(a.as_string(), out))
    platform::Log::Warning("Package: unknown titleType \"" + std::string(a.as_string()) + "\" of \"" + who + "\"");
}

std::string FormatProgressTitle(ProgressTitleType type, double value, double min, double max) {
  auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
  switch (type) {
    case ProgressTitleType::Percent: {
      // Value 30 in 20..40 gives 0.5, shown as 50%. An empty or inverted range can't be divided
      // by, so it reads as full once the value reaches max and as empty below it.
      double p = max > min ? (value - min) / (max - min) : (value >= max ? 1.0 : 0.0);
      return whole(std::clamp(p, 0.0, 1.0) * 100) + "%";
    }
    case ProgressTitleType::ValueAndMax: return whole(value) + "/" + whole(max);
    case ProgressTitleType::Value: return whole(value);
    case ProgressTitleType::Max: return whole(max);
  }
  return {};
}

// ------------------------------------------------------------------ BarTrack

void BarTrack::Bind(GObject* bar, GComponent& host, bool vertical) {
  bar_ = Ref<GObject>(bar);
  host_ = &host;
  vertical_ = vertical;
  auto* img = bar ? bar->asImage() : nullptr;
  useFill_ = img && img->fillMethod() != FillMethod::None;
  if (!bar) return;
  start_ = vertical ? bar->y() : bar->x();
  // Stored as a difference so the length follows the host: host 200 and bar 180 store 20, and at
  // host width 300 the full length is 280. The bar must still have its designed full length when
  // bound.
  lengthDelta_ = vertical ? host.height() - bar->height() : host.width() - bar->width();
}

float BarTrack::fullLength() const {
  if (!host_ || !bar_) return 0;
  return std::max(0.0f, (vertical_ ? host_->height() : host_->width()) - lengthDelta_);
}

float BarTrack::EndAt(float percent, bool reverse) const {
  float full = fullLength();
  return start_ + full * (reverse ? 1 - percent : percent);
}

void BarTrack::Show(float percent, bool reverse) {
  GObject* bar = bar_.get();
  if (!bar) return;
  if (useFill_) {
    if (auto* img = bar->asImage()) img->SetFillAmount(percent);
    return;
  }
  float full = fullLength();
  float len = full * percent;
  // Reversed, the far edge stays put: start 10, full 180 and 25% give length 45 at 145, still
  // ending at 190.
  float pos = reverse ? start_ + full - len : start_;
  if (vertical_) {
    bar->SetSize(bar->width(), len, true);
    bar->SetY(pos);
  } else {
    bar->SetSize(len, bar->height(), true);
    bar->SetX(pos);
  }
}

// ------------------------------------------------------------------ GProgressBar

GProgressBar::GProgressBar() {
  // After relations: a bar with a width relation is laid out from the value again.
  onSizeChanged.Add([this] { Update(); });
}

void GProgressBar::SetMin(double v) {
  if (v == min_) return;
  min_ = v;
  Update();
}

void GProgressBar::SetMax(double v) {
  if (v == max_) return;
  max_ = v;
  Update();
}

void GProgressBar::SetValue(double v) {
  if (tween_) {
    tween::Tweener t = tween_;
    // The member is emptied before Kill, so code that Kill may run finds no tween to stop here.
    tween_ = {};
    t.Kill();
  }
  Put(v);
}

// The tween's own steps come through here rather than SetValue, which would kill the tween on its
// first step.
void GProgressBar::Put(double v) {
  if (v == value_) return;
  value_ = v;
  Update();
}

tween::Tweener GProgressBar::TweenValue(double v, float duration) {
  SetValue(value_);  // stops a running one
  auto start = std::make_shared<double>(value_);
  // The tween itself only runs a float from 0 to 1; the value is mixed in double, so from 50 to 80
  // at 0.5 gives 65. Both lambdas share `start`, which the getter refreshes from the value at the
  // time it is called.
  tween_ = tween::To<float>(
               [this, start] {
                 *start = value_;
                 return 0.0f;
               },
               [this, start, v](float t) { Put(*start + (v - *start) * t); }, 1.0f, duration)
               .SetEase(tween::Ease::Linear)
               .SetTarget(static_cast<GObject*>(this))
               .SetOwner(lifeToken());
  return tween_;
}

void GProgressBar::SetTitleType(ProgressTitleType t) {
  titleType_ = t;
  Update();
}

void GProgressBar::SetReverse(bool r) {
  reverse_ = r;
  Update();
}

float GProgressBar::percent() const {
  if (max_ <= min_) return value_ >= max_ ? 1.0f : 0.0f;
  // Only the fraction is clamped, not the stored value: 150 of 100 fills the bar, yet a Value
  // title reads 150.
  return static_cast<float>(std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0));
}

void GProgressBar::BindParts(bool vertical) {
  vertical_ = vertical;
  track_.Bind(FindChild("bar"), *this, vertical);
  title_ = Ref<GObject>(FindChild("title"));
  Update();
}

void GProgressBar::Update() {
  track_.Show(percent(), reverse_);
  if (GObject* t = title_.get()) t->SetText(FormatProgressTitle(titleType_, value_, min_, max_));
}

void GProgressBar::ConstructExtension(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::ConstructExtension(xml, ctx);
  // The fields are written directly, so the parts are laid out once, in BindParts, after
  // everything has been read.
  min_ = F::Float(xml, "min", static_cast<float>(min_));
  max_ = F::Float(xml, "max", static_cast<float>(max_));
  value_ = F::Float(xml, "value", static_cast<float>(value_));
  reverse_ = F::Bool(xml, "reverse", reverse_);
  ReadProgressTitleType(xml, titleType_, name);
  BindParts(F::Bool(xml, "vertical", false));
}

void GProgressBar::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  GComponent::SetupBeforeAdd(xml, ctx);
  // An instance may set its own range and value.
  if (xml.attribute("min")) min_ = F::Float(xml, "min", static_cast<float>(min_));
  if (xml.attribute("max")) max_ = F::Float(xml, "max", static_cast<float>(max_));
  if (xml.attribute("value")) value_ = F::Float(xml, "value", static_cast<float>(value_));
  if (xml.attribute("reverse")) reverse_ = F::Bool(xml, "reverse", reverse_);
  Update();
}

}  // namespace gui
