#pragma once
#include <array>
#include <map>
#include <vector>

#include "lobby/game_cfg.h"
#include "platform/core/math.h"

namespace game {

// The geometry of the brain radar chart, apart from any view.
namespace brain_radar {

// Axis i of the chart, from straight up going counter-clockwise as seen.
constexpr std::array<BrainType, 5> kAxisOrder = {BrainType::LOGIC, BrainType::CREATIVE, BrainType::DIGITAL,
                                                 BrainType::IMAGINATION, BrainType::ANALYSIS};
// Radius in pixels of the outer ring.
constexpr float kAnnulusWidth = 175.0f;
// How far the rim polygon lies outside the value polygon.
constexpr float kRimOffset = 3.0f;

// A lone spike, drawn as a line from the centre because the polygon cannot show it.
struct AxisLine {
  bool visible = false;
  float width = 0;     // the axis point's radius
  float rotation = 0;  // degrees, clockwise from pointing right
};

struct Shape {
  std::array<AxisLine, 5> lines;
  bool polygonVisible = false;
  // In drawing order, in the chart's pixels; empty when the polygon is hidden.
  std::vector<platform::Vec2> polygon;
};

// The shape for the values on a chart of `chartSize` (centre at half of it) whose
// outer ring stands for `upperLimit`. A limit of 0 or less (no recomputation yet)
// is taken as the limit of the greatest value.
Shape Compute(const std::map<BrainType, int>& values, int upperLimit, platform::Vec2 chartSize);

// The polygon grown by `delta` pixels on every side (mitred corners, limited to three
// times `delta`, so a sharp spike does not shoot out). Fewer than 3 points or no
// area: the points unchanged.
std::vector<platform::Vec2> Offset(const std::vector<platform::Vec2>& points, float delta);

}  // namespace brain_radar
}  // namespace game
