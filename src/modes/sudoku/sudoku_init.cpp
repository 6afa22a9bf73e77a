#include "modes/sudoku/sudoku_init.h"

#include "framework/core/message.h"
#include "framework/time/time_manager.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/sudoku/sudoku_assets.h"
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
  UITool::LoadUIPackage("Sudoku", [this] { OnLoadUIComplete(); }, true);
}

void SudokuInit::OnLoadUIComplete() {
  if (++loadCount == TOTAL_COUT) ShowMainWindow();
}

void SudokuInit::ShowMainWindow() {
  SudokuAssets::inst().LoadClickSound();
  // The same check the window's factory makes, so a refused level never leaves the
  // player in front of an empty screen.
  if (!SudokuWindow::LoadLevel(static_cast<int>(GameSltInfo::mode) + 1, GameSltInfo::num)) {
    // On the next tick: joining a level closes the lobby's windows once the entry returns.
    TimeManager::CallLater([] { LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF); });
    return;
  }
  WindowManager::Open(WindowId::SUDOKU);
  Message::Send(MsgType::ENTER_GAME);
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
  GameDispatch::Register(GameName::SUDOKU, [] { Slot().Kept().Init(); });
}

}  // namespace game::sudoku
