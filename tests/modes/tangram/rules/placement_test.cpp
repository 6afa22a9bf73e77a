#include <gtest/gtest.h>

#include <algorithm>

#include "tangram_fixture.h"

namespace game::tangram {
namespace {

using namespace testfix;

geom::Polygon Reversed(geom::Polygon p) {
  std::reverse(p.begin(), p.end());
  return p;
}

geom::Polygon Rotated(geom::Polygon p) {
  std::rotate(p.begin(), p.begin() + 1, p.end());
  return p;
}

// An L of three unit cells with its notch at the bottom right: (1, 1) .. (2, 2).
const geom::Polygon kL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(TangramOverlap, TouchingPiecesDoNotOverlapAndPiecesInsideOthersDo) {
  const struct {
    const char* name;
    geom::Polygon a, b;
    bool overlap;
  } cases[] = {
      {"squares sharing an edge", Rect(0, 0, 1, 1), Rect(1, 0, 1, 1), false},
      {"squares sharing a corner", Rect(0, 0, 1, 1), Rect(1, 1, 1, 1), false},
      {"squares 0.2 into each other", Rect(0, 0, 1, 1), Rect(0.8, 0, 1, 1), true},
      {"squares 0.2 into each other diagonally", Rect(0, 0, 1, 1), Rect(0.8, 0.8, 1, 1), true},
      {"squares 0.09 into each other (within the shrinks)", Rect(0, 0, 1, 1), Rect(0.91, 0, 1, 1), false},
      {"the same square", Rect(2, 2, 1, 1), Rect(2, 2, 1, 1), true},
      {"a square inside a larger one", Rect(1, 1, 1, 1), Rect(0, 0, 3, 3), true},
      {"two halves of a square along its diagonal", {{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 1}}, false},
      {"a triangle across the other half", {{0, 0}, {1, 0}, {0, 1}}, {{0.7, 0}, {1, 1}, {0, 0.7}}, true},
      {"a square filling the L's notch", kL, Rect(1, 1, 1, 1), false},
      {"a square half in the L's notch", kL, Rect(0.5, 0.5, 1, 1), true},
      {"a square inside the L's arm", kL, Rect(0.2, 1.1, 0.6, 0.6), true},
      {"far apart", Rect(0, 0, 1, 1), Rect(5, 5, 2, 2), false},
      // Nothing of it is left under the shrinks.
      {"a sliver thinner than the shrinks across a square", Rect(0, 0, 1, 1), Rect(0.5, -0.5, 0.09, 2), false},
  };
  for (const auto& c : cases) {
    // Either order, either orientation, any first vertex.
    for (const geom::Polygon& a : {c.a, Reversed(c.a), Rotated(c.a)}) {
      EXPECT_EQ(TangramModelProxy::IsShapeOverlap(a, c.b), c.overlap) << c.name;
      EXPECT_EQ(TangramModelProxy::IsShapeOverlap(c.b, a), c.overlap) << c.name << " (swapped)";
    }
  }
}

// One 2 x 1 piece on the board of `container`.
Play OnePiece(geom::Polygon container) {
  TangramLevelData l = Level(4, 4, {Rect(0, 0, 2, 1)}, {{0, 0}});
  l.canPlaceContainer = Poly(std::move(container));
  Play p(std::move(l));
  p.model.selectIndex = 0;
  return p;
}

TEST(TangramPlacement, APieceFitsOnTheContainersEdgeButNotBeyondIt) {
  Play p = OnePiece(Rect(0, 0, 4, 4));
  const struct {
    geom::Point at;
    bool fits;
  } cases[] = {
      {{0, 0}, true},     {{2, 3}, true},    {{1, 1.5}, true},  {{-0.04, 0}, true},
      {{-0.1, 0}, false}, {{2.1, 0}, false}, {{0, 3.1}, false}, {{1, -0.1}, false}, {{9, 9}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(p.proxy.CanPlaceShape(geom::Translate(Rect(0, 0, 2, 1), c.at)), c.fits) << c.at.x << ", " << c.at.y;
  // Vertex order does not matter.
  EXPECT_TRUE(p.proxy.CanPlaceShape(Reversed(Rect(2, 3, 2, 1))));
  EXPECT_FALSE(p.proxy.CanPlaceShape(Reversed(Rect(2.1, 3, 2, 1))));
}

TEST(TangramPlacement, AConcaveContainerRefusesAPieceBridgingItsGap) {
  // A U: two legs of width 1 hanging from a bar along the top.
  Play p = OnePiece({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  const geom::Polygon bar = Rect(0, 0, 3, 1);
  EXPECT_TRUE(p.proxy.CanPlaceShape(bar));
  // Every corner lies in a leg, the edges cross the gap between them.
  EXPECT_FALSE(p.proxy.CanPlaceShape(geom::Translate(bar, {0, 2})));
  EXPECT_FALSE(p.proxy.CanPlaceShape(Reversed(geom::Translate(bar, {0, 2}))));
  EXPECT_TRUE(p.proxy.CanPlaceShape({{0, 1}, {1, 1}, {1, 3}, {0, 3}}));
}

TEST(TangramPlacement, APieceThinnerThanTheShrinkCannotBePlaced) {
  Play p = OnePiece(Rect(0, 0, 4, 4));
  EXPECT_FALSE(p.proxy.CanPlaceShape(Rect(1, 1, 2, 0.08)));
  EXPECT_FALSE(p.proxy.CanPlaceShape({{1, 1}, {3, 1}, {3, 1.05}}));
  EXPECT_TRUE(p.proxy.CanPlaceShape(Rect(1, 1, 2, 0.2)));
}

TEST(TangramPlacement, PlacedPiecesBlockOthersButNotThemselves) {
  Play p(FourPieces());
  ASSERT_TRUE(p.Drop(0, {0, 0}));
  // Moving the placed piece a little: its own place does not count.
  p.model.selectIndex = 0;
  EXPECT_TRUE(p.proxy.CanPlaceShape(Rect(0.3, 0, 1, 1)));
  p.model.selectIndex = 2;
  EXPECT_FALSE(p.proxy.CanPlaceShape(Rect(0.3, 0, 1, 1)));
  EXPECT_TRUE(p.proxy.CanPlaceShape(Rect(1, 0, 1, 1)));
  // A bar over the placed square.
  p.model.selectIndex = 1;
  EXPECT_FALSE(p.proxy.CanPlaceShape(Rect(0, 0, 3, 1)));
  EXPECT_TRUE(p.proxy.CanPlaceShape(Rect(1, 0, 3, 1)));
  // The rules follow a placed piece that moves or goes back to the tray.
  p.model.selectIndex = 2;
  ASSERT_FALSE(p.proxy.CanPlaceShape(Rect(0, 0, 1, 1)));
  p.model.PlaceShape(0, Rect(3, 1, 1, 1));
  EXPECT_TRUE(p.proxy.CanPlaceShape(Rect(0, 0, 1, 1)));
  EXPECT_FALSE(p.proxy.CanPlaceShape(Rect(3, 1, 1, 1)));
  p.model.SetShapeUnplaced(0);
  EXPECT_TRUE(p.proxy.CanPlaceShape(Rect(3, 1, 1, 1)));
  // No level, no place.
  TangramModel empty;
  EXPECT_FALSE(TangramModelProxy(empty).CanPlaceShape(Rect(0, 0, 1, 1)));
}

TEST(TangramPlacement, AGuidePieceLandsOnlyWithinATenthOfItsAnswer) {
  // Answer (3, 2): 3 + 0.1 - 3 is a hair above 0.1 in doubles, and must pass.
  TangramLevelData l = Level(6, 4, {Rect(0, 0, 1, 1)}, {{3, 2}});
  l.lstGuideTransition = std::vector<std::string>{"tGuide0"};
  Play guide(l);
  l.lstGuideTransition.reset();
  Play free(l);
  const struct {
    geom::Point at;
    bool accepted;
  } cases[] = {
      {{3, 2}, true},        {{3.1, 2}, true},   {{2.9, 2}, true},   {{3, 2.1}, true},   {{3, 1.9}, true},
      {{3.1, 2.1}, true},    {{2.9, 1.9}, true}, {{3.11, 2}, false}, {{2.89, 2}, false}, {{3, 2.11}, false},
      {{3, 1.89}, false},    {{0, 0}, false},
  };
  guide.model.selectIndex = free.model.selectIndex = 0;
  for (const auto& c : cases) {
    const geom::Polygon at = Rect(c.at.x, c.at.y, 1, 1);
    EXPECT_EQ(guide.proxy.CanPlaceShape(at), c.accepted) << c.at.x << ", " << c.at.y;
    EXPECT_TRUE(free.proxy.CanPlaceShape(at)) << c.at.x << ", " << c.at.y;
  }
  // Within the tolerance but sticking out of the container.
  TangramLevelData edge = Level(4, 4, {Rect(0, 0, 1, 1)}, {{3, 3}});
  edge.lstGuideTransition = std::vector<std::string>{"tGuide0"};
  Play out(edge);
  out.model.selectIndex = 0;
  EXPECT_FALSE(out.proxy.CanPlaceShape(Rect(3.1, 3, 1, 1)));
  // No piece selected on a guide level: nothing to compare with.
  guide.model.selectIndex = -1;
  EXPECT_FALSE(guide.proxy.CanPlaceShape(Rect(3, 2, 1, 1)));
}

TEST(TangramPlacement, TheGameEndsWhenEveryPieceIsPlaced) {
  Play p(FourPieces());
  EXPECT_FALSE(p.proxy.IsGameFinish());
  ASSERT_TRUE(p.Drop(1, {1, 0}));
  ASSERT_TRUE(p.Drop(0, {0, 0}));
  ASSERT_TRUE(p.Drop(2, {0, 1}));
  // Moving a placed piece does not count it twice.
  EXPECT_TRUE(p.Drop(2, {0, 1}));
  EXPECT_FALSE(p.proxy.IsGameFinish());
  ASSERT_TRUE(p.Drop(3, {1, 1}));
  EXPECT_TRUE(p.proxy.IsGameFinish());
  // The random-shape button leaves the level as it was.
  const TangramLevelData before = *p.model.levelData;
  p.proxy.RandomShapeHandle(5);
  EXPECT_EQ(*p.model.levelData, before);
}

TEST(TangramPlacement, TheLandingIsTheFirstCandidateTheRulesAccept) {
  Play p(FourPieces());
  ASSERT_TRUE(p.Drop(0, {0, 0}));
  p.model.selectIndex = 2;
  const geom::Polygon square = Rect(0, 0, 1, 1);
  // Onto the placed square, out of the board, then a free cell, then another.
  EXPECT_EQ(p.proxy.FindLanding({{0, 0}, {-1, 0}, {2, 1}, {0, 1}}, square), (geom::Point{2, 1}));
  EXPECT_EQ(p.proxy.FindLanding({{0, 0}, {4, 0}}, square), std::nullopt);
  EXPECT_EQ(p.proxy.FindLanding({}, square), std::nullopt);
}

}  // namespace
}  // namespace game::tangram
