// The shipped ColorFill and FillOneLine levels, as many per tier as the game catalogue
// lists, played through the same rules the play windows use.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_play.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "support/catalogue_stages.h"

namespace game::colorfill {
namespace {

// Loads the catalogue's stages of both games and checks that each can be won and that its data is
// consistent. The suite setup reads the levels a single time into shared static lists, one for
// stages that loaded and one for the paths of those that did not. The tests only read these lists,
// so their order does not matter. Two tests build a fresh model and play object per level and win
// it, one with hints and one with simulated drags; the others compare arrows, guides, colours and
// board sizes without playing.
constexpr int kColorFill = 2;
constexpr int kFillOneLine = 13;

struct Pack {
  int game;
  const char* name;
  int tiers;  // the catalogue's tiers of the game
};
constexpr Pack kPacks[] = {{kColorFill, "ColorFill", 6}, {kFillOneLine, "FillOneLine", 5}};

// classId is one-based: it is the catalogue's tier index plus one, the number the loader and the
// level path take.
struct Shipped {
  int game, classId, stage;
  LevelData level;
  std::string Name() const { return std::to_string(game) + "_" + std::to_string(classId) + "_" + std::to_string(stage); }
};

// Every listed stage of every pack, loaded once for all tests.
class LevelPackTest : public ::testing::Test {
 protected:
  // A stage that fails to load is recorded and the loop goes on, so one bad file does not hide the
  // others from the remaining tests.
  static void SetUpTestSuite() {
    levels_ = new std::vector<Shipped>;
    missing_ = new std::vector<std::string>;
    for (const Pack& pack : kPacks)
      for (const auto& [tier, count] : test_support::CatalogueStages(pack.game))
        for (int stage = 1; stage <= count; ++stage) {
          auto level = ColorFillLoadTool::inst().LoadLevelData(tier + 1, stage, pack.game);
          if (level)
            levels_->push_back({pack.game, tier + 1, stage, *level});
          else
            missing_->push_back(LevelPath(pack.game, tier + 1, stage));
        }
  }
  static void TearDownTestSuite() {
    delete levels_;
    delete missing_;
  }

  // Cells with colour NONE are left out, so the size of the set is the number of paths to draw.
  static std::set<ColorType> Colours(const LevelData& d) {
    std::set<ColorType> out;
    for (const Grid& g : d.lstGridData)
      if (g.colorType != ColorType::NONE) out.insert(g.colorType);
    return out;
  }
  // The solution cells of a colour, start first.
  static std::vector<int> SolutionPath(const LevelData& d, ColorType c) {
    std::vector<int> out;
    for (const Grid& g : d.lstGridData)
      if (g.colorType == c) {
        // Cells come in board order, not path order, so the vector grows on demand. If the first
        // cell found has pt 2, the result is -1, -1 and that cell until the earlier positions turn
        // up; a -1 that remains marks a gap in the numbering.
        if (static_cast<int>(out.size()) <= g.pt) out.resize(g.pt + 1, -1);
        out[g.pt] = g.idx;
      }
    return out;
  }

  static std::vector<Shipped>* levels_;
  static std::vector<std::string>* missing_;
};
std::vector<Shipped>* LevelPackTest::levels_ = nullptr;
std::vector<std::string>* LevelPackTest::missing_ = nullptr;

TEST_F(LevelPackTest, TheCatalogueListsEveryTierAndEveryListedStageLoads) {
  for (const Pack& pack : kPacks) {
    SCOPED_TRACE(pack.name);
    test_support::ExpectCataloguedPack(pack.game, pack.tiers, 30, false,
                                       [&](int tier, int stage) { return LevelPath(pack.game, tier + 1, stage); });
  }
  // front() is evaluated only when the expectation fails, so an empty list is never asked for its
  // first element.
  EXPECT_TRUE(missing_->empty()) << "missing or refused, first: " << missing_->front();
  // 11 is the 6 ColorFill tiers plus the 5 FillOneLine tiers, which makes at least 330 levels.
  EXPECT_GE(levels_->size(), 30u * 11u);
}

// The hint button alone completes each level; ColorFill's hint puts one more whole colour
// in place each time, FillOneLine's five more cells of the line.
TEST_F(LevelPackTest, RepeatedHintsCompleteEveryLevelAndEachMakesProgress) {
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    const int colours = static_cast<int>(Colours(s.level).size());
    if (s.game == kColorFill) {
      GridPathModel model;
      ASSERT_TRUE(model.SetLevelData(s.level));
      ColorFillPlay play(model);
      play.SetUpLevel();
      ASSERT_FALSE(play.tool().IsCompleteLevel());
      for (int hint = 1; hint <= colours; ++hint) {
        ASSERT_TRUE(play.OnClickHint().given) << "hint " << hint;
        int complete = 0;
        for (ColorType c : Colours(s.level)) complete += play.tool().IsColorComplete(c);
        // Hint n must leave at least n colours complete. A hint that stops at a closed lock would
        // fail here: at hint 1 the count would be 0.
        ASSERT_GE(complete, hint) << "hint " << hint << " left a colour unfinished";
      }
      EXPECT_TRUE(play.tool().IsCompleteLevel());
      EXPECT_FALSE(play.OnClickHint().given) << "a hint on the completed level";
    } else {
      ASSERT_EQ(colours, 1) << "FillOneLine levels are one line";
      FillOneLineModel model;
      ASSERT_TRUE(model.SetLevelData(s.level));
      FillOneLinePlay play(model);
      play.SetUpLevel();
      const int length = play.tool().GetColorInitLength(ColorType::BLACK);
      // The start cell is already on the board after setup, so counting begins at 1. A line of 12
      // cells goes 1, 6, 11, 12, the last hint being capped by the length.
      int placed = 1;
      while (!play.tool().IsCompleteLevel()) {
        // ASSERT leaves the test at once; with EXPECT, a refused hint would be asked for again and
        // again.
        ASSERT_TRUE(play.OnClickHint().given);
        const int now = play.tool().GetColorCurrCount(ColorType::BLACK);
        ASSERT_EQ(now, std::min(placed + 5, length)) << "a hint after " << placed << " cells";
        placed = now;
      }
    }
  }
}

// A player who drags each colour along its solution, cell by cell from its start, in the
// order the hints use, wins; guide levels lead through their colours in that order.
TEST_F(LevelPackTest, DraggingEachSolutionCompletesEveryLevel) {
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    // Both models are declared before the rules pointer, so they are destroyed after the play
    // object built on one of them.
    FillOneLineModel oneLine;
    GridPathModel colorFill;
    std::unique_ptr<ColorFillPlay> rules;
    if (s.game == kColorFill)
      rules = std::make_unique<ColorFillPlay>(colorFill);
    else
      rules = std::make_unique<FillOneLinePlay>(oneLine);
    ColorFillPlay& play = *rules;
    GridPathModel& model = play.model();
    ASSERT_TRUE(model.SetLevelData(s.level));
    play.SetUpLevel();
    play.SetCellCentres(ColorFillPlay::GridCentres(s.level.maxCol, s.level.maxRow, 140.0f));
    play.CheckGuide();
    bool completed = false;
    // The order comes from the loaded model, not from the level data. In ColorFill it puts colours
    // with keys before those that only have locks, so a lock's key can be covered before the drag
    // reaches it.
    for (ColorType c : model.lstTipOrder) {
      const std::vector<int> path = SolutionPath(s.level, c);
      play.OnTouchBegin();
      play.OnGridTouchBegin(path.front());
      // Starts at 1 because the touch already begins on cell 0 of the path, which setup has
      // placed.
      for (size_t i = 1; i < path.size(); ++i) {
        const CellCentre at = play.cellCentres()[path[i]];
        const DragResult r = play.OnGridTouchOver(path[i], at.x, at.y);
        ASSERT_EQ(r.step, 1) << "cell " << path[i] << " of colour " << static_cast<int>(c);
        // Overwritten by every step, so after the loops it tells whether the last cell dragged
        // reported the win.
        completed = r.completed;
        play.CheckGuide();
      }
      play.OnTouchEnd();
    }
    EXPECT_TRUE(completed);
    EXPECT_TRUE(play.tool().IsCompleteLevel());
  }
}

// Each arrow must let the solution in from the cell before it and out to the cell after it,
// otherwise the level could not be won along its own solution.
TEST_F(LevelPackTest, ArrowsAgreeWithTheSolution) {
  int arrows = 0;
  for (const Shipped& s : *levels_) {
    if (!s.level.lstArrowList) continue;
    EXPECT_EQ(s.game, kColorFill) << s.Name() << ": FillOneLine plays arrows as plain cells";
    const int cols = s.level.maxCol;
    for (const Arrow& a : *s.level.lstArrowList) {
      SCOPED_TRACE(s.Name() + " arrow at " + std::to_string(a.idx));
      const Grid& g = s.level.lstGridData[a.idx];
      const std::vector<int> path = SolutionPath(s.level, g.colorType);
      // These two checks must stop the test, since the lines below index the path at pt - 1 and pt
      // + 1.
      ASSERT_GT(g.pt, 0) << "on a start";
      ASSERT_LT(g.pt + 1, static_cast<int>(path.size())) << "on a path's last cell: it points nowhere";
      const int prev = path[g.pt - 1], next = path[g.pt + 1];
      // Indexes run row by row: with 4 columns, cell 9 is row 2, column 1.
      EXPECT_TRUE(ColorFillTool::ArrowAllowsEntry(a.dir, a.idx / cols, a.idx % cols, prev / cols, prev % cols));
      EXPECT_TRUE(ColorFillTool::ArrowAllowsExit(a.dir, a.idx / cols, a.idx % cols, next / cols, next % cols));
      ++arrows;
    }
  }
  // Without this the test would pass unnoticed if no level carried an arrow list.
  EXPECT_GT(arrows, 0) << "no level has arrows";
}

// While a guide shows, only its colour can be drawn, and it stays on its last entry once
// that is complete: the guide must name every colour, each with a transition of the
// play frame, each transition drawn for one colour of one board.
TEST_F(LevelPackTest, GuidesCoverEveryColourOfTheirBoard) {
  const std::set<std::string> transitions = {"tzhiying1", "tzhiying2", "tzhiying3", "tzhiying4"};
  // Kept across all levels, while the set of guided colours starts empty for each board; that is
  // what makes a transition unique over the whole pack.
  std::set<std::string> used;
  for (const Shipped& s : *levels_) {
    if (!s.level.lstGuide) continue;
    SCOPED_TRACE(s.Name());
    EXPECT_EQ(s.game, kColorFill);
    std::set<ColorType> guided;
    for (const ColorFillGuideStruct& g : *s.level.lstGuide) {
      EXPECT_TRUE(guided.insert(g.guideColor).second) << "colour " << static_cast<int>(g.guideColor) << " twice";
      EXPECT_TRUE(transitions.contains(g.guideTranslation)) << g.guideTranslation;
      EXPECT_TRUE(used.insert(g.guideTranslation).second) << g.guideTranslation << " on two boards";
    }
    // Equality works both ways: it catches a colour without a guide entry and a guide entry for a
    // colour the board lacks.
    EXPECT_EQ(guided, Colours(s.level));
  }
  EXPECT_FALSE(used.empty()) << "no level shows a guide";
}

TEST_F(LevelPackTest, FillOneLineLevelsAreOneBlackLine) {
  for (const Shipped& s : *levels_) {
    if (s.game != kFillOneLine) continue;
    // A board with no coloured cell fails too, as the empty set differs from the set holding
    // BLACK.
    EXPECT_EQ(Colours(s.level), std::set<ColorType>{ColorType::BLACK}) << s.Name();
  }
}

// Collects the smallest and largest width and height per class, then compares neighbouring
// classes.
TEST_F(LevelPackTest, BoardsDoNotShrinkFromTierToTier) {
  for (const Pack& pack : kPacks) {
    SCOPED_TRACE(pack.name);
    struct Range {
      // The low bounds start above the 12 cells allowed per side and the high bounds at 0, so the
      // first level of a class replaces all four.
      int loCols = 99, loRows = 99, hiCols = 0, hiRows = 0;
    };
    std::map<int, Range> byClass;
    for (const Shipped& s : *levels_) {
      if (s.game != pack.game) continue;
      Range& r = byClass[s.classId];
      r.loCols = std::min(r.loCols, s.level.maxCol);
      r.loRows = std::min(r.loRows, s.level.maxRow);
      r.hiCols = std::max(r.hiCols, s.level.maxCol);
      r.hiRows = std::max(r.hiRows, s.level.maxRow);
      EXPECT_LE(std::max(s.level.maxCol, s.level.maxRow), 12) << s.Name();
    }
    // Must stop the test: looking up an absent class would insert a default Range, whose 99 and 0
    // would satisfy the comparisons below.
    ASSERT_EQ(static_cast<int>(byClass.size()), pack.tiers);
    for (int c = 2; c <= pack.tiers; ++c) {
      // The smallest board of a class is held against the largest of the class before. If class 1
      // reaches 5 columns, every class 2 board needs 5 or more; equal is allowed.
      EXPECT_GE(byClass[c].loCols, byClass[c - 1].hiCols) << "class " << c << " is narrower than class " << c - 1;
      EXPECT_GE(byClass[c].loRows, byClass[c - 1].hiRows) << "class " << c << " is shorter than class " << c - 1;
    }
    // Since equal sizes pass above, this demands real growth from the first class to the last: 5
    // by 5 against 5 by 6 passes with 25 < 30.
    EXPECT_LT(byClass[1].hiCols * byClass[1].hiRows, byClass[pack.tiers].loCols * byClass[pack.tiers].loRows)
        << "the boards never grow";
  }
}

}  // namespace
}  // namespace game::colorfill
