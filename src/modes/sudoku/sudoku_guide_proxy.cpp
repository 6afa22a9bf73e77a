/*
 * Leads the player through the first two stages of level 1 by showing numbered tips and opening
 * only certain blocks, rows and columns. Guide takes in a board, compares it with the answer and
 * moves to a later step when a goal is met; IsEnabled then tells whether a cell is open. The
 * current step is not stored here but read back from the play form's tip controller, so ShowStep
 * must keep that controller in line with the guide form.
 */
#include "modes/sudoku/sudoku_guide_proxy.h"

#include <algorithm>
#include <memory>

#include "modes/sudoku/sudoku_window.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/transition.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace game::sudoku {

namespace {

bool CellsSolved(const Sudoku& sudoku, const SudokuAnswer& answer, const std::array<int, 9>& cells) {
  // A board without cells counts as unsolved, which also keeps Num from being asked.
  if (!sudoku.HasCells()) return false;
  for (int i : cells)
    if (sudoku.Num(i) != answer[static_cast<size_t>(i)]) return false;
  return true;
}

}  // namespace

bool SudokuGuideProxy::IsBlockSolved(const Sudoku& sudoku, const SudokuAnswer& answer, int block) {
  return CellsSolved(sudoku, answer, SudokuTool::BlockCells(block));
}
bool SudokuGuideProxy::IsRowSolved(const Sudoku& sudoku, const SudokuAnswer& answer, int row) {
  return CellsSolved(sudoku, answer, SudokuTool::RowCells(row));
}
bool SudokuGuideProxy::IsColSolved(const Sudoku& sudoku, const SudokuAnswer& answer, int col) {
  return CellsSolved(sudoku, answer, SudokuTool::ColCells(col));
}

// Returns the first goal still open, worked out afresh from the board. If row 1 is already
// complete when block 1 gets solved, the answer is 3 at once and step 2 is skipped.
int SudokuGuideProxy::Level1Target(const Sudoku& sudoku, const SudokuAnswer& answer) {
  if (!IsBlockSolved(sudoku, answer, 1)) return 1;
  if (!IsRowSolved(sudoku, answer, 1)) return 2;
  if (!IsColSolved(sudoku, answer, 1)) return 3;
  if (IsBlockSolved(sudoku, answer, 5)) return kOver;
  return 4;
}

SudokuGuideProxy::SudokuGuideProxy(SudokuWindow* window, int level, int stage, const SudokuAnswer& answer)
    : _window(window), level_(level), stage_(stage), answer_(answer) {
  _uiPanel = window ? window->uiPanel() : nullptr;
  _frmPlay = _uiPanel ? _uiPanel->frmPlay : nullptr;
  _frmGuide = _frmPlay ? _frmPlay->frmGuide : nullptr;
}

int SudokuGuideProxy::step() const {
  return _frmPlay && _frmPlay->ctrlTip ? _frmPlay->ctrlTip->selectedIndex() : 0;
}

void SudokuGuideProxy::Reset() {
  ++serial_;
  // The pending callback will find a changed serial_ and do nothing, so the touch hold it would
  // have released must be released here.
  if (changing_ && _window) _window->HoldTouch(SudokuWindow::kTouchGuide, false);
  changing_ = false;
  ShowStep(0);
  ClearTouchArea();
}

void SudokuGuideProxy::ClearTouchArea() {
  lstEnableBlock.clear();
  lstEnableRow.clear();
  lstEnableCol.clear();
}

void SudokuGuideProxy::AddUnique(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

bool SudokuGuideProxy::IsEnabled(int index) const {
  auto has = [](const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); };
  // The three lists add up: a cell is open if its block, its row or its column is listed.
  return has(lstEnableBlock, SudokuTool::GetNodeBlock(index)) || has(lstEnableRow, SudokuTool::GetNodeRow(index)) ||
         has(lstEnableCol, SudokuTool::GetNodeCol(index));
}

void SudokuGuideProxy::ShowStep(int n) {
  if (_frmPlay && _frmPlay->ctrlTip) _frmPlay->ctrlTip->SetSelectedIndex(n);
  if (!_frmGuide) return;
  if (_frmGuide->ctrlTip) _frmGuide->ctrlTip->SetSelectedIndex(n);
  // The cover shows the board only through the hole of the step.
  _frmGuide->SetMask(_frmGuide->Mask(n), true);
}

void SudokuGuideProxy::Guide(const Sudoku& sudoku) {
  // The board is stored even while a transition runs, though it starts no new step then.
  _sudoku = sudoku;
  if (level_ != 1 || changing_) return;
  if (stage_ == 1)
    CheckLevel1();
  else if (stage_ == 2)
    CheckLevel2();
  else
    platform::Log::Warning("un handle Level Guide!");
}

void SudokuGuideProxy::CheckLevel1() {
  const int target = Level1Target(_sudoku, answer_);
  if (target == 1) {
    if (step() != 0) return;
    ClearTouchArea();
    lstEnableBlock.push_back(1);
    ShowStep(1);
    if (_window) _window->RefreshView();
    return;
  }
  // Steps only move forward, so clearing a solved cell does not bring an earlier tip back. For
  // target 2 the transition played is number 1.
  if (target == kOver || step() >= target) return;
  ChangeTo(target, target - 1);
}

void SudokuGuideProxy::ChangeTo(int next, int transition) {
  gui::Transition* t = _frmPlay ? _frmPlay->Guide(transition) : nullptr;
  if (!t) {
    EnterLevel1Step(next);
    return;
  }
  changing_ = true;
  if (_window) _window->HoldTouch(SudokuWindow::kTouchGuide, true);
  // Reset and Dispose both raise serial_, so a callback begun before either sees a different
  // number and leaves the new state alone.
  const unsigned serial = serial_;
  t->PlayReverse([this, next, serial] {
    if (serial != serial_ || !_window) return;
    changing_ = false;
    EnterLevel1Step(next);
  });
}

void SudokuGuideProxy::EnterLevel1Step(int next) {
  ClearTouchArea();
  switch (next) {
    case 2:
      lstEnableRow.push_back(1);
      break;
    case 3:
      lstEnableCol.push_back(1);
      break;
    case 4:
      lstEnableBlock.push_back(5);
      lstEnableRow.push_back(4);
      lstEnableCol.push_back(4);
      break;
    default:
      break;
  }
  ShowStep(next);
  if (!_window) return;
  // Both paths of ChangeTo end here, so the selection from the old area is dropped and the touch
  // hold released with or without a transition.
  _window->ClearSelection();
  _window->HoldTouch(SudokuWindow::kTouchGuide, false);
  _window->RefreshView();
}

// Steps 5 and 6 belong to this stage: 5 until blocks 2 and 3 are solved, then 6 if block 4 or 7 is
// still open. The areas are added without clearing, so they only grow, and the step checks keep a
// repeated call from showing the same tip again.
void SudokuGuideProxy::CheckLevel2() {
  const bool top = IsBlockSolved(_sudoku, answer_, 2) && IsBlockSolved(_sudoku, answer_, 3);
  if (top) {
    const bool leftOpen = !IsBlockSolved(_sudoku, answer_, 4) || !IsBlockSolved(_sudoku, answer_, 7);
    if (leftOpen && step() <= 5) {
      // The top row of blocks stays open as well.
      for (int b : {1, 2, 3, 4, 7}) AddUnique(lstEnableBlock, b);
      ShowStep(6);
      if (_window) _window->RefreshView();
    }
    return;
  }
  if (step() <= 4) {
    for (int b : {1, 2, 3}) AddUnique(lstEnableBlock, b);
    ShowStep(5);
  }
}

void SudokuGuideProxy::Dispose() {
  // Raised before the pointers are dropped, so a transition that is still running ends without
  // effect.
  ++serial_;
  _window = nullptr;
  _uiPanel = nullptr;
  _frmPlay = nullptr;
  _frmGuide = nullptr;
}

}  // namespace game::sudoku
