/*
 * Enters the folding mode into the shared registries: component types, the UI package with its
 * window, the showcase and the kind's record. Level check, view declaration and start are handed
 * over as callbacks.
 */
#include "modes/foldingblocks/foldingblocks_init.h"

#include "framework/window/win_tool.h"
#include "lobby/game_kind.h"
#include "modes/foldingblocks/foldingblocks_assets.h"
#include "modes/foldingblocks/foldingblocks_kind.h"
#include "modes/foldingblocks/foldingblocks_manager.h"
#include "modes/foldingblocks/foldingblocks_window.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"
#include "modes/foldingblocks/views/foldingblocks_binder.h"
#include "modes/foldingblocks/views/foldingblocks_views.h"

namespace game::foldingblocks {

void RegisterFoldingBlocks() {
  RegisterFoldingBlocksComponentTypes();
  // The window id is tied to both a window class and a frame class;
  // FoldingBlocksGameWindow::OnInit casts its content to this frame class and gives up if that
  // fails, so change the two together.
  WinTool::AddToPackage("FoldingBlocks", &FoldingBlocksBinder::BindAll,
                        {{WindowId::FOLDING_BLOCKS_GAME, WindowClass<FoldingBlocksGameWindow>(),
                          ViewClass<UIFoldingBlocksGameFrame>(), true}});
  RegisterFoldingBlocksShowcases();
  // Both lambdas ignore the game name because the record lists one game. The start passes no stage
  // on: the manager reads it from GameSltInfo.
  RegisterKind({.key = "foldingblocks",
                .package = "FoldingBlocks",
                .games = FoldingBlocksGames(),
                .checkLevel =
                    [](GameName, GameMode tier, int stage) {
                      // The reader names a missing or refused level in its own log line.
                      return LoadLevel(static_cast<int>(tier), stage).has_value();
                    },
                .declareViews = [] { FoldingBlocksBinder::DeclareBindings(); },
                // The guide level: its folds are shown by the finger, one at a time.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start = [](GameName) { StartFoldingBlocks(); }});
}

}  // namespace game::foldingblocks
