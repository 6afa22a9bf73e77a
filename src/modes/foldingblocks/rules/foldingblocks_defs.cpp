#include "modes/foldingblocks/rules/foldingblocks_defs.h"
