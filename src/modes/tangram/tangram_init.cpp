#include "modes/tangram/tangram_init.h"

// PLACEHOLDER until the window work lands: registers nothing yet.
namespace game::tangram {

void RegisterTangram() {}

}  // namespace game::tangram
