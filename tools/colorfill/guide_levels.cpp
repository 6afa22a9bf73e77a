#include "guide_levels.h"

namespace colorfill_pack {

std::optional<Plan> GuidePlan(int game, int classId, int stage) {
  if (classId != 1) return std::nullopt;
  Plan p;
  if (game == 2 && stage == 1) {
    // 0 1 2      RED along the top and down the right side,
    // 3 4 5      BLUE in the lower left corner.
    // 6 7 8
    p.cols = p.rows = 3;
    p.paths = {{ColorType::RED, {0, 1, 2, 5, 8}}, {ColorType::BLUE, {3, 4, 7, 6}}};
    p.guide = {{ColorType::RED, "tzhiying1"}, {ColorType::BLUE, "tzhiying2"}};
    return p;
  }
  if (game == 2 && stage == 2) {
    //  0  1  2  3   GREEN down the first column and up the second,
    //  4  5  6  7   YELLOW zigzags down the right half.
    //  8  9 10 11
    // 12 13 14 15
    p.cols = p.rows = 4;
    p.paths = {{ColorType::GREEN, {0, 4, 8, 12, 13, 9, 5, 1}}, {ColorType::YELLOW, {2, 3, 7, 6, 10, 11, 15, 14}}};
    p.guide = {{ColorType::GREEN, "tzhiying3"}, {ColorType::YELLOW, "tzhiying4"}};
    return p;
  }
  if (game == 13 && stage == 1) {
    // The finger of FillOneLine's guide follows this BLACK spiral from the corner in.
    p.cols = p.rows = 3;
    p.paths = {{ColorType::BLACK, {0, 1, 2, 5, 8, 7, 6, 3, 4}}};
    return p;
  }
  return std::nullopt;
}

}  // namespace colorfill_pack
