// An achievement under way leads to where it is earned: a game's own row opens that
// game's stage grid, a shared row the current one.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lobby/game_slt_info.h"
#include "progress/reward_fixture.h"
#include "ui/Lobby/reward_views.h"

namespace game::test {
namespace {

using Check = AchievementCheckType;
using Which = AchievementCheckID1;
using Sort = AchievementSort;

TEST_F(RewardTest, AnAchievementUnderWayOpensTheStageGridOfItsGame) {
  struct Case {
    Row row;
    GameName game;  // the selection after the click
    GameMode mode;
  };
  const Case cases[] = {
      {{1, Sort::Sudoku, Check::PassStage, Which::Sudoku, 10}, GameName::SUDOKU, GameMode::NORMAL},
      {{2, Sort::Oneline, Check::TipUsed, Which::Oneline, 10}, GameName::ONE_LINE, GameMode::NORMAL},
      {{3, Sort::ColorFill, Check::PassStage, Which::ColorFill, 10}, GameName::COLOR_FILL, GameMode::NORMAL},
      // No game's row: the selection stays.
      {{4, Sort::Common, Check::PassStage, Which::Common, 10}, GameName::FLOW, GameMode::NORMAL},
      {{5, Sort::Common, Check::TipUsed, Which::TotalLogin, 10}, GameName::FLOW, GameMode::NORMAL},
  };
  std::vector<Row> rows;
  for (const Case& c : cases) rows.push_back(c.row);
  LoadAchievementTable(rows);
  AchievementManager& manager = AchievementManager::Inst();
  manager.Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.id);
    GameSltInfo::name = GameName::FLOW;
    GameSltInfo::mode = GameMode::NORMAL;
    auto render = std::make_shared<UIAchievementRender>();
    render->_task = manager.TaskById(c.row.id);
    render->_manager = &manager;
    ASSERT_NE(render->_task, nullptr);
    render->OnReceiveClick();
    EXPECT_EQ(GameSltInfo::name, c.game);
    EXPECT_EQ(GameSltInfo::mode, c.mode);
  }
}

}  // namespace
}  // namespace game::test
