/*
 * Checks that gears make an object's properties follow the page of a controller, from single gears
 * up to ones built from package XML. The fixtures share a parent with a three-page controller;
 * tests hang children on it, switch pages and compare properties as short strings. Tables of cases
 * feed the parameterised tests for gear types, recorded code changes and relations. Tweens are
 * moved on by explicit steps, so positions midway can be compared with worked-out values. The
 * tween manager is global, so the base fixture empties it before and after each test.
 */
#include "platform/gui/gear.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/core/log.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/relations.h"
#include "platform/tween/tween.h"

namespace gui {
namespace {

// %g drops trailing zeros and rounds to six significant digits: 10.0f prints as 10, and a tiny
// float error such as 49.999999 still compares equal to 50.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
std::string Pair(Vec2 v) { return Num(v.x) + "," + Num(v.y); }
// Expects channels from 0 to 1 and leaves alpha out. The added 0.5 turns truncation into rounding,
// so 0.5 gives 127.5 + 0.5 = 128, printed as 80.
std::string Hex(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f));
  return buf;
}

void Step(float dt) { tween::Tweens::Update(dt, dt); }

class GearTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    tween::Tweens::KillAll();
    parent = AddBox(nullptr, "parent", {0, 0}, {400, 400});
    c = parent->AddController(std::make_unique<Controller>());
    c->name = "c";
    // The first page added becomes the one shown, so a test starts on page a. Pages a, b and c
    // have the indices 0, 1 and 2 that SetValueAt takes.
    for (const char* p : {"a", "b", "c"}) c->AddPage(p);
  }
  void TearDown() override {
    tween::Tweens::KillAll();
    GuiTest::TearDown();
  }
  // The parent shares ownership, so the plain pointer returned stays good while the child is in
  // the tree, even after the caller's shared pointer has gone.
  template <class T>
  T* Add(std::shared_ptr<T> obj) {
    parent->AddChild(obj);
    return obj.get();
  }
  GComponent* parent = nullptr;
  // Owned by parent and freed with it, so it must not be used once the parent is disposed and
  // flushed.
  Controller* c = nullptr;
};

// ------------------------------------------------------------------ each gear type

// One gear per case: page "a" shows A, page "b" shows B, page "c" is not listed.
struct GearCase {
  const char* what;
  // Makes the child under `parent` with its gear on `c`.
  std::function<GObject*(GComponent& parent, Controller& c)> make;
  // Turns the geared property into text, which lets one test body compare points, colours and
  // strings alike.
  std::function<std::string(GObject&)> probe;
  std::string a, b, unlisted;
};

class GearTypeTest : public GearTest, public ::testing::WithParamInterface<GearCase> {};

TEST_P(GearTypeTest, EachPageShowsItsValueAndUnlistedPagesTheDefault) {
  const GearCase& k = GetParam();
  GObject* obj = k.make(*parent, *c);
  ASSERT_NE(obj, nullptr);
  // The values were set after the controller was attached and no page change has happened since,
  // so the page already shown has to be applied by hand.
  obj->gears().ApplyAll();
  EXPECT_EQ(k.probe(*obj), k.a) << "page a";
  c->SetSelectedPage("b");
  EXPECT_EQ(k.probe(*obj), k.b) << "page b";
  c->SetSelectedPage("c");
  EXPECT_EQ(k.probe(*obj), k.unlisted) << "page c (unlisted)";
  // Going back shows that the default put on the object by page c was not recorded over the value
  // of page a.
  c->SetSelectedPage("a");
  EXPECT_EQ(k.probe(*obj), k.a) << "back to page a";
}

// The rectangle also gives the object its size of 10 by 10, which the recording test expects as
// the starting size.
std::shared_ptr<GGraph> NewGraph() {
  auto g = GObject::Create<GGraph>();
  g->DrawRect(10, 10, 0, Color::Black(), Color::White());
  return g;
}

// The cases are made when the tests are registered, before a fixture exists. That is why each
// lambda captures nothing and gets the parent and the controller as arguments.
INSTANTIATE_TEST_SUITE_P(
    Types, GearTypeTest,
    ::testing::Values(
        GearCase{"display",
                 [](GComponent& p, Controller& c) {
                   auto g = NewGraph();
                   p.AddChild(g);
                   auto& d = g->gears().display();
                   d.SetController(&c);
                   // This gear holds page ids rather than values and has no default. The object
                   // shows on the listed page and is hidden on the others, so pages b and c both
                   // give "hidden".
                   d.SetPages({c.GetPageId(0)});
                   return g.get();
                 },
                 [](GObject& o) { return std::string(o.visible() ? "shown" : "hidden"); }, "shown", "hidden",
                 "hidden"},
        GearCase{"xy",
                 [](GComponent& p, Controller& c) {
                   auto g = NewGraph();
                   p.AddChild(g);
                   auto& gear = g->gears().xy();
                   gear.SetController(&c);
                   gear.SetValueAt(0, {10, 20});
                   gear.SetValueAt(1, {30, 40});
                   gear.SetDefault({5, 6});
                   return g.get();
                 },
                 [](GObject& o) { return Pair(o.xy()); }, "10,20", "30,40", "5,6"},
        GearCase{"size",
                 [](GComponent& p, Controller& c) {
                   auto g = NewGraph();
                   p.AddChild(g);
                   auto& gear = g->gears().size();
                   gear.SetController(&c);
                   // Width and height come first, then the scale on x and y. Both pairs belong to
                   // one gear value, so a page change switches them together.
                   gear.SetValueAt(0, {100, 50, 1, 1});
                   gear.SetValueAt(1, {200, 60, 2, 0.5f});
                   gear.SetDefault({10, 10, 1, 1});
                   return g.get();
                 },
                 [](GObject& o) { return Pair(o.size()) + " x" + Pair({o.scaleX(), o.scaleY()}); }, "100,50 x1,1",
                 "200,60 x2,0.5", "10,10 x1,1"},
        GearCase{"look",
                 [](GComponent& p, Controller& c) {
                   auto g = NewGraph();
                   p.AddChild(g);
                   auto& gear = g->gears().look();
                   gear.SetController(&c);
                   // The order is alpha, rotation, grayed, touchable. This entry reads back as
                   // "0.5 30 gray", with no "touch" because the last flag is false.
                   gear.SetValueAt(0, {0.5f, 30, true, false});
                   gear.SetValueAt(1, {1, 90, false, true});
                   gear.SetDefault({0.25f, 0, false, true});
                   return g.get();
                 },
                 [](GObject& o) {
                   return Num(o.alpha()) + " " + Num(o.rotation()) + (o.grayed() ? " gray" : "") +
                          (o.touchable() ? " touch" : "");
                 },
                 "0.5 30 gray", "1 90 touch", "0.25 0 touch"},
        GearCase{"color",
                 [](GComponent& p, Controller& c) {
                   auto g = NewGraph();
                   p.AddChild(g);
                   auto& gear = g->gears().color();
                   gear.SetController(&c);
                   gear.SetValueAt(0, Color::Rgb(0xFF0000));
                   gear.SetValueAt(1, Color::Rgb(0x00FF00));
                   gear.SetDefault(Color::Rgb(0x0000FF));
                   return g.get();
                 },
                 [](GObject& o) { return Hex(o.color()); }, "#FF0000", "#00FF00", "#0000FF"},
        GearCase{"text on a button's title",
                 [](GComponent& p, Controller& c) {
                   auto b = GObject::Create<GButton>();
                   p.AddChild(b);
                   auto& gear = b->gears().text();
                   gear.SetController(&c);
                   gear.SetValueAt(0, "Play");
                   gear.SetValueAt(1, "");
                   gear.SetDefault("Wait");
                   return static_cast<GObject*>(b.get());
                 },
                 [](GObject& o) { return "[" + o.text() + "]"; }, "[Play]", "[]", "[Wait]"},
        GearCase{"icon on a button",
                 [](GComponent& p, Controller& c) {
                   auto b = GObject::Create<GButton>();
                   p.AddChild(b);
                   auto& gear = b->gears().icon();
                   gear.SetController(&c);
                   gear.SetValueAt(0, "ui://X/a");
                   gear.SetValueAt(1, "ui://X/b");
                   gear.SetDefault("ui://X/none");
                   return static_cast<GObject*>(b.get());
                 },
                 [](GObject& o) { return o.icon(); }, "ui://X/a", "ui://X/b", "ui://X/none"}),
    [](const ::testing::TestParamInfo<GearCase>& info) {
      // Test names may hold only letters, digits and underscores, and must differ within the
      // suite. "icon on a button" becomes "icon_on_a_button".
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// ------------------------------------------------------------------ recording

// Code changing a geared property keeps the change for the page shown then.
struct RecordCase {
  const char* what;
  GearType type;
  std::function<void(GObject&)> change;
  std::function<std::string(GObject&)> probe;
  std::string before;  // page a's designed value
  std::string after;   // page a after the change, seen again after a round trip
};

class GearRecordTest : public GearTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(GearRecordTest, ACodeChangeIsKeptForThePageShown) {
  const RecordCase& k = GetParam();
  GGraph* g = Add(NewGraph());
  // Has to come before Setup, which takes the object's present state as the default. Page b
  // therefore shows 1,2 in the xy case.
  g->SetXY(1, 2);
  Gear& gear = g->gears().Add(k.type);
  gear.SetController(c);
  BuildContext ctx;
  gear.Setup(pugi::xml_node(), ctx);  // no attributes: the default is the object as it is
  std::string designed = k.probe(*g);
  EXPECT_EQ(designed, k.before);
  // Page a is shown at this moment, so the gear stores the change under a. Page b has no value of
  // its own and falls back to the default.
  k.change(*g);
  c->SetSelectedPage("b");
  EXPECT_EQ(k.probe(*g), k.before) << "page b keeps the default";
  // The object now holds page b's look, so the changed value can only come back from what the gear
  // stored.
  c->SetSelectedPage("a");
  EXPECT_EQ(k.probe(*g), k.after) << "page a keeps the change";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GearRecordTest,
    ::testing::Values(RecordCase{"xy", GearType::XY, [](GObject& o) { o.SetXY(77, 88); },
                                 [](GObject& o) { return Pair(o.xy()); }, "1,2", "77,88"},
                      RecordCase{"size", GearType::Size,
                                 [](GObject& o) {
                                   // Size and scale share one gear, so two separate calls have to
                                   // end up in the same stored value: 30,40 x2.
                                   o.SetSize(30, 40);
                                   o.SetScale(2);
                                 },
                                 [](GObject& o) { return Pair(o.size()) + " x" + Num(o.scaleX()); }, "10,10 x1",
                                 "30,40 x2"},
                      RecordCase{"look", GearType::Look,
                                 [](GObject& o) {
                                   o.SetAlpha(0.5f);
                                   // Disabling makes the object grayed and untouchable. Both flags
                                   // are part of the look value, so they are stored along with the
                                   // alpha.
                                   o.SetEnabled(false);
                                 },
                                 [](GObject& o) {
                                   return Num(o.alpha()) + (o.grayed() ? " gray" : "") +
                                          (o.touchable() ? " touch" : "");
                                 },
                                 "1 touch", "0.5 gray"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.what); });

// ------------------------------------------------------------------ tweens

class GearTweenTest : public GearTest {
 protected:
  // Adds a child that goes from 0,0 on page a to 100,200 on page b in 0.4 seconds at an even pace.
  // Each 0.1 second is a quarter of the way, or 25,50.
  GGraph* Box() {
    GGraph* g = Add(NewGraph());
    auto& gear = g->gears().xy();
    gear.SetController(c);
    gear.SetValueAt(0, {0, 0});
    gear.SetValueAt(1, {100, 200});
    gear.tweenConfig = {true, tween::Ease::Linear, 0.4f, 0};
    g->gears().ApplyAll();
    return g;
  }
};

TEST_F(GearTweenTest, ATweenedGearMovesOverItsDurationAndArrives) {
  GGraph* g = Box();
  c->SetSelectedPage("b");
  EXPECT_EQ(Pair(g->xy()), "0,0") << "a tween starts from where the object is";
  EXPECT_TRUE(g->gears().xy().tweening());
  Step(0.1f);
  EXPECT_EQ(Pair(g->xy()), "25,50");
  Step(0.1f);
  EXPECT_EQ(Pair(g->xy()), "50,100");
  // Runs to 0.5 seconds in total, past the duration of 0.4. The object must stop exactly on the
  // target and not overshoot it.
  Step(0.3f);
  EXPECT_EQ(Pair(g->xy()), "100,200");
  EXPECT_FALSE(g->gears().xy().tweening());
}

TEST_F(GearTweenTest, OffTheStageTheGearJumps) {
  GGraph* g = Box();
  // The returned pointer is held so that the parent, and the child under it, outlive their removal
  // from the root.
  auto keep = GRoot::inst().RemoveChild(parent);
  ASSERT_FALSE(g->onStage());
  c->SetSelectedPage("b");
  EXPECT_EQ(Pair(g->xy()), "100,200");
  EXPECT_FALSE(tween::Tweens::IsTweening(g));
}

TEST_F(GearTweenTest, ANewPageMidTweenHeadsForTheNewValueFromWhereItIs) {
  GGraph* g = Box();
  c->SetSelectedPage("b");
  Step(0.2f);  // halfway: 50,100
  c->SetSelectedPage("a");
  Step(0.2f);
  // The new tween takes the full 0.4 seconds again, from 50,100 to 0,0, so 0.2 seconds bring it
  // half the way, to 25,50. Had it used only the time spent so far, it would have arrived by now.
  EXPECT_EQ(Pair(g->xy()), "25,50");
  Step(0.3f);
  EXPECT_EQ(Pair(g->xy()), "0,0");
}

TEST_F(GearTweenTest, CodeSettingThePropertyMidTweenStopsTheTweenAndIsKept) {
  GGraph* g = Box();
  c->SetSelectedPage("b");
  Step(0.2f);
  // Page b is the selected one even though the object has not reached it, so 7,7 replaces the
  // 100,200 stored for b.
  g->SetXY(7, 7);
  // Enough time for the old tween to have reached 100,200 if it were still running.
  Step(0.3f);
  EXPECT_EQ(Pair(g->xy()), "7,7");
  c->SetSelectedPage("a");
  // One second is well over the 0.4 of the tween, so each page change has finished before the next
  // one starts.
  Step(1);
  c->SetSelectedPage("b");
  Step(1);
  EXPECT_EQ(Pair(g->xy()), "7,7");
}

TEST_F(GearTweenTest, DisposingDuringATweenIsSafe) {
  struct Case {
    const char* what;
    std::function<void(GGraph*)> dispose;
  };
  // The first two cases dispose the object, directly or through its parent. The third removes only
  // the gear and leaves the object alive.
  for (const Case& k : {Case{"the object", [](GGraph* g) { g->Dispose(); }},
                        Case{"its parent", [this](GGraph*) { parent->Dispose(); }},
                        Case{"its gear", [](GGraph* g) { g->gears().Remove(GearType::XY); }}}) {
    SCOPED_TRACE(k.what);
    tween::Tweens::KillAll();
    // Each case needs a new parent and controller, since the case before may have disposed them.
    GuiTest::Clean();
    parent = AddBox(nullptr, "parent", {0, 0}, {400, 400});
    c = parent->AddController(std::make_unique<Controller>());
    for (const char* p : {"a", "b"}) c->AddPage(p);
    // Only a weak pointer is kept, because a shared one would stop the object from being freed and
    // hide a late write. The plain pointer below is used no later than the dispose call.
    std::weak_ptr<GObject> weak = Box()->weak_from_this();
    GGraph* g = static_cast<GGraph*>(weak.lock().get());
    c->SetSelectedPage("b");
    Step(0.1f);
    k.dispose(g);
    Step(0.1f);
    FlushDisposed();  // frees what was disposed
    Step(0.1f);       // the tween must not write into freed memory (ASan)
    Step(1);
    // Removing just the gear leaves the object where the first 0.1 second had brought it, a
    // quarter of the way to 100,200.
    if (auto alive = weak.lock()) {
      EXPECT_EQ(Pair(alive->xy()), "25,50") << "the tween stopped with its gear";
    }
    EXPECT_EQ(tween::Tweens::Count(), 0);
  }
}

TEST_F(GearTest, AChildMovedOutOfItsParentLeavesItsGearIdle) {
  GGraph* g = Add(NewGraph());
  auto& gear = g->gears().xy();
  gear.SetController(c);
  gear.SetValueAt(1, {50, 50});
  // Shares ownership, so the object and its gear are still there after the old parent is gone.
  std::shared_ptr<GObject> keep = g->self();
  // Adding the child to another parent takes it out of the first one, so disposing that parent
  // does not dispose the child too.
  AddBox(nullptr, "other", {0, 0}, {10, 10})->AddChild(keep);
  parent->Dispose();
  FlushDisposed();  // the controller goes with its component
  // The gear has to drop its pointer when the controller dies, since both calls below would
  // otherwise go through it.
  EXPECT_EQ(gear.controller(), nullptr);
  keep->SetXY(3, 4);  // nothing is recorded into the freed controller (ASan)
  // With no controller there is no page to take a value from, so the position just set stays.
  keep->gears().ApplyAll();
  EXPECT_EQ(Pair(keep->xy()), "3,4");
}

// ------------------------------------------------------------------ gears and relations

TEST_F(GearTweenTest, ARelationShiftsEveryPagesValueAndARunningTween) {
  GGraph* g = Box();
  // Keeps the distance between the two right edges, so a change in the parent's width moves the
  // object by the same amount.
  g->AddRelation(parent, RelationType::RightRight);
  parent->SetWidth(450);  // +50: the object follows the right edge
  EXPECT_EQ(Pair(g->xy()), "50,0");
  c->SetSelectedPage("b");
  Step(0.2f);
  EXPECT_EQ(Pair(g->xy()), "100,100");  // halfway from 50,0 to 150,200
  // Both ends of the running tween shift, from 50,0 and 150,200 to 100,0 and 200,200. The halfway
  // point moves from 100,100 to 150,100, and the tween goes on without starting over.
  parent->SetWidth(500);                // another +50 while moving
  EXPECT_EQ(Pair(g->xy()), "150,100");
  Step(0.2f);
  EXPECT_EQ(Pair(g->xy()), "200,200");
  // Page a was not shown during the second shift, yet its stored value has to take it: 0 + 50 + 50
  // = 100.
  c->SetSelectedPage("a");
  Step(1);
  EXPECT_EQ(Pair(g->xy()), "100,0") << "page a moved with both shifts";
}

TEST_F(GearTest, ASizeRelationResizesEveryPage) {
  GGraph* g = Add(NewGraph());
  auto& gear = g->gears().size();
  gear.SetController(c);
  gear.SetValueAt(0, {100, 50, 1, 1});
  gear.SetValueAt(1, {200, 50, 1, 1});
  g->gears().ApplyAll();
  g->AddRelation(parent, RelationType::Width);
  // The parent grows from 400 to 430. The 30 is added to the page shown, 100 to 130, and to the
  // stored width of page b, 200 to 230.
  parent->SetWidth(430);
  EXPECT_EQ(Pair(g->size()), "130,50");
  c->SetSelectedPage("b");
  EXPECT_EQ(Pair(g->size()), "230,50");
}

// ------------------------------------------------------------------ relations' edge cases

struct RelationCase {
  const char* what;
  // Gets the whole layout and may use just part of it. It both sets up the relations and makes the
  // change they react to.
  std::function<void(GComponent& parent, GObject& sibling, GObject& obj)> act;
  std::string expected;  // obj: "x,y w,h"
};

class RelationEdgeTest : public GearTest, public ::testing::WithParamInterface<RelationCase> {};

TEST_P(RelationEdgeTest, TheObjectEndsWhereItShould) {
  const RelationCase& k = GetParam();
  // The expected strings are worked out from this layout: a 400 by 400 parent, a 50 by 50 sibling
  // at 100,100 and a 40 by 20 object at 200,300.
  GGraph* sibling = Add(NewGraph());
  sibling->SetXY(100, 100);
  sibling->SetSize(50, 50);
  GGraph* obj = Add(NewGraph());
  obj->SetXY(200, 300);
  obj->SetSize(40, 20);
  k.act(*parent, *sibling, *obj);
  EXPECT_EQ(Pair(obj->xy()) + " " + Pair(obj->size()), k.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelationEdgeTest,
    ::testing::Values(
        RelationCase{"objects following each other in a circle settle",
                     [](GComponent&, GObject& s, GObject& o) {
                       // The two relations form a loop, so the update has to stop by itself or it
                       // would recurse without end. The object must take the change once, going
                       // from 40 to 50.
                       o.AddRelation(&s, RelationType::Width);
                       s.AddRelation(&o, RelationType::Width);
                       s.SetWidth(60);  // o grows by 10, pushes s once more, and the lap ends
                     },
                     "200,300 50,20"},
        RelationCase{"a sibling resized about its middle pivot moves its right edge by half",
                     [](GComponent&, GObject& s, GObject& o) {
                       // With the pivot in the middle, the growth of 20 in width is split between
                       // the two sides, so the object moves from 200 to 210.
                       s.SetPivot(0.5f, 0.5f);
                       o.AddRelation(&s, RelationType::RightRight);
                       s.SetSize(70, 50);  // right edge moves by +10
                     },
                     "210,300 40,20"},
        RelationCase{"a sibling's move is followed, the parent's is not",
                     [](GComponent& p, GObject& s, GObject& o) {
                       o.AddRelation(&s, RelationType::CenterCenter);
                       o.AddRelation(&p, RelationType::MiddleMiddle);
                       // The sibling moves by 30 on x, and the object follows from 200 to 230.
                       s.SetXY(130, 100);
                       // A child's position is relative to its parent, so it is carried along
                       // already. Following this move as well would count it twice, so y stays
                       // 300.
                       p.SetXY(50, 50);
                     },
                     "230,300 40,20"},
        RelationCase{"the stage growing moves a bottom-anchored child until the relation goes",
                     [](GComponent&, GObject&, GObject& o) {
                       GRoot& root = GRoot::inst();
                       o.AddRelation(&root, RelationType::BottomBottom);
                       // The root is the target although it is not the object's direct parent. It
                       // grows by 100, which takes y from 300 to 400.
                       root.SetSize(640, 1236);
                       o.RemoveRelation(&root, RelationType::BottomBottom);
                       // Shrinks the root by the same 100 with the relation gone, so y stays 400
                       // and does not return to 300.
                       root.SetSize(640, 1136);
                     },
                     "200,400 40,20"},
        RelationCase{"percent keeps the proportion of the related edge: middle",
                     [](GComponent& p, GObject&, GObject& o) {
                       // The last argument turns on percent. The middle lands on 620, and taking
                       // off half the height of 20 gives y 610; the object's own size is not
                       // scaled.
                       o.AddRelation(&p, RelationType::MiddleMiddle, true);
                       p.SetHeight(800);  // double: the middle goes from 310 to 620
                     },
                     "200,610 40,20"},
        RelationCase{"percent keeps the proportion of the related edge: right",
                     [](GComponent& p, GObject&, GObject& o) {
                       // With the right edge at 120 and the width still 40, x becomes 80.
                       o.AddRelation(&p, RelationType::RightRight, true);
                       p.SetWidth(200);  // half: the right edge goes from 240 to 120
                     },
                     "80,300 40,20"},
        RelationCase{"percent keeps the proportion of the related edge: left and top",
                     [](GComponent& p, GObject&, GObject& o) {
                       // Each relation handles one axis. Doubling the width takes x from 200 to
                       // 400, and halving the height takes y from 300 to 150.
                       o.AddRelation(&p, RelationType::LeftLeft, true);
                       o.AddRelation(&p, RelationType::TopTop, true);
                       p.SetSize(800, 200);
                     },
                     "400,150 40,20"}),
    [](const ::testing::TestParamInfo<RelationCase>& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// ------------------------------------------------------------------ from a package

class GearPackageTest : public GearTest {
 protected:
  void SetUp() override {
    GearTest::SetUp();
    // The relative package path below depends on these roots, so they are set first and restored
    // last.
    roots.Use();
    ASSERT_NE(UIPackage::AddPackage("Ui/Gears"), nullptr);
    screen = UIPackage::CreateObject<GComponent>("Gears", "Screen");
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    // Gives up the test's own hold before the base cleanup; otherwise the screen would live on
    // until the fixture object is destroyed.
    screen.reset();
    GearTest::TearDown();
    roots.Restore();
  }
  // Every geared property of the screen's children, in one line each.
  std::vector<std::string> State() {
    GObject* box = screen->GetChild("box");
    // Stays the first entry, because the tween test rewrites index 0 as the box moves. The look
    // and color lines read this same child, so one object carries several gears.
    return {"box " + Pair(box->xy()) + " " + Pair(box->size()) + " x" + Num(box->scaleX()),
            "look " + Num(box->alpha()) + " " + Num(box->rotation()) + (box->grayed() ? " gray" : "") +
                (box->touchable() ? " touch" : ""),
            "color " + Hex(box->color()),
            "label " + screen->GetChild("label")->text(),
            "pic " + screen->GetChild("pic")->icon(),
            std::string("onlyOn ") + (screen->GetChild("onlyOn")->visible() ? "shown" : "hidden"),
            "panel " + Pair(screen->GetChild("panel")->xy())};
  }
  std::shared_ptr<GComponent> screen;
  testing::FixtureRoots roots;
};

TEST_F(GearPackageTest, TheFirstPageIsAppliedAtBuildWithoutTweening) {
  EXPECT_EQ(State(), (std::vector<std::string>{"box 10,20 50,50 x1", "look 1 0 touch", "color #0000FF",
                                               "label Off", "pic ui://Gears/dot", "onlyOn hidden",
                                               "panel 250,150"}));
  // Nothing may be left running after a build: the values of the first page are set directly, even
  // for the gear that tweens later.
  EXPECT_EQ(tween::Tweens::Count(), 0);
}

TEST_F(GearPackageTest, APagePickedWhileBuildingJumpsToo) {
  GRoot::inst().AddChild(screen);  // the stage is not what makes the difference
  auto host = UIPackage::CreateObject<GComponent>("Gears", "Host");
  ASSERT_NE(host, nullptr);
  auto* inner = host->GetChild<GComponent>("screen");
  ASSERT_NE(inner, nullptr);
  // This is the place of the box on the "on" page. Reaching it with no step taken shows that a
  // page chosen during the build of the host skips the tween.
  EXPECT_EQ(Pair(inner->GetChild("box")->xy()), "200,40");
  EXPECT_EQ(tween::Tweens::Count(), 0);
}

TEST_F(GearPackageTest, ChangingPageOnTheStageTweensWhereThePackageSaysSo) {
  GRoot::inst().AddChild(screen);
  screen->GetController("c1")->SetSelectedPage("on");
  std::vector<std::string> on{"box 10,20 80,60 x1.5", "look 0.5 45 gray", "color #FF0000", "label On!",
                              "pic ui://Gears/square", "onlyOn shown", "panel 250,150"};
  EXPECT_EQ(State(), on) << "only xy tweens; it has not moved yet";
  Step(0.25f);
  // Half of the 0.5 seconds has passed, and the middle between 10,20 and 200,40 is 105,30. The
  // other properties changed at once and stay the same.
  on[0] = "box 105,30 80,60 x1.5";
  EXPECT_EQ(State(), on) << "linear, halfway";
  Step(0.25f);
  on[0] = "box 200,40 80,60 x1.5";
  EXPECT_EQ(State(), on);
}

TEST_F(GearPackageTest, AGearOnTheChildsOwnController) {
  auto* panel = screen->GetChild<GComponent>("panel");
  ASSERT_NE(panel, nullptr);
  // The controller belongs to the panel, while the gear moves that panel within the screen. The
  // screen is not on the stage here, so the new position can be read without a step.
  panel->GetController("mode")->SetSelectedPage("big");
  EXPECT_EQ(Pair(panel->xy()), "200,100");
  panel->GetController("mode")->SetSelectedPage("small");
  EXPECT_EQ(Pair(panel->xy()), "250,150") << "unlisted: the designed place";
}

TEST_F(GearPackageTest, BadGearElementsAreWarnedAboutAndSkipped) {
  // Starts before the package is added, so warnings are caught whether they come from reading the
  // text or from building the component.
  platform::LogCapture log;
  // g1 and g2 have a gear that cannot work at all and must end up without one. g3 and g4 have one
  // bad entry each, so only that entry is dropped and page a keeps its value 1,1.
  auto* pkg = UIPackage::AddPackageFromText(R"(<package name="BadGears">
    <component name="C" size="100,100">
      <controller name="c1" pages="a,b"/>
      <graph name="g1" size="10,10" shape="rect"><gear type="spin" controller="c1"/></graph>
      <graph name="g2" size="10,10" shape="rect"><gear type="xy" controller="nope" pages="a" values="1,1"/></graph>
      <graph name="g3" size="10,10" shape="rect" xy="3,4"><gear type="xy" controller="c1" pages="a,zz" values="1,1|2,2"/></graph>
      <graph name="g4" size="10,10" shape="rect" xy="3,4"><gear type="xy" controller="c1" pages="a,b" values="1,1|x"/></graph>
    </component></package>)",
                                            "BadGears");
  ASSERT_NE(pkg, nullptr);
  auto com = UIPackage::CreateObject<GComponent>("BadGears", "C");
  ASSERT_NE(com, nullptr);
  EXPECT_FALSE(com->GetChild("g1")->hasGears());
  EXPECT_FALSE(com->GetChild("g2")->hasGears());
  EXPECT_EQ(Pair(com->GetChild("g3")->xy()), "1,1");
  EXPECT_EQ(Pair(com->GetChild("g4")->xy()), "1,1");
  com->GetController("c1")->SetSelectedPage("b");
  EXPECT_EQ(Pair(com->GetChild("g4")->xy()), "3,4") << "a bad value leaves the page on the default";
  // The lines are joined into one text, so the check depends neither on the order of the warnings
  // nor on their full wording.
  std::string all;
  for (auto& line : log.lines()) all += line.text + "\n";
  for (const char* want : {"unknown gear type \"spin\"", "no controller \"nope\"", "no page \"zz\"", "bad value \"x\""})
    EXPECT_NE(all.find(want), std::string::npos) << want << " in:\n" << all;
}

}  // namespace
}  // namespace gui
