/*
 * Makes the Block kind known to the rest of the game in one call. RegisterBlock adds the package
 * with its binder and two windows, then the benchmark screen, then the kind's record, whose
 * callbacks check a level, declare the views and start a stage through BlockManager.
 */
#include "modes/block/block_init.h"

#include "framework/window/win_tool.h"
#include "lobby/game_kind.h"
#include "modes/block/block_kind.h"
#include "modes/block/block_manager.h"
#include "modes/block/block_window.h"
#include "modes/block/rules/block_level.h"
#include "modes/block/views/block_binder.h"
#include "modes/block/views/block_views.h"

namespace game::block {

// Defined in block_showcase.cpp; the two signatures must stay alike.
void RegisterBlockShowcases();

void RegisterBlock() {
  WinTool::AddToPackage("Block", &BlockBinder::BindAll,
                        {{WindowId::BLOCK_RECT, WindowClass<BlockRectWindow>(), ViewClass<UIBlockFrame>(), true},
                         {WindowId::BLOCK_HEXES, WindowClass<BlockHexesWindow>(), ViewClass<UIBlockFrame>(), true}});
  RegisterBlockShowcases();
  // Tiers count from 0 and the reader's modes from 1, so checkLevel adds one, as
  // BlockManager::LoadLevelData does.
  RegisterKind({.key = "block",
                .package = "Block",
                .games = BlockGames(),
                .checkLevel =
                    [](GameName, GameMode tier, int stage) {
                      // The reader names a missing or refused level in its own Error line.
                      return BlockIOManager::inst().LoadLevelData(static_cast<int>(tier) + 1, stage).has_value();
                    },
                .declareViews = [] { BlockBinder::DeclareBindings(); },
                // The first level guides every piece to its place.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start = [](GameName) { StartBlock(); }});
}

}  // namespace game::block
