// The shipped FoldingBlocks levels, as many stages per tier as the game catalogue lists:
// each one checked, solved, and played by its stored hints and guide through the model
// the play window uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"
#include "modes/foldingblocks/rules/foldingblocks_solver.h"
#include "platform/core/resources.h"
#include "support/catalogue_stages.h"

namespace game::foldingblocks {
namespace {

constexpr int kFoldingBlocksGame = 22;
constexpr int kTiers = 5;
constexpr Direction kDirections[] = {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};

struct Shipped {
  int mode, stage;  // mode 0 is EASY
  FoldingBlocksLevelData level;
  std::string Name() const { return std::to_string(mode + 1) + "_" + std::to_string(stage); }
  int Cells() const {
    int n = 0;
    for (const auto* lists : {&level.lstStartGrids, &level.lstTipGrids})
      for (const auto& list : *lists) n += static_cast<int>(list.size());
    return n;
  }
};

// Every listed stage, read and checked once for all tests by the loader the game uses.
class FoldingBlocksLevelPackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = new std::vector<Shipped>;
    missing_ = new std::vector<std::string>;
    for (const auto& [mode, count] : test_support::CatalogueStages(kFoldingBlocksGame))
      for (int stage = 1; stage <= count; ++stage)
        if (std::optional<FoldingBlocksLevelData> level = LoadLevel(mode, stage))
          levels_->push_back({mode, stage, *level});
        else
          missing_->push_back(LevelPath(mode, stage));
  }
  static void TearDownTestSuite() {
    delete levels_;
    delete missing_;
  }
  static const Shipped* Find(int mode, int stage) {
    for (const Shipped& s : *levels_)
      if (s.mode == mode && s.stage == stage) return &s;
    return nullptr;
  }
  // A fresh model of the level, as the manager starts it.
  static void Start(FoldingBlocksGameModel& model, const FoldingBlocksLevelData& level) {
    model.levelData = level;
    model.Init();
  }

  static std::vector<Shipped>* levels_;
  static std::vector<std::string>* missing_;
};
std::vector<Shipped>* FoldingBlocksLevelPackTest::levels_ = nullptr;
std::vector<std::string>* FoldingBlocksLevelPackTest::missing_ = nullptr;

// Each colour's cells on the board, sorted.
std::vector<std::vector<Position2<int>>> ColorCells(const FoldingBlocksGameModel& model, int colors) {
  std::vector<std::vector<Position2<int>>> out(colors);
  const FoldingBlocksLevelData& level = *model.levelData;
  for (int x = 0; x < level.width; ++x)
    for (int y = 0; y < level.height; ++y)
      if (const FoldingBlocksGridModel* cell = model.Cell(x, y); cell && cell->color >= 0)
        out[cell->color].push_back(cell->gridPos);
  return out;
}

bool Before(const Position2<int>& a, const Position2<int>& b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }

// A colour's solved shape: its start cells and its tip cells, sorted as ColorCells sorts.
std::vector<Position2<int>> SolvedShape(const FoldingBlocksLevelData& level, int color) {
  std::vector<Position2<int>> shape = level.lstStartGrids[color];
  shape.insert(shape.end(), level.lstTipGrids[color].begin(), level.lstTipGrids[color].end());
  std::sort(shape.begin(), shape.end(), Before);
  return shape;
}

TEST_F(FoldingBlocksLevelPackTest, EveryListedStageShipsAndValidates) {
  test_support::ExpectCataloguedPack(kFoldingBlocksGame, kTiers, 30, true, LevelPath);
  EXPECT_TRUE(missing_->empty()) << "missing or refused, first: " << missing_->front();
  EXPECT_EQ(levels_->size(), 30u * kTiers);

  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    EXPECT_LE(s.level.lstStartGrids.size(), static_cast<size_t>(FoldingBlocksDefine::BLOCK_COLOR_COUNT));
    EXPECT_GE(s.level.lstStartGrids.size(), 2u) << "one colour is no puzzle";
    // Every colour has somewhere to fold to.
    for (size_t c = 0; c < s.level.lstTipGrids.size(); ++c)
      EXPECT_FALSE(s.level.lstTipGrids[c].empty()) << "colour " << c << " is solved from the start";
  }
}

// The solver proves every stage with one solution, and the stored one is one a player can
// fold: each colour's start and tip cells form a shape its legal folds reach, and folding
// every colour that way, colour after colour, fills the board.
TEST_F(FoldingBlocksLevelPackTest, TheSolverProvesEveryStageAndTheStoredShapesFold) {
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    EXPECT_EQ(CountSolutions(s.level, 2), 1);
    FoldingBlocksGameModel model;
    Start(model, s.level);
    for (int c = 0; c < static_cast<int>(s.level.lstStartGrids.size()); ++c) {
      const std::optional<FoldingBlocksShape> shape = FindReachableShape(s.level, c, SolvedShape(s.level, c));
      ASSERT_TRUE(shape) << "colour " << c << " cannot fold into its stored shape";
      for (Direction d : shape->folds) {
        std::vector<Position2<int>> added;
        ASSERT_TRUE(model.CanFoldBlocks(c, d, added)) << "colour " << c << " folding " << static_cast<int>(d);
        model.FoldBlocks(c, d, added);
      }
    }
    EXPECT_TRUE(model.CheckGameComplete());
  }
}

// Hints from the start, and hints after a few folds of a player who folds at random,
// place one colour each until the board is full; a hint on the full board gives nothing.
TEST_F(FoldingBlocksLevelPackTest, TheStoredTipsPlayEveryStageToAFullBoard) {
  uint64_t draw = 12345;
  auto below = [&draw](size_t n) {
    draw = draw * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<size_t>((draw >> 33) % n);
  };
  for (const Shipped& s : *levels_) {
    const int colors = static_cast<int>(s.level.lstStartGrids.size());
    for (int wrongFolds : {0, 3}) {
      SCOPED_TRACE(s.Name() + (wrongFolds ? " after random folds" : " from the start"));
      FoldingBlocksGameModel model;
      Start(model, s.level);
      for (int f = 0; f < wrongFolds; ++f) {
        std::vector<std::pair<int, Direction>> legal;
        std::vector<Position2<int>> added;
        for (int c = 0; c < colors; ++c)
          for (Direction d : kDirections)
            if (model.CanFoldBlocks(c, d, added)) legal.push_back({c, d});
        if (legal.empty()) break;
        const auto [c, d] = legal[below(legal.size())];
        ASSERT_TRUE(model.CanFoldBlocks(c, d, added));
        model.FoldBlocks(c, d, added);
      }
      int tips = 0;
      while (!model.CheckGameComplete() && tips <= colors) {
        ASSERT_TRUE(model.Tip()) << "hint " << tips + 1 << " gives nothing on a board with free cells";
        ++tips;
      }
      ASSERT_TRUE(model.CheckGameComplete()) << colors << " hints leave free cells";
      EXPECT_LE(tips, colors);
      const auto full = ColorCells(model, colors);
      for (int c = 0; c < colors; ++c)
        EXPECT_EQ(full[c], SolvedShape(s.level, c)) << "colour " << c << " is not where its tips put it";
      EXPECT_FALSE(model.Tip());
      EXPECT_EQ(ColorCells(model, colors), full);
    }
  }
}

// EASY 1 is the tutorial: its guide steps, swiped in order, fold legally, each onto its
// own colour's tip cells only, and the last one fills the board. No other stage guides.
TEST_F(FoldingBlocksLevelPackTest, TheGuideOfEasyOneFoldsOntoTipCellsToTheEnd) {
  for (const Shipped& s : *levels_) {
    if (s.mode == 0 && s.stage == 1) continue;
    EXPECT_TRUE(s.level.lstGuideData.empty()) << s.Name() << " has guide steps";
  }
  const Shipped* guide = Find(0, 1);
  ASSERT_NE(guide, nullptr);
  const std::vector<FoldingBlocksGuideData>& steps = guide->level.lstGuideData;
  ASSERT_GE(steps.size(), 2u);
  ASSERT_LE(steps.size(), 3u);
  FoldingBlocksGameModel model;
  Start(model, guide->level);
  ASSERT_TRUE(model.isGuideLevel);
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_EQ(model.currGuideIndex, static_cast<int>(i));
    EXPECT_FALSE(model.CheckGameComplete());
    std::vector<Position2<int>> added;
    ASSERT_TRUE(model.CanFoldBlocks(steps[i].guideColor, steps[i].guideDirection, added));
    ASSERT_FALSE(added.empty());
    const auto& tips = guide->level.lstTipGrids[steps[i].guideColor];
    for (const Position2<int>& p : added)
      EXPECT_NE(std::find(tips.begin(), tips.end(), p), tips.end())
          << "(" << p.x << "," << p.y << ") is no tip cell of colour " << steps[i].guideColor;
    model.FoldBlocks(steps[i].guideColor, steps[i].guideDirection, added);
  }
  EXPECT_EQ(model.currGuideIndex, static_cast<int>(steps.size()));
  EXPECT_TRUE(model.CheckGameComplete());
}

// Boards grow with the tier: a tier's smallest board is no smaller than the largest of
// the tier before, and the last Elite II stage is the big board of about 60 blocks the
// screen benchmark and the showcase draw.
TEST_F(FoldingBlocksLevelPackTest, BoardsDoNotShrinkFromTierToTier) {
  struct Range {
    int loW = 99, loH = 99, hiW = 0, hiH = 0, colorsLo = 99, colorsHi = 0;
  };
  std::map<int, Range> byTier;
  for (const Shipped& s : *levels_) {
    Range& r = byTier[s.mode];
    const int colors = static_cast<int>(s.level.lstStartGrids.size());
    r.loW = std::min(r.loW, s.level.width);
    r.loH = std::min(r.loH, s.level.height);
    r.hiW = std::max(r.hiW, s.level.width);
    r.hiH = std::max(r.hiH, s.level.height);
    r.colorsLo = std::min(r.colorsLo, colors);
    r.colorsHi = std::max(r.colorsHi, colors);
  }
  ASSERT_EQ(static_cast<int>(byTier.size()), kTiers);
  for (int mode = 1; mode < kTiers; ++mode) {
    EXPECT_GE(byTier[mode].loW, byTier[mode - 1].hiW) << "mode " << mode << " is narrower than mode " << mode - 1;
    EXPECT_GE(byTier[mode].loH, byTier[mode - 1].hiH) << "mode " << mode << " is shorter than mode " << mode - 1;
    EXPECT_GE(byTier[mode].colorsLo, byTier[mode - 1].colorsHi) << "mode " << mode << " has fewer colours";
  }
  EXPECT_LT(byTier[0].hiW * byTier[0].hiH, byTier[kTiers - 1].loW * byTier[kTiers - 1].loH) << "the boards never grow";
  const Shipped* big = Find(kTiers - 1, 30);
  ASSERT_NE(big, nullptr);
  EXPECT_GE(big->Cells(), 55);
  EXPECT_LE(big->Cells(), 65);
}

// The board a stage is played on: its size and each colour's start and tip cells.
std::string BoardKey(const FoldingBlocksLevelData& level) {
  std::string key = std::to_string(level.width) + "x" + std::to_string(level.height);
  for (const auto* lists : {&level.lstStartGrids, &level.lstTipGrids})
    for (const auto& list : *lists) {
      key += "|";
      for (const Position2<int>& p : list) key += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
    }
  return key;
}

TEST_F(FoldingBlocksLevelPackTest, NoTwoStagesShareABoard) {
  std::map<std::string, std::string> seen;
  for (const Shipped& s : *levels_) {
    const auto [it, fresh] = seen.emplace(BoardKey(s.level), s.Name());
    EXPECT_TRUE(fresh) << s.Name() << " is the board of " << it->second;
  }
}

}  // namespace
}  // namespace game::foldingblocks
