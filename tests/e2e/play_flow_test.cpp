#include <gtest/gtest.h>

#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/core/message.h"
#include "lobby/game_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/stage_model.h"
#include "platform/core/resources.h"
#include "platform/scene/controls.h"
#include "platform/scene/graphics.h"
#include "platform/scene/rect_transform.h"
#include "progress/char_model.h"
#include "shell/hub/my_main_all.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;

using e2e::TestKind;

TEST(PlayFlowTest, ANewPlayerPlaysFromTheLauncherMenuThroughTheFinishToTheNextStage) {
  e2e::GameSession game;
  ASSERT_TRUE(game.BootToLobby());
  e2e::GiveStages(GameName::SUDOKU, 3);
  TestKind kind;
  kind.Register();

  // A game without stages has a dead button; Sudoku now has stages.
  platform::ui::Button* sudoku = e2e::PlayButtonOf(GameName::SUDOKU);
  ASSERT_NE(sudoku, nullptr);
  e2e::TapButton(game, sudoku);
  game.driver().StepSeconds(0.3f);
  ASSERT_EQ(kind.entered, (std::vector<TestKind::Entry>{{GameMode::EASY, 1}})) << "a new player joins stage 1";
  EXPECT_FALSE(WindowManager::Opened(WindowId::LOBBY));

  // The level is solved: record, pass count, experience, and the finish window a second later.
  const int exp0 = game::CharModel::inst().exp, lv0 = game::CharModel::inst().level;
  game::GamePlayMonitor::GameStart();
  game::GamePlayMonitor::CompleteGame();
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::SUDOKU, 1, 1).has_value());
  EXPECT_EQ(game::LobbyModel::inst().GetPassStageNum(GameName::SUDOKU, GameMode::EASY), 1);
  EXPECT_TRUE(game::CharModel::inst().exp != exp0 || game::CharModel::inst().level != lv0);
  game.driver().StepSeconds(1.3f);
  ASSERT_TRUE(WindowManager::Opened(WindowId::FINISH));

  // The shell's overlay button "next" goes on to stage 2.
  game::MyMainAll* hub = game::MyMainAll::Instance();
  ASSERT_NE(hub, nullptr);
  hub->BtnFinishNext();
  game.driver().StepSeconds(0.5f);
  EXPECT_EQ(kind.entered.back(), (TestKind::Entry{GameMode::EASY, 2}));
  EXPECT_FALSE(WindowManager::Opened(WindowId::FINISH));

  // Home: the launcher menu again; a returning player's tap opens the mode list.
  game::LobbyUtils::GoToLobby();
  game.driver().StepSeconds(0.5f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  sudoku = e2e::PlayButtonOf(GameName::SUDOKU);
  ASSERT_NE(sudoku, nullptr);
  e2e::TapButton(game, sudoku);
  game.driver().StepSeconds(0.5f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_MODE));
  EXPECT_EQ(kind.entered.size(), 2u);
}
