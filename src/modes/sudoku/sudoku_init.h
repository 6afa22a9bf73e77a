#pragma once
#include <chrono>

namespace game::sudoku {

// Starts the mode each time the dispatcher hands it a level: loads the "Sudoku"
// package, then opens the play window through GameDispatch::OpenLevel, which also
// refuses a level that cannot be played (missing or refused file).
class SudokuInit {
 public:
  // The dispatcher's entry.
  void Init();
  void OnLoadUIComplete();
  void ShowMainWindow();
  void Dispose() {}

  int TOTAL_COUT = 0;
  int loadCount = 0;
  std::chrono::steady_clock::time_point watch{};
};

// Registers the mode with the window registry (the package binder, SUDOKU,
// SUDOKU_STOP and the technique window SUDOKU_TIP) and its entry with the game
// dispatcher: the one call the application makes.
void RegisterSudoku();
// The screens the benchmark measures (see lobby/showcase.h).
void RegisterSudokuShowcases();
// The same without the technique window, for a caller that provides its own.
void RegisterSudokuPlay();

}  // namespace game::sudoku
