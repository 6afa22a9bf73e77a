#pragma once
// Board fixtures: a puzzle code in the level format plus notes written as
// "r1c2:58 r4c7:5" (cell r1c2 notes 5 then 8).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modes/sudoku/rules/solution.h"
#include "modes/sudoku/rules/sudoku.h"
#include "modes/sudoku/rules/sudoku_level.h"

namespace game::sudoku {

inline void PrintTo(const IndexLists& lists, std::ostream* os) {
  *os << "{";
  for (const auto& [key, values] : lists.entries()) {
    *os << " r" << key / 9 + 1 << "c" << key % 9 + 1 << ":";
    for (int v : values) *os << v;
  }
  *os << " }";
}

}  // namespace game::sudoku

namespace sudoku_test {

using game::sudoku::IndexLists;
using game::sudoku::Sudoku;

inline const std::string kEmpty(81, '.');

// "r4c7" -> 33
inline int Cell(std::string_view rc) { return (rc[1] - '1') * 9 + (rc[3] - '1'); }

// Rows from the top, each padded to nine cells with "."; missing rows are empty.
inline std::string Rows(std::initializer_list<std::string_view> rows) {
  std::string code;
  for (std::string_view r : rows) {
    std::string row(r);
    row.resize(9, '.');
    code += row;
  }
  code.resize(81, '.');
  return code;
}

inline void AddNotes(Sudoku& s, std::string_view notes) {
  size_t pos = 0;
  while (pos < notes.size()) {
    size_t end = notes.find(' ', pos);
    if (end == std::string_view::npos) end = notes.size();
    std::string_view item = notes.substr(pos, end - pos);
    pos = end + 1;
    if (item.empty()) continue;
    int cell = Cell(item.substr(0, 4));
    for (char c : item.substr(5)) EXPECT_TRUE(s.FillCandidate(cell, c - '0')) << item;
  }
}

inline Sudoku Board(std::string_view code, std::string_view notes) {
  Sudoku s(code);
  AddNotes(s, notes);
  return s;
}

// Every empty cell still without notes gets `digits`.
inline void NoteRest(Sudoku& s, std::string_view digits) {
  for (int i = 0; i < 81; ++i)
    if (s.Num(i) == 0 && s.Notes(i).empty())
      for (char c : digits) s.FillCandidate(i, c - '0');
}

// Expected map in insertion order: {{"r1c2", {5}}, ...}
inline IndexLists Map(std::initializer_list<std::pair<std::string_view, std::vector<int>>> entries) {
  IndexLists out;
  for (const auto& [rc, values] : entries)
    for (int v : values) out.Add(Cell(rc), v);
  return out;
}

inline std::vector<int> Cells(std::initializer_list<std::string_view> rcs) {
  std::vector<int> out;
  for (std::string_view rc : rcs) out.push_back(Cell(rc));
  return out;
}

// A digit for `cell` that is not its answer and clashes with nothing on the board, or 0.
inline int WrongDigitFor(const Sudoku& board, const game::sudoku::SudokuAnswer& answer, int cell) {
  for (int d = 1; d <= 9; ++d)
    if (d != answer[cell] && board.CanFill(cell, d)) return d;
  return 0;
}

// The first empty cell outside `skip` with such a digit, and the digit; {-1, 0} if none.
inline std::pair<int, int> WrongButLegal(const Sudoku& board, const game::sudoku::SudokuAnswer& answer,
                                         const std::vector<int>& skip = {}) {
  for (int cell = 0; cell < 81; ++cell) {
    if (board.Num(cell) != 0 || std::find(skip.begin(), skip.end(), cell) != skip.end()) continue;
    if (int d = WrongDigitFor(board, answer, cell)) return {cell, d};
  }
  return {-1, 0};
}

}  // namespace sudoku_test
