#include "modes/colorfill/rules/colorfill_defs.h"
