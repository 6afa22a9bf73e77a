// The stage grid: cells, unlocks, entry, taps and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/lobby_utils.h"
#include "modes_fixture.h"
#include "platform/gui/gtextfield.h"

namespace modes_test {
namespace {

using game::GameSltInfo;
using game::LobbyModel;
using game::UIStageRender;
using lobby_test::BriefOf;
using lobby_test::Json;
using lobby_test::Tier;

constexpr GameName kGame = GameName::FLOW;         // unlocked
constexpr GameName kLocked = GameName::MAZE_DASH;  // priced game above the player's level

// Two games cover the locks. FLOW has 100 free EASY stages and 20 NORMAL stages priced 300 with 4
// on trial. MAZE_DASH is itself locked behind 500 coins and level 99, with 30 stages in each of
// its tiers. How many NORMAL stages are open comes from the stored unlock count, which each test
// saves for itself.
class StageGridTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    Json cfg = lobby_test::Catalogue();
    BriefOf(cfg, kGame)["arrInfos"] = Json::array({Tier(0, 100), Tier(1, 20, 300, 4)});
    BriefOf(cfg, kLocked)["unlockCoin"] = 500;
    BriefOf(cfg, kLocked)["unlockLevel"] = 99;
    BriefOf(cfg, kLocked)["arrInfos"] = Json::array({Tier(0, 30), Tier(1, 30)});
    model_ = &Load(cfg);
  }
  // Passes stages 1..n of a tier, in the records and the counter.
  void Pass(GameName g, GameMode m, int n) {
    // Records number the tiers from 1 while GameMode starts at 0, so EASY is written as level 1.
    // The records and the pass counter are separate stores, and both are filled so that they
    // agree.
    for (int s = 1; s <= n; ++s) game::StageModel::inst().UpdateRecord(g, static_cast<int>(m) + 1, s, 10);
    model_->SavePassStageNum(g, m, n, true);
  }
  LobbyModel* model_ = nullptr;
};

TEST_F(StageGridTest, CellsShowPassedNextAndLockedStages) {
  Pass(kGame, GameMode::EASY, 37);
  ASSERT_NE(OpenStages(kGame, GameMode::EASY), nullptr);
  ASSERT_EQ(CellCount(), 100);
  EXPECT_EQ(PageOf(Page()->ctrlShowUnlock), "0");
  for (int stage = 1; stage <= 100; ++stage) {
    SCOPED_TRACE(stage);
    UIStageRender* cell = Cell(stage - 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lblStage->text(), std::to_string(stage));
    // With 37 passed, stage 38 is the next one and wins over the rule for tens. Locked stages
    // divisible by ten, from 40 to 100, show ADD_BRAIN instead of LOCK, but they keep the LOCKED
    // colour and take no taps.
    const char* state = stage <= 37 ? "PASS" : stage == 38 ? "FIRST" : stage % 10 == 0 ? "ADD_BRAIN" : "LOCK";
    const char* colour = stage <= 37 ? "FLOW" : stage == 38 ? "NEXT" : "LOCKED";
    EXPECT_EQ(PageOf(cell->ctrlState), state);
    EXPECT_EQ(PageOf(cell->ctrlColor), colour);
    // Passed stages stay touchable for replay, so 1 to 38 accept a tap.
    EXPECT_EQ(cell->touchable(), stage <= 38);
  }
}

TEST_F(StageGridTest, ShownCellsFollowTheUnlocks) {
  struct Case {
    const char* label;
    GameName game;
    GameMode mode;
    int storedUnlock;  // -1: none
    int cells;
    const char* unlockButton;
  };
  // The order of the rows matters. Unlock counts saved by one case stay in the model for the next,
  // so the NORMAL tier of kGame has to be tested as not bought before 3 and then 20 are stored for
  // it.
  const std::vector<Case> cases{
      // The trial is EASY's only, as the mode list and Next have it.
      {"locked_game_other_tier", kLocked, GameMode::NORMAL, 30, 0, "1"},
      {"locked_game_easy", kLocked, GameMode::EASY, -1, 5, "1"},
      {"tier_not_bought", kGame, GameMode::NORMAL, -1, 0, "1"},
      {"trial_stages", kGame, GameMode::NORMAL, 3, 3, "1"},
      {"tier_bought", kGame, GameMode::NORMAL, 20, 20, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Closing first makes each case build its grid from the counts stored at that moment.
    game::WindowManager::CloseAllWindow();
    if (c.storedUnlock >= 0) model_->SaveUnlockCount(c.game, c.mode, c.storedUnlock, false);
    ASSERT_NE(OpenStages(c.game, c.mode), nullptr);
    EXPECT_EQ(CellCount(), c.cells);
    // Page 1 offers the unlock button. It stays while the trial shows 3 of 20 stages and goes once
    // all 20 are stored.
    EXPECT_EQ(PageOf(Page()->ctrlShowUnlock), c.unlockButton);
  }
}

// Bought, a priced tier opens every stage at once; only a free tier opens one after
// the other. A tap obeys what the cell shows.
TEST_F(StageGridTest, ABoughtTierOpensAllItsStages) {
  model_->SaveUnlockCount(kGame, GameMode::NORMAL, 20, false);
  Pass(kGame, GameMode::NORMAL, 2);
  ASSERT_NE(OpenStages(kGame, GameMode::NORMAL), nullptr);
  ASSERT_EQ(CellCount(), 20);
  for (int stage = 1; stage <= 20; ++stage) {
    SCOPED_TRACE(stage);
    // Every stage not yet passed is FIRST here, not just stage 3, because nothing in a bought tier
    // waits for the stage before it.
    EXPECT_EQ(PageOf(Cell(stage - 1)->ctrlState), stage <= 2 ? "PASS" : "FIRST");
    EXPECT_TRUE(Cell(stage - 1)->touchable());
  }
  // Cells count from 0, so index 16 is stage 17. It lies far beyond the two passed stages, which a
  // free tier would refuse.
  Cell(16)->FireClick();
  Step(0.2f);
  EXPECT_EQ(GameSltInfo::num, 17);
}

TEST_F(StageGridTest, UnlockButtonAsksTheRightWindowAndRefreshesAfterIt) {
  model_->SaveUnlockCount(kGame, GameMode::NORMAL, 3, false);
  ASSERT_NE(OpenStages(kGame, GameMode::NORMAL), nullptr);
  Page()->btnUnlock->FireClick();
  // The request for an unlock window is recorded with its callbacks, so the test can play the
  // purchase by hand.
  ASSERT_EQ(UnlockCalls().size(), 1u);
  EXPECT_EQ(UnlockCalls()[0].id, WindowId::LB_GAME_MODE_UNLOCK);
  EXPECT_EQ(UnlockCalls()[0].game, kGame);
  EXPECT_EQ(UnlockCalls()[0].mode, GameMode::NORMAL);
  EXPECT_FALSE(UnlockCalls()[0].onFail);
  // The new count is stored before the callback runs, as the grid reads it again when told of
  // success. It then grows from 3 cells to 20 without being reopened.
  model_->SaveUnlockCount(kGame, GameMode::NORMAL, 20, false);
  UnlockCalls()[0].onSuccess();
  EXPECT_EQ(CellCount(), 20);
  EXPECT_EQ(PageOf(Page()->ctrlShowUnlock), "0");

  game::WindowManager::CloseAllWindow();
  // Without this the first request would still be in the list, and the size check below would see
  // two.
  UnlockCalls().clear();
  ASSERT_NE(OpenStages(kLocked, GameMode::EASY), nullptr);
  Page()->btnUnlock->FireClick();
  ASSERT_EQ(UnlockCalls().size(), 1u);
  // For a locked game the button asks for the game itself, not for one of its tiers.
  EXPECT_EQ(UnlockCalls()[0].id, WindowId::GAME_UNLOCK);
  EXPECT_EQ(UnlockCalls()[0].game, kLocked);
  // A grid closed meanwhile ignores the late callback.
  game::WindowManager::CloseAllWindow();
  UnlockCalls()[0].onSuccess();
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
}

TEST_F(StageGridTest, CellsEnterOneAfterTheOther) {
  ASSERT_NE(OpenStages(kGame, GameMode::EASY), nullptr);
  const float step = game::UIStageListRender::kCellEntryStepSec;
  // Counts the unbroken run of visible cells from the start. It stops at the first hidden cell, or
  // at the null cell past the end, so a cell that appeared out of turn would not be counted.
  auto shown = [] {
    int n = 0;
    while (Cell(n) && Cell(n)->visible()) ++n;
    return n;
  };
  EXPECT_EQ(shown(), 1);  // the first one at once
  EXPECT_FALSE(Cell(5)->visible());
  // The first cell is there already, so after k steps k + 1 are shown, up to five at k = 4.
  for (int k = 1; k <= 4; ++k) {
    Step(step, step);
    EXPECT_EQ(shown(), k + 1) << k;
  }
  // The remaining 95 cells must all have entered within these three seconds.
  Step(3.0f);
  EXPECT_EQ(shown(), 100);
}

TEST_F(StageGridTest, PageTierIsClampedAndBecomesTheSelection) {
  struct Case {
    const char* label;
    GameMode selected;
    GameMode page;
  };
  // The game has two tiers, so DEF is raised to EASY and MODE15 is lowered to NORMAL, while valid
  // selections pass unchanged.
  const std::vector<Case> cases{{"def", GameMode::DEF, GameMode::EASY},
                                {"past_last_tier", GameMode::MODE15, GameMode::NORMAL},
                                {"last_tier", GameMode::NORMAL, GameMode::NORMAL},
                                {"first_tier", GameMode::EASY, GameMode::EASY}};
  // A priced tier that was not bought shows no cells, and the cases ending on NORMAL need a
  // Cell(0) to look at.
  model_->SaveUnlockCount(kGame, GameMode::NORMAL, 20, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    game::WindowManager::CloseAllWindow();
    auto* w = OpenStages(kGame, c.selected);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->_mode, c.page);
    // The clamped tier has to be written back, because a cell ignores taps while the selection
    // names another tier.
    EXPECT_EQ(GameSltInfo::mode, c.page);
    EXPECT_EQ(w->frmGameStage()->holderStages->curIndex(), static_cast<int>(c.page));
    ASSERT_NE(Cell(0), nullptr);
    EXPECT_EQ(Cell(0)->mode(), c.page);
  }
}

TEST_F(StageGridTest, TapJoinsTheStageAfterTheDelay) {
  Pass(kGame, GameMode::EASY, 5);
  ASSERT_NE(OpenStages(kGame, GameMode::EASY), nullptr);
  Cell(3)->FireClick();
  Cell(3)->FireClick();
  Cell(4)->FireClick();  // one start at a time per cell; this cell waits too
  // One sound for each accepted tap: the second tap on Cell(3) is swallowed, while Cell(4) is a
  // different cell and accepts its own.
  EXPECT_EQ(Sounding(), 2);
  // Still inside the delay, so nothing has started and the grid is open.
  Step(0.05f);
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
  EXPECT_NE(GameSltInfo::num, 4);
  Step(0.1f);
  // At 0.15 seconds in all, the earlier tap has won. Starting stage 4 closes the grid, and the
  // start still waiting in Cell(4) must not replace it with stage 5.
  EXPECT_EQ(GameSltInfo::num, 4);
  EXPECT_EQ(GameSltInfo::mode, GameMode::EASY);
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
  EXPECT_EQ(model_->GetLastPlayStage(), 4);
}

TEST_F(StageGridTest, CellOfAnotherTierIgnoresTheTap) {
  ASSERT_NE(OpenStages(kGame, GameMode::EASY), nullptr);
  // Changes the selection behind the open grid, so the cell's own tier no longer matches it.
  GameSltInfo::mode = GameMode::NORMAL;
  Cell(0)->FireClick();
  EXPECT_EQ(Sounding(), 0);
  EXPECT_FALSE(Cell(0)->joinPending());
  // Longer than the join delay, so a start scheduled without sound would show up here as a closed
  // window.
  Step(0.2f);
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
}

TEST_F(StageGridTest, ClosingDropsAPendingStart) {
  ASSERT_NE(OpenStages(kGame, GameMode::EASY), nullptr);
  // The selected number may be left over from earlier, so the test compares against it instead of
  // a fixed value.
  const int before = GameSltInfo::num;
  Cell(0)->FireClick();
  ASSERT_TRUE(Cell(0)->joinPending());
  game::WindowManager::Close(WindowId::LB_GAME_STAGE);
  Step(0.3f);
  EXPECT_EQ(GameSltInfo::num, before);
  // The pending start lives in a timer, which closing has to remove as well. Otherwise it would
  // fire for a cell that is gone.
  EXPECT_EQ(game::TimeManager::Count(), 0u);
}

TEST_F(StageGridTest, BackReopensTheModeListOnTheCurrentTier) {
  struct Case {
    const char* label;
    bool key;
  };
  for (const Case& c : std::vector<Case>{{"key", true}, {"title_bar", false}}) {
    SCOPED_TRACE(c.label);
    game::WindowManager::CloseAllWindow();
    // Made inside the loop, so each way back starts counting at zero.
    MessageCounter fade(game::MsgType::LB_PLAY_GAME_FADE_IN);
    auto* w = OpenStages(kGame, GameMode::NORMAL);
    ASSERT_NE(w, nullptr);
    if (c.key) {
      // The key acts at once, with no Step before the checks, whereas the title bar button needs
      // its short delay first.
      game::Message::Send(game::MsgType::BACK_MENU_CLICK);
    } else {
      w->frmGameStage()->comTitle->btnBack->FireClick();
      EXPECT_EQ(fade.count, 0);
      Step(0.15f);
    }
    EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
    ASSERT_NE(ModeWindow(), nullptr);
    // NORMAL is tier index 1, so the list returns to the tier the player came from and not to the
    // top.
    EXPECT_EQ(ModeWindow()->idxScroll2View(), 1);
    EXPECT_EQ(fade.count, 1);
  }
}

TEST_F(StageGridTest, FrameAndCellsFollowTheTheme) {
  game::CharModel::inst().gameTheme = game::GameTheme::NIGHT;
  auto* w = OpenStages(kGame, GameMode::EASY);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(PageOf(w->frmGameStage()->ctrlTheme), "NIGHT");
  EXPECT_EQ(PageOf(Page()->ctrlTheme), "NIGHT");
  EXPECT_EQ(PageOf(Cell(0)->ctrlTheme), "NIGHT");
  // Assigning the theme is enough: the open frame, its title bar and the cells follow without a
  // reopen or a Step.
  game::CharModel::inst().gameTheme = game::GameTheme::CHRISTMAS;
  EXPECT_EQ(PageOf(Cell(7)->ctrlTheme), "CHRISTMAS");
  EXPECT_EQ(PageOf(w->frmGameStage()->comTitle->ctrlTheme), "CHRISTMAS");
}

}  // namespace
}  // namespace modes_test
