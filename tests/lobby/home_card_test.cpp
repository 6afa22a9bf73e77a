// The game card: counts over a game and its extension, lock state, and where a tap leads.
#include <gtest/gtest.h>

#include "home_fixture.h"
#include "lobby/game_slt_info.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gtextfield.h"

namespace home_test {
namespace {

using game::GameMode;
using game::GameName;

// Runs each test on one card and a catalogue in which ONE_LINE is extended by ONE_LINE_EXTEND. The
// base SetUp must come first, because it boots the stage and loads the packages the card is built
// from.
class CardTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    cfg_ = lobby_test::Catalogue();
    // The extension goes into the JSON before Load, since the model's briefs come from the parsed
    // text and a later change to cfg_ would not reach them.
    lobby_test::BriefOf(cfg_, GameName::ONE_LINE)["extendGame"] = static_cast<int>(GameName::ONE_LINE_EXTEND);
    model_ = &Load(cfg_);
    card_ = game::UIGameRender::CreateInstance();
    ASSERT_NE(card_, nullptr);
  }
  void TearDown() override {
    // The card is released while the stage still exists; HomeTest::TearDown uninstalls it and
    // drops the driver.
    card_.reset();
    HomeTest::TearDown();
  }
  // Dereferences the model's answer directly, so it may only be asked for games of the loaded
  // catalogue; GetGameBrief answers null for others.
  const game::GameBrief& Brief(GameName g) { return *model_->GetGameBrief(g); }

  platform::Json cfg_;
  game::LobbyModel* model_ = nullptr;
  std::shared_ptr<game::UIGameRender> card_;
};

// The card has never been given a brief here, so neither the update message nor a tap has a game
// to act on. Half a second is ticked so that a delayed tap would have had time to fire.
TEST_F(CardTest, WithoutAGameTheCardIgnoresTapsAndUpdates) {
  MessageCounter fade(game::MsgType::LB_PLAY_GAME_FADE_OUT);
  model_->SavePassStageNum(GameName::TANGRAM, GameMode::EASY, 4, true);
  game::Message::Send(game::MsgType::LB_GAME_INFO_UPDATE);
  card_->FireClick();
  Tick(0.5f);
  EXPECT_EQ(card_->curBrief(), nullptr);
  EXPECT_EQ(card_->lblPassed->text(), "0");
  EXPECT_EQ(fade.count, 0);
  EXPECT_EQ(model_->GetLastPlayGame(), GameName::DEF);
}

TEST_F(CardTest, CountsSumAGameWithItsExtensionAndOnlyWithIt) {
  // ONE_LINE extends into ONE_LINE_EXTEND; TANGRAM extends into itself.
  model_->SavePassStageNum(GameName::ONE_LINE, GameMode::EASY, 10, true);
  // For ONE_LINE the card has to show 10 + 4 = 14 passed stages. For TANGRAM it has to show 3: a
  // card that added the extension without checking that it is the game itself would show 6.
  model_->SavePassStageNum(GameName::ONE_LINE_EXTEND, GameMode::NORMAL, 4, true);
  model_->SavePassStageNum(GameName::TANGRAM, GameMode::EASY, 3, true);
  struct Case {
    GameName game;
    std::vector<GameName> counted;
  };
  for (const Case& c : {Case{GameName::ONE_LINE, {GameName::ONE_LINE, GameName::ONE_LINE_EXTEND}},
                        Case{GameName::TANGRAM, {GameName::TANGRAM}}}) {
    SCOPED_TRACE(game::GameNameKey(c.game));
    int passed = 0, total = 0, medals = 0, tiers = 0;
    // The expected sums are built game by game from the model, so the comparison does not depend
    // on the stage numbers of the test catalogue.
    for (GameName g : c.counted) {
      passed += model_->FetchPassCount(g);
      total += Brief(g).totalNum;
      medals += model_->FetchPassModeCount(g);
      tiers += static_cast<int>(Brief(g).arrInfos.size());
    }
    card_->UpdateInfo(Brief(c.game));
    EXPECT_EQ(card_->lblPassed->text(), std::to_string(passed));
    EXPECT_EQ(card_->lblLevels->text(), "/" + std::to_string(total));
    EXPECT_EQ(card_->txtMedal->text(), std::to_string(medals) + "/" + std::to_string(tiers));
    // The status controller's pages stand in the order of the GameName values, so the page index
    // is the game's number.
    EXPECT_EQ(card_->ctrlStatus->selectedIndex(), static_cast<int>(c.game));
  }
  // A later pass reaches the card through the update message.
  model_->SavePassStageNum(GameName::TANGRAM, GameMode::NORMAL, 2, true);
  // The loop left the card on TANGRAM, and UpdateInfo is not called again: 3 EASY plus 2 NORMAL
  // stages make 5.
  EXPECT_EQ(card_->lblPassed->text(), "5");
}

TEST_F(CardTest, AGameOnTrialThatWasLastPlayedShowsLocked) {
  struct Case {
    game::UnlockState state;
    bool lastPlayed;
    const char* page;
  };
  // Only the third case changes page because of the last game: a trial that has been used shows
  // LOCK, while an unlocked game stays UNLOCK however recently it was played.
  for (const Case& c : {Case{game::UnlockState::UNLOCK, true, "UNLOCK"}, Case{game::UnlockState::CAN_TRY, false, "CAN_TRY"},
                        Case{game::UnlockState::CAN_TRY, true, "LOCK"}, Case{game::UnlockState::LOCK, false, "LOCK"}}) {
    SCOPED_TRACE(std::string(c.page) + (c.lastPlayed ? " last played" : ""));
    model_->SaveUnlockState(GameName::TANGRAM, c.state);
    // SUDOKU merely stands for "some other game", so that TANGRAM is not the last one.
    model_->SaveLastGame(c.lastPlayed ? GameName::TANGRAM : GameName::SUDOKU);
    card_->UpdateInfo(Brief(GameName::TANGRAM));
    EXPECT_EQ(card_->lastPlayLabel->visible(), c.lastPlayed);
    EXPECT_EQ(Page(card_->ctrlLockState), c.page);
  }
}

TEST_F(CardTest, ANewPlayerGoesStraightIntoTheFirstStageAnyOtherToTheModeList) {
  // The new player has to come first: the second round writes a SUDOKU record, which would make a
  // following round look like one of a player who has played.
  for (bool played : {false, true}) {
    SCOPED_TRACE(played ? "has played" : "new");
    game::StageModel::ResetInstance();
    // FLOW is a marker. It survives when the tap only leads to the mode list and is replaced by
    // SUDOKU when a stage really starts.
    model_->SaveLastPlayGame(GameName::FLOW);
    model_->SaveUnlockState(GameName::SUDOKU, game::UnlockState::UNLOCK);
    if (played) game::StageModel::inst().UpdateRecord(GameName::SUDOKU, 1, 1, 30);
    MessageCounter fade(game::MsgType::LB_PLAY_GAME_FADE_OUT);
    card_->UpdateInfo(Brief(GameName::SUDOKU));
    card_->FireClick();
    EXPECT_EQ(fade.count, 0) << "acted before the tap's delay";
    // A tap only schedules its action, and time moves here only through Tick, so the result can be
    // checked after these two updates and not earlier.
    Tick(0.11f);
    Tick(0.01f);
    EXPECT_EQ(fade.count, played ? 1 : 0);
    EXPECT_EQ(model_->GetLastPlayGame(), played ? GameName::FLOW : GameName::SUDOKU);
    // The selection is set on both ways; the stage number is checked only for the new player, who
    // is sent to stage 1.
    EXPECT_EQ(game::GameSltInfo::name, GameName::SUDOKU);
    if (!played) {
      EXPECT_EQ(game::GameSltInfo::num, 1);
    }
  }
}

// A stand-in for the unlock window of another layer: records its arguments.
class Probe : public game::WindowExtend {
 public:
  explicit Probe(const game::WindowArgs& a) { args = a; }
  // Static because the window manager creates the window and the test holds no pointer to it. The
  // values outlive the window, so the test clears them at its end.
  static inline game::WindowArgs args;
};

TEST_F(CardTest, ALockedGameAsksForItsUnlockInsteadOfStarting) {
  model_->SaveUnlockState(GameName::SUDOKU, game::UnlockState::LOCK);
  card_->UpdateInfo(Brief(GameName::SUDOKU));
  // The registration must precede the tap, which opens whatever class stands under GAME_UNLOCK.
  game::WindowManager::Add(game::WindowId::GAME_UNLOCK, "Lobby", game::WindowClass<Probe>(),
                           game::ViewClass<game::UIGameImg>(), true);
  card_->FireClick();
  Tick(0.5f);
  // Stops the test before the indexing below, which needs the arguments to be there.
  ASSERT_EQ(Probe::args.size(), 3u);
  EXPECT_EQ(std::any_cast<GameName>(Probe::args[0]), GameName::SUDOKU);
  // any_cast throws unless the stored type matches exactly, so the card must pass a
  // std::function<void()> and not a bare lambda.
  auto onUnlocked = std::any_cast<std::function<void()>>(Probe::args[1]);
  EXPECT_EQ(model_->GetLastPlayGame(), GameName::DEF);
  // The callback takes no arguments, so the card can learn of the unlock only from the model; the
  // state is therefore stored before the call.
  model_->SaveUnlockState(GameName::SUDOKU, game::UnlockState::UNLOCK);
  onUnlocked();
  EXPECT_EQ(Page(card_->ctrlLockState), "UNLOCK");
  EXPECT_EQ(model_->GetLastPlayGame(), GameName::SUDOKU) << "the unlocked new player starts stage 1";
  Probe::args.clear();
}

}  // namespace
}  // namespace home_test
