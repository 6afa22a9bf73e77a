#include <gtest/gtest.h>

#include "tangram_fixture.h"

namespace game::tangram {
namespace {

using namespace testfix;
using Placed = std::vector<int>;

Placed PlacedPieces(const TangramModel& m) {
  Placed out;
  for (const auto& entry : m.dicPlacedPolygon) out.push_back(entry.first);
  return out;
}

TEST(TangramTip, ATipPlacesTheFirstUnplacedPieceAndClearsItsWay) {
  Play p(FourPieces());
  ASSERT_TRUE(p.Drop(2, {0, 0}));  // the second square on the first one's answer
  ASSERT_TRUE(p.Drop(3, {1, 1}));  // at its answer
  const TangramModel::Tip tip = p.model.TipHandle();
  EXPECT_EQ(tip.index, 0);
  EXPECT_EQ(tip.offset, (geom::Point{0, 0}));
  EXPECT_EQ(tip.polygon, Rect(0, 0, 1, 1));
  EXPECT_EQ(tip.sentBack, Placed{2});
  EXPECT_EQ(PlacedPieces(p.model), (Placed{0, 3}));
  EXPECT_EQ(p.model.dicPlacedPolygon.at(0), Rect(0, 0, 1, 1));
  EXPECT_EQ(p.model.lstTipPlacedShape, Placed{0});
  EXPECT_FALSE(p.model.CanPick(0));
  EXPECT_TRUE(p.model.CanPick(2));

  EXPECT_EQ(p.model.TipHandle().index, 1);
  const TangramModel::Tip third = p.model.TipHandle();
  EXPECT_EQ(third.index, 2);
  EXPECT_TRUE(third.sentBack.empty());
  EXPECT_EQ(p.model.lstTipPlacedShape, (Placed{0, 1, 2}));
  EXPECT_TRUE(p.proxy.IsGameFinish());
  // Nothing left to place.
  const TangramModel::Tip none = p.model.TipHandle();
  EXPECT_EQ(none.index, -1);
  EXPECT_EQ(p.model.lstTipPlacedShape, (Placed{0, 1, 2}));
}

TEST(TangramTip, ResetSendsBackAllButTheTipsPieces) {
  Play p(FourPieces());
  ASSERT_TRUE(p.Drop(1, {1, 0}));
  ASSERT_EQ(p.model.TipHandle().index, 0);
  ASSERT_TRUE(p.Drop(3, {1, 1}));
  EXPECT_EQ(p.model.ResetHandle(), (Placed{1, 3}));
  EXPECT_EQ(PlacedPieces(p.model), Placed{0});
  EXPECT_EQ(p.model.lstTipPlacedShape, Placed{0});
  EXPECT_EQ(p.model.currGuideIndex, 1);
  EXPECT_EQ(p.model.ResetHandle(), Placed{});
  EXPECT_EQ(PlacedPieces(p.model), Placed{0});
}

TEST(TangramGuide, TheGuideFollowsTheFirstUnplacedPiece) {
  TangramLevelData l = FourPieces();
  l.lstGuideTransition = std::vector<std::string>{"tGuide0", "tGuide1", "tGuide2", "tGuide3"};
  Play p(l);
  EXPECT_EQ(p.model.currGuideIndex, 0);
  // Only the guide piece can be picked.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.model.CanPick(i), i == 0) << i;
  // Without tips every placement moves the guide one step on.
  ASSERT_TRUE(p.Drop(0, {0, 0}));
  EXPECT_EQ(p.model.currGuideIndex, 1);
  ASSERT_TRUE(p.Drop(1, {1, 0}));
  EXPECT_EQ(p.model.currGuideIndex, 2);
  EXPECT_FALSE(p.model.CanPick(1));
  EXPECT_TRUE(p.model.CanPick(2));
  EXPECT_EQ(p.model.ResetHandle(), (Placed{0, 1}));
  EXPECT_EQ(p.model.currGuideIndex, 0);

  // A tip places the guide piece: the guide moves to the next one, and after a reset
  // it waits on the first piece the player can still pick.
  ASSERT_EQ(p.model.TipHandle().index, 0);
  EXPECT_EQ(p.model.currGuideIndex, 1);
  ASSERT_TRUE(p.Drop(1, {1, 0}));
  EXPECT_EQ(p.model.currGuideIndex, 2);
  p.model.ResetHandle();
  EXPECT_EQ(p.model.currGuideIndex, 1);
  EXPECT_TRUE(p.model.CanPick(p.model.currGuideIndex));
  EXPECT_FALSE(p.model.CanPick(0));
  // All placed: past the last step, no guide piece.
  ASSERT_TRUE(p.Drop(1, {1, 0}));
  ASSERT_TRUE(p.Drop(2, {0, 1}));
  ASSERT_TRUE(p.Drop(3, {1, 1}));
  EXPECT_EQ(p.model.currGuideIndex, 4);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(p.model.CanPick(i)) << i;
}

TEST(TangramModelState, PlacementsReportWhetherThePieceCameFromTheTray) {
  Play p(FourPieces());
  EXPECT_TRUE(p.model.PlaceShape(2, Rect(0, 1, 1, 1)));
  EXPECT_FALSE(p.model.PlaceShape(2, Rect(3, 1, 1, 1)));
  EXPECT_EQ(p.model.dicPlacedPolygon.at(2), Rect(3, 1, 1, 1));
  p.model.SetShapeUnplaced(2);
  EXPECT_FALSE(p.model.IsPlaced(2));
  EXPECT_FALSE(p.model.PlaceShape(4, Rect(0, 0, 1, 1)));
  EXPECT_FALSE(p.model.PlaceShape(-1, Rect(0, 0, 1, 1)));
  EXPECT_EQ(p.model.dicPlacedPolygon.size(), 0u);
  EXPECT_FALSE(p.model.CanPick(-1));
  EXPECT_FALSE(p.model.CanPick(4));

  // Init starts the play afresh; Dispose drops the level.
  p.model.TipHandle();
  p.model.selectIndex = 3;
  p.model.Init();
  EXPECT_TRUE(p.model.dicPlacedPolygon.empty());
  EXPECT_TRUE(p.model.lstTipPlacedShape.empty());
  EXPECT_EQ(p.model.selectIndex, -1);
  EXPECT_EQ(p.model.currGuideIndex, 0);
  p.model.Dispose();
  EXPECT_FALSE(p.model.levelData);
  EXPECT_EQ(p.model.ShapeCount(), 0);
  EXPECT_EQ(p.model.TipHandle().index, -1);
}

}  // namespace
}  // namespace game::tangram
