// FillOneLine played through the real game: the first level from the stage grid with the
// finger looping over its path, followed by a finger's drag to the finish window; the
// largest shipped board dragged along its solution, with a hint on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/core/theme_source.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/colorfill/fillone_window.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/views/fillone_views.h"
#include "progress/char_model.h"
#include "ui/Common/common_views.h"
#include "ui/Lobby/coin_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::colorfill::ColorType;
using game::colorfill::FillOneLineModel;
using game::colorfill::FillOneLineWindow;

namespace {

class FillOnePlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  static FillOneLineWindow* Window() {
    return dynamic_cast<FillOneLineWindow*>(WindowManager::Get(WindowId::FILL_ONE_LINE));
  }
  // The board stands and its opening lock is over.
  bool WaitForBoard() {
    return game.StepUntil([] { return Window() && Window()->view() && Window()->view()->touchable(); }, 150);
  }
  static platform::Vec2 Spot(int cell) {
    auto* v = Window() ? Window()->CellView(cell) : nullptr;
    return v ? v->LocalToGlobal({v->width() / 2, v->height() / 2}) : platform::Vec2{};
  }
  // The solution of the first colour, start to end, as cell indexes.
  static std::vector<int> Solution() {
    const FillOneLineModel& m = FillOneLineModel::inst();
    std::vector<int> cells;
    if (m.lstTipOrder.empty()) return cells;
    if (const auto* tip = m.lstColorPointTip.Find(m.lstTipOrder.front()))
      for (int32_t pos : *tip) cells.push_back(m.lstGridPointTip[static_cast<size_t>(pos)].idx);
    return cells;
  }
  static size_t Drawn() {
    const FillOneLineModel& m = FillOneLineModel::inst();
    const auto* path = m.lstTipOrder.empty() ? nullptr : m.lstColorPoint.Find(m.lstTipOrder.front());
    return path ? path->size() : 0;
  }
  // A finger's drag: down on `cells[from]`, through the middles of the cells up to
  // `cells[to]` in small moves, then up.
  void Drag(const std::vector<int>& cells, size_t from, size_t to) {
    std::vector<platform::Vec2> points;
    for (size_t i = from; i <= to; ++i) points.push_back(Spot(cells[i]));
    game.driver().DragThrough(points);
  }
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("PC_SHOT_DIR"))
      game.driver().Screenshot(std::filesystem::path(dir) / (name + "_" + game::ThemeSource::CurrentName() + ".png"));
  }

  e2e::GameSession game;
};

TEST_F(FillOnePlayTest, ANewPlayerFollowsTheFingerOnTheFirstLevelToTheFinish) {
  game::LobbyUtils::OpenGameStage(GameMode::EASY, GameName::FILL_ONE_LINE);
  ASSERT_TRUE(game.StepUntil([] { return !e2e::StageCells().empty(); }, 120));
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::StageCells().front()));
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  FillOneLineWindow* w = Window();
  ASSERT_NE(w->guideFrame(), nullptr);
  EXPECT_TRUE(w->guideRunning());
  const std::vector<int> path = Solution();
  ASSERT_GE(path.size(), 3u);
  // The finger walks the path from its start to its end, and starts over.
  const auto at = [w](int cell) {
    const platform::Vec2 p = w->guideFrame()->xy(), spot = w->GuideSpotFor(cell);
    return std::abs(p.x - spot.x) < 1 && std::abs(p.y - spot.y) < 1;
  };
  bool reachedEnd = false, startedOver = false;
  for (int i = 0; i < 150 && !startedOver; ++i) {
    game.driver().Step();
    reachedEnd = reachedEnd || at(path.back());
    startedOver = reachedEnd && at(path.front());
  }
  EXPECT_TRUE(startedOver);
  Shot("fillone_guide_level");

  Drag(path, 0, path.size() - 1);
  EXPECT_EQ(Drawn(), path.size());
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150));
  EXPECT_TRUE(game::StageModel::inst().HasPassed(GameName::FILL_ONE_LINE, GameMode::EASY, 1));
}

TEST_F(FillOnePlayTest, TheLargestBoardDraggedAlongItsSolutionWithAHintReachesTheFinish) {
  const game::LevelInfo* info = game::LobbyModel::inst().GetLevelInfo(GameMode::ELITE2, GameName::FILL_ONE_LINE);
  ASSERT_NE(info, nullptr);
  ASSERT_GT(info->stageNum, 0);
  game::LobbyUtils::JoinGame(info->stageNum, GameMode::ELITE2, GameName::FILL_ONE_LINE, false);
  ASSERT_TRUE(WaitForBoard());
  const std::vector<int> path = Solution();
  ASSERT_GE(path.size(), 20u);
  EXPECT_EQ(Window()->guideFrame(), nullptr);

  // Half of it by hand.
  Drag(path, 0, path.size() / 2);
  ASSERT_EQ(Drawn(), path.size() / 2 + 1);
  // A hint from the button: kept as drawn, five more shown one by one; charged once.
  const int tips = game::GamePlayMonitor::tipCount();
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->bottomBar()->comAdTips));
  ASSERT_TRUE(game.StepUntil([] { return !Window()->revealing(); }, 60));
  EXPECT_EQ(Drawn(), path.size() / 2 + 6);
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), tips + 1);
  Shot("fillone_large");

  Drag(path, Drawn() - 1, path.size() - 1);
  EXPECT_EQ(Drawn(), path.size());
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150));
  EXPECT_TRUE(game::StageModel::inst().HasPassed(GameName::FILL_ONE_LINE, GameMode::ELITE2, info->stageNum));
}

}  // namespace
