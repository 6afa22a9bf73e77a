#include "modes/mazedash/rules/mazedash_defs.h"
