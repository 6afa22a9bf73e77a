// The shipped Escape levels, as many per tier as the game catalogue lists: each loads
// through the rules' checks, starts with the exit closed and is solved by the tips'
// solver within its 49 passes; the tiers get longer and the tutorial level is forced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "modes/escape/rules/escape_map.h"
#include "modes/escape/rules/escape_model.h"
#include "modes/escape/rules/escape_solver.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "support/catalogue_stages.h"

namespace game::escape {
namespace {

constexpr int kEscapeGame = 14;
constexpr int kTiers = 5;
constexpr int kStages = 30;  // per tier

// A plain breadth-first search straight on the cells, apart from the rules' tools: the
// shortest answer's length in one-cell moves and how many move sequences have that
// length (saturating).
struct Plain {
  int length = -1;
  uint64_t answers = 0;
};

Plain PlainSearch(const EscapeMap& map) {
  const int w = map.width, h = map.height;
  std::string start(static_cast<size_t>(w * h), '\0');  // block index + 1, or 0
  for (const EscapeCell& c : map.cellData)
    for (int cell : c.data) start[cell] = static_cast<char>(c.idx + 1);
  const EscapeCell& red = *map.RedCell();
  auto clear = [&](const std::string& b) {
    int first = -1, last = -1;
    for (int i = 0; i < w * h; ++i)
      if (b[i] == red.idx + 1) {
        if (first < 0) first = i;
        last = i;
      }
    const int step = red.direction == MoveDirection::Horizontal ? 1 : w;
    const int lo = std::min(first, map.mapOut), hi = std::max(last, map.mapOut);
    for (int i = lo; i <= hi; i += step)
      if (b[i] != 0 && b[i] != red.idx + 1) return false;
    return true;
  };
  auto add = [](uint64_t a, uint64_t b) { return a + b < a ? UINT64_MAX : a + b; };
  if (clear(start)) return {0, 1};
  std::unordered_map<std::string, uint64_t> ways{{start, 1}};
  std::vector<std::string> layer{start};
  for (int depth = 1; depth <= 60 && !layer.empty(); ++depth) {
    std::unordered_map<std::string, uint64_t> fresh;
    std::vector<std::string> next;
    for (const std::string& b : layer) {
      const uint64_t n = ways[b];
      for (const EscapeCell& c : map.cellData) {
        const char id = static_cast<char>(c.idx + 1);
        int first = -1, last = -1;
        for (int i = 0; i < w * h; ++i)
          if (b[i] == id) {
            if (first < 0) first = i;
            last = i;
          }
        const bool horizontal = c.direction == MoveDirection::Horizontal;
        const int step = horizontal ? 1 : w;
        // Toward lower cells: the cell before the first one fills, the last one empties;
        // toward higher cells the other way round.
        const bool canLower = horizontal ? first % w > 0 : first >= w;
        const bool canHigher = horizontal ? last % w < w - 1 : last + w < w * h;
        for (int side = 0; side < 2; ++side) {
          if (side == 0 ? !canLower : !canHigher) continue;
          const int into = side == 0 ? first - step : last + step;
          if (b[into] != 0) continue;
          std::string moved = b;
          moved[into] = id;
          moved[side == 0 ? last : first] = 0;
          if (ways.contains(moved)) continue;
          auto [it, added] = fresh.try_emplace(moved, 0);
          if (added) next.push_back(moved);
          it->second = add(it->second, n);
        }
      }
    }
    uint64_t answers = 0;
    for (const std::string& b : next)
      if (clear(b)) answers = add(answers, fresh[b]);
    if (answers > 0) return {depth, answers};
    ways.merge(fresh);
    layer.swap(next);
  }
  return {};
}

struct Shipped {
  int level, stage;
  EscapeMap map;
  std::string Name() const { return std::to_string(level) + "_" + std::to_string(stage); }
};

// Every listed stage, loaded once through the rules' loader; a refused one logs an Error.
class LevelPackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = new std::vector<Shipped>;
    refused_ = new std::vector<std::string>;
    platform::LogCapture log;
    for (const auto& [tier, count] : test_support::CatalogueStages(kEscapeGame))
      for (int stage = 1; stage <= count; ++stage) {
        if (auto map = EscapeIO::LoadLevel(tier + 1, stage))
          levels_->push_back({tier + 1, stage, *map});
        else
          refused_->push_back(EscapeIO::LevelPath(tier + 1, stage));
      }
    for (const auto& line : log.lines())
      if (line.level >= platform::LogLevel::Error) refused_->push_back(line.text);
  }
  static void TearDownTestSuite() {
    delete levels_;
    delete refused_;
  }
  static std::vector<const Shipped*> Tier(int level) {
    std::vector<const Shipped*> out;
    for (const Shipped& s : *levels_)
      if (s.level == level) out.push_back(&s);
    return out;
  }
  static std::vector<Shipped>* levels_;
  static std::vector<std::string>* refused_;
};
std::vector<Shipped>* LevelPackTest::levels_ = nullptr;
std::vector<std::string>* LevelPackTest::refused_ = nullptr;

TEST_F(LevelPackTest, EveryListedStageLoadsAndNothingElseShips) {
  test_support::ExpectCataloguedPack(kEscapeGame, kTiers, kStages, true,
                                     [](int tier, int stage) { return EscapeIO::LevelPath(tier + 1, stage); });
  EXPECT_TRUE(refused_->empty()) << "missing or refused, first: " << refused_->front();
  EXPECT_EQ(static_cast<int>(levels_->size()), kStages * kTiers);
  for (const Shipped& s : *levels_) EXPECT_EQ(ValidateEscapeMap(s.map), "") << s.Name();
}

// Ten stages per case, so the searches run side by side.
constexpr int kGroup = 10;
class LevelPackGroupTest : public LevelPackTest, public ::testing::WithParamInterface<int> {};

// The solver, run to its end as the tips run it, answers within 49 passes with as many
// moves as the plain search; its steps, played on the live board, clear the exit at
// their last cell and not before.
TEST_P(LevelPackGroupTest, TheSolverAnswersEveryStageWithAShortestAnswer) {
  const int level = 1 + GetParam() * kGroup / kStages, first = 1 + GetParam() * kGroup % kStages;
  const std::vector<const Shipped*> tier = Tier(level);
  ASSERT_EQ(static_cast<int>(tier.size()), kStages);
  for (int stage = first; stage < first + kGroup; ++stage) {
    const Shipped* s = tier[stage - 1];
    ASSERT_EQ(s->stage, stage);
    SCOPED_TRACE(s->Name());
    EscapeModel model;
    model.InitEscapeData(s->map, s->level, s->stage);
    ASSERT_FALSE(model.CanEscape()) << "the exit is clear at the start";

    EscapeSolver solver(model.GetMapInfo(), s->map);
    int calls = 0;
    solver.TrySolve([&](EscapeSolver&) { ++calls; });
    solver.RunToCompletion();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(solver.canEscape()) << "no answer within " << EscapeSolver::MAX_TRY_CNT - 1 << " passes";
    EXPECT_LE(solver.passes(), EscapeSolver::MAX_TRY_CNT - 1);

    const std::vector<SolveStep> steps = solver.GetSolveStep();
    int moves = 0;
    for (const SolveStep& step : steps) moves += step.moveStepCnt;
    EXPECT_EQ(moves, PlainSearch(s->map).length);

    int played = 0;
    for (const SolveStep& step : steps)
      for (int k = 0; k < step.moveStepCnt; ++k) {
        ASSERT_FALSE(model.CanEscape()) << "clear after " << played << " of " << moves << " moves";
        ASSERT_TRUE(model.MoveEscaper(step.escaperIndex, step.direction)) << "move " << played + 1 << " is blocked";
        ++played;
      }
    EXPECT_TRUE(model.CanEscape());
  }
}

std::string GroupName(const ::testing::TestParamInfo<int>& info) {
  const int level = 1 + info.param * kGroup / kStages, first = 1 + info.param * kGroup % kStages;
  return std::to_string(level) + "_" + std::to_string(first) + "To" + std::to_string(first + kGroup - 1);
}
INSTANTIATE_TEST_SUITE_P(Stages, LevelPackGroupTest, ::testing::Range(0, kTiers * kStages / kGroup), GroupName);

// Graded by the shortest answer: within a tier a stage never needs fewer moves than the
// one before it, each tier needs more on average than the one before, and the longest
// stays within the solver's reach.
TEST_F(LevelPackTest, ShortestAnswersGrowStageByStageAndTierByTier) {
  double previousAverage = 0;
  for (int level = 1; level <= kTiers; ++level) {
    SCOPED_TRACE("tier " + std::to_string(level));
    const std::vector<const Shipped*> tier = Tier(level);
    ASSERT_FALSE(tier.empty());
    std::vector<int> lengths;
    for (const Shipped* s : tier) {
      lengths.push_back(PlainSearch(s->map).length);
      EXPECT_GT(lengths.back(), 0) << s->Name();
      EXPECT_LE(lengths.back(), EscapeSolver::MAX_TRY_CNT - 1) << s->Name();
      if (lengths.size() > 1) {
        EXPECT_GE(lengths.back(), lengths[lengths.size() - 2]) << s->Name();
      }
    }
    const double average = std::accumulate(lengths.begin(), lengths.end(), 0.0) / static_cast<double>(lengths.size());
    EXPECT_GT(average, previousAverage);
    previousAverage = average;
  }
}

// EASY 1 is the tutorial: the window guides the solver's steps and then appends "red
// block 0, three cells right". So the red block is block 0 on a row with its exit on the
// right, the shortest answer is the only one (the guide shows the one way), and after it
// the three cells right of the red block are on its row and free.
TEST_F(LevelPackTest, TheTutorialLevelHasOneShortestAnswerAndRoomForTheLastStep) {
  const Shipped* tutorial = nullptr;
  for (const Shipped& s : *levels_)
    if (s.level == 1 && s.stage == 1) tutorial = &s;
  ASSERT_NE(tutorial, nullptr);
  const EscapeMap& map = tutorial->map;
  ASSERT_FALSE(map.cellData.empty());
  const EscapeCell& red = map.cellData[0];
  EXPECT_EQ(red.idx, 0);
  EXPECT_TRUE(red.escape);
  EXPECT_EQ(red.direction, MoveDirection::Horizontal);
  EXPECT_EQ(map.mapOut / map.width, red.data.back() / map.width) << "the exit is on the red block's row";
  EXPECT_GT(map.mapOut, red.data.back()) << "the exit is on the right";

  const Plain plain = PlainSearch(map);
  EXPECT_GT(plain.length, 0);
  EXPECT_EQ(plain.answers, 1u) << "the shortest answer is not the only one";

  EscapeModel model;
  model.InitEscapeData(map, 1, 1);
  EscapeSolver solver(model.GetMapInfo(), map);
  solver.TrySolve([](EscapeSolver&) {});
  solver.RunToCompletion();
  ASSERT_TRUE(solver.canEscape());
  for (const SolveStep& step : solver.GetSolveStep())
    for (int k = 0; k < step.moveStepCnt; ++k) ASSERT_TRUE(model.MoveEscaper(step.escaperIndex, step.direction));
  ASSERT_TRUE(model.CanEscape());
  const Escaper* escaper = model.GetEscaper(0);
  ASSERT_NE(escaper, nullptr);
  for (int cell : escaper->curBlockIdxs) {
    const int target = cell + 3;
    EXPECT_EQ(target / map.width, cell / map.width) << "cell " << cell << " has no room three cells right";
    if (target / map.width == cell / map.width) {
      EXPECT_TRUE(model.GetMapInfo()[target] == -1 || model.GetMapInfo()[target] == 0) << "cell " << target;
    }
  }
}

}  // namespace
}  // namespace game::escape
