#pragma once
// The FillOneLine window booted headless with the real packages: the finish window, the
// in-game top bar and the hint button, stand-ins for the lobby's screens, and levels the
// test builds, put into the model as the game's start-up puts them.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/framework_windows.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/finish_window.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_test_support.h"
#include "lobby/lobby_utils.h"
#include "modes/colorfill/fillone_init.h"
#include "modes/colorfill/fillone_window.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/views/fillone_views.h"
#include "platform/audio/audio_system.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/testing/driver.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/roulette_model.h"
#include "playkit/top_bar.h"

namespace fillone_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::colorfill;

// A level from its paths (cells in path order); cells on no path are holes.
inline LevelData MakeLevel(int cols, int rows, const std::vector<std::pair<ColorType, std::vector<int>>>& paths,
                           int classId = 1, int stage = 1) {
  LevelData d;
  d.level = classId;
  d.stage = stage;
  d.maxCol = cols;
  d.maxRow = rows;
  d.lstGridData.resize(static_cast<size_t>(cols * rows));
  d.lstUnusePoint.emplace();
  for (int i = 0; i < cols * rows; ++i) d.lstGridData[static_cast<size_t>(i)] = {i, ColorType::NONE, 0};
  for (const auto& [color, cells] : paths)
    for (size_t pt = 0; pt < cells.size(); ++pt) d.lstGridData[static_cast<size_t>(cells[pt])] = {cells[pt], color, static_cast<int>(pt)};
  for (const Grid& g : d.lstGridData)
    if (g.colorType == ColorType::NONE) d.lstUnusePoint->push_back(g.idx);
  return d;
}

// A snake over every cell of a cols × rows board, row by row, turning at each end.
inline std::vector<int> Snake(int cols, int rows) {
  std::vector<int> cells;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) cells.push_back(r * cols + (r % 2 == 0 ? c : cols - 1 - c));
  return cells;
}

class FillOneLineWindowTest : public test_support::KindWindowTest {
 protected:
  void SetUp() override {
    platform::Random::Seed(7);
    KindWindowTest::SetUp();
  }
  // The windows under test.
  virtual void RegisterWindows() { RegisterFillOneLinePackage(); }
  void RegisterKindWindows() override { RegisterWindows(); }
  void ResetKind() override {
    FillOneLineModel::inst().InitData();
    FillOneLineModel::inst().levelData.reset();
  }

  // Opens the level as the game's start-up does (the selection, the model, the window)
  // and waits out the opening lock and the cells' fade-in.
  FillOneLineWindow* Open(const LevelData& level, GameName game = GameName::FILL_ONE_LINE) {
    game::GameSltInfo::name = game;
    game::GameSltInfo::mode = static_cast<GameMode>(level.level - 1);
    game::GameSltInfo::num = level.stage;
    if (!FillOneLineModel::inst().SetLevelData(level)) return nullptr;
    WindowManager::Close(WindowId::FILL_ONE_LINE);
    WindowManager::Open(WindowId::FILL_ONE_LINE);
    driver_->StepSeconds(1.0f);
    return Window();
  }

  static FillOneLineWindow* Window() {
    return dynamic_cast<FillOneLineWindow*>(WindowManager::Get(WindowId::FILL_ONE_LINE));
  }
  static FillOneLineModel& Model() { return FillOneLineModel::inst(); }

  // The cells of the colour's path on the play board, start to head.
  static std::vector<int> PathOf(ColorType c) {
    std::vector<int> cells;
    if (const auto* path = Model().lstColorPoint.Find(c))
      for (int32_t pos : *path) cells.push_back(Model().lstGridPoint[static_cast<size_t>(pos)].idx);
    return cells;
  }

  // Where a cell's middle is on the stage.
  static platform::Vec2 CellSpot(int index) {
    fillone::UIFillOneLineGrid* cell = Window() ? Window()->CellView(index) : nullptr;
    if (!cell) return {};
    return cell->LocalToGlobal({cell->width() / 2, cell->height() / 2});
  }

  // A finger down on the first cell, moved over each next one (a few frames each), and up.
  void DragAlong(const std::vector<int>& cells, int framesPerCell = 2) {
    ASSERT_FALSE(cells.empty());
    std::vector<platform::Vec2> points;
    for (int c : cells) points.push_back(CellSpot(c));
    driver_->DragThrough(points, framesPerCell);
  }
};

}  // namespace fillone_test
