// The shipped Moonie levels and colour table, as many stages per tier as the game
// catalogue lists, each stored solution played through the board the play window uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/rules/moonie_solver.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "support/catalogue_stages.h"

namespace game::moonie {
namespace {

constexpr int kMoonieGame = 18;
constexpr int kTiers = 5;

struct Shipped {
  int mode, stage;  // mode 0 is EASY
  std::string text;
  MoonieLevelData level;
  std::string Name() const { return std::to_string(mode + 1) + "_" + std::to_string(stage); }
};

// Every listed stage, loaded once for all tests through the loader the game uses.
class MoonieLevelPackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = new std::vector<Shipped>;
    missing_ = new std::vector<std::string>;
    auto& resources = platform::Resources::Instance();
    for (const auto& [mode, count] : test_support::CatalogueStages(kMoonieGame))
      for (int stage = 1; stage <= count; ++stage) {
        std::optional<MoonieLevelData> level = LoadLevel(mode, stage);
        auto text = resources.Load<platform::TextAsset>(LevelPath(mode, stage));
        if (level && text)
          levels_->push_back({mode, stage, text->text, *level});
        else
          missing_->push_back(LevelPath(mode, stage));
      }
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

  static std::vector<Shipped>* levels_;
  static std::vector<std::string>* missing_;
};
std::vector<Shipped>* MoonieLevelPackTest::levels_ = nullptr;
std::vector<std::string>* MoonieLevelPackTest::missing_ = nullptr;

// The stored cells cut into straight runs: one run per slide, its direction with it.
struct StoredSlide {
  MoveDirection dir;
  std::vector<MoonieCell> cells;  // the cell it starts on, then every cell entered
};
std::string Text(const std::vector<MoonieCell>& cells) {
  std::string out;
  for (MoonieCell c : cells) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
  return out;
}

std::vector<StoredSlide> RunsOf(const std::vector<MoonieCell>& path) {
  std::vector<StoredSlide> runs;
  for (size_t i = 1; i < path.size(); ++i) {
    const MoveDirection dir = StepDirection(path[i - 1], path[i]);
    if (runs.empty() || runs.back().dir != dir) runs.push_back({dir, {path[i - 1]}});
    runs.back().cells.push_back(path[i]);
  }
  return runs;
}

TEST_F(MoonieLevelPackTest, EveryListedStageLoadsInTheFilesOwnFormat) {
  test_support::ExpectCataloguedPack(kMoonieGame, kTiers, 30, true, LevelPath);
  EXPECT_TRUE(missing_->empty()) << "missing or refused, first: " << missing_->front();
  EXPECT_EQ(levels_->size(), 30u * kTiers);

  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    EXPECT_EQ(ValidateLayout(s.level), "");
    EXPECT_EQ(CheckSolution(s.level), "");
    EXPECT_GE(s.level.pathInfo.size(), 2u) << "hints would show nothing";
    EXPECT_EQ(s.level.hintType, 1);
    // One object with exactly the three keys, in the order the editor writes them.
    const platform::Json root = platform::Json::parse(s.text, nullptr, false);
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.size(), 3u);
    const size_t data = s.text.find("\"levelData\""), path = s.text.find("\"pathInfo\""),
                 hint = s.text.find("\"hintType\"");
    ASSERT_NE(hint, std::string::npos);
    EXPECT_LT(data, path);
    EXPECT_LT(path, hint);
    for (const platform::Json& cell : root["pathInfo"]) {
      EXPECT_EQ(cell.size(), 2u);
      EXPECT_TRUE(cell.contains("X") && cell.contains("Y"));
    }
  }
}

// Each stored slide is swiped on the board the window plays: the board must slide the
// piece over exactly the stored cells, paint something new each time, and be full after
// the last slide and not before.
TEST_F(MoonieLevelPackTest, EveryStoredSolutionPaintsTheWholeBoard) {
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    std::string error;
    std::optional<MoonieBoard> board = MoonieBoard::FromLevel(s.level, &error);
    ASSERT_TRUE(board) << error;
    const std::vector<MoonieCell> path = s.level.Solution();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), board->Start());
    const std::vector<StoredSlide> runs = RunsOf(path);
    ASSERT_FALSE(runs.empty());
    for (size_t r = 0; r < runs.size(); ++r) {
      ASSERT_NE(runs[r].dir, MoveDirection::NONE) << "cell " << r << " does not neighbour the one before";
      ASSERT_FALSE(board->IsFull()) << "full before slide " << r + 1;
      ASSERT_EQ(board->Player(), runs[r].cells.front());
      const MoonieSlide slide = board->Swipe(runs[r].dir);
      ASSERT_EQ(Text(slide.cells), Text(runs[r].cells)) << "slide " << r + 1 << " " << DirectionName(runs[r].dir);
      EXPECT_GT(slide.newlyPainted, 0) << "slide " << r + 1 << " paints nothing";
    }
    EXPECT_TRUE(board->IsFull()) << board->WalkableCount() - board->PaintedCount() << " cells left unpainted";
  }
}

// Each stored solution is what the level editor would save: its path finder's answer,
// found by the first phase alone (no routes tacked on to reach leftover cells).
TEST_F(MoonieLevelPackTest, EveryStoredSolutionIsTheHintSolversAnswer) {
  for (const Shipped& s : *levels_) {
    SCOPED_TRACE(s.Name());
    const MoonieSolveResult solved = FindPath(s.level);
    ASSERT_TRUE(solved.solved) << solved.error;
    EXPECT_EQ(solved.routes, 0);
    EXPECT_EQ(Text(solved.path), Text(s.level.Solution()));
  }
}

// The finger guide on EASY 1 and 2 shows right, up, left, down: the stored solution is
// exactly those four slides.
TEST_F(MoonieLevelPackTest, TheGuidedStagesAreSolvedByTheGuidesFourSwipes) {
  const std::vector<MoveDirection> guide = {MoveDirection::RIGHT, MoveDirection::UP, MoveDirection::LEFT,
                                            MoveDirection::DOWN};
  for (int step = 1; step <= 4; ++step) EXPECT_EQ(GuideDirection(step), guide[step - 1]);
  for (int stage : {1, 2}) {
    ASSERT_TRUE(HasFingerGuide(0, stage));
    const Shipped* s = Find(0, stage);
    ASSERT_NE(s, nullptr) << "EASY " << stage;
    std::vector<MoveDirection> dirs;
    for (const StoredSlide& run : RunsOf(s->level.Solution())) dirs.push_back(run.dir);
    EXPECT_EQ(dirs, guide) << s->Name();
    // The swipes alone, as the guided player makes them, finish the board.
    std::optional<MoonieBoard> board = MoonieBoard::FromLevel(s->level);
    ASSERT_TRUE(board);
    for (MoveDirection d : guide) board->Swipe(d);
    EXPECT_TRUE(board->IsFull()) << s->Name();
  }
}

// True when some unpainted cell can no longer be painted from where the piece stands,
// whatever it does next.
bool Stranded(const MoonieBoard& board) {
  std::set<MoonieCell> stops{board.Player()}, reach{board.Player()};
  for (std::vector<MoonieCell> todo{board.Player()}; !todo.empty();) {
    const MoonieCell from = todo.back();
    todo.pop_back();
    for (MoveDirection d : {MoveDirection::UP, MoveDirection::DOWN, MoveDirection::RIGHT, MoveDirection::LEFT}) {
      const std::vector<MoonieCell> slide = board.SlidePath(from, d);
      reach.insert(slide.begin(), slide.end());
      if (stops.insert(slide.back()).second) todo.push_back(slide.back());
    }
  }
  for (int y = 0; y < board.Height(); ++y)
    for (int x = 0; x < board.Width(); ++x)
      if (board.IsWalkable({x, y}) && !board.IsPainted({x, y}) && !reach.contains({x, y})) return true;
  return false;
}

// Past the guided stages no board is a plain corridor: on the way of the stored
// solution some other slide that paints something strands the piece.
TEST_F(MoonieLevelPackTest, EveryUnguidedStageHasADeadEndOnTheWay) {
  for (const Shipped& s : *levels_) {
    if (HasFingerGuide(s.mode, s.stage)) continue;
    std::optional<MoonieBoard> board = MoonieBoard::FromLevel(s.level);
    ASSERT_TRUE(board) << s.Name();
    bool deadEnd = false;
    for (const StoredSlide& run : RunsOf(s.level.Solution())) {
      for (MoveDirection d : {MoveDirection::UP, MoveDirection::DOWN, MoveDirection::RIGHT, MoveDirection::LEFT}) {
        if (d == run.dir) continue;
        MoonieBoard other = *board;
        deadEnd |= other.Swipe(d).newlyPainted > 0 && Stranded(other);
      }
      board->Swipe(run.dir);
      EXPECT_FALSE(Stranded(*board)) << s.Name() << ": the stored solution strands itself";
    }
    EXPECT_TRUE(deadEnd) << s.Name() << " can be painted without a plan";
  }
}

TEST_F(MoonieLevelPackTest, BoardsDoNotShrinkFromTierToTier) {
  struct Range {
    int loW = 99, loH = 99, hiW = 0, hiH = 0;
  };
  std::map<int, Range> byTier;
  for (const Shipped& s : *levels_) {
    Range& r = byTier[s.mode];
    r.loW = std::min(r.loW, s.level.Width());
    r.loH = std::min(r.loH, s.level.Height());
    r.hiW = std::max(r.hiW, s.level.Width());
    r.hiH = std::max(r.hiH, s.level.Height());
  }
  ASSERT_EQ(static_cast<int>(byTier.size()), kTiers);
  for (int mode = 1; mode < kTiers; ++mode) {
    EXPECT_GE(byTier[mode].loW, byTier[mode - 1].hiW) << "mode " << mode << " is narrower than mode " << mode - 1;
    EXPECT_GE(byTier[mode].loH, byTier[mode - 1].hiH) << "mode " << mode << " is shorter than mode " << mode - 1;
  }
  EXPECT_LT(byTier[0].hiW * byTier[0].hiH, byTier[kTiers - 1].loW * byTier[kTiers - 1].loH) << "the boards never grow";
}

// No two stages share a layout; the start may move, the walls must not all stay.
TEST_F(MoonieLevelPackTest, NoTwoStagesShareALayout) {
  std::map<std::vector<int>, std::string> seen;
  for (const Shipped& s : *levels_) {
    std::vector<int> walls = s.level.levelData;
    for (int& code : walls)
      if (code == static_cast<int>(LatticeType::PLAYER_POS)) code = static_cast<int>(LatticeType::CAN_WALK);
    const auto [it, fresh] = seen.emplace(walls, s.Name());
    EXPECT_TRUE(fresh) << s.Name() << " has the walls of " << it->second;
  }
}

// The piece's five skins come from the shipped table itself, every line well formed
// and every colour its own.
TEST(MoonieColorTableTest, TheShippedTableGivesFiveDistinctSkins) {
  auto text = platform::Resources::Instance().Load<platform::TextAsset>(kMoonieColorPath);
  ASSERT_TRUE(text);
  std::vector<std::string> warnings;
  const std::vector<MoonieColor> parsed = ParseColorTable(text->text, &warnings);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  std::vector<MoonieColor> table{{1, 2, 3, 4}};  // cleared before filling
  ASSERT_TRUE(LoadColorTable(table));
  EXPECT_EQ(table, parsed);
  ASSERT_GE(table.size(), static_cast<size_t>(kMoonieSkinCount));
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].a, 255) << "skin " << i;
    EXPECT_NE(table[i], kMoonieUnpainted) << "skin " << i;
    for (size_t j = 0; j < i; ++j) {
      const int d = std::abs(table[i].r - table[j].r) + std::abs(table[i].g - table[j].g) +
                    std::abs(table[i].b - table[j].b);
      EXPECT_GE(d, 90) << "skins " << j << " and " << i << " look alike";
    }
  }
}

}  // namespace
}  // namespace game::moonie
