#pragma once
// The guide stages: small fixed boards. The ColorFill play frame's guide transitions
// "tzhiying1".."tzhiying4" are drawn for exactly these boards (README.md has the table),
// so changing a board here means redrawing its transitions.
#include <optional>

#include "path_plan.h"

namespace colorfill_pack {

// The fixed plan of a guide stage of `game` (2 ColorFill, 13 FillOneLine), or none.
std::optional<Plan> GuidePlan(int game, int classId, int stage);

}  // namespace colorfill_pack
