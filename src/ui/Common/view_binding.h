#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gui/gcomponent.h"
#include "platform/gui/gobject.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"

namespace gui {
class Controller;
class Transition;
}  // namespace gui

namespace game {

namespace detail {
// The pages of every "ctrlTheme" controller.
inline std::vector<std::string> ThemePages() { return {"NORMAL", "CHRISTMAS", "NIGHT"}; }
inline gui::Binding ThemeController() { return gui::Binding::Controller("ctrlTheme", ThemePages()); }
}  // namespace detail

// What a view class binds in its package item, said once: each entry names a child
// (or a path "panel.btnOk"), a controller or a transition of the item and the member it
// fills. The same list fills the members when the item is built (Bind) and tells the
// package checker what the item must hold (Declare), so the two cannot drift apart.
//
//   const ViewBindings<UIFoo>& UIFoo::Bindings() {
//     static const auto b = ViewBindings<UIFoo>()
//                               .Theme()
//                               .Child(&UIFoo::btnOk, "btnOk")
//                               .Controller(&UIFoo::ctrlState, "ctrlState", {"ON", "OFF"})
//                               .Transition(&UIFoo::t0, "t0");
//     return b;
//   }
//   void UIFoo::ConstructFromXML(const pugi::xml_node& xml) {
//     gui::GComponent::ConstructFromXML(xml);
//     Bindings().Bind(*this);
//   }
//
// V is the view class; it lists `template <class> friend class ViewBindings;` when its
// members are not public.
template <class V>
class ViewBindings {
 public:
  // A child that is a T, kept in `member`.
  template <class T, class M>
  ViewBindings&& Child(T* M::*member, std::string path) && {
    Add(gui::Binding::Child<T>(path), [member, path](V& v) { v.*member = Find<T>(v, path); });
    return std::move(*this);
  }
  // One slot of an array member ("frmLine0" into lines[0]).
  template <class T, std::size_t N, class M>
  ViewBindings&& Child(std::array<T*, N> M::*member, std::size_t index, std::string path) && {
    Add(gui::Binding::Child<T>(path),
        [member, index, path](V& v) { (v.*member).at(index) = Find<T>(v, path); });
    return std::move(*this);
  }
  // A child that must be a T, looked up by the view's code when it needs it.
  template <class T>
  ViewBindings&& Expect(std::string path) && {
    Add(gui::Binding::Child<T>(std::move(path)), nullptr);
    return std::move(*this);
  }
  // A controller with (at least) these pages, kept in `member`.
  template <class M>
  ViewBindings&& Controller(gui::Controller* M::*member, std::string name, std::vector<std::string> pages = {}) && {
    Add(gui::Binding::Controller(name, std::move(pages)),
        [member, name](V& v) { v.*member = v.GetController(name); });
    return std::move(*this);
  }
  // A controller the view's code finds by itself (or the toolkit drives).
  ViewBindings&& ExpectController(std::string name, std::vector<std::string> pages = {}) && {
    Add(gui::Binding::Controller(std::move(name), std::move(pages)), nullptr);
    return std::move(*this);
  }
  template <class M>
  ViewBindings&& Transition(gui::Transition* M::*member, std::string name) && {
    Add(gui::Binding::Transition(name), [member, name](V& v) { v.*member = v.GetTransition(name); });
    return std::move(*this);
  }
  template <std::size_t N, class M>
  ViewBindings&& Transition(std::array<gui::Transition*, N> M::*member, std::size_t index, std::string name) && {
    Add(gui::Binding::Transition(name),
        [member, index, name](V& v) { (v.*member).at(index) = v.GetTransition(name); });
    return std::move(*this);
  }
  ViewBindings&& ExpectTransition(std::string name) && {
    Add(gui::Binding::Transition(std::move(name)), nullptr);
    return std::move(*this);
  }
  // The "ctrlTheme" controller, following the current theme from the moment the item is
  // built (ThemedView).
  ViewBindings&& Theme() && {
    Add(detail::ThemeController(), [](V& v) { v.BindTheme(); });
    return std::move(*this);
  }

  // Fills every member, in the order listed.
  void Bind(V& view) const {
    for (const auto& f : fill_)
      if (f) f(view);
  }
  // The checker's view of the list, the item's own kind first.
  std::vector<gui::Binding> Declarations() const {
    std::vector<gui::Binding> all{gui::Binding::Self<V>()};
    all.insert(all.end(), declared_.begin(), declared_.end());
    return all;
  }

 private:
  template <class T>
  static T* Find(const V& v, std::string_view path) {
    if (path.find('.') == std::string_view::npos) return v.template GetChild<T>(path);
    return dynamic_cast<T*>(v.GetChildByPath(path));
  }
  void Add(gui::Binding b, std::function<void(V&)> fill) {
    declared_.push_back(std::move(b));
    fill_.push_back(std::move(fill));
  }

  std::vector<gui::Binding> declared_;
  std::vector<std::function<void(V&)>> fill_;
};

namespace detail {

// Makes the toolkit build item V::URL (also nested in other items) as a V.
template <class V>
void BindView() {
  gui::UIObjectFactory::SetPackageItemExtension(V::URL, [] { return gui::GObject::Create<V>(); });
}

// Tells the package checker what V binds in its item (named by V::URL,
// "ui://Package/Item"): V::Bindings(), and `extra` where the item must hold more than
// V's own members (children its code creates or reaches through others).
template <class V>
void DeclareView(std::vector<gui::Binding> extra = {}) {
  const std::string url = V::URL;
  const size_t start = url.find("//") + 2;
  const size_t slash = url.find('/', start);
  std::vector<gui::Binding> bindings;
  if constexpr (requires { V::Bindings(); }) {
    bindings = V::Bindings().Declarations();
    // The list may be a base class's, shared by several items: the item builds as V.
    bindings.front() = gui::Binding::Self<V>();
  } else {
    bindings.push_back(gui::Binding::Self<V>());
  }
  bindings.insert(bindings.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
  gui::PackageChecker::Declare(url.substr(start, slash - start), url.substr(slash + 1), std::move(bindings));
}

}  // namespace detail
}  // namespace game
