#pragma once
// The Escape window booted headless with the real packages and levels of the test's
// own. Boards are drawn as rows of text; blocks are dragged by pointer paths.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/escape/escape_init.h"
#include "modes/escape/escape_window.h"
#include "modes/escape/rules/escape_map.h"
#include "modes/escape/rules/escape_model.h"
#include "modes/escape/views/escape_views.h"
#include "platform/gui/ui_config.h"

namespace escape_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::escape;

// A level drawn as rows: '.' empty, 'R' the red block, any other letter a block. A
// block lying in one row is horizontal, otherwise vertical. Indices go by first
// appearance in reading order, the red block first. The exit is `mapOut`, or by default
// the end of the red block's line: its row's last cell, or its column's bottom cell.
inline EscapeMap Draw(const std::vector<std::string>& rows, int mapOut = -1) {
  EscapeMap m;
  m.height = static_cast<int>(rows.size());
  m.width = static_cast<int>(rows.front().size());
  std::map<char, std::vector<int>> cells;
  std::vector<char> order{'R'};
  for (int r = 0; r < m.height; ++r)
    for (int c = 0; c < m.width; ++c) {
      const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (ch == '.') continue;
      if (ch != 'R' && !cells.count(ch)) order.push_back(ch);
      cells[ch].push_back(r * m.width + c);
    }
  int idx = 0;
  for (char ch : order) {
    const std::vector<int>& data = cells[ch];
    const bool oneRow = data.front() / m.width == data.back() / m.width;
    m.cellData.push_back({idx++, oneRow ? MoveDirection::Horizontal : MoveDirection::Vertical, data, ch == 'R'});
  }
  if (mapOut < 0) {
    const EscapeCell& red = m.cellData.front();
    mapOut = red.direction == MoveDirection::Horizontal ? (red.data.front() / m.width) * m.width + m.width - 1
                                                        : (m.height - 1) * m.width + red.data.front() % m.width;
  }
  m.mapOut = mapOut;
  return m;
}

// Block 1 (A) stands in the red block's row; one cell up clears the way.
inline EscapeMap OneStep() {
  return Draw({"......",  //
               "...A..",  //
               "RR.A..",  //
               "......",  //
               "......",  //
               "......"});
}

// The only shortest answer: D (2) one left, then C (1) three down.
inline EscapeMap TwoSteps() {
  return Draw({"..C...",  //
               "..C...",  //
               "RRC...",  //
               ".DD...",  //
               "......",  //
               "......"});
}

// A column-long block that cannot move shuts the way for good.
inline EscapeMap NoWayOut() {
  return Draw({"...A..",  //
               "...A..",  //
               "RR.A..",  //
               "...A..",  //
               "...A..",  //
               "...A.."});
}

class EscapeWindowTest : public test_support::KindWindowTest {
 protected:
  void RegisterKindWindows() override { RegisterEscape(); }
  void ResetKind() override { EscapeModel::inst().Clear(); }

  void WriteLevel(int level, int stage, const std::string& text) {
    WriteResource(std::filesystem::path("bundle") / "Escape" / (std::to_string(level) + "_" + std::to_string(stage) + ".json"),
                  text);
  }
  EscapeWindow* Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::ESCAPE, false);
    driver_->Step(2);
    return Window();
  }
  // Writes `map` as stage `stage` of `mode`, joins it and lets the window stand.
  EscapeWindow* Play(const EscapeMap& map, GameMode mode = GameMode::NORMAL, int stage = 3) {
    WriteLevel(static_cast<int>(mode) + 1, stage, map.ToJson());
    Join(mode, stage);
    Step(0.3f);
    return Window();
  }

  static EscapeWindow* Window() { return dynamic_cast<EscapeWindow*>(WindowManager::Get(WindowId::ESCAPE)); }
  static EscapeModel& Model() { return EscapeModel::inst(); }
  static std::vector<int> Cells(int index) { return Model().GetEscaper(index)->curBlockIdxs; }

  // One cell on the stage, along x and along y.
  platform::Vec2 CellStep() const {
    const EscapeWindow* w = Window();
    const int width = Model().width();
    return {w->CellOnStage(1).x - w->CellOnStage(0).x, w->CellOnStage(width).y - w->CellOnStage(0).y};
  }
  // Drags block `index` by (cx, cy) cells: a short kick past the drag threshold, then
  // the move itself, so the block travels exactly that far when nothing stops it.
  void DragBlock(int index, float cx, float cy, bool settle = true) {
    UIEscaper* v = Window()->EscaperView(index);
    ASSERT_NE(v, nullptr);
    const platform::Vec2 from = v->LocalToGlobal({50, 50});
    const platform::Vec2 unit = CellStep();
    const platform::Vec2 delta{cx * unit.x, cy * unit.y};
    const float len = std::hypot(delta.x, delta.y);
    const float k = gui::UIConfig::touchDragSensitivity + 2;
    const platform::Vec2 kick = len > 0 ? platform::Vec2{delta.x / len * k, delta.y / len * k} : platform::Vec2{k, 0};
    driver_->DragThrough({from, from + kick, from + kick + delta}, 4, 1);
    if (settle) Step(1.6f);
  }
};

}  // namespace escape_test
