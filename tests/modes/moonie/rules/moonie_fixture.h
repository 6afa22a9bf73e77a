#pragma once
#include <random>
#include <string>
#include <vector>

#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_level.h"

// Boards drawn as text, one string per row: '#' wall, '.' walkable, 'S' the start.
namespace game::moonie::testfix {

using D = MoveDirection;
constexpr D U = D::UP, DN = D::DOWN, R = D::RIGHT, L = D::LEFT;

inline MoonieLevelData Level(const std::vector<std::string>& rows, const std::vector<MoonieCell>& solution = {}) {
  std::vector<int> codes;
  for (const std::string& row : rows)
    for (char ch : row) codes.push_back(ch == '#' ? 1 : ch == 'S' ? 9 : 2);
  return MoonieLevelData::FromCells(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), codes, solution);
}

inline MoonieBoard Board(const std::vector<std::string>& rows) { return *MoonieBoard::FromLevel(Level(rows)); }

// A walled board of `w` x `h` with inner walls at the given percentage and the start on
// a random inner walkable cell.
inline MoonieLevelData RandomLevel(std::mt19937& rng, int w, int h, int wallPercent) {
  std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '#'));
  std::vector<MoonieCell> open;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (static_cast<int>(rng() % 100) >= wallPercent) {
        rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '.';
        open.push_back({x, y});
      }
  if (open.empty()) open.push_back({1, 1});
  const MoonieCell s = open[rng() % open.size()];
  rows[static_cast<size_t>(s.y)][static_cast<size_t>(s.x)] = 'S';
  return Level(rows);
}

}  // namespace game::moonie::testfix
