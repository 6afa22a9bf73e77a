/*
 * Checks the finish page from the pure timing plan of its experience bar up to the whole window
 * with its buttons. Most window tests load the FLOW game through the fixture, open the page for a
 * mode and stage, press a button on the page or on FinishOverlay, and then look at the levels
 * recorded in starts and at the open windows. Page buttons act only after a fade, so those tests
 * step the clock, while the overlay's buttons act at once. The lobby model, the profile and starts
 * are shared state, so tests that loop over cases reset what they touch between rounds.
 */
#include "lobby/finish_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/finish_fixture.h"
#include "lobby/game_slt_info.h"
#include "platform/core/preferences.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "shell/ads.h"
#include "ui/Common/finish_views.h"

namespace finish_test {
namespace {

using game::AddExpPlan;
using game::ExpChange;
using game::FinishOverlay;
using game::FinishWindow;
using game::GameTheme;
using game::UnlockState;

// The plan is a pure function of the change, so it is tested without a window. Both parts together
// last half a second, or nothing at all if neither level nor experience moved.
TEST(AddExpPlanTest, SharesTheHalfSecondByHowFarEachPartFills) {
  struct Case {
    const char* name;
    // The values run: old level, old experience, new level, new experience, the experience of the
    // old row and of the new row, and the coins. The coins reach the plan only on a level up, so
    // the rows that stay on level 3 carry 7 and expect 0.
    ExpChange change;
    bool moves, levelUp;
    float first, second;
    int reward;
  };
  // In the first row the old bar lacks 100 - 80 = 20 and the new one fills to 30, which gives 0.5
  // * 20 / 50 = 0.2 and 0.5 * 30 / 50 = 0.3 seconds. In the last row 120 is already past 100: the
  // missing part counts as 0, not -20, and the new level gets the full half second.
  const Case cases[] = {
      // level 3 (row exp 100) at 80 to level 4 at 30: 20 and 30 of 50
      {"level up", {3, 80, 4, 30, 100, 200, 7}, true, true, 0.2f, 0.3f, 7},
      {"same level", {3, 80, 3, 95, 100, 100, 7}, true, false, 0.5f, 0.0f, 0},
      {"no change", {3, 80, 3, 80, 100, 100, 7}, false, false, 0.0f, 0.0f, 0},
      // nothing to fill on either side: no division by zero, the switch comes at once
      {"full bar, nothing after", {3, 100, 4, 0, 100, 200, 7}, true, true, 0.0f, 0.5f, 7},
      {"no table rows", {3, 0, 4, 0, 0, 0, 0}, true, true, 0.0f, 0.5f, 0},
      {"old value past its row", {3, 120, 4, 30, 100, 200, 7}, true, true, 0.0f, 0.5f, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AddExpPlan plan = game::PlanAddExp(c.change);
    EXPECT_EQ(plan.moves, c.moves);
    EXPECT_EQ(plan.levelUp, c.levelUp);
    EXPECT_NEAR(plan.firstSeconds, c.first, 1e-5);
    EXPECT_NEAR(plan.secondSeconds, c.second, 1e-5);
    EXPECT_EQ(plan.rewardCoin, c.reward);
  }
}

class FinishWindowTest : public FinishTest {
 protected:
  static game::UIFinishContentFrame* Content(FinishWindow* w) { return w->frmFinish->frmContent; }
  static game::UIFinishLevelFrame* Level(FinishWindow* w) { return Content(w)->frmLevel; }
  // Each row holds the level, its experience and its coins, under the level as a string key. The
  // coins differ, 7 and 9, so a test can tell which row a reward was read from.
  static void SetRows() {
    auto& rows = game::CharModel::inst().dicLevelData;
    rows["3"] = {3, 100, 7};
    rows["4"] = {4, 200, 9};
  }
};

TEST_F(FinishWindowTest, ALevelUpFillsTheOldRowThenSwitchesAndFillsTheNewOne) {
  LoadFlow();
  SetRows();
  auto& profile = game::CharModel::inst();
  profile.level = 4;
  profile.exp = 30;
  FinishWindow* w = OpenFinish(GameMode::EASY, 2, 3, 80);
  ASSERT_NE(w, nullptr);
  game::UIFinishLevelFrame* level = Level(w);
  EXPECT_EQ(level->txtLevel->text(), "3");
  EXPECT_DOUBLE_EQ(level->pgbLevel->max(), 100);
  EXPECT_DOUBLE_EQ(level->pgbLevel->value(), 80);

  Step(0.1f);  // halfway through the first part
  EXPECT_EQ(level->txtLevel->text(), "3");
  EXPECT_GT(level->pgbLevel->value(), 80);
  EXPECT_LT(level->pgbLevel->value(), 100);

  // Now 0.3 seconds have gone by, 0.1 of them in the second part. The bar has taken the maximum of
  // row 4 but hasn't reached 30 yet, and the coins shown are the 7 of row 3, the level that was
  // filled.
  Step(0.2f);  // past the switch
  EXPECT_EQ(level->txtLevel->text(), "4");
  EXPECT_DOUBLE_EQ(level->pgbLevel->max(), 200);
  EXPECT_LT(level->pgbLevel->value(), 30);
  EXPECT_EQ(level->txtRewardCoin->text(), "+7");
  EXPECT_TRUE(level->txtRewardCoin->visible());

  // This brings the clock to 0.7 seconds, past the half second of the plan, so the bar must rest
  // exactly on the profile's value.
  Step(0.4f);
  EXPECT_DOUBLE_EQ(level->pgbLevel->value(), 30);
  EXPECT_FALSE(level->animating());

  // The coins came with the pass: the page shows them and offers no claim that would
  // pay them again.
  EXPECT_FALSE(level->btnReward->visible());
  const int gold = profile.gold;
  // The click is fired on the hidden button directly, so the test also shows that no handler
  // behind it opens the coin window or pays.
  level->btnReward->FireClick();
  Step(0.1f);
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::COIN_ACHIEVE));
  EXPECT_EQ(profile.gold, gold);
}

TEST_F(FinishWindowTest, AReplayWithoutNewExperienceLeavesTheBarStill) {
  LoadFlow();
  SetRows();
  auto& profile = game::CharModel::inst();
  profile.level = 3;
  profile.exp = 80;
  // The old state passed in equals the profile, so the plan has no movement. The second of
  // stepping below would reveal a late start of the animation.
  FinishWindow* w = OpenFinish(GameMode::EASY, 2, 3, 80);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Level(w)->animating());
  Step(1.0f);
  EXPECT_DOUBLE_EQ(Level(w)->pgbLevel->value(), 80);
  EXPECT_EQ(Level(w)->txtLevel->text(), "3");
  EXPECT_FALSE(Level(w)->txtRewardCoin->visible());
}

TEST_F(FinishWindowTest, NextGoesOnToTheNextStageTierGridOrTheGamesUnlock) {
  struct Case {
    const char* name;
    bool locked;
    GameMode mode;
    int stage;
    std::vector<Start> started;
    // PRELOAD serves as a marker here: rows that start a level use it, and the window check is
    // skipped for them because starts already tells the outcome.
    WindowId shown;  // the window that is open afterwards
  };
  const std::vector<Case> cases{
      {"next stage", false, GameMode::EASY, 4, {{GameMode::EASY, 5}}, WindowId::PRELOAD},
      {"trial stage 4 goes on", true, GameMode::EASY, 4, {{GameMode::EASY, 5}}, WindowId::PRELOAD},
      {"trial used up", true, GameMode::EASY, 5, {}, WindowId::GAME_UNLOCK},
      {"into the free next tier", false, GameMode::EASY, 10, {{GameMode::NORMAL, 1}}, WindowId::PRELOAD},
      {"last stage of the last tier", false, GameMode::NORMAL, 10, {}, WindowId::LB_GAME_STAGE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only locked rows load the game with 500 and 30 as the last two values. The stored state is
    // set to match, so stage 4 still goes on under the trial while stage 5 ends it.
    LoadFlow(10, 0, 0, c.locked ? 500 : 0, c.locked ? 30 : 1);
    game::LobbyModel::inst().SaveUnlockState(GameName::FLOW, c.locked ? UnlockState::LOCK : UnlockState::UNLOCK);
    starts.clear();
    ASSERT_NE(OpenFinish(c.mode, c.stage), nullptr);
    // The overlay's next button leaves without a fade, which is why the results are checked
    // without stepping the clock.
    FinishOverlay::BtnFinishNext();
    EXPECT_EQ(starts, c.started);
    EXPECT_FALSE(IsOpen(WindowId::FINISH));
    if (c.shown != WindowId::PRELOAD) {
      EXPECT_TRUE(IsOpen(c.shown));
    }
    // Windows and the lobby model outlive a round. Without this, the window or the unlock state of
    // one row could decide the outcome of the next.
    WindowManager::CloseAllWindow();
    game::LobbyModel::ResetInstance();
  }
}

// Stage 5 uses up the trial, so next leads to the unlock window. The purchase is confirmed through
// Answer, and 500 gold is put in the profile beforehand to pay for it.
TEST_F(FinishWindowTest, BuyingTheGameAfterItsTrialOpensItsModeList) {
  LoadFlow(10, 0, 0, 500, 30);
  game::LobbyModel::inst().SaveUnlockState(GameName::FLOW, UnlockState::LOCK);
  game::CharModel::inst().gold = 500;
  ASSERT_NE(OpenFinish(GameMode::EASY, 5), nullptr);
  FinishOverlay::BtnFinishNext();
  auto* unlock = Get<game::GameUnlockWindow>(WindowId::GAME_UNLOCK);
  ASSERT_NE(unlock, nullptr);
  unlock->OnCoinUnlockClick();
  Answer(true);
  EXPECT_EQ(game::LobbyModel::inst().GetUnlockState(GameName::FLOW), UnlockState::UNLOCK);
  auto* modes = Get<StandIn>(WindowId::LB_GAME_MODE);
  ASSERT_NE(modes, nullptr);
  // The list is opened with DEF as its mode, not with the EASY of the stage just played. The
  // any_cast throws if the argument has another type, so the argument must stay a GameMode.
  EXPECT_EQ(std::any_cast<GameMode>(modes->args.at(0)), GameMode::DEF);
  EXPECT_EQ(game::GameSltInfo::name, GameName::FLOW);
}

// A tier that was never paid for is not walked into: its unlock opens over the stage
// grid, and only buying it plays the stage.
TEST_F(FinishWindowTest, AStageOfAnUnpaidTierGoesThroughItsUnlock) {
  struct Case {
    const char* name;
    GameMode mode;
    int stage;
    // The first row stores no count at all for NORMAL, and the second stores 3 and finishes stage
    // 3, so stage 4 is the first one that has to be paid for.
    int storedNormal;  // the stored unlock count of NORMAL (-1: none)
    Start next;
  };
  const Case cases[] = {
      {"next tier never paid", GameMode::EASY, 10, -1, {GameMode::NORMAL, 1}},
      {"past the trial of this tier", GameMode::NORMAL, 3, 3, {GameMode::NORMAL, 4}},
  };
  for (const Case& c : cases) {
    // Each row runs twice from a fresh start, once declining and once buying, since both answers
    // must be tried from the same unpaid state.
    for (bool buy : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (buy ? ", bought" : ", declined"));
      auto& model = LoadFlow(10, 300, 3);
      if (c.storedNormal >= 0) model.SaveUnlockCount(GameName::FLOW, GameMode::NORMAL, c.storedNormal, false);
      game::CharModel::inst().gold = 300;
      starts.clear();
      ASSERT_NE(OpenFinish(c.mode, c.stage), nullptr);
      FinishOverlay::BtnFinishNext();
      // At this point no answer has been given. The grid and the unlock must already be there, but
      // no level may have started.
      EXPECT_TRUE(starts.empty());
      EXPECT_TRUE(IsOpen(WindowId::LB_GAME_STAGE));
      // The unlock may still be on its way in when the press returns, so opening counts as well as
      // open.
      EXPECT_TRUE(IsOpen(WindowId::LB_GAME_MODE_UNLOCK) || WindowManager::Opening(WindowId::LB_GAME_MODE_UNLOCK));
      Answer(buy);
      // Buying takes the whole 300 gold and starts exactly the stage that next was heading for.
      // Declining starts nothing and leaves the gold alone.
      EXPECT_EQ(starts, buy ? std::vector<Start>{c.next} : std::vector<Start>{});
      EXPECT_EQ(game::CharModel::inst().gold, buy ? 0 : 300);
      Step(0.5f);
      EXPECT_FALSE(IsOpen(WindowId::LB_GAME_MODE_UNLOCK));
      WindowManager::CloseAllWindow();
      game::LobbyModel::ResetInstance();
      // The stored preferences are wiped together with the model, so a tier bought in one round
      // can't be already paid for in the next.
      platform::Prefs::DeleteAll();
    }
  }
}

TEST_F(FinishWindowTest, ContentButtonsWaitForTheFadesThenLeave) {
  LoadFlow();
  FinishWindow* w = OpenFinish(GameMode::EASY, 4);
  ASSERT_NE(w, nullptr);
  auto* content = Content(w);
  // The press below only proves something if the fade in is really running, so the test stops here
  // if it isn't.
  ASSERT_TRUE(content->bottomFade1->playing());
  content->frmBottom->btnNextStage->FireClick();  // ignored while the page fades in
  EXPECT_FALSE(content->bottomFadeout->playing());
  EXPECT_TRUE(w->rewardInfoPending());
  // After 0.6 seconds the fade in is over and presses count. The first one accepted starts the
  // fade out and ends the pending reward info, both of which the early press had left untouched.
  Step(0.6f);
  content->frmBottom->btnNextStage->FireClick();
  EXPECT_TRUE(content->bottomFadeout->playing());
  EXPECT_FALSE(w->rewardInfoPending());
  content->frmBottom->btnNextStage->FireClick();  // a second press during the fade out
  EXPECT_TRUE(starts.empty());
  // The level starts only once the fade out has ended. A single entry in starts shows that the
  // second press didn't queue another start.
  Step(0.5f);
  EXPECT_EQ(starts, (std::vector<Start>{{GameMode::EASY, 5}}));
  EXPECT_FALSE(IsOpen(WindowId::FINISH));
}

TEST_F(FinishWindowTest, HomeAndReplayLeaveAfterTheFade) {
  struct Case {
    const char* button;
    std::vector<Start> started;
  };
  // The buttons are looked up by their child name, so one loop body covers both. Replay starts the
  // same stage 4 again, while home starts nothing and only closes the page.
  for (const Case& c : {Case{"btnReplay", {{GameMode::EASY, 4}}}, Case{"btnHome", {}}}) {
    SCOPED_TRACE(c.button);
    LoadFlow();
    starts.clear();
    FinishWindow* w = OpenFinish(GameMode::EASY, 4);
    ASSERT_NE(w, nullptr);
    Step(0.6f);
    Content(w)->GetChild(c.button)->FireClick();
    Step(0.5f);
    EXPECT_EQ(starts, c.started);
    EXPECT_FALSE(IsOpen(WindowId::FINISH));
    game::LobbyModel::ResetInstance();
  }
}

TEST_F(FinishWindowTest, TheShellOverlayDrivesTheOpenWindowOnly) {
  LoadFlow();
  std::vector<bool> overlay;
  // The hook is set before the idle press below. The final list of one show and one hide therefore
  // also proves that a press without an open window doesn't call it.
  FinishOverlay::showFinish = [&](bool show) { overlay.push_back(show); };
  FinishOverlay::BtnFinishNext();  // nothing open: nothing happens
  EXPECT_TRUE(starts.empty());

  FinishWindow* w = OpenFinish(GameMode::EASY, 4);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(FinishWindow::_instance, w);
  // The overlay takes the bottom bar's taps; home and replay take their own.
  EXPECT_FALSE(Content(w)->frmBottom->touchable());
  EXPECT_TRUE(Content(w)->touchable());
  EXPECT_EQ(platform::Prefs::GetInt("lastPlayComplete", 0), 1);
  // The counter belongs to a shared object and may not be zero here, so the test compares it with
  // its value before the press.
  const int chances = game::AdsAll::Instance().interstitialOpportunities();
  FinishOverlay::BtnFinishNext();
  EXPECT_EQ(starts, (std::vector<Start>{{GameMode::EASY, 5}}));
  EXPECT_EQ(game::AdsAll::Instance().interstitialOpportunities(), chances + 1);
  EXPECT_EQ(FinishWindow::_instance, nullptr);
  EXPECT_EQ(overlay, (std::vector<bool>{true, false}));

  // The video button asks for a video, then moves on the same way.
  ASSERT_NE(OpenFinish(GameMode::EASY, 5), nullptr);
  // The reset clears what the first half of the test counted, so the video requests can be
  // compared with exactly 1.
  game::AdsAll::Instance().Reset();
  FinishOverlay::BtnFinishVideo();
  EXPECT_EQ(starts.back(), (Start{GameMode::EASY, 6}));
  EXPECT_EQ(game::AdsAll::Instance().videoRequests(), 1);
  EXPECT_FALSE(FinishOverlay::finishShown());
}

TEST_F(FinishWindowTest, ThePageFollowsTheThemeAndNeverShowsTheSolvingTime) {
  LoadFlow();
  game::CharModel::inst().gameTheme = GameTheme::NIGHT;
  // The window is opened directly so that a solving time can be passed in. The value 4242 is easy
  // to find again in the texts searched below.
  WindowManager::Open(WindowId::FINISH, nullptr, {GameName::FLOW, 4242, int64_t{1}, int64_t{3}, 1, 0});
  auto* w = Get<FinishWindow>(WindowId::FINISH);
  ASSERT_NE(w, nullptr);
  auto* c = Content(w);
  // The controllers sit at different depths: the content, two buttons of the bottom bar, the level
  // frame and its progress bar. The theme has to be handed down to each of them.
  const std::vector<gui::Controller*> themed{c->ctrlTheme, c->frmBottom->btnNextStage->ctrlTheme,
                                             c->frmBottom->btnWatchVideo->ctrlTheme, c->frmLevel->ctrlTheme,
                                             c->frmLevel->pgbLevel->ctrlTheme};
  for (auto* ctrl : themed) EXPECT_EQ(ctrl->selectedPage(), "NIGHT");
  // Assigning the profile's theme must reach the page that is already open. Nothing is reopened or
  // stepped before the second check.
  game::CharModel::inst().gameTheme = GameTheme::CHRISTMAS;
  for (auto* ctrl : themed) EXPECT_EQ(ctrl->selectedPage(), "CHRISTMAS");

  // This walks the whole tree with an explicit stack, starting at the page's frame. A child's text
  // is checked whether or not the child is visible, and children that are components are pushed to
  // be searched in turn.
  std::vector<gui::GComponent*> todo{w->frmFinish};
  while (!todo.empty()) {
    gui::GComponent* com = todo.back();
    todo.pop_back();
    for (const auto& child : com->children()) {
      EXPECT_EQ(child->text().find("4242"), std::string::npos) << child->name;
      if (auto* sub = dynamic_cast<gui::GComponent*>(child.get())) todo.push_back(sub);
    }
  }
  EXPECT_TRUE(Content(w)->frmAd->initialised());  // stage 3 of 10: not the tier's last
}

}  // namespace
}  // namespace finish_test
