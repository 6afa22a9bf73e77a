// Achievements: counting per kind of event (the hint counter the right way round),
// payment, the list order and filter, damaged stored values, and the list window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/core/char_event.h"
#include "framework/core/message.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package_checker.h"
#include "progress/daily_data_model.h"
#include "progress/reward_fixture.h"
#include "ui/Lobby/reward_views.h"

namespace game::test {
namespace {

using platform::Prefs;
using Check = AchievementCheckType;
using Which = AchievementCheckID1;
using Sort = AchievementSort;

// Ids 1..11, one or two per kind of counter.
const std::vector<Row> kRows = {
    {1, Sort::Common, Check::PassStage, Which::Common, 10},
    {2, Sort::Sudoku, Check::PassStage, Which::Sudoku, 10},
    {3, Sort::Oneline, Check::PassStage, Which::Oneline, 10},
    {4, Sort::Sudoku, Check::ModeClear, Which::Sudoku, 3},
    {5, Sort::Common, Check::Login, Which::TotalLogin, 5},
    {6, Sort::Common, Check::Login, Which::ConsecutiveLogin, 5},
    {7, Sort::Common, Check::TipUsed, Which::Common, 50},
    {8, Sort::Common, Check::CoinTotal, Which::Common, 1000},
    {9, Sort::Common, Check::AchievementPointTotal, Which::Common, 100},
    {10, Sort::ColorFill, Check::PassStage, Which::ColorFill, 2, 70, 8},
    {11, Sort::Oneline, Check::ModeClear, Which::Oneline, 1},
};

// Start is kept apart from SetUp so that a test can first write stored values, which Init then
// reads.
class AchievementTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    LoadAchievementTable(kRows);
  }
  // Loads the stored state and starts counting with a balance of `gold`.
  AchievementManager& Start(int gold = 0) {
    // The balance is set before Init, so it is the mark from which coins count and is not itself
    // counted as earned.
    CharModel::inst().gold = gold;
    AchievementManager& m = AchievementManager::Inst();
    m.Init();
    return m;
  }
  // The id must be in the loaded table, as the task is not checked for null.
  static int Progress(int id) { return AchievementManager::Inst().TaskById(id)->progress(); }
  // The message names no game or mode; the counters take them from the current selection, so it
  // has to be set first. It stays set after the call.
  static void Pass(GameName game, GameMode mode, int times = 1) {
    GameSltInfo::name = game;
    GameSltInfo::mode = mode;
    for (int i = 0; i < times; ++i) Message::Send(MsgType::STAGE_PASS);
  }
  static void Clear(GameName game, GameMode mode) {
    GameSltInfo::name = game;
    GameSltInfo::mode = mode;
    Message::Send(MsgType::MODE_CLEAR);
  }
  // The count is the total used so far, not the number of new hints.
  static void HintsUsed(int count) { CharModel::inst().SendEvent(CharEvent::TIPS_CNT_UPDATE, count); }
  static std::vector<int> Order() { return AchievementManager::Inst().sortedTaskList(); }
};

TEST_F(AchievementTest, EachKindOfEventCountsForItsOwnRows) {
  Start(100);
  Pass(GameName::SUDOKU, GameMode::HARD);    // 3 for the shared and the Sudoku counter
  Pass(GameName::FLOW, GameMode::EASY, 2);   // 1 each, shared counter only
  Clear(GameName::SUDOKU, GameMode::NORMAL);  // tier 2: not the HARD row's
  DailyDataModel::inst().SendEvent(DailyEvent::DAILY_LOGIN);
  DailyDataModel::inst().SendEvent(DailyEvent::DAILY_LOGIN, 2);
  CharModel::inst().UseGold(60);   // 40: spending counts nothing...
  CharModel::inst().AddGold(90);   // 130: ...and only what rises above 100 counts
  AchieveModel::Inst().AddAchievementPoint(7);

  // Row 1 gets 3 + 1 + 1 = 5 from the three passes, row 2 only the Sudoku 3. Row 8 gets 130 - 100
  // = 30, not the 90 added. Rows 3 and 10 stay at 0 because neither of their games was played.
  const std::map<int, int> expected{{1, 5}, {2, 3}, {3, 0}, {4, 0}, {5, 2}, {6, 1},
                                    {7, 0}, {8, 30}, {9, 7}, {10, 0}, {11, 0}};
  for (const auto& [id, progress] : expected) EXPECT_EQ(Progress(id), progress) << "row " << id;
  // The same numbers must stand in the model, so a task may not keep its progress to itself.
  for (const auto& [id, progress] : expected) EXPECT_EQ(AchieveModel::Inst().GetProgress(id), progress) << "row " << id;
}

TEST_F(AchievementTest, TargetsCompleteAtTheirCountAndStopListening) {
  struct Case {
    const char* what;
    std::function<void()> events;
    int id;
    int progress;
    bool complete;
  };
  // A pass adds its tier, 1 for EASY up to 3 for HARD: four HARD passes make 12, which is held at
  // the target 10. For the mode rows the target is the tier to clear and not a count, so row 4
  // with target 3 is complete at progress 1.
  const Case cases[] = {
      {"ten first-tier stages", [] { Pass(GameName::FLOW, GameMode::EASY, 10); }, 1, 10, true},
      {"nine first-tier stages", [] { Pass(GameName::FLOW, GameMode::EASY, 9); }, 1, 9, false},
      {"four third-tier stages", [] { Pass(GameName::FLOW, GameMode::HARD, 4); }, 1, 10, true},
      {"HARD cleared", [] { Clear(GameName::SUDOKU, GameMode::HARD); }, 4, 1, true},
      {"HARD cleared in another game", [] { Clear(GameName::ONE_LINE, GameMode::HARD); }, 4, 0, false},
      {"EASY of One Line", [] { Clear(GameName::ONE_LINE, GameMode::EASY); }, 11, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both singletons go, since the cases share row 1: the nine passes must start from 0 and not
    // from the ten before.
    AchievementManager::ResetInstance();
    AchieveModel::ResetInstance();
    AchievementManager& m = Start();
    c.events();
    AchievementTask* task = m.TaskById(c.id);
    EXPECT_EQ(task->progress(), c.progress);
    EXPECT_EQ(task->IsComplete(), c.complete);
    // A complete task lets go of its events, so further ones cannot move it.
    EXPECT_EQ(task->listening(), !c.complete);
  }
}

TEST_F(AchievementTest, HintsCountWhatTheUsedCountGrewBy) {
  AchievementManager& m = Start();
  // 1, 2 and 5 add 1, 1 and 3; 3 and 4 lie below the highest count, 5; 6 adds 1. Measured from the
  // previous value the sum would be 8.
  for (int used : {1, 2, 5, 3, 4, 6}) HintsUsed(used);
  // Up to 6 hints used in all; the drop to 3 and the climb back to 4 add nothing.
  EXPECT_EQ(m.TaskById(7)->progress(), 6);
}

TEST_F(AchievementTest, PayingACompleteRowAddsCoinsAtOnceAndFeedsThePointCounter) {
  AchievementManager& m = Start(200);
  Pass(GameName::COLOR_FILL, GameMode::EASY, 2);  // row 10 complete: 70 coins, 8 points
  ASSERT_TRUE(m.TaskById(10)->IsComplete());
  // Complete but unpaid rows lead the list, whatever their id.
  EXPECT_EQ(Order().front(), 10);

  EXPECT_TRUE(m.GetReward(10));
  // Long enough for the payment to show, short enough that the reward flight is still open below.
  Step(0.05f);
  EXPECT_EQ(CharModel::inst().gold, 270);
  // The new balance, 200 + 70, must be stored as well as held in memory.
  EXPECT_EQ(Prefs::GetInt(PrefsDef::GOLD, 0), 270);
  EXPECT_FALSE(WindowManager::Opened(WindowId::COIN_ACHIEVE));
  EXPECT_TRUE(WindowManager::Opened(WindowId::ACHIEVEMENT_REWARD_MOVE));
  EXPECT_EQ(AchieveModel::Inst().achievementPoint(), 8);
  // Row 9 counts achievement points, so paying one row moves another on.
  EXPECT_EQ(m.TaskById(9)->progress(), 8);
  EXPECT_TRUE(AchieveModel::Inst().IsAchievementCompleted(10));
  EXPECT_EQ(Order().back(), 10);
  // The coins were counted for the coin row too (70 above the starting balance).
  EXPECT_EQ(m.TaskById(8)->progress(), 70);

  // Capturing starts after the good payment, so the warning comes from the refused calls below.
  platform::LogCapture log;
  EXPECT_FALSE(m.GetReward(10));
  EXPECT_FALSE(m.GetReward(1));  // under way
  EXPECT_EQ(CharModel::inst().gold, 270);
  EXPECT_TRUE(log.Contains("no reward to take", platform::LogLevel::Warning));

  // The flight closes itself when its transition ends.
  Step(2.0f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::ACHIEVEMENT_REWARD_MOVE));
}

TEST_F(AchievementTest, TheListShowsCompleteThenUnderWayThenReceivedRowsAndFilters) {
  // Written before Start, because Init reads the stored state. Row 3 has reached its target but is
  // marked received, so it goes last; row 5 stands at 5 of 5 unpaid and goes first.
  Prefs::SetInt("achievementReceived3", 1);
  Prefs::SetInt("achievementProgress3", 10);
  Prefs::SetInt("achievementProgress5", 5);
  AchievementManager& m = Start();
  EXPECT_EQ(Order(), (std::vector<int>{5, 1, 2, 4, 6, 7, 8, 9, 10, 11, 3}));

  struct Case {
    Sort filter;
    std::vector<int> ids;
  };
  // A filter keeps the order of the groups: Oneline gives 11, still under way, before the received
  // 3. All comes last to show that the full list returns after narrower filters.
  const Case cases[] = {
      {Sort::Sudoku, {2, 4}},
      {Sort::Oneline, {11, 3}},
      {Sort::ColorFill, {10}},
      {Sort::All, {5, 1, 2, 4, 6, 7, 8, 9, 10, 11, 3}},
  };
  for (const Case& c : cases) {
    m.SortByAchievementType(c.filter);
    EXPECT_EQ(Order(), c.ids) << AchievementSortName(c.filter);
  }
  // A group without rows shows nothing.
  LoadAchievementTable({{1, Sort::Sudoku, Check::PassStage, Which::Sudoku, 10}});
  // Both are dropped so that Start builds its tasks from the one-row table.
  AchievementManager::ResetInstance();
  AchieveModel::ResetInstance();
  AchievementManager& one = Start();
  one.SortByAchievementType(Sort::Common);
  EXPECT_EQ(one.GetAchievementListCount(), 0);
}

TEST_F(AchievementTest, DamagedStoredValuesWarnAndFallBack) {
  // Progress is brought into the range 0 to target: -4 becomes 0, and 250 becomes 10, which makes
  // row 2 complete. A negative point total becomes 0.
  Prefs::SetInt("achievementProgress1", -4);
  Prefs::SetInt("achievementProgress2", 250);
  Prefs::SetInt(PrefsDef::ACHIEVEMENT_POINT, -9);
  // Must exist before Start, as the warnings are logged while the stored values load.
  platform::LogCapture log;
  AchievementManager& m = Start();
  EXPECT_EQ(m.TaskById(1)->progress(), 0);
  EXPECT_EQ(m.TaskById(2)->progress(), 10);
  EXPECT_TRUE(m.TaskById(2)->IsComplete());
  EXPECT_EQ(AchieveModel::Inst().achievementPoint(), 0);
  EXPECT_TRUE(log.Contains("achievement 1: stored progress -4", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("achievement 2: stored progress 250", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("stored total -9", platform::LogLevel::Warning));
}

TEST_F(AchievementTest, TheRewardViewsBindInTheShippedPackages) {
  // The declarations are a shared list: cleared first so that only the reward views are counted,
  // and cleared again at the end so that none are left for other tests.
  gui::PackageChecker::ClearDeclarations();
  DeclareRewardBindings();
  // Without a lower bound the bind check could pass on an empty list.
  EXPECT_GE(gui::PackageChecker::declarations().size(), 10u);
  EXPECT_DECLARED_PACKAGES_BIND();
  gui::PackageChecker::ClearDeclarations();
}

class AchievementWindowTest : public AchievementTest {
 protected:
  // Gives null when the window did not open; the tests check for that before using the frame.
  UIAchievementFrame* Open() {
    WindowManager::Open(WindowId::LB_ACHIEVEMENT);
    Step(0.2f);
    auto* w = Get<AchievementWindow>(WindowId::LB_ACHIEVEMENT);
    return w ? w->frmAchievement : nullptr;
  }
  // The index is a place in the list, not an achievement id. Gives null when that place has no row
  // object or one of another type.
  static UIAchievementRender* RowOf(UIAchievementFrame* f, int index) {
    return dynamic_cast<UIAchievementRender*>(f->lstAchievement->GetItemObject(index));
  }
};

TEST_F(AchievementWindowTest, RowsShowTheirTaskAndTheirButtonPaysOrLeadsOn) {
  AchievementManager& m = Start(0);
  Pass(GameName::COLOR_FILL, GameMode::EASY, 2);  // row 10 complete
  // Row 1 counts the passes of both games, row 2 only this one, so both are under way and row 1
  // comes first of them.
  Pass(GameName::SUDOKU, GameMode::NORMAL);       // row 1 at 2 + 2 of 10
  UIAchievementFrame* f = Open();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->lstAchievement->numItems(), 11);
  UIAchievementRender* first = RowOf(f, 0);
  ASSERT_TRUE(first && first->txtCheck && first->txtGold && first->txtAchPoint && first->txtAchName);
  EXPECT_EQ(first->txtAchName->text(), "Goal 10");
  EXPECT_EQ(first->txtCheck->text(), "2/2");
  EXPECT_EQ(first->txtGold->text(), "70");
  EXPECT_EQ(first->txtAchPoint->text(), "8");
  // The state pages run 0 for complete, 1 for under way and 2 for received, as the checks on the
  // other two rows show.
  EXPECT_EQ(first->ctrlState->selectedIndex(), 0);
  UIAchievementRender* second = RowOf(f, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->txtCheck->text(), "4/10");
  EXPECT_EQ(second->ctrlState->selectedIndex(), 1);

  // Pays through the button instead of GetReward, so the row's own link to the manager is tested.
  first->btnReceive->FireClick();
  Step(0.1f);
  EXPECT_EQ(CharModel::inst().gold, 70);
  EXPECT_EQ(f->txtPoint->text(), "8");
  // The paid row went to the end of the list, shown as received and untouchable.
  UIAchievementRender* last = RowOf(f, 10);
  // The eleventh row may lie outside the view and have no object yet, so it is scrolled in and
  // looked up again.
  if (!last) {
    f->lstAchievement->ScrollToView(10);
    Step(0.1f);
    last = RowOf(f, 10);
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->txtAchName->text(), "Goal 10");
  EXPECT_EQ(last->ctrlState->selectedIndex(), 2);
  EXPECT_FALSE(last->touchable());
  // The row shows the manager's own task object, not a copy.
  EXPECT_EQ(m.TaskById(10), last->_task);
}

TEST_F(AchievementWindowTest, TheFilterPopupMarksItsFirstAndLastRowAndFilters) {
  Start();
  UIAchievementFrame* f = Open();
  ASSERT_TRUE(f && f->comboxSort);
  // The popup is opened and given a step before its rows are read.
  f->comboxSort->ShowDropdown();
  Step(0.1f);
  gui::GList* rows = f->comboxSort->list();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->numItems(), 5);
  std::vector<int> states;
  std::vector<std::string> titles;
  for (int i = 0; i < 5; ++i) {
    auto* row = dynamic_cast<UIComBoxAchievementSort_item*>(rows->GetItemObject(i));
    ASSERT_TRUE(row && row->ctrlState);
    states.push_back(row->ctrlState->selectedIndex());
    titles.push_back(row->title());
  }
  // Page 1 marks the first row, 2 the last and 0 those between.
  EXPECT_EQ(states, (std::vector<int>{1, 0, 0, 0, 2}));
  EXPECT_EQ(titles, (std::vector<std::string>{"All", "Common", "ColorFill", "Oneline", "Sudoku"}));
  Shot("achievement_filter");

  // Row 4 is Sudoku, so achievements 2 and 4 remain and the popup closes.
  rows->GetItemObject(4)->FireClick();
  Step(0.1f);
  EXPECT_FALSE(f->comboxSort->dropdownShown());
  EXPECT_EQ(f->lstAchievement->numItems(), 2);
  EXPECT_EQ(RowOf(f, 0)->txtAchName->text(), "Goal 2");
}

TEST_F(AchievementWindowTest, TheListFollowsTheTheme) {
  Start(500);
  // Four HARD passes add 12, which completes rows 1 and 2; the others stay under way.
  Pass(GameName::SUDOKU, GameMode::HARD, 4);
  UIAchievementFrame* f = Open();
  ASSERT_NE(f, nullptr);
  std::vector<std::shared_ptr<gfx::Image>> shots;
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::NIGHT}) {
    // Changed while the window is open: the frame and its rows must follow without being opened
    // again. The step lets the new look be drawn before the capture.
    CharModel::inst().gameTheme = theme;
    Step(0.3f);
    EXPECT_EQ(f->ctrlTheme->selectedPage(), std::string(GameThemeName(theme)));
    EXPECT_EQ(RowOf(f, 0)->ctrlTheme->selectedPage(), std::string(GameThemeName(theme)));
    shots.push_back(driver_->Capture());
    // Stops the test here, as the pixel check below reads both images.
    ASSERT_NE(shots.back(), nullptr);
    Shot("achievements");
  }
  // A row's card is light by day and dark at night.
  const auto lum = [](gfx::Rgba8 p) { return p.r + p.g + p.b; };
  // Compares the same point in both captures by the sum of its colour channels. The margin of 200
  // asks for a clear change from light to dark, not a slight shade.
  EXPECT_GT(lum(shots[0]->At(370, 400)), lum(shots[1]->At(370, 400)) + 200);
}

}  // namespace
}  // namespace game::test
