/*
 * Describes Sudoku to the rest of the game in one record: its games, a level check, its view
 * declarations, the tutorial stage and the start callback handed in by the caller.
 */
#include "modes/sudoku/sudoku_kind.h"

#include "lobby/game_kind.h"
#include "modes/sudoku/sudoku_window.h"
#include "modes/sudoku/views/sudoku_binder.h"
#include "modes/sudoku/views/tip_views.h"

namespace game::sudoku {

void RegisterSudokuKind(std::function<void(GameName)> start) {
  RegisterKind({.key = "sudoku",
                .package = "Sudoku",
                .games = SudokuGames(),
                .checkLevel =
                    [](GameName, GameMode tier, int stage) {
                      // Levels are numbered one above the GameMode value. The check loads and
                      // parses the real file, so a file that exists but does not parse fails as
                      // well.
                      return SudokuWindow::LoadLevel(static_cast<int>(tier) + 1, stage).has_value();
                    },
                .declareViews =
                    [] {
                      SudokuBinder::DeclareAll();
                      DeclareTipViewBindings();
                    },
                // The first stage runs the step-by-step tutorial.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start = std::move(start)});
}

}  // namespace game::sudoku
