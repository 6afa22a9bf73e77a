/*
 * Makes the Escape mode known to the rest of the game: its package and window, its showcase, and
 * the kind record through which levels are checked and started.
 */
#include "modes/escape/escape_init.h"

#include "framework/window/win_tool.h"
#include "lobby/game_kind.h"
#include "modes/escape/escape_kind.h"
#include "modes/escape/escape_manager.h"
#include "modes/escape/escape_window.h"
#include "modes/escape/rules/escape_map.h"
#include "modes/escape/views/escape_binder.h"
#include "modes/escape/views/escape_views.h"

namespace game::escape {

void RegisterEscape() {
  // Ties the package name to its bind function and its window; the name must match the package
  // field of the kind below.
  WinTool::AddToPackage("Escape", &EscapeBinder::BindAll,
                        {{WindowId::ESCAPE, WindowClass<EscapeWindow>(), ViewClass<UIEscapeFrame>(), true}});
  RegisterEscapeShowcases();
  // The checkLevel entry reads the level in full and keeps only whether that worked. Tiers count
  // from 0 and level folders from 1, hence its + 1.
  RegisterKind({.key = "escape",
                .package = "Escape",
                .games = EscapeGames(),
                .checkLevel =
                    [](GameName, GameMode tier, int stage) {
                      // The reader names a missing or refused level in its own Error line.
                      return EscapeIO::LoadLevel(static_cast<int>(tier) + 1, stage).has_value();
                    },
                .declareViews = [] { EscapeBinder::DeclareBindings(); },
                // The first level guides its whole answer.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start = [](GameName) { StartEscape(); }});
}

}  // namespace game::escape
