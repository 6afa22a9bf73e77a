// The mode list: rows, taps, pending effects, tabs and back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "lobby/prefs_def.h"
#include "modes_fixture.h"
#include "platform/core/log.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package_checker.h"
#include "platform/gui/transition.h"

namespace modes_test {
namespace {

using game::GameSltInfo;
using game::LobbyModel;
using game::UIGameModeRender;
using lobby_test::BriefOf;
using lobby_test::Json;
using lobby_test::Tier;

constexpr GameName kFree = GameName::PLUMBER;     // unlocked, tiers of every kind
constexpr GameName kLocked = GameName::MAZE_DASH; // priced game above the player's level
constexpr GameName kBasic = GameName::ONE_LINE;   // has an extension game
// SetUp gives it three tiers against two for kBasic, so the number of rows tells which game is on
// show.
constexpr GameName kExtend = GameName::ONE_LINE_EXTEND;

// One tier of kFree together with what its row must show. The first numbers go into the catalogue
// and the model, the strings are compared with the view.
struct RowCase {
  const char* label;
  int stageNum, unlockCoin, freeUnlock;
  int passed;
  int storedUnlock;  // -1: nothing stored
  // Empty once passed equals the stage count, which also holds for a tier of no stages (0 of 0).
  const char* progress;
  const char* progressDown;
  const char* allPassed;
  const char* lock;
};

// The position in this table is also the tier number, the GameMode value and the row in the list.
// Other tests tap rows 0, 2, 3 and 4 by number, so add new cases at the end. Percentages are cut,
// not rounded: 2 of 3 is 66%. Among the priced tiers, nothing stored means Lock, 2 of 10 stages
// means CanTry and 10 of 10 means Unlock.
const std::vector<RowCase> kRows{
    {"all_passed", 3, 0, 0, 3, -1, "", "3/3", "1", "Unlock"},
    {"two_of_three", 3, 0, 0, 2, -1, "66%", "2/3", "0", "Unlock"},
    {"priced_none_unlocked", 10, 300, 3, 0, -1, "0%", "0/10", "0", "Lock"},
    {"priced_trial", 10, 200, 3, 1, 2, "10%", "1/10", "0", "CanTry"},
    {"priced_bought", 10, 200, 3, 4, 10, "40%", "4/10", "0", "Unlock"},
    {"no_stages", 0, 0, 0, 0, -1, "", "0/0", "1", "Lock"},
};

// Builds a catalogue with one open game, one locked game and one pair of basic and extension game,
// then fills the model with the pass and unlock counts of kRows.
class ModeListTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    Json cfg = lobby_test::Catalogue();
    Json tiers = Json::array();
    for (size_t i = 0; i < kRows.size(); ++i)
      tiers.push_back(Tier(static_cast<int>(i), kRows[i].stageNum, kRows[i].unlockCoin, kRows[i].freeUnlock));
    BriefOf(cfg, kFree)["arrInfos"] = tiers;
    // The game costs 500 and its second tier 300, two different prices, so a test can tell which
    // of them a row shows.
    BriefOf(cfg, kLocked)["unlockCoin"] = 500;
    BriefOf(cfg, kLocked)["unlockLevel"] = 99;
    BriefOf(cfg, kLocked)["arrInfos"] = Json::array({Tier(0, 10), Tier(1, 10, 300, 3)});
    BriefOf(cfg, kBasic)["extendGame"] = static_cast<int>(kExtend);
    BriefOf(cfg, kExtend)["arrInfos"] = Json::array({Tier(0, 10), Tier(1, 10), Tier(2, 10)});
    // The model belongs to the lobby; this pointer only saves the tests a lookup. The catalogue
    // has to be complete before this call.
    model_ = &Load(cfg);
    for (size_t i = 0; i < kRows.size(); ++i) {
      const auto mode = static_cast<GameMode>(i);
      model_->SavePassStageNum(kFree, mode, kRows[i].passed, true);
      // Rows marked -1 skip the save, so they show what the model answers for a tier with no
      // stored count.
      if (kRows[i].storedUnlock >= 0) model_->SaveUnlockCount(kFree, mode, kRows[i].storedUnlock, false);
    }
  }
  LobbyModel* model_ = nullptr;
};

TEST_F(ModeListTest, ViewsBindTheShippedPackage) {
  // Fills the list of declarations that the loop below walks through.
  game::DeclareModeBindings();
  const std::set<std::string> mine{"LobbyTitleCom",  "GameModeRender",        "GameModeFrame",
                                   "GameStageFrame", "StageListHolder",  "StageListRender",       "StageRender",
                                   "StageLevelIcon", "StageLevelTipCom", "StageLevelTipComHolder", "StageRenderAniTmp",
                                   "StarBar",        "StarCom"};
  std::set<std::string> checked;
  for (const auto& d : gui::PackageChecker::declarations()) {
    // The declarations can hold views of other screens too; those are skipped.
    if (d.package != "Lobby" || !mine.count(d.item)) continue;
    checked.insert(d.item);
    const auto problems = gui::PackageChecker::Check(d.package, d.item, d.bindings);
    EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
  }
  // Without this a view that was never declared would go unnoticed, because the loop checks what
  // it finds and nothing else.
  EXPECT_EQ(checked, mine);
}

TEST_F(ModeListTest, RowsShowProgressAndLockOfEachTier) {
  ASSERT_NE(OpenModes(kFree, GameMode::EASY), nullptr);
  ASSERT_EQ(ModeList()->numItems(), static_cast<int>(kRows.size()));
  for (size_t i = 0; i < kRows.size(); ++i) {
    const RowCase& c = kRows[i];
    SCOPED_TRACE(c.label);
    UIGameModeRender* row = Row(static_cast<int>(i));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtProgress->text(), c.progress);
    EXPECT_EQ(row->txtProgressDown->text(), c.progressDown);
    EXPECT_EQ(PageOf(row->ctrlAllPassed), c.allPassed);
    EXPECT_EQ(PageOf(row->ctrlLockState), c.lock);
    EXPECT_EQ(row->ctrlMode->selectedIndex(), static_cast<int>(i));
    EXPECT_EQ(row->txtUnlockCoin->text(), std::to_string(c.unlockCoin));
    // The bar takes the raw number of passed stages, not the percentage: for 2 of 3 the text says
    // 66% and the value is 2.
    EXPECT_DOUBLE_EQ(row->comPorgress->value(), c.passed);
  }
}

// A locked game: its EASY tier is on trial and every other tier waits for the game,
// each row priced with what lifts its lock, the game's price.
TEST_F(ModeListTest, ALockedGameShowsItsTrialAndLocksItsOtherTiers) {
  ASSERT_NE(OpenModes(kLocked, GameMode::EASY), nullptr);
  ASSERT_EQ(ModeList()->numItems(), 2);
  // Nothing was stored for this tier; the trial comes from the game being locked.
  EXPECT_EQ(PageOf(Row(0)->ctrlLockState), "CanTry");
  EXPECT_EQ(PageOf(Row(1)->ctrlLockState), "Lock");
  EXPECT_EQ(Row(0)->txtUnlockCoin->text(), "500");
  // The tier has its own price of 300, but the game's lock comes first, so the row asks for 500.
  EXPECT_EQ(Row(1)->txtUnlockCoin->text(), "500");
}

TEST_F(ModeListTest, TierPagesWrapAndAnEmptyControllerIsNoPage) {
  gui::Controller ctrl;
  EXPECT_EQ(game::WrappedPage(&ctrl, 3), -1);  // no pages: no modulo by zero
  EXPECT_EQ(game::WrappedPage(nullptr, 3), -1);
  for (const char* p : {"a", "b", "c"}) ctrl.AddPage(p);
  struct Case {
    int value, page;
  };
  // With three pages the value is taken modulo 3: 7 gives page 1, while 3 and 15 give page 0.
  for (const Case& c : std::vector<Case>{{0, 0}, {2, 2}, {3, 0}, {7, 1}, {15, 0}}) EXPECT_EQ(game::WrappedPage(&ctrl, c.value), c.page) << c.value;
}

TEST_F(ModeListTest, StartsAtTheInitialTierOrTheFirstRow) {
  struct Case {
    GameMode init;
    int index;
  };
  // HARD is tier 2 and has a row of that number. MODE15 lies beyond the six rows and DEF names no
  // tier, so both fall back to the first row.
  for (const Case& c : std::vector<Case>{{GameMode::HARD, 2}, {GameMode::MODE15, 0}, {GameMode::DEF, 0}}) {
    auto* w = OpenModes(kFree, c.init);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->idxScroll2View(), c.index) << static_cast<int>(c.init);
    game::WindowManager::Close(WindowId::LB_GAME_MODE);
  }
}

struct TapCase {
  const char* label;
  GameName game;
  // Doubles as the GameMode expected after the tap, since rows and modes share their numbers.
  int row;
  WindowId opens;
};

TEST_F(ModeListTest, TapPlaysTheClickAndActsAfterTheDelay) {
  // The lock of the game goes before the lock of the tier: the priced tier of kLocked opens the
  // game's unlock window, the priced tier of kFree the tier's own.
  const std::vector<TapCase> cases{
      {"easy_of_locked_game", kLocked, 0, WindowId::LB_GAME_STAGE},
      {"normal_of_locked_game", kLocked, 1, WindowId::GAME_UNLOCK},
      // Shown on trial, it opens its grid: the trial stages and the unlock button.
      {"trial_tier", kFree, 3, WindowId::LB_GAME_STAGE},
      {"locked_tier", kFree, 2, WindowId::LB_GAME_MODE_UNLOCK},
      {"bought_tier", kFree, 4, WindowId::LB_GAME_STAGE},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The checks below count calls and busy channels exactly, so leftovers of the previous case
    // must go first.
    game::WindowManager::CloseAllWindow();
    UnlockCalls().clear();
    EndSounds();
    ASSERT_NE(OpenModes(c.game, GameMode::EASY), nullptr);
    ASSERT_NE(Row(c.row), nullptr);
    Row(c.row)->FireClick();
    Row(c.row)->FireClick();  // a second tap while waiting changes nothing
    // One busy channel after two taps: the second did not even play the click.
    EXPECT_EQ(Sounding(), 1);
    // Three frames are too early for the action; six more, 0.15 seconds in all, are enough.
    Step(0.05f);
    EXPECT_FALSE(game::WindowManager::Opened(c.opens));
    Step(0.1f);
    EXPECT_TRUE(game::WindowManager::Opened(c.opens));
    // The grid takes the place of the list, whereas an unlock window opens on top and leaves the
    // list there to come back to.
    if (c.opens == WindowId::LB_GAME_STAGE) {
      EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
      EXPECT_EQ(GameSltInfo::mode, static_cast<GameMode>(c.row));
    } else {
      ASSERT_EQ(UnlockCalls().size(), 1u);
      EXPECT_EQ(UnlockCalls()[0].game, c.game);
      EXPECT_EQ(UnlockCalls()[0].id, c.opens);
      if (c.opens == WindowId::LB_GAME_MODE_UNLOCK) {
        EXPECT_EQ(UnlockCalls()[0].mode, static_cast<GameMode>(c.row));
      }
      // The list passes a success callback and leaves the failure one empty.
      EXPECT_TRUE(UnlockCalls()[0].onSuccess);
      EXPECT_FALSE(UnlockCalls()[0].onFail);
      EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
    }
  }
}

// Bought from the list, the game goes on with the tapped tier: a priced one asks for
// its own unlock next.
TEST_F(ModeListTest, GameUnlockedFromTheListGoesOnWithTheTappedTier) {
  ASSERT_NE(OpenModes(kLocked, GameMode::EASY), nullptr);
  // Tier 1 is locked twice, by the game and by its own price, so two unlock windows follow one
  // after the other.
  Row(1)->FireClick();
  Step(0.2f);
  ASSERT_EQ(UnlockCalls().size(), 1u);
  // A success that left the game locked (nothing bought) opens nothing.
  UnlockCalls()[0].onSuccess();
  Step(0.2f);
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
  // What the game window does on payment, then its callback.
  model_->SaveUnlockState(kLocked, game::UnlockState::UNLOCK);
  // The recorded callback can be run again, and this time it finds the game unlocked.
  UnlockCalls()[0].onSuccess();
  Step(0.2f);
  ASSERT_EQ(UnlockCalls().size(), 2u);
  EXPECT_EQ(UnlockCalls()[1].id, WindowId::LB_GAME_MODE_UNLOCK);
  EXPECT_EQ(UnlockCalls()[1].mode, GameMode::NORMAL);
  // The tier bought too, its grid opens.
  model_->SaveUnlockCount(kLocked, GameMode::NORMAL, 10, false);
  UnlockCalls()[1].onSuccess();
  // Longer than the other waits, to leave room for an unlock effect before the grid opens.
  Step(1.0f);
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
  EXPECT_EQ(GameSltInfo::mode, GameMode::NORMAL);
}

TEST_F(ModeListTest, BoughtTierPlaysTheUnlockThenOpensItsGrid) {
  ASSERT_NE(OpenModes(kFree, GameMode::EASY), nullptr);
  Row(2)->FireClick();
  Step(0.2f);
  ASSERT_EQ(UnlockCalls().size(), 1u);
  game::WindowManager::Close(WindowId::LB_GAME_MODE_UNLOCK);
  // What the tier window does on payment, then its callback.
  model_->SaveUnlockCount(kFree, GameMode::HARD, 10, false);
  // These two marks tell the list which row has an unlock effect to play. They must be set before
  // the callback, which uses them up.
  model_->waitingToPlayUnlockGame = kFree;
  model_->waitingToPlayUnlockMode = GameMode::HARD;
  UnlockCalls()[0].onSuccess();

  auto* w = ModeWindow();
  ASSERT_NE(w, nullptr);
  // Touch is off during the effect, so no other row can be tapped before the grid opens.
  EXPECT_FALSE(w->frmGameMode()->touchable());
  EXPECT_EQ(PageOf(Row(2)->ctrlLockState), "Unlock");
  EXPECT_TRUE(Row(2)->jiesuo->playing());
  // Cleared as the effect starts, not when it ends, so it cannot play a second time.
  EXPECT_EQ(model_->waitingToPlayUnlockGame, GameName::DEF);
  // The back key waits while the effect plays.
  game::Message::Send(game::MsgType::BACK_MENU_CLICK);
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
  Step(1.0f);
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
  EXPECT_EQ(GameSltInfo::mode, GameMode::HARD);
}

TEST_F(ModeListTest, UnlockWithoutItsEffectOpensTheGridAtOnce) {
  struct Case {
    const char* label;
    int unlockCount;
    bool dropEffect;
  };
  // Two ways to have no effect: 3 of 10 stages is a trial and not a purchase, and a row may lack
  // the transition altogether.
  for (const Case& c : std::vector<Case>{{"trial_only", 3, false}, {"no_effect", 10, true}}) {
    SCOPED_TRACE(c.label);
    game::WindowManager::CloseAllWindow();
    UnlockCalls().clear();
    // The model lives through both cases, so the count saved by the first is taken back to lock
    // the tier again.
    model_->SaveUnlockCount(kFree, GameMode::HARD, 0, false);
    ASSERT_NE(OpenModes(kFree, GameMode::EASY), nullptr);
    Row(2)->FireClick();
    Step(0.2f);
    ASSERT_EQ(UnlockCalls().size(), 1u);
    // The row exists only while the list is open, so its effect can be removed no earlier than
    // here.
    if (c.dropEffect) Row(2)->jiesuo = nullptr;
    model_->SaveUnlockCount(kFree, GameMode::HARD, c.unlockCount, false);
    UnlockCalls()[0].onSuccess();
    // Checked without a Step in between: with nothing to wait for, the callback opens the grid
    // itself.
    EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
    EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
  }
}

TEST_F(ModeListTest, PendingMedalPlaysBeforePendingUnlockAndEachOnce) {
  // Both effects are due at once: a medal for row 0 and an unlock for row 4, the tier stored as
  // fully bought.
  model_->waitingToPlayAllPassGame = kFree;
  model_->waitingToPlayAllPassMode = GameMode::EASY;
  model_->waitingToPlayUnlockGame = kFree;
  model_->waitingToPlayUnlockMode = GameMode::ELITE2;
  ASSERT_NE(OpenModes(kFree, GameMode::EASY), nullptr);
  EXPECT_EQ(PageOf(Row(4)->ctrlLockState), "Lock");  // held locked until its effect

  // The medal starts about one second after opening: not at 0.9, but by 1.1. Until then its mark
  // stays in the model.
  Step(0.9f);
  EXPECT_FALSE(Row(0)->xingzhang->playing());
  EXPECT_EQ(model_->waitingToPlayAllPassGame, kFree);
  Step(0.2f);
  EXPECT_TRUE(Row(0)->xingzhang->playing());
  EXPECT_EQ(model_->waitingToPlayAllPassGame, GameName::DEF);
  // The unlock does not run beside the medal; its mark stays set until its own turn.
  EXPECT_FALSE(Row(4)->jiesuo->playing());
  EXPECT_EQ(model_->waitingToPlayUnlockGame, kFree);

  // At about 1.8 seconds the medal is over and the unlock has taken its place.
  Step(0.7f);
  EXPECT_FALSE(Row(0)->xingzhang->playing());
  EXPECT_TRUE(Row(4)->jiesuo->playing());
  EXPECT_EQ(PageOf(Row(4)->ctrlLockState), "Unlock");
  EXPECT_EQ(model_->waitingToPlayUnlockGame, GameName::DEF);
  // Long enough for both to end, and for a wrong repeat to show up.
  Step(2.0f);
  EXPECT_FALSE(Row(0)->xingzhang->playing());
  EXPECT_FALSE(Row(4)->jiesuo->playing());
}

TEST_F(ModeListTest, TabsSwitchBetweenTheBasicAndTheExtensionGame) {
  struct Case {
    GameName opened;
    bool basicSelected;
    int rows;
  };
  for (const Case& c : std::vector<Case>{{kBasic, true, 2}, {kExtend, false, 3}}) {
    game::WindowManager::CloseAllWindow();
    auto* w = OpenModes(c.opened, GameMode::EASY);
    ASSERT_NE(w, nullptr);
    // The pair is the same whichever of the two games was opened; only the selected tab and the
    // rows differ.
    EXPECT_EQ(w->basicGame(), kBasic);
    EXPECT_EQ(w->extendGame(), kExtend);
    EXPECT_EQ(PageOf(w->frmGameMode()->ctrlShowExtend), "1");
    EXPECT_EQ(w->frmGameMode()->btnBasic->selected(), c.basicSelected);
    EXPECT_EQ(w->frmGameMode()->btnExtend->selected(), !c.basicSelected);
    EXPECT_EQ(ModeList()->numItems(), c.rows);
    EXPECT_EQ(w->frmGameMode()->btnExtend->title2->text(), w->frmGameMode()->btnExtend->title());
  }
  // The last case left the extension tab selected, so the click on the basic tab is a real change.
  auto* w = ModeWindow();
  w->frmGameMode()->btnBasic->FireClick();
  EXPECT_EQ(GameSltInfo::name, kBasic);
  EXPECT_EQ(ModeList()->numItems(), 2);
  w->frmGameMode()->btnExtend->FireClick();
  EXPECT_EQ(GameSltInfo::name, kExtend);
  EXPECT_EQ(ModeList()->numItems(), 3);

  // The comma closes the old windows before the new list opens, within one expression.
  auto* single = (game::WindowManager::CloseAllWindow(), OpenModes(kFree, GameMode::EASY));
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(PageOf(single->frmGameMode()->ctrlShowExtend), "0");
}

TEST_F(ModeListTest, ExtensionTabOfALockedGameAsksForTheUnlockFirst) {
  // Locks the basic game; the extension tab depends on that lock.
  model_->SaveUnlockState(kBasic, game::UnlockState::LOCK);
  auto* w = OpenModes(kBasic, GameMode::EASY);
  ASSERT_NE(w, nullptr);
  w->frmGameMode()->btnExtend->FireClick();
  // Selection and tabs stay on the basic game until the unlock succeeds, though the button was
  // clicked.
  EXPECT_EQ(GameSltInfo::name, kBasic);
  EXPECT_TRUE(w->frmGameMode()->btnBasic->selected());
  EXPECT_FALSE(w->frmGameMode()->btnExtend->selected());
  ASSERT_EQ(UnlockCalls().size(), 1u);
  EXPECT_EQ(UnlockCalls()[0].id, WindowId::GAME_UNLOCK);
  EXPECT_EQ(UnlockCalls()[0].game, kBasic);
  // The stored state is still LOCK here: the switch to the extension follows from the callback
  // alone, and at once.
  UnlockCalls()[0].onSuccess();
  EXPECT_EQ(GameSltInfo::name, kExtend);
  EXPECT_EQ(ModeList()->numItems(), 3);
}

TEST_F(ModeListTest, BackReturnsToTheLobby) {
  // Counts the message sent on the way back to the lobby, one for each return.
  MessageCounter lobby(game::MsgType::SHOW_GAME_THEME_EFFECT);
  platform::LogCapture log;  // no scene to load here: the lobby load only logs
  auto* w = OpenModes(kFree, GameMode::EASY);
  ASSERT_NE(w, nullptr);
  w->frmGameMode()->frmTitle->btnBack->FireClick();
  EXPECT_EQ(Sounding(), 1);
  // The button plays its click and waits like a row does, so the list is still open right after
  // the tap.
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
  Step(0.15f);
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
  EXPECT_EQ(lobby.count, 1);

  // The back key: only while the list is the top window.
  ASSERT_NE(OpenModes(kFree, GameMode::EASY), nullptr);
  // Covers the list with another window; the two empty callbacks fill the constructor's remaining
  // parameters.
  game::WindowManager::Open(WindowId::GAME_UNLOCK, nullptr, {kFree, Callback(), Callback()});
  game::Message::Send(game::MsgType::BACK_MENU_CLICK);
  EXPECT_TRUE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
  game::WindowManager::Close(WindowId::GAME_UNLOCK);
  // Unlike the button, the key acts at once, with no Step needed.
  game::Message::Send(game::MsgType::BACK_MENU_CLICK);
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_MODE));
  EXPECT_EQ(lobby.count, 2);
}

TEST_F(ModeListTest, ClosingDropsTheDelayedActionAndTheListeners) {
  // Compared with the counts before opening rather than with zero, since others may hold timers
  // and listeners as well.
  const size_t timersBefore = game::TimeManager::Count();
  const size_t backBefore = game::Message::ListenerCount(game::MsgType::BACK_MENU_CLICK);
  ASSERT_NE(OpenModes(kFree, GameMode::EASY), nullptr);
  Row(0)->FireClick();
  EXPECT_GT(game::TimeManager::Count(), timersBefore);
  game::WindowManager::Close(WindowId::LB_GAME_MODE);
  EXPECT_EQ(game::TimeManager::Count(), timersBefore);
  EXPECT_EQ(game::Message::ListenerCount(game::MsgType::BACK_MENU_CLICK), backBefore);
  // Well past the delay of a tap, so an action that survived the close would have opened the grid
  // by now.
  Step(1.5f);
  EXPECT_FALSE(game::WindowManager::Opened(WindowId::LB_GAME_STAGE));
}

TEST_F(ModeListTest, RowsAndTabsFollowTheTheme) {
  game::CharModel::inst().gameTheme = game::GameTheme::NIGHT;
  auto* w = OpenModes(kBasic, GameMode::EASY);
  ASSERT_NE(w, nullptr);
  // Opening the list writes this preference; the fallback of -1 makes a missing key fail.
  EXPECT_EQ(platform::Prefs::GetInt(game::PrefsDef::GAME_THEME_OPEN_GAME_MODE, -1), 2);
  EXPECT_EQ(PageOf(Row(0)->ctrlTheme), "NIGHT");
  EXPECT_EQ(PageOf(w->frmGameMode()->btnBasic->ctrlTheme), "NIGHT");
  // Changed while the window is open: rows, tabs and title must follow without being opened again.
  game::CharModel::inst().gameTheme = game::GameTheme::CHRISTMAS;
  EXPECT_EQ(PageOf(Row(1)->ctrlTheme), "CHRISTMAS");
  EXPECT_EQ(PageOf(w->frmGameMode()->btnExtend->ctrlTheme), "CHRISTMAS");
  EXPECT_EQ(PageOf(w->frmGameMode()->frmTitle->ctrlTheme), "CHRISTMAS");
}

}  // namespace
}  // namespace modes_test
