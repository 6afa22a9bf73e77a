#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/gui/gobject.h"

namespace gui {

// What a view class binds in a package item: a child of some kind, a controller and
// the page names code selects on it, a transition, or the kind the item builds as.
struct Binding {
  enum class What { Child, Controller, Transition, Self };
  What what = What::Child;
  std::string name;                      // child path ("panel.btnOk"), controller or transition name
  const std::type_info* kind = nullptr;  // Child, Self
  std::function<bool(const GObject&)> isKind;
  std::vector<std::string> pages;  // Controller

  // A child by name, or a path of names through nested components, that is a T
  // (GButton, GTextField, GList, GLoader, GGraph, GImage, GComponent...).
  template <class T>
  static Binding Child(std::string path) {
    Binding b;
    b.what = What::Child;
    b.name = std::move(path);
    b.kind = &typeid(T);
    b.isKind = [](const GObject& o) {
      if constexpr (std::is_base_of_v<T, GObject>) return true;  // every object is one
      else return dynamic_cast<const T*>(&o) != nullptr;
    };
    return b;
  }
  // A controller of the item with (at least) these pages.
  static Binding Controller(std::string name, std::vector<std::string> pages = {});
  static Binding Transition(std::string name);
  // The item itself builds as a T (its extension kind, or a registered view class).
  template <class T>
  static Binding Self() {
    Binding b;
    b.what = What::Self;
    b.kind = &typeid(T);
    b.isKind = [](const GObject& o) {
      if constexpr (std::is_base_of_v<T, GObject>) return true;  // every object is one
      else return dynamic_cast<const T*>(&o) != nullptr;
    };
    return b;
  }
};

// Checks package items against what code binds, so code and package data cannot drift
// apart. A test helper: it builds each item as the game would (item extensions apply)
// and names every problem at once.
//
//   EXPECT_PACKAGE_BINDS("Lobby", "GameCard", {
//       gui::Binding::Child<gui::GButton>("btnPlay"),
//       gui::Binding::Child<gui::GTextField>("panel.title"),
//       gui::Binding::Controller("theme", {"NORMAL", "CHRISTMAS", "NIGHT"}),
//       gui::Binding::Transition("t0")});
//
// View classes declare their bindings once (at start-up or static init):
//   static const bool kDeclared = gui::PackageChecker::Declare("Lobby", "GameCard", {...});
// and one test checks every declaration: EXPECT_DECLARED_PACKAGES_BIND().
class PackageChecker {
 public:
  struct Options {
    // Warnings and errors logged while the item is built (a view's missing child, an
    // image that cannot load, an unknown element) count as problems.
    bool warningsAreProblems = true;
  };

  // One line per missing or wrong binding, each starting "Package/Item: ". The package
  // is loaded from "Ui/<package>" when not loaded yet (and stays loaded).
  static std::vector<std::string> Check(std::string_view package, std::string_view item,
                                        const std::vector<Binding>& bindings);
  static std::vector<std::string> Check(std::string_view package, std::string_view item,
                                        const std::vector<Binding>& bindings, const Options& options);

  struct Declaration {
    std::string package, item;
    std::vector<Binding> bindings;
  };
  // Adds to the process-wide list (a second declaration of the same item adds its
  // bindings). Returns true, for use in static initialisers.
  static bool Declare(std::string package, std::string item, std::vector<Binding> bindings);
  static const std::vector<Declaration>& declarations();
  static void ClearDeclarations();
  // Check of every declaration, problems of all of them together.
  static std::vector<std::string> CheckDeclared();
  static std::vector<std::string> CheckDeclared(const Options& options);

  // The problems as one message, a line each.
  static std::string Describe(const std::vector<std::string>& problems);
  // "GButton" for gui::GButton: the class name without namespaces.
  static std::string KindName(const std::type_info& type);
};

}  // namespace gui

// gtest-style checks (expand in test code, where gtest is included).
#define EXPECT_PACKAGE_BINDS(package, item, ...)                                       \
  do {                                                                                 \
    const auto pcProblems_ = ::gui::PackageChecker::Check(package, item, __VA_ARGS__); \
    EXPECT_TRUE(pcProblems_.empty()) << ::gui::PackageChecker::Describe(pcProblems_);  \
  } while (0)

#define EXPECT_DECLARED_PACKAGES_BIND()                                               \
  do {                                                                                \
    const auto pcProblems_ = ::gui::PackageChecker::CheckDeclared();                  \
    EXPECT_TRUE(pcProblems_.empty()) << ::gui::PackageChecker::Describe(pcProblems_); \
  } while (0)
