#pragma once

namespace game::moonie {

// The kind's registration: the package with its binder and play window, the kind's
// record with its start, and the showcase of its busiest board.
void RegisterMoonie();
void RegisterMoonieShowcases();

}  // namespace game::moonie
