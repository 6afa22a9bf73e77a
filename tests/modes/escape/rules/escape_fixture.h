#pragma once
#include <map>
#include <string>
#include <vector>

#include "modes/escape/rules/escape_map.h"
#include "modes/escape/rules/escape_model.h"

// Boards drawn as text: '.' is an empty cell, '0'-'9' and then 'a'-'z' are the blocks
// with those indices (0-9, 10-35). A block's axis follows its cells; one-cell blocks are
// Horizontal unless named in `verticalSingles`. Blocks are listed in index order.
namespace game::escape::testfix {

using D = EscapeDirection;
inline constexpr auto H = MoveDirection::Horizontal;
inline constexpr auto V = MoveDirection::Vertical;

inline int BlockOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
  return -1;
}

inline EscapeMap Board(const std::vector<std::string>& rows, int mapOut, char red = '0',
                       const std::string& verticalSingles = "") {
  EscapeMap m;
  m.height = static_cast<int>(rows.size());
  m.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  m.mapOut = mapOut;
  std::map<int, EscapeCell> blocks;
  for (int r = 0; r < m.height; ++r)
    for (int c = 0; c < m.width; ++c) {
      const char ch = rows[r][c];
      const int idx = BlockOf(ch);
      if (idx < 0) continue;
      EscapeCell& cell = blocks[idx];
      cell.idx = idx;
      cell.escape = ch == red;
      cell.data.push_back(r * m.width + c);
    }
  for (auto& [idx, cell] : blocks) {
    const bool sameRow = cell.data.size() > 1 && cell.data[1] / m.width == cell.data[0] / m.width;
    if (cell.data.size() > 1)
      cell.direction = sameRow ? H : V;
    else
      cell.direction = verticalSingles.find(rows[cell.data[0] / m.width][cell.data[0] % m.width]) != std::string::npos ? V : H;
    m.cellData.push_back(cell);
  }
  return m;
}

// The board's cell list as the model builds it.
inline std::vector<int> Cells(const EscapeMap& m) {
  EscapeModel model;
  model.InitEscapeData(m, 1, 1);
  return model.GetMapInfo();
}

}  // namespace game::escape::testfix
