/*
 * Compares what a view class expects of a package item (children, controllers, transitions and its
 * own type) with what the item provides. The fixture loads one small package from text before each
 * test. The tests hand lists of bindings to the checker and compare the returned problem strings
 * word for word, an empty list meaning that everything binds. Declared bindings live in static
 * state, so the fixture clears them before and after each test.
 */
#include "platform/gui/package_checker.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"

namespace gui {
namespace {

// Card nests one component by reference (btnPlay) and one written in place (panel), so that dotted
// paths can be tried through both. The image dot is given as a shape, and the checker reports it
// as a GGraph. The expected messages below quote these names and the page order, so a rename here
// breaks them.
constexpr const char* kPackage = R"(
<package name="Chk">
  <component name="Button" size="100,40" extension="Button">
    <controller name="button" pages="up,down"/>
    <text name="title" text="OK"/>
  </component>
  <component name="Card" size="300,200">
    <controller name="theme" pages="NORMAL,CHRISTMAS,NIGHT"/>
    <graph name="bg" size="300,200" shape="rect" fill="#FFFFFF"/>
    <text name="title" text="Card"/>
    <component name="btnPlay" src="Button" xy="10,150"/>
    <component name="panel" xy="0,50" size="300,100">
      <loader name="icon" size="40,40"/>
      <text name="count" text="0"/>
    </component>
    <transition name="tShow">
      <item target="bg" type="Alpha" start="0" end="1" duration="0.2"/>
    </transition>
  </component>
  <image name="dot" size="10,10" shape="ellipse" fill="#FF0000"/>
</package>)";

// A view class that binds a child the item lacks.
class CardView : public GComponent {
 public:
  // Card has no child of this name, so badge stays null and the lookup leaves a warning for the
  // checker to pick up.
  void ConstructFromXML(const pugi::xml_node&) override { badge = GetChild<GGraph>("badge"); }
  GGraph* badge = nullptr;
};

class PackageCheckerTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    PackageChecker::ClearDeclarations();
    // A fatal failure here makes googletest skip the test body, while TearDown still runs.
    ASSERT_NE(UIPackage::AddPackageFromText(kPackage, "Ui/Chk"), nullptr);
  }
  void TearDown() override {
    PackageChecker::ClearDeclarations();
    GuiTest::TearDown();
  }
  using B = Binding;
};

TEST_F(PackageCheckerTest, WhatThePackageHasPasses) {
  // btnPlay.title passes as a GObject because a base class of the child's real type is enough. The
  // theme controller is listed with its pages and again without: a binding that names no pages
  // asks only that the controller exists.
  EXPECT_PACKAGE_BINDS(
      "Chk", "Card",
      {B::Self<GComponent>(), B::Child<GGraph>("bg"), B::Child<GTextField>("title"), B::Child<GButton>("btnPlay"),
       B::Child<GComponent>("panel"), B::Child<GLoader>("panel.icon"), B::Child<GTextField>("panel.count"),
       B::Child<GObject>("btnPlay.title"), B::Controller("theme", {"NORMAL", "CHRISTMAS", "NIGHT"}),
       B::Controller("theme"), B::Transition("tShow")});
  EXPECT_PACKAGE_BINDS("Chk", "Button", {B::Self<GButton>(), B::Controller("button", {"up", "down"})});
}

TEST_F(PackageCheckerTest, EveryProblemIsReportedAtOnce) {
  struct Case {
    Binding binding;
    std::string problem;  // empty: none
  };
  // Nested paths fail in two ways with different texts: panel is a component that lacks the child,
  // whereas bg is no component and cannot be entered at all.
  const std::vector<Case> cases = {
      {B::Child<GButton>("btnPlay"), ""},
      {B::Child<GButton>("btnClose"), "Chk/Card: no child \"btnClose\" (GButton)"},
      {B::Child<GButton>("title"), "Chk/Card: child \"title\" is a GTextField, not a GButton"},
      {B::Child<GLoader>("panel.image"),
       "Chk/Card: no child \"panel.image\" (GLoader): \"panel\" has no child \"image\""},
      {B::Child<GTextField>("bg.label"),
       "Chk/Card: no child \"bg.label\" (GTextField): \"bg\" is a GGraph, not a component"},
      {B::Child<GTextField>("panel.count"), ""},
      {B::Controller("theme", {"NORMAL", "SPRING"}),
       "Chk/Card: controller \"theme\" has no page \"SPRING\" (pages: NORMAL, CHRISTMAS, NIGHT)"},
      {B::Controller("tabs"), "Chk/Card: no controller \"tabs\""},
      {B::Transition("tShow"), ""},
      {B::Transition("tHide"), "Chk/Card: no transition \"tHide\""},
      {B::Self<GButton>(), "Chk/Card: builds as a GComponent, not a GButton"},
  };
  std::vector<Binding> bindings;
  std::vector<std::string> want;
  // Passing bindings sit between failing ones and add nothing to want. A false report, a stop at
  // the first problem or a changed order therefore makes the lists differ.
  for (const Case& c : cases) {
    bindings.push_back(c.binding);
    if (!c.problem.empty()) want.push_back(c.problem);
  }
  EXPECT_EQ(PackageChecker::Check("Chk", "Card", bindings), want);
}

TEST_F(PackageCheckerTest, MissingPackagesItemsAndPartsOfNonComponents) {
  struct Case {
    const char* package;
    const char* item;
    std::vector<Binding> bindings;
    std::vector<std::string> want;
  };
  // Each row gives a single line whatever its bindings are. For dot the Self binding holds, and
  // the child and the transition are answered by one message, since a shape has no parts to look
  // up.
  const Case cases[] = {
      {"Nowhere", "Card", {}, {"Nowhere: the package cannot be loaded (Ui/Nowhere)"}},
      {"Chk", "Deck", {B::Child<GButton>("x")}, {"Chk/Deck: no such item"}},
      {"Chk",
       "dot",
       {B::Self<GGraph>(), B::Child<GButton>("x"), B::Transition("t0")},
       {"Chk/dot: is a GGraph, not a component with parts"}},
  };
  for (const Case& c : cases) EXPECT_EQ(PackageChecker::Check(c.package, c.item, c.bindings), c.want) << c.item;
}

TEST_F(PackageCheckerTest, WarningsOfTheViewClassCountUnlessSwitchedOff) {
  // With this extension Card builds as a CardView, so its hook runs during the check.
  // Self<CardView> then holds, and the failed lookup in the hook is the one problem left.
  UIObjectFactory::SetPackageItemExtension<CardView>("ui://Chk/Card");
  auto problems = PackageChecker::Check("Chk", "Card", {B::Self<CardView>()});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Chk/Card: while building: "), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("\"badge\""), std::string::npos) << problems[0];

  PackageChecker::Options lenient;
  lenient.warningsAreProblems = false;
  EXPECT_TRUE(PackageChecker::Check("Chk", "Card", {B::Self<CardView>()}, lenient).empty());
}

TEST_F(PackageCheckerTest, DeclaredBindingsAreCheckedTogether) {
  EXPECT_TRUE(PackageChecker::Declare("Chk", "Card", {B::Child<GButton>("btnPlay"), B::Transition("tShow")}));
  PackageChecker::Declare("Chk", "Button", {B::Child<GTextField>("title")});
  EXPECT_TRUE(PackageChecker::CheckDeclared().empty());
  EXPECT_DECLARED_PACKAGES_BIND();

  // A second declaration of an item adds to it; problems of every item come together.
  PackageChecker::Declare("Chk", "Card", {B::Child<GLoader>("icon")});
  PackageChecker::Declare("Chk", "Button", {B::Controller("button", {"over"})});
  // Card got two bindings and then one more, so it is still one entry, now with three. It stays
  // ahead of Button, and the problems come out in that order too.
  ASSERT_EQ(PackageChecker::declarations().size(), 2u);
  EXPECT_EQ(PackageChecker::declarations()[0].bindings.size(), 3u);
  EXPECT_EQ(PackageChecker::CheckDeclared(),
            (std::vector<std::string>{"Chk/Card: no child \"icon\" (GLoader)",
                                      "Chk/Button: controller \"button\" has no page \"over\" (pages: up, down)"}));
  // EXPECT_NONFATAL_FAILURE passes only if its statement gives exactly one nonfatal failure
  // containing the text. Two problems are open here, so the macro has to report them in one
  // failure.
  EXPECT_NONFATAL_FAILURE(EXPECT_DECLARED_PACKAGES_BIND(), "no child \"icon\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_PACKAGE_BINDS("Chk", "Card", {B::Transition("tHide")}), "no transition \"tHide\"");
}

}  // namespace
}  // namespace gui
