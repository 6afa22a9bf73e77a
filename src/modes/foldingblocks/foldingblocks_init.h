#pragma once

namespace game::foldingblocks {

// The kind's registration: the asset components, the package with its binder and play
// window, the kind's record with its start, and the showcase of its largest board.
void RegisterFoldingBlocks();
void RegisterFoldingBlocksShowcases();

}  // namespace game::foldingblocks
