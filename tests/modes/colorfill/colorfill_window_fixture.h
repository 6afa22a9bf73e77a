#pragma once
// The ColorFill window booted headless with the real packages: the start-up registered
// with the dispatcher, the finish window, the in-game top bar and the hint button,
// stand-ins for the lobby's screens, and level files of the test's own in a resource
// root of its own. Drags are pointer paths over the cells' centres.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/finish_window.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_test_support.h"
#include "lobby/lobby_utils.h"
#include "modes/colorfill/colorfill_init.h"
#include "modes/colorfill/colorfill_window.h"
#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "platform/audio/audio_system.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/roulette_model.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"

namespace colorfill_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::colorfill;

inline constexpr ColorType BK = ColorType::BLACK, BL = ColorType::BLUE, RD = ColorType::RED, GR = ColorType::GREEN,
                           YE = ColorType::YELLOW;

struct PathSpec {
  ColorType color;
  std::vector<int> cells;  // the solution, start first
};

// A level drawn as each colour's solution cells; cells on no path are holes.
inline LevelData MakeLevel(int cols, int rows, const std::vector<PathSpec>& paths) {
  LevelData d;
  d.maxCol = cols;
  d.maxRow = rows;
  for (int i = 0; i < cols * rows; ++i) d.lstGridData.push_back({i, ColorType::NONE, 0});
  for (const PathSpec& p : paths)
    for (size_t k = 0; k < p.cells.size(); ++k) d.lstGridData[p.cells[k]] = {p.cells[k], p.color, static_cast<int>(k)};
  std::vector<int32_t> holes;
  for (const Grid& g : d.lstGridData)
    if (g.colorType == ColorType::NONE) holes.push_back(g.idx);
  if (!holes.empty()) d.lstUnusePoint = holes;
  return d;
}

// 4 × 3: RED along the top row, BLUE along the middle row, GREEN along the bottom.
inline LevelData ThreeRows() {
  return MakeLevel(4, 3, {{RD, {0, 1, 2, 3}}, {BL, {4, 5, 6, 7}}, {GR, {8, 9, 10, 11}}});
}

// 4 × 3 with a key on RED's path and a lock on BLUE's: BLUE comes after RED in the tip
// order whatever the colours' numbers.
inline LevelData KeyAndLock() {
  LevelData d = MakeLevel(4, 3, {{BL, {4, 5, 6, 7}}, {RD, {0, 1, 2, 3}}, {GR, {8, 9, 10, 11}}});
  d.lstKeys = std::vector<int32_t>{2};
  d.lstLocks = std::vector<int32_t>{6};
  return d;
}

class ColorFillWindowTest : public test_support::KindWindowTest {
 protected:
  void RegisterKindWindows() override { RegisterColorFill(); }
  void ResetKind() override {
    ColorFillModel::inst().InitData();
    ColorFillModel::inst().levelData.reset();
  }

  // Writes bundle/ColorFill/{mode}_{level}.json under the test's resource root.
  void WriteLevel(int mode, int level, const std::string& text) {
    WriteResource(std::filesystem::path("bundle") / "ColorFill" /
                      (std::to_string(mode) + "_" + std::to_string(level) + ".json"),
                  text);
  }

  // Joins the level as the stage grid does, and lets the start-up run.
  ColorFillWindow* Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::COLOR_FILL, false);
    driver_->Step();
    return Window();
  }
  // Writes `level` as stage `stage` of `mode`, joins it and waits until the board
  // takes touches (it is locked for a moment after opening).
  ColorFillWindow* Play(const LevelData& level, GameMode mode = GameMode::NORMAL, int stage = 3) {
    WriteLevel(static_cast<int>(mode) + 1, stage, DumpLevelData(level));
    ColorFillWindow* w = Join(mode, stage);
    if (w) Step(ColorFillWindow::kOpenLockSec + 0.6f);
    return Window();
  }

  static ColorFillWindow* Window() {
    return dynamic_cast<ColorFillWindow*>(WindowManager::Get(WindowId::COLORFILL_MAIN));
  }
  static ColorFillModel& Model() { return ColorFillModel::inst(); }
  static std::vector<int32_t> Path(ColorType c) {
    const auto* p = Model().lstColorPoint.Find(c);
    return p ? *p : std::vector<int32_t>{};
  }

  platform::Vec2 Centre(int cell) { return Window()->CellCentreOnStage(cell); }
  // One finger: down on the first cell, over each next one in a few frames, up.
  void DragCells(const std::vector<int>& cells, int framesPerCell = 3) {
    ASSERT_FALSE(cells.empty());
    std::vector<platform::Vec2> points;
    for (int c : cells) points.push_back(Centre(c));
    driver_->DragThrough(points, framesPerCell, 2);
  }
};

}  // namespace colorfill_test
