#pragma once

namespace game::block {

// The kind's registration: the package with its binder and windows, the kind's record
// with its start, and the showcases of its busiest screens.
void RegisterBlock();

}  // namespace game::block
