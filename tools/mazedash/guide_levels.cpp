#include "guide_levels.h"

namespace mazedash_pack {

using game::mazedash::MazeDashDirection;

namespace {

// A 3 × 3 board from a picture: '#' is a hole, 'P' the player, '.' a free cell.
Plan Board(const char* rows[3], std::vector<int> moves) {
  Plan plan;
  plan.rows = plan.cols = 3;
  plan.hole.assign(9, 0);
  plan.item.assign(9, PlanItem::NONE);
  plan.arrowDir.assign(9, 0);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const int cell = r * 3 + c;
      plan.hole[cell] = rows[r][c] == '#';
      if (rows[r][c] == 'P') plan.players.push_back(cell);
      if (!plan.hole[cell]) ++plan.freeCells;
    }
  plan.moves = std::move(moves);
  return plan;
}

}  // namespace

std::optional<GuideLevel> GuideFor(int mode, int stage) {
  if (mode != 1 || (stage != 1 && stage != 2)) return std::nullopt;
  if (stage == 1) {
    // One row: the first swipe right covers it.
    const char* rows[3] = {"###", "P..", "###"};
    return GuideLevel{Board(rows, {kRight}), {MazeDashDirection::RIGHT}};
  }
  // A hook: along the bottom, up the right side, back along the top.
  const char* rows[3] = {"...", "##.", "P.."};
  return GuideLevel{Board(rows, {kRight, kUp, kLeft}),
                    {MazeDashDirection::RIGHT, MazeDashDirection::UP, MazeDashDirection::LEFT}};
}

}  // namespace mazedash_pack
