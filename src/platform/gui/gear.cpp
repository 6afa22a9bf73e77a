/*
 * Ties properties of an object to the selected page of a controller: each gear holds values per
 * page and a default, and writes the fitting one when the page changes. Gears owns up to one gear
 * per type and passes controller changes on through Apply and DoApply, which set the value at once
 * or through a tween. Changes from outside come back through PropertyChanged and are recorded. The
 * counters writing_ and shifting_ keep a gear's own writes and relation moves from being recorded.
 * SetupGearElement builds a gear from XML and must set its controller before Setup resolves the
 * pages.
 */
#include "platform/gui/gear.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "platform/gui/ubb.h"

namespace gui {

using platform::Color;
using platform::Log;
using platform::Vec2;
using F = PackageFormat;

namespace {

// Indexed by the GearType value, and ParseGearType casts the index back, so the order must match
// the enum.
const char* const kGearNames[kGearTypeCount] = {"display", "xy", "size", "look", "color", "text", "icon"};

// Size before xy: a size change about a pivot moves the object, and the xy gear
// must have the last word on where it stands.
constexpr GearType kApplyOrder[] = {GearType::Display, GearType::Size, GearType::XY, GearType::Look,
                                    GearType::Color,   GearType::Text, GearType::Icon};

// "a|b|" → {"a", "b", ""}: empty values are kept (an empty text is a value).
std::vector<std::string> SplitValues(std::string_view text) {
  // A text without "|" gives one value, and so does an empty text, whose single value is empty.
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t p = text.find('|', start);
    out.emplace_back(text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

// On an unknown word it returns false and leaves out as it was, so a default already there
// survives.
bool ParseBoolToken(std::string_view s, bool& out) {
  if (s == "true" || s == "1") out = true;
  else if (s == "false" || s == "0") out = false;
  else return false;
  return true;
}

bool ParseFloats(const std::string& text, size_t minCount, size_t maxCount, std::vector<float>& out) {
  out = F::FloatList(text);
  // FloatList drops what it cannot read; count the parts to notice that.
  size_t parts = F::SplitList(text).size();
  // "10,x" has two parts but yields one number, so it is refused instead of being read as a
  // shorter list.
  return out.size() == parts && out.size() >= minCount && out.size() <= maxCount;
}

// Compares addresses and does not look into c, which lets it be asked about a controller that may
// no longer exist.
bool OwnsController(const GComponent* com, const Controller* c) {
  if (!com) return false;
  for (auto& own : com->controllers())
    if (own.get() == c) return true;
  return false;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters: std::tolower is undefined for negative values, which a plain char can have
  // for non-ASCII bytes.
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

bool ParseGearType(std::string_view name, GearType& out) {
  for (int i = 0; i < kGearTypeCount; ++i)
    if (name == kGearNames[i]) {
      out = static_cast<GearType>(i);
      return true;
    }
  return false;
}

// ------------------------------------------------------------------ Gear

Gear::Gear(Gears& set, GearType type) : set_(set), type_(type) {}

Gear::~Gear() {
  // The owner may be mid-destruction: its life token is already false, so the
  // tween would write nothing; kill it so it does not linger either.
  if (tween_) tween_.Kill();
}

GObject* Gear::owner() const { return set_.owner(); }

// Gives the controller only while the object's parent or the object itself owns it, otherwise
// null. The stored pointer is not cleared, so a gear rests while its object is elsewhere and works
// again once it is back.
Controller* Gear::controller() const {
  if (!controller_) return nullptr;
  GObject* o = owner();
  // Look the pointer up rather than dereference it: the parent that owned it may
  // be gone if the object was moved elsewhere.
  if (OwnsController(o->parent(), controller_)) return controller_;
  if (OwnsController(dynamic_cast<const GComponent*>(o), controller_)) return controller_;
  return nullptr;
}

void Gear::SetController(Controller* c) {
  if (c == controller_) return;
  // A running tween is heading for a page of the old controller.
  StopTween();
  controller_ = c;
}

std::string Gear::CurrentPageId() const {
  Controller* c = controller();
  return c ? c->selectedPageId() : std::string();
}

// Without a reachable controller nothing is written and the object keeps its look. A tween needs a
// positive duration and an object on the stage, and it is skipped while the controller reports
// changing(); otherwise the value is set at once.
void Gear::Apply(bool allowTween) {
  Controller* c = controller();
  if (!c) return;
  bool tween = allowTween && tweenConfig.enabled && tweenConfig.duration > 0 && owner()->onStage() &&
               !c->changing();
  DoApply(tween);
}

bool Gear::tweening() const { return tween_ && tween_.IsActive() && !tween_.IsComplete(); }

void Gear::StopTween(bool complete) {
  if (!tween_) return;
  tween::Tweener t = tween_;
  // The member is emptied before the kill, so code that the kill may run finds no tween and a
  // nested StopTween returns at once.
  tween_ = {};
  t.Kill(complete);
}

// Tweens a plain progress from 0 to 1 and leaves the blending to step. The start is captured by
// begin when the tween asks for its start value, not when it is created, so a move during the
// delay can be taken in. The callbacks passed in capture the gear, which is why the destructor has
// to kill the tween.
void Gear::StartTween(std::function<void()> begin, std::function<void(float)> step) {
  GObject* o = owner();
  tween_ = tween::To<float>(
               [begin = std::move(begin)] {
                 begin();
                 return 0.0f;
               },
               std::move(step), 1.0f, tweenConfig.duration)
               .SetEase(tweenConfig.ease)
               .SetDelay(std::max(0.0f, tweenConfig.delay))
               .SetTarget(o)
               .SetOwner(o->lifeToken());
}

// While fn runs, PropertyChanged ignores what the setters report. Otherwise a tween's first step
// would be recorded as the page's value and would stop the tween. It is a counter, not a flag, so
// that writes can nest.
void Gear::Write(const std::function<void()>& fn) {
  ++set_.writing_;
  fn();
  --set_.writing_;
}

bool Gear::ParseEase(std::string_view name, tween::Ease& out) {
  std::string want = Lower(name);
  // InOutBounce has to stay the last ease in the enum, as names beyond it would not be found. The
  // comparison ignores case.
  for (int i = 0; i <= static_cast<int>(tween::Ease::InOutBounce); ++i) {
    auto e = static_cast<tween::Ease>(i);
    if (Lower(tween::EaseName(e)) == want) {
      out = e;
      return true;
    }
  }
  return false;
}

// The result has one entry per token, with an empty id for an unknown page, because Setup pairs
// pages and values by position. If the second of three pages is unknown, the third value still
// goes to the third page.
std::vector<std::string> Gear::ResolvePages(const std::vector<std::string>& tokens, const std::string& where) const {
  std::vector<std::string> ids;
  Controller* c = controller();
  for (const std::string& t : tokens) {
    // An id wins over a page name of the same text.
    int i = c ? c->GetPageIndexById(t) : -1;
    if (i < 0 && c) i = c->GetPageIndex(t);
    if (i < 0) {
      Log::Warning("Package: " + where + ": controller \"" + (c ? c->name : std::string()) + "\" has no page \"" + t +
                   "\"");
      ids.emplace_back();
    } else {
      ids.push_back(c->GetPageId(i));
    }
  }
  return ids;
}

// Returns false when the default, a page or a value was bad, but keeps what could be read. An
// unknown ease is logged and does not count as a failure. The controller must already be set,
// since page names are looked up in it.
bool Gear::Setup(const pugi::xml_node& xml, BuildContext& ctx) {
  std::string where = "\"" + ctx.path + "\" gear " + kGearNames[static_cast<int>(type_)];
  tweenConfig.enabled = F::Bool(xml, "tween", false);
  if (auto a = xml.attribute("ease")) {
    if (!ParseEase(a.as_string(), tweenConfig.ease))
      Log::Warning("Package: " + where + ": unknown ease \"" + a.as_string() + "\"");
  }
  tweenConfig.duration = F::Float(xml, "duration", tweenConfig.duration);
  tweenConfig.delay = F::Float(xml, "delay", tweenConfig.delay);

  bool ok = true;
  // The default comes before the values because size and look values start from it and replace
  // just the parts they name.
  if (auto d = xml.attribute("default")) {
    if (!ParseDefault(d.as_string(), ctx)) {
      Log::Warning("Package: " + where + ": bad default \"" + d.as_string() + "\"");
      DefaultFromOwner();
      ok = false;
    }
  } else {
    DefaultFromOwner();
  }

  std::vector<std::string> pages = ResolvePages(F::SplitList(xml.attribute("pages").as_string()), where);
  std::vector<std::string> values;
  if (auto v = xml.attribute("values")) values = SplitValues(v.as_string());
  if (values.size() != pages.size()) {
    Log::Warning("Package: " + where + ": " + std::to_string(pages.size()) + " pages but " +
                 std::to_string(values.size()) + " values");
    ok = false;
  }
  // When the counts differ, the pairs that exist are still used and the surplus is ignored.
  for (size_t i = 0; i < std::min(pages.size(), values.size()); ++i) {
    if (pages[i].empty()) {
      ok = false;
      continue;
    }
    if (!ParseValue(values[i], pages[i], ctx)) {
      Log::Warning("Package: " + where + ": bad value \"" + values[i] + "\"");
      ok = false;
    }
  }
  return ok;
}

// ------------------------------------------------------------------ GearDisplay

void GearDisplay::AddPage(std::string_view pageId) {
  // A page listed twice is kept once.
  if (std::find(pages_.begin(), pages_.end(), pageId) == pages_.end()) pages_.emplace_back(pageId);
}

bool GearDisplay::Connected() const {
  Controller* c = controller();
  // With no controller or no page selected the object counts as shown. Once a page is selected, an
  // empty page list hides it.
  if (!c || c->selectedIndex() < 0) return true;
  return std::find(pages_.begin(), pages_.end(), c->selectedPageId()) != pages_.end();
}

void GearDisplay::DoApply(bool) {
  bool show = Connected();
  Write([&] { owner()->SetVisible(show); });
}

// Takes the place of Gear::Setup, since this gear has pages but no values, default or tween.
// Earlier pages are dropped first.
bool GearDisplay::Setup(const pugi::xml_node& xml, BuildContext& ctx) {
  std::string where = "\"" + ctx.path + "\" gear display";
  pages_.clear();
  bool ok = true;
  for (std::string& id : ResolvePages(F::SplitList(xml.attribute("pages").as_string()), where)) {
    if (id.empty()) ok = false;
    else AddPage(id);
  }
  return ok;
}

// ------------------------------------------------------------------ GearXY

void GearXY::Record() {
  // A move from outside wins over a running tween, which would otherwise overwrite it on the next
  // step.
  StopTween();
  Store(owner()->xy());
}

void GearXY::DoApply(bool tween) {
  StopTween();
  GObject* o = owner();
  Vec2 end = Current();
  // No tween is started when the object already stands at the end position.
  if (tween && end != o->xy()) {
    StartTween([this] { start_ = owner()->xy(); },
               [this](float t) {
                 // The end is read live: relations may shift it while the tween runs.
                 Vec2 v = start_ + (Current() - start_) * t;
                 Write([&] { owner()->SetXY(v); });
               });
  } else {
    Write([&] { o->SetXY(end); });
  }
}

// Moves the stored positions along with a relation, so that the other pages fit the new layout
// too. start_ moves as well: a tween from 0 to 100, half done and shifted by 10, gives 10 + (110 -
// 10) * 0.5 = 60, the old 50 plus 10.
void GearXY::Shift(Vec2 dxy, Vec2) {
  if (dxy == Vec2{}) return;
  for (auto& [page, v] : values_) v += dxy;
  default_ += dxy;
  start_ += dxy;
}

bool GearXY::ParseValue(const std::string& text, const std::string& pageId, BuildContext&) {
  std::vector<float> f;
  // Exactly two numbers are accepted; anything else leaves the page without a value from this
  // text.
  if (!ParseFloats(text, 2, 2, f)) return false;
  SetValue(pageId, {f[0], f[1]});
  return true;
}

bool GearXY::ParseDefault(const std::string& text, BuildContext&) {
  std::vector<float> f;
  if (!ParseFloats(text, 2, 2, f)) return false;
  default_ = {f[0], f[1]};
  return true;
}

void GearXY::DefaultFromOwner() { default_ = owner()->xy(); }

// ------------------------------------------------------------------ GearSize

namespace {
GearSizeValue SizeOf(const GObject* o) { return {o->width(), o->height(), o->scaleX(), o->scaleY()}; }
// Blends linearly: widths 100 and 200 at t 0.25 give 125.
GearSizeValue Lerp(const GearSizeValue& a, const GearSizeValue& b, float t) {
  return {a.width + (b.width - a.width) * t, a.height + (b.height - a.height) * t,
          a.scaleX + (b.scaleX - a.scaleX) * t, a.scaleY + (b.scaleY - a.scaleY) * t};
}
bool ParseSize(const std::string& text, GearSizeValue& v) {
  std::vector<float> f;
  // Either width and height, or those with both scales; three numbers would leave one scale open.
  // v is written only after the check, so a refused text changes nothing.
  if (!ParseFloats(text, 2, 4, f) || f.size() == 3) return false;
  v.width = f[0];
  v.height = f[1];
  if (f.size() == 4) {
    v.scaleX = f[2];
    v.scaleY = f[3];
  }
  return true;
}
}  // namespace

void GearSize::Record() {
  StopTween();
  Store(SizeOf(owner()));
}

void GearSize::Put(const GearSizeValue& v) {
  GObject* o = owner();
  // With an xy gear the positions are per page already; a pivot must not move it too.
  Gear* xy = set_.Get(GearType::XY);
  bool ignorePivot = xy && xy->controller();
  Write([&] {
    o->SetSize(v.width, v.height, ignorePivot);
    o->SetScale(v.scaleX, v.scaleY);
  });
}

void GearSize::DoApply(bool tween) {
  StopTween();
  GearSizeValue end = Current();
  // The comparison includes the scale, so a change of scale alone is tweened too.
  if (tween && end != SizeOf(owner())) {
    StartTween([this] { start_ = SizeOf(owner()); }, [this](float t) { Put(Lerp(start_, Current(), t)); });
  } else {
    Put(end);
  }
}

// Relations change the size in units, so the scale parts stay as they are. start_ is included to
// keep a running tween in step with its shifted end.
void GearSize::Shift(Vec2, Vec2 dsize) {
  if (dsize == Vec2{}) return;
  auto add = [&](GearSizeValue& v) {
    v.width += dsize.x;
    v.height += dsize.y;
  };
  for (auto& [page, v] : values_) add(v);
  add(default_);
  add(start_);
}

bool GearSize::ParseValue(const std::string& text, const std::string& pageId, BuildContext&) {
  // Scale parts left out keep the default's.
  GearSizeValue v = default_;
  if (!ParseSize(text, v)) return false;
  SetValue(pageId, v);
  return true;
}

bool GearSize::ParseDefault(const std::string& text, BuildContext&) {
  // Scale parts left out of the default come from the object as it was built.
  GearSizeValue v = SizeOf(owner());
  if (!ParseSize(text, v)) return false;
  default_ = v;
  return true;
}

void GearSize::DefaultFromOwner() { default_ = SizeOf(owner()); }

// ------------------------------------------------------------------ GearLook

namespace {
GearLookValue LookOf(const GObject* o) { return {o->alpha(), o->rotation(), o->grayed(), o->touchable()}; }
}  // namespace

void GearLook::Record() {
  StopTween();
  Store(LookOf(owner()));
}

void GearLook::DoApply(bool tween) {
  StopTween();
  GObject* o = owner();
  GearLookValue end = Current();
  // Grayed and touchable have no values in between, so they switch at once, even when alpha and
  // rotation go on to tween.
  Write([&] {
    o->SetGrayed(end.grayed);
    o->SetTouchable(end.touchable);
  });
  // Just the two blended parts are compared: a page that differs in grayed or touchable alone
  // needs no tween.
  if (tween && (end.alpha != o->alpha() || end.rotation != o->rotation())) {
    StartTween([this] { start_ = LookOf(owner()); },
               [this](float t) {
                 const GearLookValue& e = Current();
                 float a = start_.alpha + (e.alpha - start_.alpha) * t;
                 float r = start_.rotation + (e.rotation - start_.rotation) * t;
                 Write([&] {
                   owner()->SetAlpha(a);
                   owner()->SetRotation(r);
                 });
               });
  } else {
    Write([&] {
      o->SetAlpha(end.alpha);
      o->SetRotation(end.rotation);
    });
  }
}

// Parts are read in the order alpha, rotation, grayed, touchable, and those left out keep what v
// holds: "0.5,90" sets alpha and rotation only. A failure can leave v half changed, so callers
// pass a copy and drop it.
bool GearLook::Parse(const std::string& text, GearLookValue& v) const {
  std::vector<std::string> parts = F::SplitList(text);
  if (parts.empty() || parts.size() > 4) return false;
  auto number = [](const std::string& s, float& out) {
    std::vector<float> f = F::FloatList(s);
    // Demands one number in the part, so an unreadable part is refused and does not count as left
    // out.
    if (f.size() != 1) return false;
    out = f[0];
    return true;
  };
  if (!number(parts[0], v.alpha)) return false;
  if (parts.size() > 1 && !number(parts[1], v.rotation)) return false;
  if (parts.size() > 2 && !ParseBoolToken(parts[2], v.grayed)) return false;
  if (parts.size() > 3 && !ParseBoolToken(parts[3], v.touchable)) return false;
  return true;
}

bool GearLook::ParseValue(const std::string& text, const std::string& pageId, BuildContext&) {
  GearLookValue v = default_;
  if (!Parse(text, v)) return false;
  SetValue(pageId, v);
  return true;
}

bool GearLook::ParseDefault(const std::string& text, BuildContext&) {
  GearLookValue v = LookOf(owner());
  if (!Parse(text, v)) return false;
  default_ = v;
  return true;
}

void GearLook::DefaultFromOwner() { default_ = LookOf(owner()); }

// ------------------------------------------------------------------ GearColor

void GearColor::DoApply(bool tween) {
  StopTween();
  GObject* o = owner();
  Color end = Current();
  // Any differing channel, alpha included, is enough to start the tween, and the four are blended
  // separately.
  if (tween && end != o->color()) {
    StartTween([this] { start_ = owner()->color(); },
               [this](float t) {
                 Color e = Current();
                 Color c{start_.r + (e.r - start_.r) * t, start_.g + (e.g - start_.g) * t,
                         start_.b + (e.b - start_.b) * t, start_.a + (e.a - start_.a) * t};
                 Write([&] { owner()->SetColor(c); });
               });
  } else {
    Write([&] { o->SetColor(end); });
  }
}

bool GearColor::ParseValue(const std::string& text, const std::string& pageId, BuildContext&) {
  auto c = UbbParser::ParseColor(text);
  // An unreadable color is reported to Setup, which logs it, and no value is stored for the page.
  if (!c) return false;
  SetValue(pageId, *c);
  return true;
}

bool GearColor::ParseDefault(const std::string& text, BuildContext&) {
  auto c = UbbParser::ParseColor(text);
  if (!c) return false;
  default_ = *c;
  return true;
}

void GearColor::DefaultFromOwner() { default_ = owner()->color(); }

// ------------------------------------------------------------------ GearText, GearIcon

void GearText::DoApply(bool) {
  std::string t = Current();
  Write([&] { owner()->SetText(t); });
}

bool GearText::ParseValue(const std::string& text, const std::string& pageId, BuildContext& ctx) {
  // The key passed along carries the page id, which keeps the pages' texts apart: page id "2"
  // gives "gearText.2". The default uses the key without a page part. An empty text is accepted as
  // a value.
  SetValue(pageId, ctx.Text(text, "gearText." + pageId));
  return true;
}

bool GearText::ParseDefault(const std::string& text, BuildContext& ctx) {
  default_ = ctx.Text(text, "gearText");
  return true;
}

void GearText::DefaultFromOwner() { default_ = owner()->text(); }

void GearIcon::DoApply(bool) {
  std::string url = Current();
  Write([&] { owner()->SetIcon(url); });
}

bool GearIcon::ParseValue(const std::string& text, const std::string& pageId, BuildContext&) {
  // The URL is stored as written, without a check, so parsing an icon value does not fail.
  SetValue(pageId, text);
  return true;
}

bool GearIcon::ParseDefault(const std::string& text, BuildContext&) {
  default_ = text;
  return true;
}

void GearIcon::DefaultFromOwner() { default_ = owner()->icon(); }

// ------------------------------------------------------------------ Gears

Gears::~Gears() = default;

// Returns the gear already in the slot, or makes one. Nothing is configured here: a new gear does
// nothing until it has a controller.
Gear& Gears::Add(GearType type) {
  auto& slot = gears_[static_cast<size_t>(type)];
  if (!slot) {
    switch (type) {
      case GearType::Display: slot = std::make_unique<GearDisplay>(*this); break;
      case GearType::XY: slot = std::make_unique<GearXY>(*this); break;
      case GearType::Size: slot = std::make_unique<GearSize>(*this); break;
      case GearType::Look: slot = std::make_unique<GearLook>(*this); break;
      case GearType::Color: slot = std::make_unique<GearColor>(*this); break;
      case GearType::Text: slot = std::make_unique<GearText>(*this); break;
      case GearType::Icon: slot = std::make_unique<GearIcon>(*this); break;
    }
  }
  return *slot;
}

// These accessors create a missing gear, so use Get to test for one. The casts hold because Add
// fills each slot with the class that belongs to its type.
GearDisplay& Gears::display() { return static_cast<GearDisplay&>(Add(GearType::Display)); }
GearXY& Gears::xy() { return static_cast<GearXY&>(Add(GearType::XY)); }
GearSize& Gears::size() { return static_cast<GearSize&>(Add(GearType::Size)); }
GearLook& Gears::look() { return static_cast<GearLook&>(Add(GearType::Look)); }
GearColor& Gears::color() { return static_cast<GearColor&>(Add(GearType::Color)); }
GearText& Gears::text() { return static_cast<GearText&>(Add(GearType::Text)); }
GearIcon& Gears::icon() { return static_cast<GearIcon&>(Add(GearType::Icon)); }

// Destroying the gear kills its tween, and the object keeps the property value it has at that
// moment.
void Gears::Remove(GearType type) { gears_[static_cast<size_t>(type)].reset(); }

bool Gears::empty() const {
  return std::none_of(gears_.begin(), gears_.end(), [](const auto& g) { return g != nullptr; });
}

void Gears::ControllerChanged(Controller* c) {
  if (!c) return;
  for (GearType t : kApplyOrder) {
    Gear* g = Get(t);
    // The pointers are compared without a lookup, and Apply then checks that the controller is
    // still reachable. disposed() is asked again for each gear, because the write of an earlier
    // one may have led to the owner's disposal.
    if (g && g->controller_ == c && !owner_->disposed()) g->Apply();
  }
}

// Unlike ControllerChanged it does not filter by controller, so gears on different controllers are
// brought up to date together.
void Gears::ApplyAll(bool allowTween) {
  for (GearType t : kApplyOrder)
    if (Gear* g = Get(t); g && !owner_->disposed()) g->Apply(allowTween);
}

// Called when a property of the owner was changed; the gear takes the new value over, so it is not
// lost at the next page change. Gears without a reachable controller record nothing.
void Gears::PropertyChanged(GearType type) {
  if (writing_ > 0 || shifting_ > 0) return;
  Gear* g = Get(type);
  if (g && g->controller()) g->Record();
}

// Must be paired with EndRelationShift. The stored values are shifted here, and the object's own
// change that follows goes unrecorded: recording it during a tween would stop the tween and store
// a halfway value for the page.
void Gears::BeginRelationShift(Vec2 dxy, Vec2 dsize) {
  ++shifting_;
  if (Gear* g = Get(GearType::XY)) g->Shift(dxy, dsize);
  if (Gear* g = Get(GearType::Size)) g->Shift(dxy, dsize);
}

void Gears::EndRelationShift() { --shifting_; }

// ------------------------------------------------------------------ package element

void SetupGearElement(GObject& child, const pugi::xml_node& xml, BuildContext& ctx) {
  std::string typeName = xml.attribute("type").as_string();
  GearType type;
  if (!ParseGearType(typeName, type)) {
    Log::Warning("Package: unknown gear type \"" + typeName + "\" on \"" + ctx.path + "\"");
    return;
  }
  std::string cname = xml.attribute("controller").as_string();
  // The controllers of the component being built come first, then those of the child itself, so on
  // equal names the outer one is used.
  Controller* c = ctx.owner ? ctx.owner->FindController(cname) : nullptr;
  if (!c)
    if (GComponent* self = child.asCom()) c = self->FindController(cname);
  if (!c) {
    Log::Warning("Package: gear " + typeName + " of \"" + ctx.path + "\": no controller \"" + cname + "\"");
    return;
  }
  if (child.hasGears() && child.gears().Get(type))
    Log::Warning("Package: \"" + ctx.path + "\" has a second " + typeName + " gear; the last one counts");
  // Removing first gives a fresh gear, so no pages, values or tween settings of an earlier element
  // remain.
  child.gears().Remove(type);
  Gear& g = child.gears().Add(type);
  g.SetController(c);
  // The result is not needed: problems are already logged, and a partly readable gear is still
  // applied with the values it has.
  g.Setup(xml, ctx);
  // A controller of the child's own was applied while the child was built, before
  // this gear existed; the parent's is applied again once the parent is complete.
  g.Apply(false);
}

}  // namespace gui
