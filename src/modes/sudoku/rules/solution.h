#pragma once
#include <string>
#include <utility>
#include <vector>

#include "modes/sudoku/rules/sudoku.h"

namespace game::sudoku {

// Technique ids, in the order the hint chain tries them.
struct SolutionType {
  static constexpr int FULL_HOUSE = 1;
  static constexpr int NAKED_SINGLE = 2;
  static constexpr int HIDDEN_SINGLE = 3;
  static constexpr int LOCKED_CANDIDATES = 4;
  static constexpr int SUBSETS = 5;
  static constexpr int X_WING = 6;
  static constexpr int SKYSCRAPER = 7;
  static constexpr int STRING_KITE = 8;
  static constexpr int TURBOT_FISH = 9;
  static constexpr int EMPTY_RECTANGLE = 10;
  static constexpr int W_WING = 11;
  static constexpr int XY_WING = 12;
  static constexpr int XYZ_WING = 13;
  static constexpr int UNIQUE = 14;
  static constexpr int MAX = 14;
};

// Map from a cell to a list of ints; keys and each list keep insertion order and hold
// no duplicates (the tip window draws them in that order).
class IndexLists {
 public:
  using Entry = std::pair<int, std::vector<int>>;
  bool Add(int key, int value);  // false when already present
  const std::vector<int>* Find(int key) const;
  bool Has(int key, int value) const;
  bool HasKey(int key) const { return Find(key) != nullptr; }
  bool AnyValue(int value) const;
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  bool operator==(const IndexLists&) const = default;

 private:
  std::vector<Entry> entries_;
};

// What one step found, for the tip window's highlights and sentences.
class SolutionChain {
 public:
  int elicitIndex = -1;
  int elicitNum = -1;
  int checkBlock = 0, checkRow = 0, checkCol = 0;
  std::vector<int> lstKeyBlock, lstKeyRow, lstKeyCol;
  IndexLists dicExcludeIndex;  // excluded cell -> cells whose digits exclude it
  std::vector<int> lstElicitCandidate;
  IndexLists dicElicitCandidate;
  IndexLists dicExcludeCandidate;
  IndexLists dicKeyCandidate;

  void AddKeyBlock(int b) { AddUnique(lstKeyBlock, b); }
  void AddKeyRow(int r) { AddUnique(lstKeyRow, r); }
  void AddKeyCol(int c) { AddUnique(lstKeyCol, c); }
  void AddKeyUnit(Unit unit);
  void SetCheckUnit(Unit unit);
  bool IsKeyBlock(int b) const { return Contains(lstKeyBlock, b); }
  bool IsKeyRow(int r) const { return Contains(lstKeyRow, r); }
  bool IsKeyCol(int c) const { return Contains(lstKeyCol, c); }
  bool IsKeyArea(int block, int row, int col) const { return IsKeyBlock(block) || IsKeyRow(row) || IsKeyCol(col); }
  bool IsInCheck(int block, int row, int col) const;

  void AddElicitCandidate(int d) { AddUnique(lstElicitCandidate, d); }
  void AddElicitCandidate(const std::vector<int>& ds) {
    for (int d : ds) AddElicitCandidate(d);
  }
  void AddElicitCandidate(int cell, int d) { dicElicitCandidate.Add(cell, d); }
  void AddExcludeCandidate(int cell, int d) { dicExcludeCandidate.Add(cell, d); }
  void AddKeyCandidate(int cell, int d) { dicKeyCandidate.Add(cell, d); }
  bool IsElicitCandidate(int cell, int d) const { return dicElicitCandidate.Has(cell, d); }
  bool IsExcludeCandidate(int cell, int d) const { return dicExcludeCandidate.Has(cell, d); }
  bool IsKeyCandidate(int cell, int d) const { return dicKeyCandidate.Has(cell, d); }
  void AddExcludeIndex(int index, int reasonIndex) { dicExcludeIndex.Add(index, reasonIndex); }
  bool IsExcludeNode(int cell) const { return dicExcludeIndex.HasKey(cell); }
  bool IsElicitNode(int cell) const { return dicExcludeIndex.AnyValue(cell); }

 private:
  static void AddUnique(std::vector<int>& v, int x);
  static bool Contains(const std::vector<int>& v, int x);
};

// One technique. Solve stores the board, starts a new chain and searches; on success
// the chain and solvedSudoku describe the step, otherwise neither is to be used.
class ISolution {
 public:
  ISolution(int type, std::string name, bool canElicitNum)
      : solutionType(type), solutionName(std::move(name)), canElicitNum(canElicitNum) {}
  virtual ~ISolution() = default;

  int solutionType;
  std::string solutionName;
  bool canElicitNum;
  Sudoku rawSudoku;
  Sudoku solvedSudoku;
  SolutionChain chain;

  bool Solve(const Sudoku& sudoku);

 protected:
  virtual bool Search() = 0;
  // Ends a note-removing step: solvedSudoku is the board without the exclude notes.
  void HandleChain();
  // Ends a digit-placing step.
  void Place(int cell, int d);
};

}  // namespace game::sudoku
