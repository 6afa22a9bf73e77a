#include "modes/tangram/rules/tangram_defs.h"
