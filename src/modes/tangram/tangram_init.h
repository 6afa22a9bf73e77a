#pragma once

namespace game::tangram {

// The kind's registration: the package with its binder and windows, the kind's record
// with its start, and the showcases of its busiest screens.
void RegisterTangram();

}  // namespace game::tangram
