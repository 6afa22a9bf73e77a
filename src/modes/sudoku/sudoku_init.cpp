/*
 * Turns a dispatched level into an open board and registers what that takes. Init loads the UI
 * package; its success callback counts up to TOTAL_COUT and then opens the window, while a failed
 * load refuses the level instead. The registration functions supply the windows, the view bindings
 * and the start entry that leads to Init, so they have to run before a level is dispatched.
 */
#include "modes/sudoku/sudoku_init.h"

#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/sudoku/sudoku_assets.h"
#include "modes/sudoku/sudoku_kind.h"
#include "modes/sudoku/sudoku_stop_window.h"
#include "modes/sudoku/sudoku_window.h"
#include "modes/sudoku/tip_window.h"
#include "modes/sudoku/views/sudoku_binder.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace game::sudoku {

void SudokuInit::Init() {
  TOTAL_COUT = 1;
  loadCount = 0;
  watch = std::chrono::steady_clock::now();
  UITool::LoadUIPackage(
      "Sudoku", [this] { OnLoadUIComplete(); }, true,
      [] { GameDispatch::RefuseLevel("the Sudoku UI package did not load", true); });
}

void SudokuInit::OnLoadUIComplete() {
  // Init sets the total to 1 and the count to 0 on each start, so one finished load opens the
  // window and the next level counts afresh.
  if (++loadCount == TOTAL_COUT) ShowMainWindow();
}

void SudokuInit::ShowMainWindow() {
  SudokuAssets::inst().LoadClickSound();
  // The same check the window's factory makes, so a refused level never leaves the
  // player in front of an empty screen.
  GameDispatch::OpenLevel(WindowId::SUDOKU, [] {
    return SudokuWindow::LoadLevel(static_cast<int>(GameSltInfo::mode) + 1, GameSltInfo::num).has_value();
  });
}

namespace {
ManagerSlot<SudokuInit>& Slot() {
  static ManagerSlot<SudokuInit> slot;
  return slot;
}
}  // namespace

void RegisterSudoku() {
  RegisterSudokuPlay();
  RegisterSudokuTip();
  RegisterSudokuShowcases();
}

void RegisterSudokuPlay() {
  WinTool::AddToPackage("Sudoku", &SudokuBinder::BindAll,
                        {
                            {WindowId::SUDOKU, &SudokuWindow::Create, ViewClass<UISudokuWindow>(), true},
                            {WindowId::SUDOKU_STOP, WindowClass<SudokuStopWindow>(),
                             ViewClass<UISudokuStopWindow>(), true},
                        });
  RegisterSudokuKind([](GameName) { Slot().Kept().Init(); });
}

}  // namespace game::sudoku
