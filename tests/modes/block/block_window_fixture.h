#pragma once
// The Block window booted headless with the real package and levels of the test's own.
// Boards and pieces are drawn as rows of text; pieces are dragged by pointer paths from
// where they stand to the point whose drop puts their top-left at a given spot.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/block/block_init.h"
#include "modes/block/block_window.h"
#include "modes/block/rules/block_level.h"
#include "modes/block/rules/block_model.h"
#include "modes/block/views/block_views.h"

namespace block_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::block;

// A piece drawn as rows ('#' covered), with the board cell of its answer's top-left.
struct Piece {
  std::vector<std::string> rows;
  int column = 0, line = 0;
};

// A board drawn as rows ('#' a cell of the figure, '.' outside it) and its pieces.
inline BlockLevelData Draw(const std::vector<std::string>& map, const std::vector<Piece>& pieces) {
  BlockLevelData level;
  level.mapHeight = static_cast<int>(map.size());
  level.mapWidth = static_cast<int>(map.front().size());
  for (const std::string& row : map)
    for (char c : row) level.lstMapGrid.push_back(c == '#' ? 1 : 0);
  for (const Piece& p : pieces) {
    BlockShapeData shape;
    shape.height = static_cast<int>(p.rows.size());
    shape.width = static_cast<int>(p.rows.front().size());
    for (const std::string& row : p.rows)
      for (char c : row) shape.lstGrid.push_back(c == '#' ? 1 : 0);
    shape.tipPos = p.column + level.mapWidth * p.line;
    level.lstShape.push_back(shape);
  }
  return level;
}

// Two squares side by side on a 4 x 2 board.
inline BlockLevelData TwoSquares() { return Draw({"####", "####"}, {{{"##", "##"}, 0, 0}, {{"##", "##"}, 2, 0}}); }

// `count` single cells on a line of `count` cells.
inline BlockLevelData Singles(int count) {
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) pieces.push_back({{"#"}, i, 0});
  return Draw({std::string(static_cast<size_t>(count), '#')}, pieces);
}

class BlockWindowTest : public test_support::KindWindowTest {
 protected:
  void RegisterKindWindows() override { RegisterBlock(); }
  void ResetKind() override { BlockModel::inst().Dispose(); }

  void WriteLevel(int mode, int stage, const std::string& text) {
    const std::string file = std::to_string(mode) + "_" + std::to_string(stage) + ".json";
    WriteResource(std::filesystem::path("bundle") / "Block" / file, text);
  }
  BlockWindow* Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::BLOCK, false);
    driver_->Step(2);
    return Window();
  }
  // Writes `level` as stage `stage` of `mode`, joins it and lets the window stand.
  BlockWindow* Play(const BlockLevelData& level, GameMode mode = GameMode::NORMAL, int stage = 3) {
    WriteLevel(static_cast<int>(mode) + 1, stage, level.ToJson());
    Join(mode, stage);
    Step(0.3f);
    return Window();
  }

  static BlockWindow* Window() { return dynamic_cast<BlockWindow*>(WindowManager::Get(WindowId::BLOCK_RECT)); }
  static BlockModel& Model() { return BlockModel::inst(); }
  static bool Placed(int index) { return Model().dicPlacedShape.contains(index); }
  static int PlacedAt(int index) {
    auto it = Model().dicPlacedShape.find(index);
    return it == Model().dicPlacedShape.end() ? -1 : it->second;
  }

  // The stage point over the middle of piece `index` as it stands.
  static platform::Vec2 PieceMiddle(int index) {
    UIBlockShapeFrame* v = Window()->ShapeView(index);
    return v->LocalToGlobal(v->size() * 0.5f);
  }
  // The stage point whose release leaves piece `index` with its top-left on the board
  // at (column, line), in cells (fractions allowed).
  static platform::Vec2 DropPointFor(int index, float column, float line) {
    BlockWindow* w = Window();
    UIBlockShapeFrame* v = w->ShapeView(index);
    const platform::Vec2 a = w->CellInFrame(0, 0);
    const platform::Vec2 topLeft{a.x + column * 60, a.y + line * 60};
    const platform::Vec2 finger{topLeft.x + v->width() * 0.5f, topLeft.y + BlockWindow::kDragLift + v->height()};
    return w->playFrame()->LocalToGlobal(finger);
  }
  // Picks piece `index` where it stands and lets it go at `to` (stage point).
  void DragTo(int index, platform::Vec2 to, bool settle = true) {
    const platform::Vec2 from = PieceMiddle(index);
    const platform::Vec2 mid{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f};
    driver_->DragThrough({from, mid, to}, 4, 1);
    if (settle) Step(0.3f);
  }
  void DropOnCell(int index, float column, float line, bool settle = true) {
    DragTo(index, DropPointFor(index, column, line), settle);
  }
};

}  // namespace block_test
