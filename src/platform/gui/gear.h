#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/math.h"
#include "platform/gui/controller.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace gui {

class GObject;
struct BuildContext;

// Gears: per-page values an object takes when a controller changes page. The
// controller belongs to the object's parent (the usual case) or, for a component, to
// the object itself. Each gear keeps a value per page id and a default for the pages
// it does not list.
//
// Applied in this order on a page change: display, size, xy, look, color, text, icon
// (size before xy, so a pivot's shift does not leak into the positions).
//
// Recording: while a page is shown, code that changes a property a gear drives keeps
// the new value for that page (xy, size and scale, look: alpha, rotation, grayed,
// touchable), and stops that gear's tween. Visibility, color, text and icon are not
// recorded: set them with the gear's SetValue. Relations that move or resize the
// object shift every page's stored xy/size by the same amount instead.
enum class GearType { Display, XY, Size, Look, Color, Text, Icon };
inline constexpr int kGearTypeCount = 7;

// "display", "xy", "size", "look", "color", "text", "icon". False when unknown.
bool ParseGearType(std::string_view name, GearType& out);

// How a gear animates a page change (xy, size, look, color; the others jump).
struct GearTweenConfig {
  bool enabled = false;
  tween::Ease ease = tween::Ease::OutQuad;
  float duration = 0.3f;
  float delay = 0;
};

struct GearSizeValue {
  float width = 0, height = 0, scaleX = 1, scaleY = 1;
  bool operator==(const GearSizeValue&) const = default;
};

struct GearLookValue {
  float alpha = 1, rotation = 0;
  bool grayed = false, touchable = true;
  bool operator==(const GearLookValue&) const = default;
};

class Gears;

class Gear {
 public:
  Gear(Gears& set, GearType type);
  virtual ~Gear();
  Gear(const Gear&) = delete;
  Gear& operator=(const Gear&) = delete;

  GearType type() const { return type_; }
  GObject* owner() const;

  // The controller whose page picks the value: one of the owner's parent's
  // controllers or the owner's own. Null when unset, or when that controller is no
  // longer the parent's (or the owner's) — the object moved elsewhere.
  Controller* controller() const;
  void SetController(Controller* c);

  GearTweenConfig tweenConfig;

  // Puts the owner in the state of the controller's current page. Tweens when the
  // config says so, `allowTween` is set, the owner is on the stage and the change
  // is not part of a build (objects being built or kept off-stage jump).
  void Apply(bool allowTween = true);
  // Code changed the owner's property: keep it as the current page's value.
  virtual void Record() {}

  bool tweening() const;
  // Stops a running tween; with `complete` the owner jumps to its end value first.
  void StopTween(bool complete = false);

  // Reads pages="id|name,…" values="v|v…" default="v" tween ease duration delay.
  // The controller is resolved by the caller. False (with a Warning) on bad input.
  virtual bool Setup(const pugi::xml_node& xml, BuildContext& ctx);

  // "OutQuad" (any case) to the ease; false when unknown.
  static bool ParseEase(std::string_view name, tween::Ease& out);

 protected:
  friend class Gears;
  // The selected page's id, or empty when nothing is selected.
  std::string CurrentPageId() const;
  // Page ids of `tokens` (ids first, then names); unknown ones are warned about.
  std::vector<std::string> ResolvePages(const std::vector<std::string>& tokens, const std::string& where) const;
  virtual void DoApply(bool tween) = 0;
  // Relations moved/resized the owner by these amounts.
  virtual void Shift(platform::Vec2 /*dxy*/, platform::Vec2 /*dsize*/) {}
  // Parses one value; false when malformed.
  virtual bool ParseValue(const std::string& text, const std::string& pageId, BuildContext& ctx) = 0;
  virtual bool ParseDefault(const std::string& text, BuildContext& ctx) = 0;
  // Takes the owner's current value as the default (no default attribute).
  virtual void DefaultFromOwner() = 0;
  // Starts a 0→1 progress tween; `begin` captures the start when it starts (after
  // the delay), `step` writes the value at progress t (the ease may overshoot).
  void StartTween(std::function<void()> begin, std::function<void(float)> step);
  // Runs `fn` marked as the gears' own write (not recorded).
  void Write(const std::function<void()>& fn);

  Gears& set_;
  GearType type_;
  Controller* controller_ = nullptr;
  tween::Tweener tween_;
};

// A gear with one value of V per page id.
template <class V>
class GearValues : public Gear {
 public:
  using Gear::Gear;
  using Value = V;

  void SetValue(std::string_view pageId, V v) { values_[std::string(pageId)] = std::move(v); }
  // By the controller's page index (ignored without a controller or out of range).
  void SetValueAt(int pageIndex, V v);
  void RemoveValue(std::string_view pageId) {
    if (auto it = values_.find(pageId); it != values_.end()) values_.erase(it);
  }
  bool HasValue(std::string_view pageId) const { return values_.find(pageId) != values_.end(); }
  // The value of a page: its own or the default.
  const V& ValueFor(std::string_view pageId) const {
    auto it = values_.find(pageId);
    return it == values_.end() ? default_ : it->second;
  }
  const V& defaultValue() const { return default_; }
  void SetDefault(V v) { default_ = std::move(v); }
  // The value of the selected page.
  const V& Current() const { return ValueFor(CurrentPageId()); }

 protected:
  // Keeps `v` for the selected page (when one is selected).
  void Store(V v) {
    std::string page = CurrentPageId();
    if (!page.empty()) values_[page] = std::move(v);
  }
  std::map<std::string, V, std::less<>> values_;
  V default_{};
};

template <class V>
void GearValues<V>::SetValueAt(int pageIndex, V v) {
  Controller* c = controller();
  if (c && pageIndex >= 0 && pageIndex < c->pageCount()) SetValue(c->GetPageId(pageIndex), std::move(v));
}

// Shows the owner on the listed pages only (and when nothing is selected).
class GearDisplay : public Gear {
 public:
  explicit GearDisplay(Gears& set) : Gear(set, GearType::Display) {}
  void SetPages(std::vector<std::string> pageIds) { pages_ = std::move(pageIds); }
  const std::vector<std::string>& pages() const { return pages_; }
  void AddPage(std::string_view pageId);
  // Whether the owner shows on the selected page.
  bool Connected() const;
  bool Setup(const pugi::xml_node& xml, BuildContext& ctx) override;

 protected:
  void DoApply(bool tween) override;
  bool ParseValue(const std::string&, const std::string&, BuildContext&) override { return true; }
  bool ParseDefault(const std::string&, BuildContext&) override { return true; }
  void DefaultFromOwner() override {}

 private:
  std::vector<std::string> pages_;
};

class GearXY : public GearValues<platform::Vec2> {
 public:
  explicit GearXY(Gears& set) : GearValues(set, GearType::XY) {}
  void Record() override;

 protected:
  void DoApply(bool tween) override;
  void Shift(platform::Vec2 dxy, platform::Vec2 dsize) override;
  bool ParseValue(const std::string& text, const std::string& pageId, BuildContext& ctx) override;
  bool ParseDefault(const std::string& text, BuildContext& ctx) override;
  void DefaultFromOwner() override;

 private:
  platform::Vec2 start_;
};

// Width, height and scale. Values: "w,h" or "w,h,sx,sy".
class GearSize : public GearValues<GearSizeValue> {
 public:
  explicit GearSize(Gears& set) : GearValues(set, GearType::Size) {}
  void Record() override;

 protected:
  void DoApply(bool tween) override;
  void Shift(platform::Vec2 dxy, platform::Vec2 dsize) override;
  bool ParseValue(const std::string& text, const std::string& pageId, BuildContext& ctx) override;
  bool ParseDefault(const std::string& text, BuildContext& ctx) override;
  void DefaultFromOwner() override;

 private:
  void Put(const GearSizeValue& v);
  GearSizeValue start_;
};

// Alpha, rotation, grayed, touchable. Values: "alpha[,rotation[,grayed[,touchable]]]";
// omitted parts keep the default's. A tween animates alpha and rotation; grayed and
// touchable switch when it starts.
class GearLook : public GearValues<GearLookValue> {
 public:
  explicit GearLook(Gears& set) : GearValues(set, GearType::Look) {}
  void Record() override;

 protected:
  void DoApply(bool tween) override;
  bool ParseValue(const std::string& text, const std::string& pageId, BuildContext& ctx) override;
  bool ParseDefault(const std::string& text, BuildContext& ctx) override;
  void DefaultFromOwner() override;

 private:
  bool Parse(const std::string& text, GearLookValue& v) const;
  GearLookValue start_;
};

// The owner's color (GObject::SetColor: a graph's fill, an image's tint, a text's colour).
class GearColor : public GearValues<platform::Color> {
 public:
  explicit GearColor(Gears& set) : GearValues(set, GearType::Color) {}

 protected:
  void DoApply(bool tween) override;
  bool ParseValue(const std::string& text, const std::string& pageId, BuildContext& ctx) override;
  bool ParseDefault(const std::string& text, BuildContext& ctx) override;
  void DefaultFromOwner() override;

 private:
  platform::Color start_;
};

// The owner's text (GObject::SetText: a text field's text, a button's title).
class GearText : public GearValues<std::string> {
 public:
  explicit GearText(Gears& set) : GearValues(set, GearType::Text) {}

 protected:
  void DoApply(bool tween) override;
  bool ParseValue(const std::string& text, const std::string& pageId, BuildContext& ctx) override;
  bool ParseDefault(const std::string& text, BuildContext& ctx) override;
  void DefaultFromOwner() override;
};

// The owner's icon (GObject::SetIcon: a loader's url, a button's icon).
class GearIcon : public GearValues<std::string> {
 public:
  explicit GearIcon(Gears& set) : GearValues(set, GearType::Icon) {}

 protected:
  void DoApply(bool tween) override;
  bool ParseValue(const std::string& text, const std::string& pageId, BuildContext& ctx) override;
  bool ParseDefault(const std::string& text, BuildContext& ctx) override;
  void DefaultFromOwner() override;
};

// The gears of one object (GObject::gears()), at most one of each type.
class Gears {
 public:
  explicit Gears(GObject* owner) : owner_(owner) {}
  ~Gears();
  Gears(const Gears&) = delete;
  Gears& operator=(const Gears&) = delete;

  GObject* owner() const { return owner_; }

  // Each creates its gear on first use.
  GearDisplay& display();
  GearXY& xy();
  GearSize& size();
  GearLook& look();
  GearColor& color();
  GearText& text();
  GearIcon& icon();
  Gear& Add(GearType type);
  // Null when the object has no gear of that type.
  Gear* Get(GearType type) const { return gears_[static_cast<size_t>(type)].get(); }
  void Remove(GearType type);
  bool empty() const;

  // A controller changed page: every gear on it applies.
  void ControllerChanged(Controller* c);
  // Applies every gear (after gears were set up in code).
  void ApplyAll(bool allowTween = false);
  // The owner's setters report changes here (see Gear::Record).
  void PropertyChanged(GearType type);
  bool writing() const { return writing_ > 0; }

  // Relations are about to move the owner by `dxy` and resize it by `dsize`:
  // until EndRelationShift the changes shift every page's value, not record.
  void BeginRelationShift(platform::Vec2 dxy, platform::Vec2 dsize);
  void EndRelationShift();

 private:
  friend class Gear;
  GObject* owner_;
  std::array<std::unique_ptr<Gear>, kGearTypeCount> gears_;
  int writing_ = 0;
  int shifting_ = 0;
};

// The <gear> sub-element of a child (registered as a child section).
void SetupGearElement(GObject& child, const pugi::xml_node& xml, BuildContext& ctx);

}  // namespace gui
