#pragma once
#include <memory>
#include <string>
#include <vector>

#include "modes/escape/rules/escape_map.h"

namespace platform {
class Asset;
}

// The live board of an Escape level: its blocks, the cell list (block index or -1 per
// cell), the state key and the test that the red block's way out is clear.
namespace game::escape {

// Cell arithmetic and board tests on plain cell lists (one entry per cell: the index of
// the block covering it, or -1), shared by the model, the solver and the generator.
class EscapeTool {
 public:
  struct RowCol {
    int row = 0;  // 1-based
    int col = 0;  // 1-based
    bool operator==(const RowCol&) const = default;
  };
  static RowCol GetRowCol(int index, int width);
  static int GetIndex(int row, int col, int width);
  // The decimal cell values joined by "|": equal keys are equal boards.
  static std::string GetMapKey(const std::vector<int>& cells);
  // True unless another block stands between the red block and the exit on their
  // shared row or column (an exit off the block's line counts as clear).
  static bool CanEscape(const std::vector<int>& cells, int escaperIndex, const EscapeMap& map);
  static EscapeDirection GetMutexDirection(EscapeDirection direction);

  // The cells holding `index`, in increasing order.
  static std::vector<int> FindCells(const std::vector<int>& cells, int index);
  // Moves block `index` (of axis `axis`) one cell in `direction` when the direction fits
  // the axis, the board goes on and the cell ahead is empty; `cells` is changed only then.
  static bool MoveOneCell(std::vector<int>& cells, int width, int height, int index, MoveDirection axis,
                          EscapeDirection direction);
  // The maximal run of empty and own cells along the block's line around it (its column
  // for Vertical, its row for Horizontal), in increasing order; empty for an absent block.
  static std::vector<int> FreeSpan(const std::vector<int>& cells, int width, int height, int index,
                                   MoveDirection axis);
  // Where a released block settles, in whole cells from the start of its line (0-based),
  // from its view's position and its first cell's position along the axis, in px: it
  // goes on to the next cell once dragged more than 0.35 of a cell past a boundary.
  static int SnapCell(float position, float firstCellPosition);
};

// One block at run time.
struct Escaper {
  int index = 0;
  bool escape = false;
  std::vector<int> rawBlockIdxs;  // start cells
  std::vector<int> curBlockIdxs;  // current cells, increasing
  EscapeColor color = EscapeColor::Yellow;
  MoveDirection direction = MoveDirection::Horizontal;

  int CellCount() const { return static_cast<int>(curBlockIdxs.size()); }
};

class EscapeModel {
 public:
  EscapeModel() = default;
  // The one model of the game; tests and tools may make their own.
  static EscapeModel& inst();

  // Takes a checked level (ValidateEscapeMap): a refused level must never get here.
  void InitEscapeData(const EscapeMap& map, int level, int stage);
  // Rebuilds the cell list from the blocks' current cells.
  void RefrehMapInfo();
  // In level order; pointers stay valid until the next InitEscapeData or Clear.
  std::vector<Escaper*> GetEscapers();
  std::vector<const Escaper*> GetEscapers() const;
  Escaper* GetEscaper(int index);
  const Escaper* GetEscaper(int index) const;
  const std::vector<int>& GetMapInfo() const { return _mapInfo; }
  // The block's free span (drag limits); empty for an unknown block.
  std::vector<int> GetRectIndxs(int index) const;
  bool CanEscape() const;
  // All blocks back on their start cells; true when the board had changed.
  bool Reset();
  // The first current cell of a block, or -1.
  int GetFirstBlockIndex(int index) const;
  void Clear();

  // One one-cell move of a block on the live board; false (nothing changes) when the
  // direction does not fit its axis or the cell ahead is off the board or taken.
  bool MoveEscaper(int index, EscapeDirection direction);
  // Puts a released block on the cells starting `lineOffset` cells (0-based) from the
  // start of its line and refreshes the cell list; false (nothing changes) when those
  // cells are not all inside its free span.
  bool PlaceEscaper(int index, int lineOffset);
  // The state key of the start position.
  const std::string& RawMapKey() const { return _rawMapKey; }
  int width() const { return map.width; }
  int height() const { return map.height; }

  std::shared_ptr<platform::Asset> moveEnd;  // the release sound, loaded once by the manager
  EscapeMap map;
  int level = 0;
  int stage = 0;
  int escaperIndex = -1;
  MoveDirection escaperDirection = MoveDirection::Horizontal;

 private:
  std::string _rawMapKey;
  std::vector<int> _mapInfo;
  std::vector<Escaper> _dicEscaper;  // level order
};

}  // namespace game::escape
