#include "modes/block/block_init.h"

// PLACEHOLDER until the window work lands: registers nothing yet.
namespace game::block {

void RegisterBlock() {}

}  // namespace game::block
