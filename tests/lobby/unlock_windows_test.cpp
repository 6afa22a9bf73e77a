/*
 * Drives the windows that unlock a game or a tier, the notice of an opened game and the extension
 * offer, by clicking through them as a player would. Most tests load FLOW's prices, set the gold,
 * open a window with callbacks, answer the question it asks, and then compare gold, unlock state,
 * callbacks and toasts. Model, gold, hooks and stored prefs are shared by the whole process, so
 * loops that change them start each row anew. Windows close over time, which is why some checks
 * come only after a Step.
 */
#include "lobby/unlock_windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/langue/game_text.h"
#include "framework/langue/langue_model.h"
#include "lobby/finish_fixture.h"
#include "lobby/game_slt_info.h"
#include "progress/coin_tips.h"
#include "platform/gui/gtextfield.h"
#include "ui/Lobby/finish_views.h"

namespace finish_test {
namespace {

using game::GameModeUnlockWindow;
using game::GameUnlockWindow;
using game::UnlockState;
using Fn = std::function<void()>;

// Adds to FinishTest a selected FLOW, a record of the toasts and short ways to open both unlock
// windows with their callbacks.
class UnlockWindowTest : public FinishTest {
 protected:
  void SetUp() override {
    FinishTest::SetUp();
    game::GameSltInfo::name = GameName::FLOW;
    game::CoinTips::show = [this](const std::string& text, float) { tips.push_back(text); };
    game::LangueModel::inst().Init();  // the English texts, even when en_US was current already
  }
  void TearDown() override {
    // The toast lambda holds `this`, so it is taken out before the fixture goes away.
    game::CoinTips::show = nullptr;
    FinishTest::TearDown();
  }
  std::vector<std::string> tips;  // what the toast was asked to say
  // FLOW locked, priced 300 (free at level 30); NORMAL priced 200 with 3 trial stages.
  game::LobbyModel& LoadLocked() {
    auto& model = LoadFlow(10, 200, 3, 300, 30);
    model.SaveUnlockState(GameName::FLOW, UnlockState::LOCK);
    return model;
  }
  // The callbacks go in by position, success before fail, after the game.
  GameUnlockWindow* OpenGameUnlock(Fn success = nullptr, Fn fail = nullptr) {
    WindowManager::Open(WindowId::GAME_UNLOCK, nullptr, {GameName::FLOW, success, fail});
    return Get<GameUnlockWindow>(WindowId::GAME_UNLOCK);
  }
  // Returns no window, unlike OpenGameUnlock, because with too few coins none is shown; a test
  // that needs it fetches it itself.
  void OpenModeUnlock(Fn unlocked = nullptr, Fn fail = nullptr) {
    WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, nullptr, {GameName::FLOW, GameMode::NORMAL, unlocked, fail});
  }
  // A question still on its way up counts as asked.
  static bool Asking() { return IsOpen(WindowId::ASK) || WindowManager::Opening(WindowId::ASK); }
};

TEST_F(UnlockWindowTest, TheGameUnlockPageTellsWhereItWasOpenedFrom) {
  // Page 2 belongs to a locked game met in the lobby, page 1 to one met from the mode list or
  // stage grid, page 0 to a game that is not locked, whatever lies under the window.
  struct Case {
    const char* name;
    bool locked;
    WindowId under;  // PRELOAD: nothing under it
    int page;
  };
  const Case cases[] = {
      {"locked, from the lobby", true, WindowId::LOBBY, 2},
      {"locked, from the mode list", true, WindowId::LB_GAME_MODE, 1},
      {"locked, from the stage grid", true, WindowId::LB_GAME_STAGE, 1},
      {"not locked", false, WindowId::LB_GAME_STAGE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& model = LoadLocked();
    if (!c.locked) model.SaveUnlockState(GameName::FLOW, UnlockState::CAN_TRY);
    WindowManager::Open(c.under);
    GameUnlockWindow* w = OpenGameUnlock();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frmGameUnlock->ctrlFrameState->selectedIndex(), c.page);
    EXPECT_EQ(w->frmGameUnlock->imgGame->GetController("ctrlGame")->selectedIndex(), static_cast<int>(GameName::FLOW));
    EXPECT_EQ(w->frmGameUnlock->btnCoinUnlock->txtCoinCount->text(), "300");
    EXPECT_NE(w->frmGameUnlock->txtUnlockLevel->text().find("30"), std::string::npos);
    WindowManager::CloseAllWindow();
    game::LobbyModel::ResetInstance();
  }
}

TEST_F(UnlockWindowTest, PayingExactlyThePriceUnlocksAndCallsBackAfterTheClose) {
  LoadLocked();
  // The price to the coin, so the purchase must accept a balance equal to it and leave 0; the test
  // with 299 covers the other side.
  game::CharModel::inst().gold = 300;
  bool closedFirst = false;
  int succeeded = 0;
  GameUnlockWindow* w = OpenGameUnlock([&] {
    ++succeeded;
    // Noted inside the callback, since a look after Answer could not tell whether the close came
    // first.
    closedFirst = !IsOpen(WindowId::GAME_UNLOCK);
  });
  ASSERT_NE(w, nullptr);
  w->frmGameUnlock->btnCoinUnlock->FireClick();
  EXPECT_EQ(game::CharModel::inst().gold, 300);  // nothing is spent before the answer
  // The question carries the balance; the toast tells what was taken.
  auto* ask = Get<game::AskWindow>(WindowId::ASK);
  ASSERT_NE(ask, nullptr);
  EXPECT_NE(ask->ubbContent.find("[br]You have 300 coins"), std::string::npos) << ask->ubbContent;
  Answer(true);
  EXPECT_EQ(game::CharModel::inst().gold, 0);
  EXPECT_EQ(tips, std::vector<std::string>{"Spent 300 coins, 0 left"});
  EXPECT_EQ(game::LobbyModel::inst().GetUnlockState(GameName::FLOW), UnlockState::UNLOCK);
  EXPECT_EQ(succeeded, 1);
  EXPECT_TRUE(closedFirst);
}

// The balance is read again when the answer comes: coins spent meanwhile are not
// taken twice, and the game stays locked.
TEST_F(UnlockWindowTest, CoinsSpentBeforeTheAnswerStopThePurchase) {
  LoadLocked();
  auto& profile = game::CharModel::inst();
  profile.gold = 300;
  int succeeded = 0;
  GameUnlockWindow* w = OpenGameUnlock([&] { ++succeeded; });
  ASSERT_NE(w, nullptr);
  w->OnCoinUnlockClick();
  ASSERT_TRUE(Asking());
  // Leaves 250 of the 300 needed. The yes that follows must fail on this balance and not on the
  // one the question was asked with.
  profile.UseGold(50);
  Answer(true);
  EXPECT_EQ(profile.gold, 250);
  EXPECT_EQ(game::LobbyModel::inst().GetUnlockState(GameName::FLOW), UnlockState::LOCK);
  EXPECT_EQ(succeeded, 0);
}

TEST_F(UnlockWindowTest, TooFewCoinsAsksNothingAndTryAndCloseRunTheirCallbacks) {
  LoadLocked();
  game::CharModel::inst().gold = 299;
  int succeeded = 0, failed = 0;
  GameUnlockWindow* w = OpenGameUnlock([&] { ++succeeded; }, [&] { ++failed; });
  ASSERT_NE(w, nullptr);
  w->OnCoinUnlockClick();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(tips, std::vector<std::string>{"Not enough coins\nYou have 299 coins"});

  // Trying runs the success callback without a purchase: the state checked at the end is still
  // LOCK.
  w->frmGameUnlock->btnTry->FireClick();
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(IsOpen(WindowId::GAME_UNLOCK));

  // The try closed the window, so it is opened again and `w` fetched anew before the close button
  // is tested.
  w = OpenGameUnlock([&] { ++succeeded; }, [&] { ++failed; });
  ASSERT_NE(w, nullptr);
  w->frmGameUnlock->frame->btnClose->FireClick();
  EXPECT_EQ(failed, 1);
  // Still 1 from the try: closing runs the fail callback alone.
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(IsOpen(WindowId::GAME_UNLOCK));
  EXPECT_EQ(game::LobbyModel::inst().GetUnlockState(GameName::FLOW), UnlockState::LOCK);
}

TEST_F(UnlockWindowTest, TheTierUnlockAsksAtOnceAndClosesItself) {
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "declined");
    auto& model = LoadLocked();
    // The game itself is open here, so only the tier is left to pay for.
    model.SaveUnlockState(GameName::FLOW, UnlockState::UNLOCK);
    game::CharModel::inst().gold = 200;
    int unlocked = 0, counted = 0;
    // The hook adds one only when it is told of FLOW, so a call with another game would show as a
    // missing count.
    game::UnlockHooks::modeUnlocked = [&](GameName g) { counted += g == GameName::FLOW; };
    OpenModeUnlock([&] { ++unlocked; });
    EXPECT_TRUE(Asking());
    Answer(confirm);
    Step(0.5f);
    EXPECT_FALSE(IsOpen(WindowId::LB_GAME_MODE_UNLOCK));
    EXPECT_EQ(unlocked, confirm ? 1 : 0);
    EXPECT_EQ(counted, confirm ? 1 : 0);
    EXPECT_EQ(game::CharModel::inst().gold, confirm ? 0 : 200);
    // Bought, the tier reports all its stages from then on; declined, none.
    EXPECT_EQ(model.GetUnlockCount(GameName::FLOW, GameMode::NORMAL), confirm ? 10 : 0);
    // Read a second time on purpose: asking for the count must not change it.
    EXPECT_EQ(model.GetUnlockCount(GameName::FLOW, GameMode::NORMAL), confirm ? 10 : 0);
    EXPECT_EQ(model.waitingToPlayUnlockMode, confirm ? GameMode::NORMAL : GameMode::DEF);
    game::LobbyModel::ResetInstance();
    // A new LobbyModel is not enough, as the prefs keep what was saved; both are cleared so that
    // the second pass starts with the tier unbought.
    platform::Prefs::DeleteAll();
  }
}

TEST_F(UnlockWindowTest, ATierBoughtMeanwhileOrCoinsSpentMeanwhileAreNotPaidAgain) {
  // One coin spent leaves 199, below the price of 200, so nothing is unlocked. With all 10 stages
  // already unlocked the gold stays at 200, yet the caller's callback still runs, because the tier
  // is open.
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    int gold;
    int unlocked;
  };
  const Case cases[] = {
      {"coins spent", [] { game::CharModel::inst().UseGold(1); }, 199, 0},
      {"tier already bought",
       [] { game::LobbyModel::inst().SaveUnlockCount(GameName::FLOW, GameMode::NORMAL, 10, false); }, 200, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLocked();
    game::CharModel::inst().gold = 200;
    int unlocked = 0, counted = 0;
    game::UnlockHooks::modeUnlocked = [&](GameName) { ++counted; };
    OpenModeUnlock([&] { ++unlocked; });
    ASSERT_TRUE(Asking());
    // Runs between the question and the answer, the gap in which the state can change under the
    // window.
    c.meanwhile();
    Answer(true);
    EXPECT_EQ(game::CharModel::inst().gold, c.gold);
    EXPECT_EQ(unlocked, c.unlocked);
    // The hook reports purchases made here, so it stays silent in both rows, even where `unlocked`
    // becomes 1.
    EXPECT_EQ(counted, 0);
    Step(0.5f);
    WindowManager::CloseAllWindow();
    game::LobbyModel::ResetInstance();
    platform::Prefs::DeleteAll();
  }
}

TEST_F(UnlockWindowTest, TheTierUnlockPageFollowsTheCountAndTheModeList) {
  // Page 1 means no stage of the tier is unlocked. With 3 trial stages the page is 2 over the mode
  // list and 0 elsewhere, and the free button takes touches on page 2 only.
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    bool modeListOpen;
    int page;
  };
  const Case cases[] = {
      {"nothing unlocked", -1, true, 1},
      {"trial stages, over the mode list", 3, true, 2},
      {"trial stages, elsewhere", 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& model = LoadLocked();
    if (c.stored >= 0) model.SaveUnlockCount(GameName::FLOW, GameMode::NORMAL, c.stored, false);
    // Enough for the price; with less the window would not be shown and there would be no page to
    // read.
    game::CharModel::inst().gold = 200;
    if (c.modeListOpen) WindowManager::Open(WindowId::LB_GAME_MODE);
    OpenModeUnlock();
    auto* w = Get<GameModeUnlockWindow>(WindowId::LB_GAME_MODE_UNLOCK);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frmUnlock->ctrlFrameState->selectedIndex(), c.page);
    EXPECT_EQ(w->frmUnlock->btnFreeUnlock->touchable(), c.page == 2);
    EXPECT_EQ(w->frmUnlock->btnCoinUnlock->txtCoinCount->text(), "200");
    // The page is read before this step because the window closes itself within it, even with the
    // question unanswered.
    Step(0.5f);
    EXPECT_FALSE(IsOpen(WindowId::LB_GAME_MODE_UNLOCK));
    WindowManager::CloseAllWindow();
    game::LobbyModel::ResetInstance();
    platform::Prefs::DeleteAll();
  }
}

// Too few coins for a tier: the player is told so and the window, which would only
// flash, is not shown; nothing is asked or spent.
TEST_F(UnlockWindowTest, TooFewCoinsForATierSaySoAndShowNoWindow) {
  auto& model = LoadLocked();
  model.SaveUnlockState(GameName::FLOW, UnlockState::UNLOCK);
  game::CharModel::inst().gold = 199;
  int unlocked = 0;
  OpenModeUnlock([&] { ++unlocked; });
  // Much shorter than the half second used elsewhere, so a window that came up and then closed
  // itself would still be caught.
  Step(0.05f);
  EXPECT_FALSE(IsOpen(WindowId::LB_GAME_MODE_UNLOCK));
  EXPECT_FALSE(Asking());
  EXPECT_EQ(unlocked, 0);
  EXPECT_EQ(game::CharModel::inst().gold, 199);
  EXPECT_EQ(tips, std::vector<std::string>{"Not enough coins\nYou have 199 coins"});
}

// "Trial stages used up" says what is true: shown once the trial's stages are all
// passed, not because the window was opened from the game's own screens.
TEST_F(UnlockWindowTest, TheTrialIsSaidToBeOverOnlyOnceItsStagesArePassed) {
  // The trial here has 5 stages: 4 is the last count that keeps the text hidden and 5 the first
  // that shows it. The page is 1 for all three, so it cannot be what decides the text.
  for (int passed : {1, 4, 5}) {
    SCOPED_TRACE(passed);
    auto& model = LoadLocked();
    model.SavePassStageNum(GameName::FLOW, GameMode::EASY, passed, true);
    WindowManager::Open(WindowId::LB_GAME_STAGE);
    GameUnlockWindow* w = OpenGameUnlock();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frmGameUnlock->ctrlFrameState->selectedIndex(), 1);
    EXPECT_EQ(w->frmGameUnlock->txtTrialOver->visible(), passed >= 5);
    WindowManager::CloseAllWindow();
    game::LobbyModel::ResetInstance();
    platform::Prefs::DeleteAll();
  }
}

TEST_F(UnlockWindowTest, PlayingAnOpenedGameLeavesTheNoticeBehindTheModeList) {
  LoadFlow();
  WindowManager::Open(WindowId::LOBBY);
  WindowManager::Open(WindowId::GAME_OPEN, nullptr, {GameName::FLOW});
  auto* notice = Get<game::GameOpenWindow>(WindowId::GAME_OPEN);
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(notice->frmGameOpen->txtGame->text().find(game::LobbyUtils::GetGameName(GameName::FLOW)),
            std::string::npos);
  // Another game is selected first, so that finding FLOW below proves the button wrote the
  // selection.
  game::GameSltInfo::name = GameName::SUDOKU;
  notice->frmGameOpen->btnPlayRightNow->FireClick();
  // Playing swaps the lobby for the mode list but leaves the notice open; only the other button
  // closes it.
  EXPECT_TRUE(IsOpen(WindowId::GAME_OPEN));
  EXPECT_TRUE(IsOpen(WindowId::LB_GAME_MODE));
  EXPECT_FALSE(IsOpen(WindowId::LOBBY));
  EXPECT_EQ(game::GameSltInfo::name, GameName::FLOW);
  notice->frmGameOpen->btnPlayNextTime->FireClick();
  EXPECT_FALSE(IsOpen(WindowId::GAME_OPEN));
}

TEST_F(UnlockWindowTest, LeavingTheExtensionOfferGoesOnOrThroughTheNextTiersUnlock) {
  // With 4 of 10 stages passed, leaving starts EASY 5. With all 10 passed nothing starts, and the
  // unlock window for NORMAL opens in its place.
  struct Case {
    const char* name;
    int passedEasy;
    std::vector<Start> started;
    bool unlockOpen;
  };
  const Case cases[] = {
      {"stages left in the tier", 4, {{GameMode::EASY, 5}}, false},
      {"tier done, next one unpaid", 10, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The third argument gives NORMAL no trial stages, so a finished EASY leads to a tier that
    // must be bought.
    auto& model = LoadFlow(10, 200, 0);
    model.SavePassStageNum(GameName::FLOW, GameMode::EASY, c.passedEasy, true);
    game::GameSltInfo::mode = GameMode::EASY;
    game::GameSltInfo::num = c.passedEasy;
    // Covers the price of NORMAL, without which its unlock window would not be shown.
    game::CharModel::inst().gold = 200;
    starts.clear();
    // The offer is for SUDOKU while FLOW stays selected, and play goes on in FLOW's tiers.
    WindowManager::Open(WindowId::LB_EXTEND_GAME_ACTIVE, nullptr, {GameName::SUDOKU, true});
    auto* w = Get<game::ExtendGameActiveWindow>(WindowId::LB_EXTEND_GAME_ACTIVE);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->uiPanel->ctrlIsExtend->selectedIndex(), 1);
    w->uiPanel->btnPlayNextTime->FireClick();
    EXPECT_EQ(starts, c.started);
    EXPECT_FALSE(IsOpen(WindowId::LB_EXTEND_GAME_ACTIVE));
    EXPECT_EQ(IsOpen(WindowId::LB_GAME_MODE_UNLOCK), c.unlockOpen);
    Step(0.5f);
    WindowManager::CloseAllWindow();
    game::LobbyModel::ResetInstance();
    platform::Prefs::DeleteAll();
  }
}

}  // namespace
}  // namespace finish_test
