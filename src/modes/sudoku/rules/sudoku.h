#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::sudoku {

// Candidate notes of one cell in the order they were added; at most the nine digits,
// kept inline so that copying a board (done for every undo state and solver step)
// allocates nothing per cell.
class CandidateList {
 public:
  int size() const { return n_; }
  bool empty() const { return n_ == 0; }
  int operator[](int i) const { return v_[i]; }
  const int8_t* begin() const { return v_.data(); }
  const int8_t* end() const { return v_.data() + n_; }
  bool Contains(int c) const;
  bool Add(int c);     // appends unless present (or not a digit 1..9)
  bool Remove(int c);  // keeps the order of the others
  void Clear() { n_ = 0; }
  std::vector<int> ToVector() const { return {begin(), end()}; }
  bool operator==(const CandidateList& o) const;

 private:
  std::array<int8_t, 9> v_{};
  uint8_t n_ = 0;
};

struct SudokuNode {
  CandidateList lstCandidate;
  int num = 0;  // 0 = empty
  bool isRaw = false;
  int index = 0;
  int row = 0, col = 0, block = 0;  // 1..9

  SudokuNode() = default;
  SudokuNode(int index, int num, bool isRaw);
  void AddCandidate(int c) { lstCandidate.Add(c); }
  void RemoveCandidate(int c) { lstCandidate.Remove(c); }
  void ClearCandidate() { lstCandidate.Clear(); }
};

// Relation bits: (1 << constant) for each relation that holds.
struct NodeRelation {
  static constexpr int NONE = 0;
  static constexpr int SAME_NUM = 1;
  static constexpr int SAME_ROW = 2;
  static constexpr int SAME_COL = 3;
  static constexpr int SAME_BLOCK = 4;
};

enum class UnitKind { Block, Row, Col };
struct Unit {
  UnitKind kind;
  int number;  // 1..9
};

class Sudoku;

class SudokuTool {
 public:
  static int GetNodeRow(int index) { return index / 9 + 1; }
  static int GetNodeCol(int index) { return index % 9 + 1; }
  static int GetNodeBlock(int index) { return GetNodeBlock(GetNodeRow(index), GetNodeCol(index)); }
  static int GetNodeBlock(int row, int col) { return (col + 2) / 3 + 3 * ((row + 2) / 3 - 1); }
  static int GetNodeIndex(int row, int col) { return row * 9 + col - 10; }

  // Cell indexes of a unit in index order; the unit number must be 1..9.
  static const std::array<int, 9>& RowCells(int row);
  static const std::array<int, 9>& ColCells(int col);
  static const std::array<int, 9>& BlockCells(int block);
  static const std::array<int, 9>& UnitCells(Unit unit);
  static int UnitOf(int index, UnitKind kind);
  // Blocks 1..9, then rows 1..9, then columns 1..9: the order every technique scans.
  static const std::array<Unit, 27>& ScanOrder();

  static bool IsFullHouse(const std::vector<const SudokuNode*>& cells);
  static bool IsBlockFullHouse(const Sudoku& sudoku, int block);
  static bool IsRowFullHouse(const Sudoku& sudoku, int row);
  static bool IsColFullHouse(const Sudoku& sudoku, int col);
};

// One 9x9 puzzle: givens from the code, the player's digits and notes. A board whose
// code was refused has no cells; look-ups on it yield nothing.
class Sudoku {
 public:
  static constexpr int PLACE = 9;

  Sudoku() = default;
  explicit Sudoku(std::string_view code);

  // Refuses (with an Error line, board unchanged) a code that is not 81 characters
  // of "." and "1".."9".
  bool SetSudokuCode(std::string_view code);
  const std::string& sudokuCode() const { return sudokuCode_; }
  bool HasCells() const { return !_lstNode.empty(); }

  const SudokuNode* GetNode(int index) const;
  SudokuNode* GetNode(int index);
  std::vector<const SudokuNode*> GetRowNodes(int row) const;
  std::vector<const SudokuNode*> GetColNodes(int col) const;
  std::vector<const SudokuNode*> GetBlockNodes(int block) const;
  const std::vector<SudokuNode>& nodes() const { return _lstNode; }

  // Unchecked fast reads for the solvers; index must be 0..80 on a board with cells.
  int Num(int index) const { return _lstNode[index].num; }
  const CandidateList& Notes(int index) const { return _lstNode[index].lstCandidate; }

  Sudoku Clone() const { return *this; }
  bool IsEqual(const Sudoku& other) const;

  bool CanFill(int index, int d) const;
  bool FillNum(int index, int d);
  void AmendCandidate();
  bool FillCandidate(int index, int c);
  bool RemoveCandidate(int index, int c);
  bool HasCandidate(int index, int c) const;
  bool CanClear(int index) const;
  bool ClearNode(int index);
  void Reset();
  void AutoCandidate(int index);
  void AutoCandidate();
  bool IsFull() const;
  int GetRelation(int a, int b) const;
  std::vector<int> GetRelationNodes(int index) const;
  int GetRemainNumCnt(int d) const;
  int GetLegalNumCnt(int d) const;

 private:
  std::vector<const SudokuNode*> UnitNodes(const std::array<int, 9>* cells) const;

  std::vector<SudokuNode> _lstNode;
  std::string sudokuCode_;
};

}  // namespace game::sudoku
