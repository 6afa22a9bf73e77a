/*
 * Reads UI packages from XML into named items and builds object trees from those items. Loading
 * goes from AddPackage through the loader, which reads dependencies first, then the package's own
 * and included items; an item keeps its XML node and is turned into objects only on request.
 * CreateFromItem makes the root object and BuildComponent fills it, calling a registered handler
 * for each element name, and a nested component comes back through CreateFromItem one level
 * deeper. Handlers and loaded packages live in process-wide tables, and a thread-local name tells
 * the attribute helpers which package to put in their warnings.
 */
#include "platform/gui/package.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/gear.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/groot.h"
#include "platform/gui/gslider.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/relations.h"
#include "platform/gui/ubb.h"

namespace gui {

using platform::Log;
using F = PackageFormat;

namespace {

// Limits how deep components may contain one another, which also stops an item that contains
// itself: depth 24 is still built, 25 is refused.
constexpr int kMaxDepth = 24;
// Numbers past this are no layout value anyone wrote on purpose (a float holds whole
// numbers exactly only up to 2^24 anyway).
constexpr float kMaxNumber = 1e9f;

// The package being read or built on this thread, for the warnings of the attribute
// helpers (a part file's root does not name its package).
thread_local std::string t_package;

// Sets the package name for one load or build and puts the previous one back on leaving, so a
// nested build of an item from another package does not leave its name behind. The old name comes
// back even when t_package was assigned again inside the scope.
class PackageScope {
 public:
  explicit PackageScope(std::string name) : previous_(std::exchange(t_package, std::move(name))) {}
  ~PackageScope() { t_package = std::move(previous_); }
  PackageScope(const PackageScope&) = delete;
  PackageScope& operator=(const PackageScope&) = delete;

 private:
  std::string previous_;
};

// "UIPackage Lobby: item "Main", object "Main/panel/title"" for an element of a package file.
std::string Where(const pugi::xml_node& x) {
  // Names are gathered from the element upwards, stopping at the file's root element. For title
  // inside panel inside item Main the list is title, panel, Main, so the item is the last entry
  // and the path is read in reverse.
  std::vector<std::string> names;
  pugi::xml_node n = x;
  for (; n && n.parent() && n.parent().type() != pugi::node_document; n = n.parent())
    names.emplace_back(n.attribute("name").as_string());
  std::string package = std::string_view(n.name()) == "package" ? n.attribute("name").as_string() : "";
  // The root of an included file is not a package element, so its warnings take the name from the
  // thread's current scope.
  if (package.empty()) package = t_package;
  std::string where = "UIPackage " + (package.empty() ? std::string("?") : package);
  if (names.empty()) return where;
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
  where += ": item \"" + names.back() + "\"";
  if (names.size() > 1) where += ", object \"" + path + "\"";
  return where;
}

// The element and extension names of the format, each mapped to its handler. The transparent
// comparator lets lookups take a char pointer or string_view without building a string.
// Registering a name again replaces its handler, built-in ones included.
struct Registry {
  struct ItemKind {
    PackageItem::Type type;
    PackageFormat::ItemParser parser;
  };
  struct Section {
    PackageFormat::Phase phase;
    PackageFormat::ComponentSection parser;
  };
  std::map<std::string, ItemKind, std::less<>> items;
  std::map<std::string, PackageFormat::ChildFactory, std::less<>> children;
  std::map<std::string, Section, std::less<>> sections;
  std::map<std::string, PackageFormat::ChildSection, std::less<>> childSections;
  std::map<std::string, UIObjectFactory::ComponentFactory, std::less<>> extensionKinds;
  std::map<std::string, UIObjectFactory::ComponentFactory, std::less<>> itemExtensions;
  UIObjectFactory::LoaderFactory loaderFactory;
};

void RegisterBuiltins(Registry& r);

Registry& Reg() {
  // Allocated and never deleted, so the tables can still be used while other static objects are
  // being destroyed at exit.
  static Registry* r = new Registry();
  // Marked before filling, so the parts registered from RegisterBuiltins may use the
  // public Register* calls (which come back here).
  static bool filled = false;
  if (!filled) {
    filled = true;
    RegisterBuiltins(*r);
  }
  return *r;
}

// The packages in load order, which is also the order in which lookups search them. Each sits
// behind a unique_ptr, so a UIPackage pointer stays valid when the vector grows or another package
// is removed.
std::vector<std::unique_ptr<UIPackage>>& Loaded() {
  static std::vector<std::unique_ptr<UIPackage>> list;
  return list;
}

// A factory for kinds whose element needs nothing but SetupBeforeAdd.
template <class T>
PackageFormat::ChildFactory Simple() {
  return [](const pugi::xml_node& xml, BuildContext& ctx) -> std::shared_ptr<GObject> {
    auto obj = std::make_shared<T>();
    obj->SetupBeforeAdd(xml, ctx);
    return obj;
  };
}

// An image item with a shape becomes a graph, one without becomes an image, and a src that
// resolves to no item but holds a slash or # is loaded as a resource path. Null makes
// BuildChildren leave the element out.
std::shared_ptr<GObject> MakeImageChild(const pugi::xml_node& xml, BuildContext& ctx) {
  std::string src = xml.attribute("src").as_string();
  std::shared_ptr<PackageItem> item = src.empty() ? nullptr : ctx.ResolveItem(src);
  if (item && item->type == PackageItem::Type::Image) {
    if (item->shape) {
      auto g = std::make_shared<GGraph>();
      g->SetPackageItem(item);
      g->SetSize(item->size);
      g->SetupShape(item->xml);
      g->SetupBeforeAdd(xml, ctx);
      return g;
    }
    auto img = std::make_shared<GImage>();
    img->SetPackageItem(item);
    img->SetSprite(UIPackage::GetSprite(*item));
    // GetSprite must run first, because it fills an item size left at zero with the sprite's own
    // size.
    if (img->size() == Vec2{} && item->size != Vec2{}) img->SetSize(item->size);
    // The element's attributes are applied after the item's sprite and size, so that what is set
    // for this one use comes on top of the item's defaults.
    img->SetupBeforeAdd(xml, ctx);
    return img;
  }
  if (!item && (src.find('/') != std::string::npos || src.find('#') != std::string::npos)) {
    // A resource path used directly.
    auto img = std::make_shared<GImage>();
    img->SetSprite(gfx::LoadSprite(src));
    img->SetupBeforeAdd(xml, ctx);
    return img;
  }
  Log::Warning("Package: no image \"" + src + "\" for \"" + ctx.path + "\"");
  return nullptr;
}

std::shared_ptr<GObject> MakeComponentChild(const pugi::xml_node& xml, BuildContext& ctx) {
  std::string src = xml.attribute("src").as_string();
  if (src.empty()) {
    // An inline component: its children are written inside the element.
    PackageItem shell;
    shell.extension = xml.attribute("extension").as_string();
    std::shared_ptr<GComponent> com = UIObjectFactory::NewComponent(shell);
    com->SetupBeforeAdd(xml, ctx);
    // The copy keeps the path, so the children's paths continue the element's own, and changes
    // only the owner, so that sibling lookups search the new component. The depth is not raised
    // either: inline nesting ends where the XML does.
    BuildContext inner = ctx;
    inner.owner = com.get();
    PackageFormat::BuildComponent(*com, xml, inner);
    return com;
  }
  std::shared_ptr<PackageItem> item = ctx.ResolveItem(src);
  if (!item || item->type != PackageItem::Type::Component) {
    Log::Warning("Package: no component \"" + src + "\" for \"" + ctx.path + "\"");
    return nullptr;
  }
  // The item is built completely before the element's attributes are applied to the result. The
  // raised depth is what ends a cycle of components that contain each other.
  auto obj = UIPackage::CreateFromItem(item, ctx.depth + 1);
  if (!obj) return nullptr;
  obj->SetupBeforeAdd(xml, ctx);
  return obj;
}

void RegisterBuiltins(Registry& r) {
  using Type = PackageItem::Type;
  r.items["component"] = {Type::Component, [](PackageItem& item, const pugi::xml_node& xml) {
                            item.extension = xml.attribute("extension").as_string();
                          }};
  r.items["image"] = {Type::Image, [](PackageItem& item, const pugi::xml_node& xml) {
                        item.src = xml.attribute("src").as_string();
                        // The mere presence of the attribute counts here, not its value.
                        item.shape = static_cast<bool>(xml.attribute("shape"));
                        std::vector<float> b = F::FloatList(xml.attribute("border").as_string());
                        // One number is used for all four sides, so "4" becomes 4, 4, 4, 4. Four
                        // numbers fill the border in the order written, and any other count leaves
                        // it unset.
                        if (b.size() == 1) item.border = {b[0], b[0], b[0], b[0]};
                        if (b.size() == 4) item.border = {b[0], b[1], b[2], b[3]};
                        if (!item.shape && item.src.empty())
                          Log::Warning("Package: image \"" + item.name + "\" has neither src nor shape");
                      }};

  r.children["graph"] = Simple<GGraph>();
  r.children["text"] = Simple<GTextField>();
  r.children["richtext"] = Simple<GRichTextField>();
  r.children["group"] = Simple<GGroup>();
  r.children["image"] = MakeImageChild;
  r.children["component"] = MakeComponentChild;
  r.children["input"] = GTextInput::FromPackage;  // gtextinput.h
  r.children["loader"] = [](const pugi::xml_node& xml, BuildContext& ctx) -> std::shared_ptr<GObject> {
    auto l = UIObjectFactory::NewLoader();
    l->SetupBeforeAdd(xml, ctx);
    return l;
  };

  // Controllers are created before the children, so that the children's setup can already refer to
  // them.
  r.sections["controller"] = {PackageFormat::Phase::BeforeChildren,
                              [](GComponent& com, const pugi::xml_node& xml, BuildContext&) {
                                auto c = std::make_unique<Controller>(&com);
                                c->Setup(xml);
                                com.AddController(std::move(c));
                              }};
  r.sections["transition"] = {PackageFormat::Phase::AfterChildren, ReadTransitionSection};  // transition.h

  // Links a child to its display parent when no target is given, to the GUI root for "#root", or
  // else to a sibling by name. It runs after every child has been added, so the target may stand
  // later in the XML than the child.
  r.childSections["relation"] = [](GObject& child, const pugi::xml_node& xml, BuildContext& ctx) {
    std::string target = xml.attribute("target").as_string();
    GObject* t = nullptr;
    if (target.empty()) t = child.displayParent();
    else if (target == "#root") t = &GRoot::inst();
    else t = ctx.Sibling(target);
    if (!t) {
      Log::Warning("Package: relation target \"" + target + "\" of \"" + ctx.path + "\" not found");
      return;
    }
    child.relations().Setup(xml, t);
  };

  r.extensionKinds["Button"] = [] { return std::make_shared<GButton>(); };
  // Registers through the public calls, which return to Reg() while it is still filling; its
  // filled flag is already set by then, so this does not recurse.
  RegisterListElements();  // glist.h: <list>, <scroll>, ComboBox
  r.childSections["gear"] = SetupGearElement;
  r.extensionKinds["ProgressBar"] = [] { return std::make_shared<GProgressBar>(); };
  r.extensionKinds["Slider"] = [] { return std::make_shared<GSlider>(); };
}

}  // namespace

// ------------------------------------------------------------------ PackageItem

std::string PackageItem::url() const { return "ui://" + packageName + "/" + name; }

std::string PackageItem::idUrl() const {
  if (packageId.empty() || id.empty()) return {};
  return "ui://" + packageId + id;
}

// ------------------------------------------------------------------ BuildContext

std::string BuildContext::Text(std::string_view designed, std::string_view property) const {
  // Without a string source the designed text is used unchanged.
  if (!UIConfig::stringSource) return std::string(designed);
  std::string key = path;
  // A property is appended to the object's path, so one object can have several texts:
  // "Main/title" with the property "tip" is looked up as "Main/title#tip".
  if (!property.empty()) key += "#" + std::string(property);
  std::string pkg = package ? package->name() : (item ? item->packageName : std::string());
  return UIConfig::stringSource(pkg, key, designed);
}

std::shared_ptr<PackageItem> BuildContext::ResolveItem(std::string_view ref) const {
  // A full URL may point into any loaded package; a bare reference is searched only in the package
  // being built.
  if (ref.starts_with("ui://")) return UIPackage::GetItemByURL(ref);
  UIPackage* p = package;
  if (!p && item) p = UIPackage::GetByName(item->packageName);
  if (!p) return nullptr;
  // Names come before ids, so an item whose name equals another item's id wins.
  if (auto i = p->GetItem(ref)) return i;
  return p->GetItemById(ref);
}

// Searches the children added so far: a child factory finds only the ones before it, while
// SetupAfterAdd and child sections find them all.
GObject* BuildContext::Sibling(std::string_view n) const { return owner ? owner->FindChild(n) : nullptr; }

// ------------------------------------------------------------------ PackageFormat

void PackageFormat::RegisterItemKind(std::string element, PackageItem::Type type, ItemParser parser) {
  Reg().items[std::move(element)] = {type, std::move(parser)};
}

void PackageFormat::RegisterChildKind(std::string element, ChildFactory factory) {
  Reg().children[std::move(element)] = std::move(factory);
}

void PackageFormat::RegisterComponentSection(std::string element, Phase phase, ComponentSection parser) {
  Reg().sections[std::move(element)] = {phase, std::move(parser)};
}

void PackageFormat::RegisterChildSection(std::string element, ChildSection parser) {
  Reg().childSections[std::move(element)] = std::move(parser);
}

// Builds the children in two passes, between the sections that must come before and after them.
// The first pass creates and adds every child; the second finishes their setup, so relations and
// gears may refer to siblings written later. Both passes follow the order of the XML.
void PackageFormat::BuildChildren(GComponent& com, const pugi::xml_node& xml, BuildContext& ctx) {
  Registry& r = Reg();
  auto runSections = [&](Phase phase) {
    for (pugi::xml_node el = xml.first_child(); el; el = el.next_sibling()) {
      if (el.type() != pugi::node_element) continue;
      auto it = r.sections.find(el.name());
      if (it != r.sections.end() && it->second.phase == phase) it->second.parser(com, el, ctx);
    }
  };
  runSections(Phase::BeforeChildren);

  // Keeps each child beside its element, so the second pass does not have to match them by name,
  // which would fail for unnamed or equally named children.
  std::vector<std::pair<GObject*, pugi::xml_node>> added;
  for (pugi::xml_node el = xml.first_child(); el; el = el.next_sibling()) {
    if (el.type() != pugi::node_element) continue;
    auto it = r.children.find(el.name());
    if (it == r.children.end()) {
      // Sections are handled in their own passes. Child sections can stand here too, because an
      // inline component's element holds its own relations and gears next to its children; neither
      // deserves a warning.
      if (!r.sections.count(el.name()) && !r.childSections.count(el.name()))
        Log::Warning("Package: unknown element <" + std::string(el.name()) + "> in \"" + ctx.path + "\"");
      continue;
    }
    BuildContext cctx = ctx;
    cctx.owner = &com;
    // The object does not exist yet, so the path for its texts and warnings comes from the XML
    // attribute.
    cctx.path = ctx.path + "/" + el.attribute("name").as_string();
    std::shared_ptr<GObject> obj = it->second(el, cctx);
    if (!obj) continue;
    com.AddChild(obj);
    added.emplace_back(obj.get(), el);
  }

  for (auto& [obj, el] : added) {
    if (obj->parent() != &com) continue;
    BuildContext cctx = ctx;
    cctx.owner = &com;
    cctx.path = ctx.path + "/" + obj->name;
    obj->SetupAfterAdd(el, cctx);
    for (pugi::xml_node sub = el.first_child(); sub; sub = sub.next_sibling()) {
      if (sub.type() != pugi::node_element) continue;
      auto it = r.childSections.find(sub.name());
      if (it != r.childSections.end()) it->second(*obj, sub, cctx);
    }
  }
  // Transitions are read last, when the children they may refer to exist and are set up.
  runSections(Phase::AfterChildren);
}

// The order matters. The mask is one of the children, so they come first; the extension then finds
// a filled component, and ConstructFromXML runs last so that a view class sees everything in its
// starting state.
void PackageFormat::BuildComponent(GComponent& com, const pugi::xml_node& xml, BuildContext& ctx) {
  BuildChildren(com, xml, ctx);
  com.SetupMask(xml);
  com.ConstructExtension(xml, ctx);
  // Gears and views see each controller's first page before the view binds.
  for (auto& c : com.controllers())
    if (c->selectedIndex() >= 0) com.HandleControllerChanged(c.get());
  com.ConstructFromXML(xml);
}

// The result points into the caller's text and lives only as long as that does. The casts are
// needed because isspace is undefined for negative char values.
std::string_view PackageFormat::Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Accepts the text only if all of it is one number: " 12 " passes, while "12px", "inf" and an
// empty string fail. On failure out is left untouched.
bool PackageFormat::ParseFloat(std::string_view text, float& out) {
  // strtod needs a terminating zero, which a string_view does not promise, so the text is copied.
  std::string s(Trim(text));
  // Decimal only: strtod would also take hex ("0x1p3").
  if (s.empty() || s.find_first_of("xX") != std::string::npos) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The size is checked on the double, before narrowing to float could lose anything.
  if (end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > kMaxNumber) return false;
  out = static_cast<float>(v);
  return true;
}

void PackageFormat::BadValue(const pugi::xml_node& x, const char* name, std::string_view why) {
  Log::Warning(Where(x) + ": " + name + "=\"" + x.attribute(name).as_string() + "\" " + std::string(why) +
               "; the default is used");
}

float PackageFormat::Float(const pugi::xml_node& x, const char* name, float def) {
  return FloatIn(x, name, def, -kMaxNumber, kMaxNumber);
}

// A missing attribute gives def silently, and def itself is not checked against the range. Text
// that is no number, or a number outside lo..hi, gives def with a warning; both bounds are allowed
// values.
float PackageFormat::FloatIn(const pugi::xml_node& x, const char* name, float def, float lo, float hi) {
  auto a = x.attribute(name);
  if (!a) return def;
  float v;
  if (!ParseFloat(a.as_string(), v)) {
    BadValue(x, name, "is not a number (or not a finite one of at most 1e9)");
    return def;
  }
  if (v < lo || v > hi) {
    BadValue(x, name, "is outside " + FormatRange(lo, hi));
    return def;
  }
  return v;
}

int PackageFormat::Int(const pugi::xml_node& x, const char* name, int def) {
  auto a = x.attribute(name);
  if (!a) return def;
  std::string s(Trim(a.as_string()));
  char* end = nullptr;
  // strtol sets errno only on overflow and never clears it, so an old ERANGE would otherwise
  // reject a good number.
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  // Both limits are needed because long is 32 bits on some platforms and 64 on others. The end
  // pointer turns away trailing text: "12.5" stops at the dot and is refused.
  if (s.empty() || end != s.c_str() + s.size() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
    BadValue(x, name, "is not a whole number");
    return def;
  }
  return static_cast<int>(v);
}

bool PackageFormat::Bool(const pugi::xml_node& x, const char* name, bool def) {
  auto a = x.attribute(name);
  // pugixml decides by the first character alone (1, t, T, y or Y mean true), so unknown text
  // reads as false without a warning. The default applies only when the attribute is missing.
  return a ? a.as_bool(def) : def;
}

std::string PackageFormat::String(const pugi::xml_node& x, const char* name, std::string_view def) {
  auto a = x.attribute(name);
  // An attribute that is present but empty gives an empty string, not the default.
  return a ? std::string(a.as_string()) : std::string(def);
}

bool PackageFormat::Pair(const pugi::xml_node& x, const char* name, platform::Vec2& out) {
  return PairIn(x, name, out, -kMaxNumber, kMaxNumber);
}

// Reads "3,4" as x and y, and a single number such as "2" as both. False means missing or refused,
// and out then keeps its value, so callers can fill in a default beforehand.
bool PackageFormat::PairIn(const pugi::xml_node& x, const char* name, platform::Vec2& out, float lo, float hi) {
  auto a = x.attribute(name);
  if (!a) return false;
  std::string_view s = a.as_string();
  size_t comma = s.find(',');
  float a0, a1;
  bool ok = comma == std::string_view::npos
                ? ParseFloat(s, a0) && (a1 = a0, true)
                : ParseFloat(s.substr(0, comma), a0) && ParseFloat(s.substr(comma + 1), a1);
  if (!ok) {
    BadValue(x, name, "is not a number or a pair \"x,y\" of finite numbers of at most 1e9");
    return false;
  }
  if (a0 < lo || a0 > hi || a1 < lo || a1 > hi) {
    BadValue(x, name, "is outside " + FormatRange(lo, hi));
    return false;
  }
  out = {a0, a1};
  return true;
}

std::string PackageFormat::FormatRange(float lo, float hi) {
  auto num = [](float v) {
    char buf[32];
    // The %g format keeps the text short: 0 and 1 give "0..1", and a limit of 1e9 prints as 1e+09.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return std::string(buf);
  };
  return num(lo) + ".." + num(hi);
}

bool PackageFormat::ColorAttr(const pugi::xml_node& x, const char* name, platform::Color& out) {
  auto a = x.attribute(name);
  if (!a) return false;
  auto c = UbbParser::ParseColor(a.as_string());
  if (!c) {
    BadValue(x, name, "is not a colour");
    return false;
  }
  out = *c;
  return true;
}

// Splits at commas and white space. Pieces that are no number are dropped without a warning, so
// "1,x,3" gives two values; callers therefore check the count before using them by position.
std::vector<float> PackageFormat::FloatList(std::string_view text) {
  std::vector<float> out;
  std::string cur;
  auto flush = [&] {
    float v;
    if (ParseFloat(cur, v)) out.push_back(v);
    cur.clear();
  };
  for (char ch : text) {
    if (ch == ',' || std::isspace(static_cast<unsigned char>(ch))) flush();
    else cur += ch;
  }
  // The last number has no separator after it, so it is still waiting in cur.
  flush();
  return out;
}

// Parts are trimmed and empty ones left out: "a, ,b" split at commas gives "a" and "b".
std::vector<std::string> PackageFormat::SplitList(std::string_view text, char sep) {
  std::vector<std::string> out;
  while (!text.empty()) {
    size_t p = text.find(sep);
    std::string_view part = Trim(text.substr(0, p));
    if (!part.empty()) out.emplace_back(part);
    if (p == std::string_view::npos) break;
    text.remove_prefix(p + 1);
  }
  return out;
}

// ------------------------------------------------------------------ UIObjectFactory

void UIObjectFactory::SetPackageItemExtension(std::string_view url, ComponentFactory factory) {
  // The key is compared as text with the item's url() and idUrl(), so it must be written in one of
  // these two forms. An empty factory removes the entry. Components that already exist are not
  // affected.
  if (factory) Reg().itemExtensions[std::string(PackageFormat::Trim(url))] = std::move(factory);
  else RemovePackageItemExtension(url);
}

void UIObjectFactory::RemovePackageItemExtension(std::string_view url) {
  auto& m = Reg().itemExtensions;
  if (auto it = m.find(PackageFormat::Trim(url)); it != m.end()) m.erase(it);
}

void UIObjectFactory::ClearPackageItemExtensions() { Reg().itemExtensions.clear(); }

std::vector<std::string> UIObjectFactory::PackageItemExtensionUrls() {
  std::vector<std::string> urls;
  for (const auto& [url, factory] : Reg().itemExtensions) urls.push_back(url);
  return urls;
}

void UIObjectFactory::SetLoaderExtension(LoaderFactory factory) { Reg().loaderFactory = std::move(factory); }

std::shared_ptr<GLoader> UIObjectFactory::NewLoader() {
  // A factory that returns null falls back to the plain loader, so callers always get an object.
  if (auto& f = Reg().loaderFactory)
    if (auto l = f()) return l;
  return std::make_shared<GLoader>();
}

void UIObjectFactory::RegisterExtensionKind(std::string name, ComponentFactory factory) {
  Reg().extensionKinds[std::move(name)] = std::move(factory);
}

// Picks the class of a component: first a factory registered for the item's name URL, then one for
// its id URL, then the kind named by its extension attribute, and finally a plain GComponent. A
// factory that returns null passes the choice on to the next step, so the result is never null.
std::shared_ptr<GComponent> UIObjectFactory::NewComponent(const PackageItem& item) {
  Registry& r = Reg();
  // Inline components have no name and therefore no URL of their own to look up.
  if (!item.name.empty()) {
    for (const std::string& key : {item.url(), item.idUrl()}) {
      if (key.empty()) continue;
      auto it = r.itemExtensions.find(key);
      if (it != r.itemExtensions.end())
        if (auto com = it->second()) return com;
    }
  }
  if (!item.extension.empty()) {
    auto it = r.extensionKinds.find(item.extension);
    if (it != r.extensionKinds.end()) {
      if (auto com = it->second()) return com;
    } else {
      Log::Warning("Package: unknown extension \"" + item.extension + "\" of \"" + item.name + "\"");
    }
  }
  return std::make_shared<GComponent>();
}

// ------------------------------------------------------------------ UIPackage

struct PackageLoader {
  // A package may be split over several files: <include src="Common/coin.xml"/> reads the
  // items of a <part> file (relative to the package file) as if they stood in its place.
  static void AddItems(UIPackage& pkg, pugi::xml_node root, const std::shared_ptr<pugi::xml_document>& doc,
                       const std::string& dir, int depth) {
    Registry& r = Reg();
    for (pugi::xml_node el = root.first_child(); el; el = el.next_sibling()) {
      if (el.type() != pugi::node_element) continue;
      if (std::string_view(el.name()) == "include") {
        // Read on the spot, so included items take their place in file order; that decides which
        // of two items with the same name is kept.
        IncludePart(pkg, el.attribute("src").as_string(), dir, depth);
        continue;
      }
      auto kind = r.items.find(el.name());
      if (kind == r.items.end()) {
        Log::Warning("UIPackage " + pkg.name_ + ": unknown item kind <" + el.name() + ">");
        continue;
      }
      auto item = std::make_shared<PackageItem>();
      item->type = kind->second.type;
      item->kind = el.name();
      item->name = el.attribute("name").as_string();
      item->id = el.attribute("id").as_string();
      item->packageName = pkg.name_;
      item->packageId = pkg.id_;
      // An xml_node is only a handle into its document. Sharing the document keeps the node
      // readable for as long as the item lives, also for an item that came from an included file.
      item->doc = doc;
      item->xml = el;
      platform::Vec2 size{F::Float(el, "width"), F::Float(el, "height")};
      // Pair leaves the value alone when the attribute is missing or bad, so width and height
      // serve as the fallback for size.
      F::Pair(el, "size", size);
      item->size = size;
      if (item->name.empty()) {
        Log::Warning("UIPackage " + pkg.name_ + ": an item <" + el.name() + "> has no name");
        continue;
      }
      // The first definition wins. All three checks come before the parser and the tables, so a
      // refused item leaves nothing behind.
      if (pkg.byName_.count(item->name)) {
        Log::Warning("UIPackage " + pkg.name_ + ": item \"" + item->name + "\" defined twice");
        continue;
      }
      if (!item->id.empty() && pkg.byId_.count(item->id)) {
        Log::Warning("UIPackage " + pkg.name_ + ": id \"" + item->id + "\" of \"" + item->name + "\" already used");
        continue;
      }
      // Runs after the common fields are filled, because a parser may use them, as the image
      // parser does with the name in its warning.
      if (kind->second.parser) kind->second.parser(*item, el);
      pkg.byName_[item->name] = item;
      if (!item->id.empty()) pkg.byId_[item->id] = item;
      pkg.items_.push_back(std::move(item));
    }
  }

  static void IncludePart(UIPackage& pkg, std::string_view src, const std::string& dir, int depth) {
    std::string rel(src);
    // Parts stay inside the package's folder: no absolute paths, no way up, no nesting loops.
    if (rel.empty() || rel.front() == '/' || rel.find("..") != std::string::npos || rel.find('\\') != std::string::npos) {
      Log::Warning("UIPackage " + pkg.name_ + ": refused include \"" + rel + "\"");
      return;
    }
    // The package file is level 0, so parts can nest four levels deep; a part that includes itself
    // ends here.
    if (depth >= 4) {
      Log::Warning("UIPackage " + pkg.name_ + ": includes nested too deep at \"" + rel + "\"");
      return;
    }
    std::string path = dir + rel;
    auto text = platform::Resources::Instance().Load<platform::TextAsset>(path);
    if (!text) {
      Log::Warning("UIPackage " + pkg.name_ + ": cannot read include \"" + path + "\"");
      return;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer copies the text, so the document does not depend on the asset staying loaded.
    pugi::xml_parse_result res = doc->load_buffer(text->text.data(), text->text.size());
    pugi::xml_node part = res ? doc->child("part") : pugi::xml_node();
    if (!part) {
      Log::Warning("UIPackage " + pkg.name_ + ": include \"" + path + "\" is not a <part>" +
                   (res ? std::string() : std::string(": ") + res.description()));
      return;
    }
    // Includes inside a part are relative to that part's folder: dir "ui/" and src
    // "Common/coin.xml" give "ui/Common/".
    std::string subDir = dir;
    if (size_t slash = rel.rfind('/'); slash != std::string::npos) subDir += rel.substr(0, slash + 1);
    AddItems(pkg, part, doc, subDir, depth + 1);
  }

  static UIPackage* Load(std::string_view text, std::string_view path) {
    // The name is not known before the XML is parsed, so the path stands in for it in warnings
    // until then.
    PackageScope scope{std::string(path)};
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result res = doc->load_buffer(text.data(), text.size());
    if (!res) {
      Log::Warning("UIPackage " + std::string(path) + ": " + res.description() + " at offset " +
                   std::to_string(res.offset));
      return nullptr;
    }
    pugi::xml_node root = doc->child("package");
    if (!root) {
      Log::Warning("UIPackage " + std::string(path) + ": no <package> element");
      return nullptr;
    }
    auto pkg = std::make_unique<UIPackage>();
    pkg->path_ = std::string(path);
    pkg->name_ = root.attribute("name").as_string();
    if (pkg->name_.empty()) {
      // Without a name attribute the last part of the path is used: "ui/Lobby" is named Lobby.
      size_t slash = path.rfind('/');
      pkg->name_ = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }
    // Names are unique among loaded packages. A second package of the same name is discarded with
    // its document, and the caller gets the one already loaded.
    if (UIPackage* existing = UIPackage::GetByName(pkg->name_)) return existing;
    t_package = pkg->name_;
    pkg->id_ = root.attribute("id").as_string();
    pkg->doc_ = doc;

    std::string dir;
    if (size_t slash = path.rfind('/'); slash != std::string_view::npos) dir = std::string(path.substr(0, slash + 1));
    // A dependency is first looked for by package name and only then loaded from the folder of
    // this package: "Common" listed by "ui/Lobby" is read from "ui/Common".
    for (const std::string& dep : F::SplitList(root.attribute("depends").as_string()))
      if (!UIPackage::GetByName(dep) && !UIPackage::AddPackage(dir + dep))
        Log::Warning("UIPackage " + pkg->name_ + ": dependency \"" + dep + "\" could not be loaded");

    t_package = pkg->name_;  // the dependencies' loads set their own
    AddItems(*pkg, root, doc, dir, 0);
    Loaded().push_back(std::move(pkg));
    return Loaded().back().get();
  }
};

UIPackage* UIPackage::AddPackage(std::string_view path) {
  // The same path is not read twice. A different path whose package has a known name is noticed
  // later, in Load.
  for (auto& p : Loaded())
    if (p->path_ == path) return p.get();
  auto text = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!text) {
    Log::Warning("UIPackage: cannot read \"" + std::string(path) + "\"");
    return nullptr;
  }
  return PackageLoader::Load(text->text, path);
}

UIPackage* UIPackage::AddPackageFromText(std::string_view text, std::string_view path) {
  return PackageLoader::Load(text, path);
}

// Takes a name, a path or an id and removes the first match in load order. The package pointer is
// dead afterwards, but items are shared and hold their own document, so an item still in use
// elsewhere remains readable.
void UIPackage::RemovePackage(std::string_view key) {
  auto& list = Loaded();
  auto it = std::find_if(list.begin(), list.end(),
                         [&](auto& p) { return p->name_ == key || p->path_ == key || (!p->id_.empty() && p->id_ == key); });
  if (it == list.end()) {
    Log::Warning("UIPackage: no package \"" + std::string(key) + "\" to remove");
    return;
  }
  list.erase(it);
}

void UIPackage::RemoveAllPackages() { Loaded().clear(); }

UIPackage* UIPackage::GetByName(std::string_view name) {
  for (auto& p : Loaded())
    if (p->name_ == name) return p.get();
  return nullptr;
}

UIPackage* UIPackage::GetById(std::string_view id) {
  // Packages without an id store an empty one, which an empty search would match.
  if (id.empty()) return nullptr;
  for (auto& p : Loaded())
    if (p->id_ == id) return p.get();
  return nullptr;
}

std::vector<UIPackage*> UIPackage::packages() {
  std::vector<UIPackage*> out;
  for (auto& p : Loaded()) out.push_back(p.get());
  return out;
}

std::shared_ptr<PackageItem> UIPackage::GetItem(std::string_view n) const {
  auto it = byName_.find(n);
  return it == byName_.end() ? nullptr : it->second;
}

std::shared_ptr<PackageItem> UIPackage::GetItemById(std::string_view i) const {
  auto it = byId_.find(i);
  return it == byId_.end() ? nullptr : it->second;
}

std::shared_ptr<GObject> UIPackage::CreateObject(std::string_view item) {
  auto it = GetItem(item);
  if (!it) {
    Log::Warning("UIPackage " + name_ + ": no item \"" + std::string(item) + "\"");
    return nullptr;
  }
  return CreateFromItem(it);
}

std::shared_ptr<GObject> UIPackage::CreateObject(std::string_view package, std::string_view item) {
  UIPackage* p = GetByName(package);
  if (!p) {
    Log::Warning("UIPackage: package \"" + std::string(package) + "\" is not loaded (creating \"" +
                 std::string(item) + "\")");
    return nullptr;
  }
  return p->CreateObject(item);
}

std::shared_ptr<GObject> UIPackage::CreateObjectFromURL(std::string_view url) {
  auto item = GetItemByURL(url);
  if (!item) {
    Log::Warning("UIPackage: nothing at \"" + std::string(url) + "\"");
    return nullptr;
  }
  return CreateFromItem(item);
}

std::string UIPackage::GetItemURL(std::string_view package, std::string_view item) {
  UIPackage* p = GetByName(package);
  auto it = p ? p->GetItem(item) : nullptr;
  if (!it) {
    Log::Warning("UIPackage: no item \"" + std::string(item) + "\" in package \"" + std::string(package) + "\"");
    return {};
  }
  return it->url();
}

std::shared_ptr<PackageItem> UIPackage::GetItemByURL(std::string_view url) {
  if (!url.starts_with("ui://")) return nullptr;
  std::string_view rest = url.substr(5);
  if (size_t slash = rest.find('/'); slash != std::string_view::npos) {
    std::string_view pkgName = rest.substr(0, slash), itemName = rest.substr(slash + 1);
    UIPackage* p = GetByName(pkgName);
    if (!p) p = GetById(pkgName);
    if (!p) return nullptr;
    if (auto i = p->GetItem(itemName)) return i;
    return p->GetItemById(itemName);
  }
  // One package id may be the start of another, so a failed lookup goes on to the next package.
  // With ids "ab" and "abc", "abcx1" is tried as item "cx1" of the first, then found as "x1" of
  // the second.
  for (auto& p : Loaded())
    if (!p->id_.empty() && rest.starts_with(p->id_))
      if (auto i = p->GetItemById(rest.substr(p->id_.size()))) return i;
  return nullptr;
}

// Turns the id form into the name form, so that two URLs of one item compare equal. A URL that
// resolves to nothing comes back unchanged.
std::string UIPackage::NormalizeURL(std::string_view url) {
  auto item = GetItemByURL(url);
  return item ? item->url() : std::string(url);
}

void UIPackage::SetStringSource(StringSource source) { UIConfig::stringSource = std::move(source); }

std::shared_ptr<gfx::Sprite> UIPackage::GetSprite(PackageItem& item) {
  // The flag is set before loading, so a sprite that cannot be loaded is tried and reported once;
  // later calls return null at once.
  if (item.spriteTried) return item.sprite;
  item.spriteTried = true;
  if (item.type != PackageItem::Type::Image || item.shape || item.src.empty()) return nullptr;
  auto s = gfx::LoadSprite(item.src);
  if (!s) {
    Log::Warning("UIPackage " + item.packageName + ": item \"" + item.name + "\": src=\"" + item.src +
                 "\" could not be loaded; the image is drawn empty");
    return nullptr;
  }
  if (!item.border.empty()) {
    // The border goes on a copy, so the sprite that LoadSprite handed out is not changed for
    // others who hold it.
    auto sliced = std::make_shared<gfx::Sprite>(*s);
    sliced->border = item.border;
    s = sliced;
  }
  // Besides returning the sprite, this gives an item without a size its natural one; callers that
  // need item.size must call GetSprite first.
  if (item.size == platform::Vec2{}) item.size = s->size();
  item.sprite = s;
  return s;
}

std::shared_ptr<GObject> UIPackage::CreateFromItem(const std::shared_ptr<PackageItem>& item, int depth) {
  if (!item) return nullptr;
  if (depth > kMaxDepth) {
    Log::Warning("UIPackage: \"" + item->url() + "\" nests itself too deep");
    return nullptr;
  }
  // The item may belong to another package than the one being built around it, so warnings switch
  // to its name until this call returns.
  PackageScope scope(item->packageName);
  switch (item->type) {
    case PackageItem::Type::Component: {
      std::shared_ptr<GComponent> com = UIObjectFactory::NewComponent(*item);
      com->SetPackageItem(item);
      BuildContext ctx;
      ctx.package = GetByName(item->packageName);
      ctx.item = item;
      ctx.owner = com.get();
      // Paths start anew at every component item: the title in an item Card is "Card/title"
      // wherever Card is placed, so its texts are shared by all its uses.
      ctx.path = item->name;
      ctx.depth = depth;
      com->SetOpaque(true);
      // The qualified call runs only GObject's own setup and bypasses an override in the component
      // class.
      com->GObject::SetupBeforeAdd(item->xml, ctx);
      com->name = item->name;
      // Looks at the attribute again after the general setup, so an explicit value has the last
      // word; without one this line changes nothing.
      if (item->xml.attribute("opaque")) com->SetOpaque(F::Bool(item->xml, "opaque", true));
      com->SetClip(F::Bool(item->xml, "clip", false));
      std::vector<float> m = F::FloatList(item->xml.attribute("clipMargin").as_string());
      // Anything but exactly four readable numbers leaves the margin as it was.
      if (m.size() == 4) com->clipMargin = {m[0], m[1], m[2], m[3]};
      PackageFormat::BuildComponent(*com, item->xml, ctx);
      return com;
    }
    case PackageItem::Type::Image: {
      if (item->shape) {
        auto g = std::make_shared<GGraph>();
        g->SetPackageItem(item);
        g->name = item->name;
        g->SetSize(item->size);
        g->SetupShape(item->xml);
        return g;
      }
      auto img = std::make_shared<GImage>();
      img->SetPackageItem(item);
      img->name = item->name;
      // Has to come before the size is read, since loading the sprite may fill in item->size.
      img->SetSprite(GetSprite(*item));
      if (item->size != platform::Vec2{}) img->SetSize(item->size);
      img->SetupLook(item->xml);
      return img;
    }
    case PackageItem::Type::Misc:
      break;
  }
  Log::Warning("UIPackage: \"" + item->url() + "\" is not an object");
  return nullptr;
}

}  // namespace gui
