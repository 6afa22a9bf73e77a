// The shipped levels of the three Tangram sets, as many stages per tier as the game
// catalogue lists, every piece put in place through the rules the play window uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modes/tangram/rules/tangram_defs.h"
#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/rules/tangram_model.h"
#include "platform/core/resources.h"
#include "platform/geometry/geometry.h"
#include "support/catalogue_stages.h"

namespace game::tangram {
namespace {

struct Set {
  GameName game;
  const char* name;
  int tiers;
};
constexpr Set kSets[] = {{GameName::TANGRAM, "Tangram", 5},
                         {GameName::TANGRAM_SHAPES, "TangramShapes", 1},
                         {GameName::TANGRAM_CLASSIC, "TangramClassic", 1}};

struct Shipped {
  GameName game;
  int mode, stage;  // mode 0 is EASY
  std::string text;
  TangramLevelData level;
  std::string Name() const { return TangramIOManager::LevelPath(game, mode + 1, stage); }
};

// Every listed stage of every set, loaded once through the loader the game uses.
class TangramLevelPackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = new std::vector<Shipped>;
    missing_ = new std::vector<std::string>;
    auto& resources = platform::Resources::Instance();
    for (const Set& set : kSets)
      for (const auto& [mode, count] : test_support::CatalogueStages(static_cast<int>(set.game)))
        for (int stage = 1; stage <= count; ++stage) {
          const std::string path = TangramIOManager::LevelPath(set.game, mode + 1, stage);
          std::optional<TangramLevelData> level = TangramIOManager::inst().LoadLevelData(set.game, mode + 1, stage);
          auto text = resources.Load<platform::TextAsset>(path);
          if (level && text)
            levels_->push_back({set.game, mode, stage, text->text, std::move(*level)});
          else
            missing_->push_back(path);
        }
  }
  static void TearDownTestSuite() {
    delete levels_;
    delete missing_;
  }
  static std::vector<const Shipped*> Of(GameName game) {
    std::vector<const Shipped*> out;
    for (const Shipped& s : *levels_)
      if (s.game == game) out.push_back(&s);
    return out;
  }

  static std::vector<Shipped>* levels_;
  static std::vector<std::string>* missing_;
};
std::vector<Shipped>* TangramLevelPackTest::levels_ = nullptr;
std::vector<std::string>* TangramLevelPackTest::missing_ = nullptr;

// A model of the level with every piece but `except` at its answer (-1: all of them).
TangramModel PlacedAllBut(const TangramLevelData& level, int except) {
  TangramModel model;
  model.levelData = level;
  model.Init();
  for (int i = 0; i < level.ShapeCount(); ++i)
    if (i != except) model.dicPlacedPolygon[i] = level.AnswerPolygon(i);
  model.selectIndex = except;
  return model;
}

TEST_F(TangramLevelPackTest, EveryListedStageLoadsValidatesAndIsTheWritersText) {
  for (const Set& set : kSets) {
    SCOPED_TRACE(set.name);
    test_support::ExpectCataloguedPack(static_cast<int>(set.game), set.tiers, 30, true, [&](int tier, int stage) {
      return TangramIOManager::LevelPath(set.game, tier + 1, stage);
    });
    EXPECT_EQ(Of(set.game).size(), 30u * set.tiers);
  }
  EXPECT_TRUE(missing_->empty()) << "missing or refused, first: " << missing_->front();

  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    EXPECT_EQ(ValidateLevel(s.level), "");
    EXPECT_EQ(s.level.mode, s.mode + 1);
    EXPECT_EQ(s.level.level, s.stage);
    EXPECT_LE(s.level.ShapeCount(), TangramDefine::MAX_SHAPE_COUNT);
    ASSERT_TRUE(s.level.basePoint.has_value());
    // Written by the rules' writer: reading and writing again gives the same text.
    EXPECT_EQ(s.level.ToJson() + "\n", s.text);
  }
}

// The pieces at their answers tile the container: their areas add up to its area, each
// lies inside it and none overlaps another. No piece vanishes under the rules' shrinks.
TEST_F(TangramLevelPackTest, EveryPieceIsAcceptedAtItsAnswerWithTheOthersPlaced) {
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    const TangramLevelData& level = s.level;
    double pieces = 0;
    for (int i = 0; i < level.ShapeCount(); ++i) {
      SCOPED_TRACE("piece " + std::to_string(i));
      const geom::Polygon& piece = level.lstPolygon[i].vertices;
      pieces += geom::Area(piece);
      for (double shrink : {TangramDefine::CONTAINER_OFFSET, TangramDefine::OVERLAP_OFFSET_2})
        EXPECT_FALSE(geom::Offset(piece, shrink).empty()) << "vanishes under " << shrink;
      TangramModel model = PlacedAllBut(level, i);
      EXPECT_TRUE(TangramModelProxy(model).CanPlaceShape(level.AnswerPolygon(i)));
    }
    EXPECT_NEAR(pieces, geom::Area(level.canPlaceContainer->vertices), 1e-9);
    TangramModel all = PlacedAllBut(level, -1);
    EXPECT_TRUE(TangramModelProxy(all).IsGameFinish());
  }
}

// A drag whose raw offset ends near a piece's answer (less than half a unit on each
// axis) lands the piece there through the window's snap candidates: every answer vertex
// is a base point, so the answer is the nearest snap.
TEST_F(TangramLevelPackTest, ADragEndingNearTheAnswerLandsOnIt) {
  const std::vector<geom::Point> drifts = {{0, 0}, {-0.01, -0.01}, {0.45, 0.45}, {-0.45, 0.3}, {0.3, -0.45},
                                           {-0.45, -0.45}};
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    const TangramLevelData& level = s.level;
    for (int i = 0; i < level.ShapeCount(); ++i) {
      const geom::Polygon& piece = level.lstPolygon[i].vertices;
      const geom::Bounds bounds = geom::GetBounds(piece);
      const geom::Point answer = level.lstStandardPos[i];
      TangramModel model = PlacedAllBut(level, i);
      const TangramModelProxy proxy(model);
      for (const geom::Point& drift : drifts) {
        // The view is the piece grown by VIEW_OFFSET, so its corner sits that far up-left.
        const std::vector<geom::Point> candidates = GetAroundPos(
            {answer.x + drift.x, answer.y + drift.y}, piece, bounds.width + 2 * TangramDefine::VIEW_OFFSET,
            bounds.height + 2 * TangramDefine::VIEW_OFFSET, &*level.basePoint, level.columnCount, level.lineCount);
        const std::optional<geom::Point> landing = proxy.FindLanding(candidates, piece);
        ASSERT_TRUE(landing) << "piece " << i << " drift " << drift.x << "," << drift.y;
        EXPECT_EQ(*landing, answer) << "piece " << i << " drift " << drift.x << "," << drift.y;
      }
    }
  }
}

bool OnGridLinesOrDiagonals(const geom::Polygon& polygon) {
  for (size_t k = 0; k < polygon.size(); ++k) {
    const geom::Point a = polygon[k], b = polygon[(k + 1) % polygon.size()];
    if (a.x != std::round(a.x) || a.y != std::round(a.y)) return false;
    const double dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    if (dx != 0 && dy != 0 && dx != dy) return false;
  }
  return true;
}

// Containers and pieces have their corners on grid points and their edges along grid
// lines and cell diagonals; the board is the container's bounding box.
TEST_F(TangramLevelPackTest, ContainersAreCutAlongGridLinesAndDiagonals) {
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    const geom::Polygon& container = s.level.canPlaceContainer->vertices;
    EXPECT_TRUE(OnGridLinesOrDiagonals(container));
    const geom::Bounds board = geom::GetBounds(container);
    EXPECT_EQ(board.min, (geom::Point{0, 0}));
    EXPECT_EQ(board.width, s.level.columnCount);
    EXPECT_EQ(board.height, s.level.lineCount);
    for (int i = 0; i < s.level.ShapeCount(); ++i)
      EXPECT_TRUE(OnGridLinesOrDiagonals(s.level.lstPolygon[i].vertices)) << "piece " << i;
  }
}

// A convex piece up to quarter turns and flips: the least of its sorted, normalized
// vertex lists over the eight orientations.
std::vector<std::pair<double, double>> Canonical(const geom::Polygon& piece) {
  std::vector<std::pair<double, double>> best;
  for (int turn = 0; turn < 4; ++turn)
    for (bool flip : {false, true}) {
      std::vector<std::pair<double, double>> v;
      for (geom::Point p : piece) {
        if (flip) p.x = -p.x;
        for (int k = 0; k < turn; ++k) p = {-p.y, p.x};
        v.emplace_back(p.x, p.y);
      }
      const double minX = std::min_element(v.begin(), v.end())->first;
      double minY = v.front().second;
      for (const auto& p : v) minY = std::min(minY, p.second);
      for (auto& p : v) p = {p.first - minX, p.second - minY};
      std::sort(v.begin(), v.end());
      if (best.empty() || v < best) best = v;
    }
  return best;
}

// Every Classic level is laid from the seven pieces of the classic 4 x 4 square, at that
// one scale: two large, one medium and two small triangles, the square, the parallelogram.
TEST_F(TangramLevelPackTest, TheClassicSetUsesTheSevenClassicPieces) {
  const std::vector<geom::Polygon> classic = {
      {{0, 0}, {4, 0}, {2, 2}},         {{0, 0}, {2, 2}, {0, 4}},         {{4, 2}, {4, 4}, {2, 4}},
      {{4, 0}, {4, 2}, {3, 1}},         {{2, 2}, {3, 3}, {1, 3}},         {{2, 2}, {3, 1}, {4, 2}, {3, 3}},
      {{0, 4}, {1, 3}, {3, 3}, {2, 4}},
  };
  std::multiset<std::vector<std::pair<double, double>>> want;
  for (const geom::Polygon& p : classic) want.insert(Canonical(p));
  const std::vector<const Shipped*> levels = Of(GameName::TANGRAM_CLASSIC);
  ASSERT_EQ(levels.size(), 30u);
  std::set<std::string> figures;
  for (const Shipped* s : levels) {
    SCOPED_TRACE(s->Name());
    std::multiset<std::vector<std::pair<double, double>>> got;
    for (const TangramPolygon& p : s->level.lstPolygon) got.insert(Canonical(p.vertices));
    EXPECT_EQ(got, want);
    EXPECT_NEAR(geom::Area(s->level.canPlaceContainer->vertices), 16.0, 1e-9);
    // No figure is shipped twice.
    std::string outline;
    for (const geom::Point& p : s->level.canPlaceContainer->vertices)
      outline += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
    EXPECT_TRUE(figures.insert(outline).second) << "the figure of an earlier stage";
  }
}

// Boards and piece counts never shrink from one stage to the next, within a tier and
// from the end of a tier to the start of the next; the top tier fills the whole tray,
// the silhouettes never more than their tray page shows.
TEST_F(TangramLevelPackTest, SizesRiseAcrossTheTiers) {
  for (const Set& set : kSets) {
    SCOPED_TRACE(set.name);
    const std::vector<const Shipped*> levels = Of(set.game);  // in tier, then stage order
    ASSERT_FALSE(levels.empty());
    for (size_t k = 1; k < levels.size(); ++k) {
      const TangramLevelData& before = levels[k - 1]->level;
      const TangramLevelData& level = levels[k]->level;
      SCOPED_TRACE(levels[k]->Name());
      EXPECT_GE(level.ShapeCount(), before.ShapeCount());
      EXPECT_GE(geom::Area(level.canPlaceContainer->vertices) + 1e-9,
                geom::Area(before.canPlaceContainer->vertices));
    }
  }
  // The tray's "Shapes" page lays out six slots.
  for (const Shipped* s : Of(GameName::TANGRAM_SHAPES)) EXPECT_LE(s->level.ShapeCount(), 6) << s->Name();
  const std::vector<const Shipped*> tangram = Of(GameName::TANGRAM);
  ASSERT_FALSE(tangram.empty());
  EXPECT_EQ(tangram.back()->level.ShapeCount(), TangramDefine::MAX_SHAPE_COUNT);
  EXPECT_GT(tangram.back()->level.columnCount * tangram.back()->level.lineCount,
            tangram.front()->level.columnCount * tangram.front()->level.lineCount);
}

// EASY 1 of Tangram is the one guide level: one step per piece, each naming a guide
// transition the play frame has (tGuide0 .. tGuide8, tGuide10).
TEST_F(TangramLevelPackTest, OnlyTangramEasyOneIsAGuideLevel) {
  std::set<std::string> frame;
  for (int k = 0; k <= 8; ++k) frame.insert("tGuide" + std::to_string(k));
  frame.insert("tGuide10");
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    const bool guide = s.game == GameName::TANGRAM && s.mode == 0 && s.stage == 1;
    ASSERT_EQ(s.level.IsGuideLevel(), guide);
    if (!guide) {
      EXPECT_FALSE(s.level.lstGuideTransition.has_value());
      continue;
    }
    const std::vector<std::string>& steps = *s.level.lstGuideTransition;
    ASSERT_EQ(static_cast<int>(steps.size()), s.level.ShapeCount());
    for (size_t k = 0; k < steps.size(); ++k) {
      EXPECT_EQ(steps[k], "tGuide" + std::to_string(k));
      EXPECT_TRUE(frame.contains(steps[k])) << steps[k];
    }
  }
}

}  // namespace
}  // namespace game::tangram
