/*
 * Tests small helpers: an object pool, coordinate pairs read from JSON, integer colours, a
 * counting text and the common components. The counting tests run on TimeManager, whose timers are
 * static, so their fixture clears them around each test and time moves only through Update calls
 * with fixed steps. The component test needs a live Application and steps it before checking what
 * creating and destroying the object did.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/common_components.h"
#include "framework/core/fgui_extend.h"
#include "framework/core/message.h"
#include "framework/core/obj_pool.h"
#include "framework/core/position.h"
#include "framework/core/text_num_tween_tool.h"
#include "framework/time/time_manager.h"
#include "platform/core/application.h"
#include "platform/core/prefab.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gobject.h"

namespace game {
namespace {

// ---- ObjPool

struct Cell {
  int id;
  int resets = 0;
};

TEST(ObjPoolTest, NewObjectsAreNotResetStoredOnesAreAndTheLastStoredComesFirst) {
  int made = 0;
  // The factory numbers cells from 1, so made is the count of cells built and id tells which call
  // built one. The initializer leaves resets at its default 0.
  ObjPool<std::shared_ptr<Cell>> pool([&] { return std::make_shared<Cell>(Cell{++made}); },
                                      [](std::shared_ptr<Cell>& c) { ++c->resets; });
  auto a = pool.Get();
  auto b = pool.Get();
  EXPECT_EQ(made, 2);
  EXPECT_EQ(a->resets, 0);
  pool.Store(a);
  pool.Store(b);
  EXPECT_EQ(pool.GetAll().size(), 2u);
  // Last in, first out: b was stored after a, so it comes back first, reset exactly once by then.
  // The factory is not called while stored objects remain.
  auto again = pool.Get();
  EXPECT_EQ(again, b);
  EXPECT_EQ(b->resets, 1);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool.Get()->id, 3);  // empty again: a new one
}

TEST(ObjPoolTest, WithoutResetAndAfterClear) {
  int made = 0;
  ObjPool<int> pool([&] { return 100 + made++; });
  pool.Store(7);
  EXPECT_EQ(pool.Get(), 7);
  pool.Store(8);
  pool.Store(9);
  pool.Clear();
  EXPECT_TRUE(pool.GetAll().empty());
  // The 7 came from Store, so the factory has not run yet. With 8 and 9 cleared it runs now for
  // the first time and gives 100 + 0.
  EXPECT_EQ(pool.Get(), 100);
}

// ---- positions

TEST(PositionTest, LevelCellsReadFromJson) {
  auto j = platform::Json::parse(R"([{"x": 3, "y": 4}, {"y": 1, "x": -2}])");
  // Coordinates are matched by key, not by position: the second cell lists y first and still reads
  // as {-2, 1}.
  auto cells = j.get<std::vector<Position2<int>>>();
  EXPECT_EQ(cells, (std::vector<Position2<int>>{{3, 4}, {-2, 1}}));
  platform::Json back = cells;
  EXPECT_EQ(back, platform::Json::parse(R"([{"x":3,"y":4},{"x":-2,"y":1}])"));
  EXPECT_EQ(Position2<int>::FromJson(j.at(1)), (Position2<int>{-2, 1}));
}

TEST(PositionTest, MalformedCellsAreRefusedWithoutThrowing) {
  // A missing coordinate, a string where a number belongs, an array and null each give an empty
  // optional, so callers of FromJson must test the result before using it.
  for (const char* text : {R"({"x": 1})", R"({"x": "1", "y": 2})", "[1, 2]", "null"}) {
    auto j = platform::Json::parse(text);
    EXPECT_FALSE(Position2<int>::FromJson(j).has_value()) << text;
  }
}

TEST(PositionTest, FloatPairs) {
  auto p = platform::Json::parse(R"({"x": 1.5, "y": -0.25})").get<Position2D>();
  // 1.5 and -0.25 are exact in binary, so comparing floats for equality holds here.
  EXPECT_EQ(p, Position2D(1.5f, -0.25f));
  EXPECT_EQ(Position3D(), Position3D(0, 0, 0));
}

// ---- colours

TEST(FGUIExtendTest, IntegerColoursBecomeOpaqueTints) {
  // 4110766 is 0x3EB9AE: red 62, green 185 and blue 174. Divided by 255 they give 0.243, 0.725 and
  // 0.682.
  platform::Color c = FGUIExtend::ColorOf(4110766);
  EXPECT_NEAR(c.r, 0.243f, 0.001f);
  EXPECT_NEAR(c.g, 0.725f, 0.001f);
  EXPECT_NEAR(c.b, 0.682f, 0.001f);
  EXPECT_EQ(c.a, 1.0f);
  auto img = gui::GObject::Create<gui::GImage>();
  // Starts half transparent to show that the integer form sets alpha to 1 and does not keep the
  // old 0.5.
  img->SetColor(platform::Color(1, 1, 1, 0.5f));
  FGUIExtend::SetColor(img.get(), 0xFF0000);
  EXPECT_EQ(img->color(), platform::Color(1, 0, 0, 1));
  FGUIExtend::SetColor(nullptr, 0xFF0000);  // nothing to tint
}

// ---- counting text

class TextSink : public gui::GObject {
 public:
  // Holds every text set so far, in order, so a test can check the steps in between and spot a
  // write too many.
  std::vector<std::string> shown;
  std::string text() const override { return shown.empty() ? "" : shown.back(); }
  void SetText(std::string_view t) override { shown.emplace_back(t); }
};

class TextNumTweenTest : public ::testing::Test {
 protected:
  void SetUp() override { TimeManager::ClearInvoke(); }
  void TearDown() override { TimeManager::ClearInvoke(); }
};

TEST_F(TextNumTweenTest, CountsInEqualStepsAndEndsOnTheLastValue) {
  auto field = gui::GObject::Create<TextSink>();
  TextNumTweenTool tool;
  // 100 in 4 steps over 2 s is 25 every 0.5 s. The start value is shown at once, before any
  // update.
  tool.SetNumberTween(field.get(), 0, 100, 2.0f, 4);
  EXPECT_EQ(field->shown, (std::vector<std::string>{"0"}));
  // Two updates more than there are steps: they must add no text, because the timer is gone once
  // the end value is shown.
  for (int i = 0; i < 6; ++i) TimeManager::Update(0.5f);
  EXPECT_EQ(field->shown, (std::vector<std::string>{"0", "25", "50", "75", "100"}));
  EXPECT_FALSE(tool.counting());
  EXPECT_EQ(TimeManager::Count(), 0u);
}

TEST_F(TextNumTweenTest, CountingDownTruncatesTowardZero) {
  auto field = gui::GObject::Create<TextSink>();
  TextNumTweenTool tool;
  // Three steps of 0.25 s pass through 6.67 and 3.33, shown as 6 and 3, and end on 0.
  tool.SetNumberTween(field.get(), 10, 0, 0.75f, 3);
  for (int i = 0; i < 3; ++i) TimeManager::Update(0.25f);
  EXPECT_EQ(field->shown, (std::vector<std::string>{"10", "6", "3", "0"}));
}

TEST_F(TextNumTweenTest, StopsWhenTheFieldIsDisposedOrTheToolGoesAway) {
  auto field = gui::GObject::Create<TextSink>();
  {
    TextNumTweenTool tool;
    // A step is 0.25 s and adds 1. The update after Dispose writes nothing more to the field and
    // ends the count.
    tool.SetNumberTween(field.get(), 0, 10, 2.5f, 10);
    TimeManager::Update(0.25f);
    field->Dispose();
    TimeManager::Update(0.25f);
    EXPECT_EQ(field->shown, (std::vector<std::string>{"0", "1"}));
    EXPECT_FALSE(tool.counting());
  }
  auto other = gui::GObject::Create<TextSink>();
  {
    TextNumTweenTool tool;
    tool.SetNumberTween(other.get(), 0, 10, 2.5f, 10);
  }
  // A destroyed tool must take its timer along, or the next update would call into a dead object.
  EXPECT_EQ(TimeManager::Count(), 0u);
  TimeManager::Update(0.25f);
  EXPECT_EQ(other->shown, (std::vector<std::string>{"0"}));
}

TEST_F(TextNumTweenTest, ANewCountReplacesTheRunningOne) {
  auto first = gui::GObject::Create<TextSink>();
  auto second = gui::GObject::Create<TextSink>();
  TextNumTweenTool tool;
  tool.SetNumberTween(first.get(), 0, 10, 1.0f, 2);
  // Drops the count on first, which has shown just its start value 0. The null target in the call
  // after it leaves this new count running.
  tool.SetNumberTween(second.get(), 5, 7, 1.0f, 2);
  tool.SetNumberTween(nullptr, 0, 1, 1.0f, 1);  // ignored
  for (int i = 0; i < 2; ++i) TimeManager::Update(0.5f);
  EXPECT_EQ(first->shown, (std::vector<std::string>{"0"}));
  EXPECT_EQ(second->shown, (std::vector<std::string>{"5", "6", "7"}));
  EXPECT_EQ(TimeManager::Count(), 0u);
}

// ---- components

TEST(CommonComponentsTest, TemplatesBuildTheCommonComponents) {
  platform::Application app(nullptr);
  RegisterCommonComponentTypes();
  auto tpl = platform::ParseObjectTemplate("Prefabs/Test/common", R"({
    "name": "CommonAssets",
    "components": [{"type": "CommonAssets"}, {"type": "DontDestroyOnload"}, {"type": "AnimationController"}]})");
  ASSERT_TRUE(tpl);
  platform::GameObject* obj = platform::Instantiate(tpl.get());
  ASSERT_TRUE(obj);
  app.Step(0.02f);
  auto* assets = obj->GetComponent<CommonAssets>();
  ASSERT_TRUE(assets);
  EXPECT_EQ(CommonAssets::inst, assets);
  EXPECT_EQ(assets->gameBgPrefab, nullptr);
  EXPECT_TRUE(obj->persistent());

  std::string effect;
  ListenerToken tok = Message::AddListener(MsgType::ANIMATION_PLAY_COMPLETE,
                                           [&](const std::any& p) { effect = AnyArg<std::string>(p); });
  obj->GetComponent<AnimationController>()->OnAnimationExit("shine");
  // The listener captures a local by reference, so it has to be removed before the test returns.
  Message::RemoveListener(MsgType::ANIMATION_PLAY_COMPLETE, tok);
  EXPECT_EQ(effect, "shine");

  platform::GameObject::Destroy(obj);
  // The static pointer is checked after a step; it must not keep pointing at a component whose
  // object is destroyed.
  app.Step(0.02f);
  EXPECT_EQ(CommonAssets::inst, nullptr);
}

}  // namespace
}  // namespace game
