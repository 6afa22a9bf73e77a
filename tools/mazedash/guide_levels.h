#pragma once
// The two tutorial boards of the Easy tier, drawn by hand for the guide's hand
// animations: 1_1 is won by one swipe right, 1_2 by right, up, left.
#include <optional>
#include <vector>

#include "carve.h"
#include "modes/mazedash/rules/mazedash_defs.h"

namespace mazedash_pack {

struct GuideLevel {
  Plan plan;
  std::vector<game::mazedash::MazeDashDirection> answer;  // the solver must find exactly this
};

// The hand-drawn board of a stage, or nothing for a carved one.
std::optional<GuideLevel> GuideFor(int mode, int stage);

}  // namespace mazedash_pack
