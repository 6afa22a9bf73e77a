#include "modes/escape/rules/escape_defs.h"
