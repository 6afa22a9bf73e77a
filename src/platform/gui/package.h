#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/math.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ui_config.h"

namespace gui {

class GObject;
class GComponent;
class GLoader;
class UIPackage;

// One entry of a package: a component (a tree of children) or an image (a sprite
// from a resource, or a shape drawn as a graph). Items outlive their package while
// objects built from them are alive.
struct PackageItem {
  enum class Type { Component, Image, Misc };
  Type type = Type::Misc;
  std::string kind;  // the element name: "component", "image", or a registered kind
  std::string name, id;
  std::string packageName, packageId;
  std::shared_ptr<pugi::xml_document> doc;  // keeps `xml` valid
  pugi::xml_node xml;
  platform::Vec2 size;

  // Components: the extension kind ("Button", "ProgressBar", ...), or empty.
  std::string extension;

  // Images: the resource ("Images/star" or "Textures/ui#star"), the 9-slice border,
  // or a shape (then `xml` holds graph attributes).
  std::string src;
  gfx::SliceBorder border;
  bool shape = false;
  // Loaded on first use (UIPackage::GetSprite).
  std::shared_ptr<gfx::Sprite> sprite;
  bool spriteTried = false;

  // "ui://Package/Item".
  std::string url() const;
  // "ui://<packageId><itemId>", or empty when either id is missing.
  std::string idUrl() const;
};

// Everything an object's setup may need while a package builds a component.
struct BuildContext {
  UIPackage* package = nullptr;  // the package of the item being built
  std::shared_ptr<PackageItem> item;
  GComponent* owner = nullptr;   // the component receiving the children
  std::string path;              // string key of the object being set up ("Main/panel/title")
  int depth = 0;                 // nesting of component instances (guards cycles)

  // The designed text of the current object after the string source (UIConfig::stringSource).
  std::string Text(std::string_view designed, std::string_view property = {}) const;
  // "Name" or an item id of the current package, "ui://Pkg/Name" or "ui://<ids>".
  std::shared_ptr<PackageItem> ResolveItem(std::string_view ref) const;
  // A child of `owner` by name (siblings of the object being set up), or null.
  GObject* Sibling(std::string_view name) const;
};

// A loaded package file (res/Ui/<Name>.xml). The registry of loaded packages is
// process-wide; see docs/ui-packages.md for the format.
class UIPackage {
 public:
  // Loads "Ui/Common" through the resource store (TextAsset). Returns the package,
  // or the one already loaded from that path or with that name; null (with a Warning)
  // when the file is missing or malformed.
  static UIPackage* AddPackage(std::string_view path);
  // The same from text already in memory (`path` names it in messages and lookups).
  static UIPackage* AddPackageFromText(std::string_view text, std::string_view path);
  // By name, id or path. Objects built from it keep working.
  static void RemovePackage(std::string_view nameOrPath);
  static void RemoveAllPackages();
  static UIPackage* GetByName(std::string_view name);
  static UIPackage* GetById(std::string_view id);
  static std::vector<UIPackage*> packages();

  // Null with a Warning when the package or item is missing.
  static std::shared_ptr<GObject> CreateObject(std::string_view package, std::string_view item);
  static std::shared_ptr<GObject> CreateObjectFromURL(std::string_view url);
  template <class T>
  static std::shared_ptr<T> CreateObject(std::string_view package, std::string_view item) {
    return std::dynamic_pointer_cast<T>(CreateObject(package, item));
  }
  template <class T>
  static std::shared_ptr<T> CreateObjectFromURL(std::string_view url) {
    return std::dynamic_pointer_cast<T>(CreateObjectFromURL(url));
  }
  // "ui://Package/Item", or empty (with a Warning) when missing.
  static std::string GetItemURL(std::string_view package, std::string_view item);
  // Either URL form to "ui://Package/Item"; returned unchanged when it resolves to nothing.
  static std::string NormalizeURL(std::string_view url);
  static std::shared_ptr<PackageItem> GetItemByURL(std::string_view url);
  // Sets UIConfig::stringSource.
  static void SetStringSource(StringSource source);
  // The sprite of an image item (loaded once; null for shapes and missing files).
  static std::shared_ptr<gfx::Sprite> GetSprite(PackageItem& item);
  // Builds an object from an item: a component (with its extension), an image, or a
  // shape image as a graph. Null for items of other kinds.
  static std::shared_ptr<GObject> CreateFromItem(const std::shared_ptr<PackageItem>& item, int depth = 0);

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  const std::string& path() const { return path_; }
  std::shared_ptr<PackageItem> GetItem(std::string_view name) const;
  std::shared_ptr<PackageItem> GetItemById(std::string_view id) const;
  const std::vector<std::shared_ptr<PackageItem>>& items() const { return items_; }
  std::shared_ptr<GObject> CreateObject(std::string_view item);

 private:
  friend struct PackageLoader;
  std::string name_, id_, path_;
  std::shared_ptr<pugi::xml_document> doc_;
  std::vector<std::shared_ptr<PackageItem>> items_;
  std::map<std::string, std::shared_ptr<PackageItem>, std::less<>> byName_, byId_;
};

// Which classes objects are made of.
class UIObjectFactory {
 public:
  using ComponentFactory = std::function<std::shared_ptr<GComponent>()>;
  using LoaderFactory = std::function<std::shared_ptr<GLoader>()>;

  // The view class of one item, by either URL form; applies wherever the item is
  // built, nested children included. The factory's class should derive from the
  // item's extension kind (GButton for a Button item) to keep its behaviour.
  static void SetPackageItemExtension(std::string_view url, ComponentFactory factory);
  template <class T>
  static void SetPackageItemExtension(std::string_view url) {
    SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
  }
  static void RemovePackageItemExtension(std::string_view url);
  static void ClearPackageItemExtensions();
  // The URLs that have a view class, as given.
  static std::vector<std::string> PackageItemExtensionUrls();

  // The class of every loader built from packages or by NewLoader (null: GLoader).
  static void SetLoaderExtension(LoaderFactory factory);
  static std::shared_ptr<GLoader> NewLoader();

  // Extension kinds named by component items (extension="Button").
  static void RegisterExtensionKind(std::string name, ComponentFactory factory);
  // The object for a component item: its item extension, else its extension kind,
  // else a plain GComponent.
  static std::shared_ptr<GComponent> NewComponent(const PackageItem& item);
};

// The parts of the package format, by element name. Each part of the toolkit
// registers its elements in RegisterBuiltins (package.cpp) or at start-up; the
// parser itself never needs changing to learn a new element.
//
// A component element (an item, or an inline component child) is read as:
//   1. component sections of phase BeforeChildren (<controller>),
//   2. children: every element with a registered child kind, in order; each is
//      created by its factory, set up (GObject::SetupBeforeAdd) and added,
//   3. for every child: SetupAfterAdd, then its own sub-elements through the child
//      sections (<relation>, <gear>...),
//   4. component sections of phase AfterChildren (<transition>),
//   5. GComponent::ConstructExtension, the controllers' first pages, ConstructFromXML.
// Elements no registry knows are skipped with a Warning.
class PackageFormat {
 public:
  using ItemParser = std::function<void(PackageItem& item, const pugi::xml_node& xml)>;
  using ChildFactory = std::function<std::shared_ptr<GObject>(const pugi::xml_node& xml, BuildContext& ctx)>;
  using ComponentSection = std::function<void(GComponent& com, const pugi::xml_node& xml, BuildContext& ctx)>;
  using ChildSection = std::function<void(GObject& child, const pugi::xml_node& xml, BuildContext& ctx)>;
  enum class Phase { BeforeChildren, AfterChildren };

  // Top-level item elements under <package>.
  static void RegisterItemKind(std::string element, PackageItem::Type type, ItemParser parser);
  // Child elements of a component.
  static void RegisterChildKind(std::string element, ChildFactory factory);
  // Elements of a component other than children.
  static void RegisterComponentSection(std::string element, Phase phase, ComponentSection parser);
  // Sub-elements of a child element.
  static void RegisterChildSection(std::string element, ChildSection parser);

  // Reads the children and sections of `xml` into `com` (steps 1-4 above).
  static void BuildChildren(GComponent& com, const pugi::xml_node& xml, BuildContext& ctx);
  // Steps 1-5: fills a component made for `ctx.item` (or an inline one).
  static void BuildComponent(GComponent& com, const pugi::xml_node& xml, BuildContext& ctx);

  // Attribute helpers shared by the parsers (tolerant: an absent value gives `def`; a
  // present one that is malformed or out of range gives `def` too, with a Warning that
  // names the package, the item, the object and the attribute).
  static float Float(const pugi::xml_node& x, const char* name, float def = 0);
  static float FloatIn(const pugi::xml_node& x, const char* name, float def, float lo, float hi);
  static int Int(const pugi::xml_node& x, const char* name, int def = 0);
  static bool Bool(const pugi::xml_node& x, const char* name, bool def = false);
  static std::string String(const pugi::xml_node& x, const char* name, std::string_view def = {});
  // "a,b" (or "a" for both) into two floats; false when absent, malformed or (PairIn)
  // outside [lo, hi], leaving `out` as it was.
  static bool Pair(const pugi::xml_node& x, const char* name, platform::Vec2& out);
  static bool PairIn(const pugi::xml_node& x, const char* name, platform::Vec2& out, float lo, float hi);
  // "#RRGGBB" or "#RRGGBBAA"; false when absent or malformed.
  static bool ColorAttr(const pugi::xml_node& x, const char* name, platform::Color& out);
  // The Warning for a bad value of attribute `name` of `x`: "... is not a number".
  static void BadValue(const pugi::xml_node& x, const char* name, std::string_view why);
  // The whole of `text` (spaces around allowed) as a finite number of at most 1e9 in
  // size; false otherwise.
  static bool ParseFloat(std::string_view text, float& out);
  // `s` without the spaces around it.
  static std::string_view Trim(std::string_view s);
  static std::vector<float> FloatList(std::string_view text);
  static std::vector<std::string> SplitList(std::string_view text, char sep = ',');

 private:
  static std::string FormatRange(float lo, float hi);
  friend struct PackageLoader;
  friend class UIPackage;
};

}  // namespace gui
