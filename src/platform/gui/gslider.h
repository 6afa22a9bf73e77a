#pragma once
#include "platform/gui/gprogressbar.h"

namespace gui {

// A value in [min, max] picked by dragging a grip (extension "Slider"). Children:
// "bar" (grows with the value, see BarTrack), "grip" (dragged; usually a button, it
// stays at the bar's moving end with the offset it was designed at), "title"
// (optional text). Without a bar the grip travels the component's length.
//
// A touch on the slider outside the grip jumps to that point (changeOnClick) and
// goes on dragging from there. onChanged fires when a touch changed the value (not
// when code sets it); onGripTouchEnd when the touch that dragged is released.
class GSlider : public GComponent {
 public:
  GSlider();

  double min() const { return min_; }
  double max() const { return max_; }
  void SetMin(double v);
  void SetMax(double v);
  double value() const { return value_; }
  // Clamped to [min, max] (and rounded with wholeNumbers). Does not fire onChanged.
  void SetValue(double v);
  // Values are whole numbers.
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool w);
  bool vertical() const { return vertical_; }
  bool reverse() const { return reverse_; }
  void SetReverse(bool r);
  ProgressTitleType titleType() const { return titleType_; }
  void SetTitleType(ProgressTitleType t);

  bool changeOnClick = true;
  bool canDrag = true;

  EventListener onChanged;
  EventListener onGripTouchEnd;

  float percent() const;
  GObject* barObject() const { return track_.bar(); }
  GObject* gripObject() const { return grip_.get(); }
  GObject* titleObject() const { return title_.get(); }
  bool draggingGrip() const { return dragTouch_ >= 0; }

  // Finds "bar", "grip" and "title"; packages call it when building.
  void BindParts(bool vertical = false);
  void Update();

  void ConstructExtension(const pugi::xml_node& itemXml, BuildContext& ctx) override;
  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;

 protected:
  void HandleTouchBegin(EventContext& ctx) override;
  void HandleTouchMove(EventContext& ctx) override;
  void HandleTouchEnd(EventContext& ctx) override;

 private:
  // The length the value maps onto, and the grip's place along it.
  float TravelLength() const;
  float GripPosAt(float percent) const;
  // The value at a point (this object's space) along the axis.
  double ValueAt(Vec2 local) const;
  // Clamped and rounded; fires onChanged when it changed and `fromTouch`.
  void Change(double v, bool fromTouch);
  double Normalize(double v) const;

  double min_ = 0, max_ = 100, value_ = 50;
  bool wholeNumbers_ = false;
  bool vertical_ = false;
  bool reverse_ = false;
  ProgressTitleType titleType_ = ProgressTitleType::Percent;
  BarTrack track_;
  Ref<GObject> grip_, title_;
  float gripOffset_ = 0;  // grip position minus the bar's moving end, as designed
  int dragTouch_ = -1;
  float dragStartPos_ = 0;  // pointer along the axis (local) at the drag start
  float dragStartPercent_ = 0;
};

}  // namespace gui
