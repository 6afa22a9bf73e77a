#pragma once
#include "framework/window/window_extend.h"

namespace game::sudoku {

class UISudokuStopWindow;

// SUDOKU_STOP (26): the pause cover over the board. Closing it, by its button or any
// other way, sends SUDOKU_CONTINUE once.
class SudokuStopWindow : public WindowExtend {
 public:
  SudokuStopWindow();

  UISudokuStopWindow* uiPanel() const { return _uiPanel; }

 protected:
  void OnInit() override;
  void OnShown() override;
  void HandleDispose() override;

 private:
  void PlaceBadge();
  UISudokuStopWindow* _uiPanel = nullptr;
  bool sent_ = false;
};

}  // namespace game::sudoku
