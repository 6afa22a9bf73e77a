#include "modes/block/rules/block_defs.h"
