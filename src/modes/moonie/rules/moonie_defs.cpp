#include "modes/moonie/rules/moonie_defs.h"
