#pragma once
#include <string>

#include "platform/gui/gcomponent.h"
#include "platform/tween/tween.h"

namespace gui {

// What a bar's "title" child shows.
enum class ProgressTitleType { Percent, ValueAndMax, Value, Max };

// "percent", "valueAndMax", "value", "max"; false when unknown.
bool ParseProgressTitleType(std::string_view name, ProgressTitleType& out);
// A package element's "titleType" into `out`: kept when absent, warned about (naming
// `who`) when unknown.
void ReadProgressTitleType(const pugi::xml_node& xml, ProgressTitleType& out, const std::string& who);
// The title text for a value: "50%", "50/100", "50" or "100" (whole numbers, rounded).
std::string FormatProgressTitle(ProgressTitleType type, double value, double min, double max);

// How far along a range a value is, and how a bar child shows it. Shared by the
// progress bar and the slider.
//
// The bar is designed at its full length (the value at max). A horizontal bar grows
// from its left edge (from the right when reversed), a vertical one from its top
// (from the bottom when reversed); an image with a fill method shows the part
// through fillAmount instead (its own fill origin decides where it starts). When the
// component is resized the full length changes by the same amount (the hosts lay the
// bar out again after relations have run, so a bar may also carry a width relation).
class BarTrack {
 public:
  void Bind(GObject* bar, GComponent& host, bool vertical);
  GObject* bar() const { return bar_.get(); }
  bool vertical() const { return vertical_; }
  // The bar's length at `percent` (0..1).
  void Show(float percent, bool reverse);
  float fullLength() const;
  // Where the bar starts along the axis (its designed edge), in the host's space.
  float start() const { return start_; }
  // The moving end (right or bottom; left or top when reversed) at `percent`.
  float EndAt(float percent, bool reverse) const;

 private:
  Ref<GObject> bar_;
  GComponent* host_ = nullptr;
  bool vertical_ = false;
  bool useFill_ = false;
  float start_ = 0;       // designed x (or y)
  float lengthDelta_ = 0;  // host size minus full length along the axis
};

// A bar showing a value in [min, max] (extension "ProgressBar"). Children: "bar"
// (the part that grows; see BarTrack), "title" (optional text, see titleType).
class GProgressBar : public GComponent {
 public:
  GProgressBar();

  double min() const { return min_; }
  double max() const { return max_; }
  void SetMin(double v);
  void SetMax(double v);
  // The value shown; while TweenValue runs it is the value reached so far.
  double value() const { return value_; }
  // Stops a running TweenValue.
  void SetValue(double v);
  // Animates from the current value (linear unless the caller sets an ease).
  // Targets this object: Dispose stops it.
  tween::Tweener TweenValue(double v, float duration);

  ProgressTitleType titleType() const { return titleType_; }
  void SetTitleType(ProgressTitleType t);
  bool reverse() const { return reverse_; }
  void SetReverse(bool r);
  bool vertical() const { return vertical_; }

  // 0..1 along the range (clamped).
  float percent() const;
  GObject* barObject() const { return track_.bar(); }
  GObject* titleObject() const { return title_.get(); }

  // Finds "bar" and "title"; packages call it when building. A bar assembled in code
  // calls it once its parts are added.
  void BindParts(bool vertical = false);
  // Re-lays out the bar and title from the value.
  void Update();

  void ConstructExtension(const pugi::xml_node& itemXml, BuildContext& ctx) override;
  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;

 private:
  void Put(double v);
  double min_ = 0, max_ = 100, value_ = 50;
  ProgressTitleType titleType_ = ProgressTitleType::Percent;
  bool reverse_ = false;
  bool vertical_ = false;
  BarTrack track_;
  Ref<GObject> title_;
  tween::Tweener tween_;
};

}  // namespace gui
