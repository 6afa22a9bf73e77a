#include <gtest/gtest.h>

#include <cmath>

#include "tangram_fixture.h"

namespace game::tangram {
namespace {

using namespace testfix;
using Points = std::vector<geom::Point>;

// The rounded offset and its eight neighbours, as the search lists them.
Points Around(double tx, double ty, double sx, double sy) {
  return {{tx, ty},           {tx + sx, ty + sy}, {tx, ty + sy},      {tx + sx, ty},     {tx - sx, ty + sy},
          {tx + sx, ty - sy}, {tx - sx, ty},      {tx, ty - sy},      {tx - sx, ty - sy}};
}

Points Concat(Points a, const Points& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const geom::Polygon kBar = Rect(0, 0, 2, 1);

TEST(TangramSnap, WithoutBasePointsTheRoundedOffsetComesFirstThenItsNeighboursTowardsTheMiddle) {
  const struct {
    const char* name;
    geom::Point target;
    int columns, lines;
    Points expected;
  } cases[] = {
      // Centre (2, 2.5) above and left of the middle (5, 5).
      {"top left", {1.3, 2.5}, 10, 10, Around(1, 2, 1, 1)},
      {"bottom right", {7.2, 8.4}, 10, 10, Around(7, 8, -1, -1)},
      {"top right", {6.6, 0.2}, 10, 10, Around(7, 0, -1, 1)},
      {"bottom left", {0.4, 6.0}, 10, 10, Around(0, 6, 1, -1)},
      // A centre on the middle is not smaller than it.
      {"on the middle", {4, 4.5}, 10, 10, Around(4, 4, -1, 1)},
      // Odd counts halve in integers: the middle of 7 x 5 is (3, 2), so a centre at
      // x = 3 is not left of it (it would be of 3.5).
      {"odd board", {2.2, 1.4}, 7, 5, Around(2, 1, -1, 1)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetAroundPos(c.target, kBar, 2, 1, nullptr, c.columns, c.lines), c.expected) << c.name;
}

TEST(TangramSnap, HalvesRoundToEven) {
  const struct {
    double raw, rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
  for (const auto& c : cases) {
    const Points got = GetAroundPos({c.raw, c.raw}, kBar, 2, 1, nullptr, 10, 10);
    EXPECT_EQ(got.front(), (geom::Point{c.rounded, c.rounded})) << c.raw;
  }
}

TEST(TangramSnap, AVertexNearABasePointSnapsOntoIt) {
  // A right triangle with its legs along the axes.
  const geom::Polygon tri = {{0, 0}, {2, 0}, {0, 2}};
  const geom::Point target{3.3, 4.2};
  const Points around = Around(3, 4, 1, -1);
  const struct {
    const char* name;
    Points bases;
    Points snaps;
  } cases[] = {
      {"nothing near", {{9, 9}, {0, 0}}, {}},
      // (3, 4) is (-0.3, -0.2) from the corner (0, 0); (5.5, 4.1) is (0.2, -0.1) from the corner (2, 0).
      {"nearest first", {{3, 4}, {5.5, 4.1}}, {{3.5, 4.1}, {3, 4}}},
      {"nearest first, listed the other way", {{5.5, 4.1}, {3, 4}}, {{3.5, 4.1}, {3, 4}}},
      // Less than 1.05 away on both axes, measured from the raw offset.
      {"just inside", {{3.3 - 1.04, 4.2 - 1.04}}, {{3.3 - 1.04, 4.2 - 1.04}}},
      {"just outside", {{3.3 - 1.06, 4.2}, {3.3, 4.2 + 2 + 1.06}}, {}},
      {"near on one axis only", {{3.4, 7.5}}, {}},
  };
  for (const auto& c : cases) {
    const Points got = GetAroundPos(target, tri, 2, 2, &c.bases, 10, 10);
    EXPECT_EQ(got, Concat(c.snaps, around)) << c.name;
  }
  // No base points at all is the same as an empty list.
  const Points none;
  EXPECT_EQ(GetAroundPos(target, tri, 2, 2, &none, 10, 10), around);
}

TEST(TangramSnap, TiesGoToTheFirstBasePointAndTheFirstVertex) {
  const geom::Polygon square = Rect(0, 0, 1, 1);
  const geom::Point target{4, 4};
  // Base points 0.5 across and 0.5 down from the corner (0, 0) are equally near.
  const Points across{{4.5, 4}, {4, 4.5}}, down{{4, 4.5}, {4.5, 4}};
  const Points around = Around(4, 4, 1, 1);
  // (4.5, 4) is as near to vertex (0, 0) as to (1, 0): the first vertex wins, so the
  // piece moves right by 0.5, not left.
  EXPECT_EQ(GetAroundPos(target, square, 1, 1, &across, 10, 10), Concat({{4.5, 4}, {4, 4.5}}, around));
  EXPECT_EQ(GetAroundPos(target, square, 1, 1, &down, 10, 10), Concat({{4, 4.5}, {4.5, 4}}, around));
  // A nearer one listed last still goes first; equal ones keep their order behind it.
  const Points three{{4.5, 4}, {4, 4.5}, {4.1, 4}};
  EXPECT_EQ(GetAroundPos(target, square, 1, 1, &three, 10, 10), Concat({{4.1, 4}, {4.5, 4}, {4, 4.5}}, around));
}

TEST(TangramSnap, TheRawOffsetPutsThePieceAboveTheFinger) {
  // Touch (200, 300), board corner (50, 100), view 80 x 40 px, 20 x 25 px a unit.
  EXPECT_EQ(RawTargetPos({200, 300}, {50, 100}, 80, 40, 20, 25), (geom::Point{5.5, 4}));
}

TEST(TangramSnap, ADropLandsOnTheSnapWhenLegalElseOnTheRoundedPlaceOrANeighbour) {
  // A 4 x 2 board with a base point at (1, 0): the bar of FourPieces snaps its corner there.
  TangramLevelData l = FourPieces();
  l.basePoint = Points{{1, 0}};
  Play p(l);
  const geom::Polygon& bar = l.lstPolygon[1].vertices;
  p.model.selectIndex = 1;
  auto land = [&](geom::Point raw) { return p.proxy.FindLanding(GetAroundPos(raw, bar, 3, 1, &*l.basePoint, 4, 2), bar); };
  EXPECT_EQ(land({0.6, 0.3}), (geom::Point{1, 0}));
  // The snap overlaps a placed piece: the rounded place (1, 1) is free.
  ASSERT_TRUE(p.Drop(3, {0, 0}));
  p.model.selectIndex = 1;
  EXPECT_EQ(land({0.6, 0.7}), (geom::Point{1, 1}));
  // The rounded place (1, 0) is taken as well; the centre is right of the middle and
  // above it, so the neighbour down and left, (0, 1), comes first.
  EXPECT_EQ(land({1.2, 0.2}), (geom::Point{0, 1}));
  // A square in the middle of the free row: nowhere to go.
  ASSERT_TRUE(p.Drop(2, {1, 1}));
  p.model.selectIndex = 1;
  EXPECT_EQ(land({1.2, 0.2}), std::nullopt);
}

}  // namespace
}  // namespace game::tangram
