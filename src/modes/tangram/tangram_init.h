#pragma once

namespace game::tangram {

// The kind's registration: the package with its binder and windows, the kind's record
// with its start, and the showcase of its busiest screen.
void RegisterTangram();
// "tangram-board": the shipped board with the most pieces, half of them placed.
void RegisterTangramShowcases();

}  // namespace game::tangram
