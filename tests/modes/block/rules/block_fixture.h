#pragma once
#include <string>
#include <vector>

#include "modes/block/rules/block_level.h"

// Boards and pieces drawn as text. A board row: '.' a figure cell, '#' outside it. A
// piece row: 'X' covered, '.' empty; a piece's answer is given as (column, line).
namespace game::block::testfix {

struct PieceAt {
  std::vector<std::string> rows;
  int column = 0;
  int line = 0;
};

inline BlockShapeData Piece(const std::vector<std::string>& rows, int tipPos) {
  BlockShapeData s;
  s.height = static_cast<int>(rows.size());
  s.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const std::string& r : rows)
    for (char c : r) s.lstGrid.push_back(c == 'X' ? 1 : 0);
  s.tipPos = tipPos;
  return s;
}

inline BlockLevelData Level(const std::vector<std::string>& board, const std::vector<PieceAt>& pieces) {
  BlockLevelData l;
  l.mapHeight = static_cast<int>(board.size());
  l.mapWidth = board.empty() ? 0 : static_cast<int>(board[0].size());
  for (const std::string& r : board)
    for (char c : r) l.lstMapGrid.push_back(c == '.' ? 1 : 0);
  for (const PieceAt& p : pieces) l.lstShape.push_back(Piece(p.rows, p.column + l.mapWidth * p.line));
  return l;
}

}  // namespace game::block::testfix
