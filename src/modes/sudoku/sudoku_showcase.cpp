// The busiest Sudoku screens, for the screen benchmark and screenshots: the last
// stage of the hardest tier with a note in every open cell and a cell selected, and
// the technique window of the hint that board asks for.
#include "framework/window/window_manager.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/sudoku/sudoku_init.h"
#include "modes/sudoku/sudoku_window.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/glist.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace game::sudoku {
namespace {

SudokuWindow* Window() { return dynamic_cast<SudokuWindow*>(WindowManager::Get(WindowId::SUDOKU)); }

void JoinHardest() { LobbyUtils::JoinGame(30, GameMode::EXPERT, GameName::SUDOKU, false); }
bool BoardUp() { return Window() && Window()->boardFilled(); }

// Every digit each open cell may still take, entered as notes through the pad.
void NoteEverything() {
  SudokuWindow* w = Window();
  UISudokuWindow* ui = w ? w->uiPanel() : nullptr;
  if (!ui || !ui->btnNote || !ui->frmPlay || !ui->frmPlay->lstNode) return;
  ui->btnNote->SetSelected(true);
  w->OnNoteChanged();
  for (int i = 0; i < 81; ++i) {
    if (w->sudoku().Num(i) != 0) continue;
    ui->frmPlay->lstNode->SetSelectedIndex(i);
    w->OnClickNode(i);
    for (int d = 1; d <= 9; ++d)
      if (w->sudoku().CanFill(i, d) && !w->sudoku().HasCandidate(i, d)) w->OnInputNum(d);
  }
  ui->frmPlay->lstNode->SetSelectedIndex(40);
  w->OnClickNode(40);
}

}  // namespace

void RegisterSudokuShowcases() {
  RegisterShowcase({"sudoku-board", "Preload", JoinHardest, [] {
                      if (!BoardUp()) return false;
                      NoteEverything();
                      return true;
                    }});
  RegisterShowcase({"sudoku-tip", "Preload", JoinHardest, [step = 0]() mutable {
                      if (step == 0) {
                        if (!BoardUp()) return false;
                        NoteEverything();
                        Window()->OnTipClick(nullptr);
                        step = 1;
                      }
                      return WindowManager::Opened(WindowId::SUDOKU_TIP);
                    }});
}

}  // namespace game::sudoku
