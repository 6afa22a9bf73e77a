// ColorFill's locks through the real game: with every key coloured the lock colours are
// drawn through their locks; a touch on a key colour's start then cuts it back, which
// closes the locks and cuts every path through a lock back to the cell before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "modes/colorfill/colorfill_window.h"
#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/rules/colorfill_play.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::colorfill::ColorFillLoadTool;
using game::colorfill::ColorFillModel;
using game::colorfill::ColorFillPlay;
using game::colorfill::ColorFillWindow;
using game::colorfill::ColorType;
using game::colorfill::LevelData;

namespace {

struct Pick {
  // Counted from 0 like GameMode; the loader takes the same mode counted from 1.
  int mode = 0, stage = 0;
  std::vector<ColorType> drawn;  // the tip order up to the last colour through a lock
  ColorType key = ColorType::NONE;  // a drawn colour over a key
};

// A level without the list counts as one that does not hold the cell.
bool Has(const std::optional<std::vector<int32_t>>& list, int v) {
  return list && std::find(list->begin(), list->end(), v) != list->end();
}

// A packaged level whose tip order reaches a lock colour before its last colour, so
// drawing up to it does not finish the level.
std::optional<Pick> FindLockLevel() {
  // Takes the first level that fits, so the pick depends on the packs and not on a fixed stage
  // number.
  for (int mode = 0; mode < 6; ++mode)
    for (int stage = 1; stage <= 30; ++stage) {
      auto level = ColorFillLoadTool::inst().LoadLevelData(mode + 1, stage, static_cast<int>(GameName::COLOR_FILL));
      if (!level || !level->lstKeys || !level->lstLocks || level->lstLocks->empty()) continue;
      // A model of its own, so the search leaves the shared ColorFillModel::inst() alone.
      ColorFillModel m;
      if (!m.SetLevelData(level)) continue;
      ColorFillPlay play(m);
      play.SetUpLevel();
      Pick pick{mode, stage, {}, ColorType::NONE};
      int lastLock = -1;
      for (size_t i = 0; i < m.lstTipOrder.size(); ++i) {
        const auto* tip = m.lstColorPointTip.Find(m.lstTipOrder[i]);
        for (int32_t pos : *tip) {
          // Two steps of lookup: the tip holds positions in lstGridPointTip, and idx there is the
          // board cell that the key and lock lists name.
          const int idx = m.lstGridPointTip[pos].idx;
          // Overwritten at each match, so it ends on the last colour through a lock, while the key
          // keeps the first match.
          if (Has(level->lstLocks, idx)) lastLock = static_cast<int>(i);
          if (Has(level->lstKeys, idx) && pick.key == ColorType::NONE) pick.key = m.lstTipOrder[i];
        }
      }
      // With five colours lastLock may be 3 at most: at 4 the check 4 + 1 >= 5 drops the level,
      // because drawing up to the lock colour would finish it.
      if (lastLock < 0 || lastLock + 1 >= static_cast<int>(m.lstTipOrder.size()) || pick.key == ColorType::NONE)
        continue;
      // The lock colour itself is included: lastLock 2 gives the first three colours.
      pick.drawn.assign(m.lstTipOrder.begin(), m.lstTipOrder.begin() + lastLock + 1);
      return pick;
    }
  return std::nullopt;
}

class ColorFillLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }
  static ColorFillWindow* Window() {
    return dynamic_cast<ColorFillWindow*>(WindowManager::Get(WindowId::COLORFILL_MAIN));
  }
  // Returns a copy, empty for a colour the model does not list.
  static std::vector<int32_t> Path(ColorType c) {
    const auto* p = ColorFillModel::inst().lstColorPoint.Find(c);
    return p ? *p : std::vector<int32_t>{};
  }
  // The colour's answer as board cells, in a form that can be both dragged along and compared with
  // Path.
  static std::vector<int32_t> Solution(ColorType c) {
    const ColorFillModel& m = ColorFillModel::inst();
    std::vector<int32_t> cells;
    if (const auto* tip = m.lstColorPointTip.Find(c))
      for (int32_t pos : *tip) cells.push_back(m.lstGridPointTip[static_cast<size_t>(pos)].idx);
    return cells;
  }
  void DragCells(const std::vector<int32_t>& cells) {
    std::vector<platform::Vec2> points;
    for (int32_t c : cells) points.push_back(Window()->CellCentreOnStage(c));
    game.driver().DragThrough(points, 3, 2);
  }
  e2e::GameSession game;
};

TEST_F(ColorFillLockTest, TakingAKeyBackCutsEveryPathThroughALock) {
  // The search comes before the join and needs no open level.
  const auto pick = FindLockLevel();
  ASSERT_TRUE(pick) << "the packs hold no level with a lock colour before the last colour";
  game::LobbyUtils::JoinGame(pick->stage, static_cast<GameMode>(pick->mode), GameName::COLOR_FILL, false);
  ASSERT_TRUE(game.StepUntil([] { return Window() && Window()->frame(); }, 120));
  // Touches made during the opening could be lost, so the wait is a little longer than
  // kOpenLockSec.
  game.driver().StepSeconds(ColorFillWindow::kOpenLockSec + 0.6f);
  const LevelData& level = *ColorFillModel::inst().levelData;
  for (ColorType c : pick->drawn) {
    ASSERT_NO_FATAL_FAILURE(DragCells(Solution(c)));
    // Checked after each drag, since a later colour may need the locks that an earlier one opens.
    ASSERT_EQ(Path(c), Solution(c)) << "colour " << static_cast<int>(c);
  }
  // At least one colour is left undrawn, so the board still takes the touch that follows.
  ASSERT_FALSE(Window()->isComplete());

  game.driver().Tap(Window()->CellCentreOnStage(Solution(pick->key).front()));
  // Lets the touch be handled first; otherwise cutting() could still be false and the wait below
  // would end before the cut began.
  game.driver().Step();
  ASSERT_TRUE(game.StepUntil([] { return !Window()->cutting(); }, 120));
  // One cell is left, the start that was touched.
  EXPECT_EQ(Path(pick->key).size(), 1u);
  EXPECT_FALSE(Window()->play().IsOpenLock());
  for (ColorType c : pick->drawn) {
    // The key colour was cut back to its start by the touch itself, so the rule for locks does not
    // apply to it.
    if (c == pick->key) continue;
    SCOPED_TRACE(static_cast<int>(c));
    const std::vector<int32_t> solution = Solution(c);
    // A path that meets no lock is expected to stay whole.
    size_t keep = solution.size();
    for (size_t p = 0; p < solution.size(); ++p)
      if (Has(level.lstLocks, solution[p])) {
        // The first lock on the way decides: in a path of five cells with a lock on the third,
        // keep is 2 and the two cells before the lock remain.
        keep = p;
        break;
      }
    EXPECT_EQ(Path(c), std::vector<int32_t>(solution.begin(), solution.begin() + static_cast<long>(keep)));
    // Looks at the cells themselves as well as the paths, so a lock cell that kept its colour
    // after its path was cut would show.
    for (int32_t lock : *level.lstLocks)
      EXPECT_EQ(ColorFillModel::inst().lstGridPoint[static_cast<size_t>(lock)].colorType, ColorType::NONE) << lock;
  }
}

}  // namespace
