#pragma once
#include <string>
#include <vector>

#include "platform/gui/gobject.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"

namespace game::detail {

// Makes the toolkit build item V::URL (also nested in other items) as a V.
template <class V>
void BindView() {
  gui::UIObjectFactory::SetPackageItemExtension(V::URL, [] { return gui::GObject::Create<V>(); });
}

// The pages of every "ctrlTheme" controller.
inline std::vector<std::string> ThemePages() { return {"NORMAL", "CHRISTMAS", "NIGHT"}; }

// Declares what V binds in its item (named by V::URL, "ui://Package/Item"); the item
// itself must build as a V.
template <class V>
void DeclareView(std::vector<gui::Binding> bindings) {
  const std::string url = V::URL;
  const size_t start = url.find("//") + 2;
  const size_t slash = url.find('/', start);
  bindings.insert(bindings.begin(), gui::Binding::Self<V>());
  gui::PackageChecker::Declare(url.substr(start, slash - start), url.substr(slash + 1), std::move(bindings));
}

inline gui::Binding ThemeController() { return gui::Binding::Controller("ctrlTheme", ThemePages()); }

}  // namespace game::detail
