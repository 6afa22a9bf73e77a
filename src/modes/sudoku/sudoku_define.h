#pragma once

namespace game::sudoku {

// Board geometry in UI units: cells of NODE_EDGE with a one-unit gap, so a cell's
// top-left corner lies at NODE_STEP times its column and row from the board's corner.
struct SudokuDefine {
  static constexpr int NODE_EDGE = 64;
  static constexpr int NODE_STEP = NODE_EDGE + 1;
};

}  // namespace game::sudoku
