// The packaged Sudoku stages, read through the resource store as the game reads them,
// for every stage the game catalogue lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "modes/sudoku/rules/brute_force.h"
#include "modes/sudoku/rules/hint_plan.h"
#include "modes/sudoku/rules/sudoku.h"
#include "modes/sudoku/rules/sudoku_level.h"
#include "platform/core/resources.h"

using namespace game::sudoku;

namespace {

constexpr int kSudokuGame = 12;
constexpr int kTierCount = 6;

// The hardest technique each tier asks of the hint chain: singles (Easy, Normal),
// locked candidates and subsets, fish and single-digit patterns, wings, unique
// rectangles.
struct Band {
  int minHardest, maxHardest;
};
constexpr Band kBands[kTierCount] = {
    {SolutionType::FULL_HOUSE, SolutionType::HIDDEN_SINGLE}, {SolutionType::FULL_HOUSE, SolutionType::HIDDEN_SINGLE},
    {SolutionType::LOCKED_CANDIDATES, SolutionType::SUBSETS}, {SolutionType::X_WING, SolutionType::EMPTY_RECTANGLE},
    {SolutionType::W_WING, SolutionType::XYZ_WING},           {SolutionType::UNIQUE, SolutionType::UNIQUE},
};

std::string ReadText(const std::string& path) {
  auto text = platform::Resources::Instance().Load<platform::TextAsset>(path);
  return text ? text->text : std::string();
}

// Stage counts of the six tiers, in tier order, from the shipped catalogue.
std::vector<int> StageCounts() {
  std::vector<int> counts;
  const auto cfg = nlohmann::json::parse(ReadText("cfg/GameCfg"), nullptr, false);
  if (!cfg.is_object()) return counts;
  for (const auto& brief : cfg["arrGameBrief"])
    if (brief["name"] == kSudokuGame)
      for (const auto& info : brief["arrInfos"]) counts.push_back(info["stageNum"].get<int>());
  return counts;
}

std::optional<SudokuLevel> LoadStage(int level, int stage) {
  const std::string path = GetSudokuLevelPath(level, stage);
  return ParseSudokuLevel(ReadText(path), path);
}

// Hint by hint from the start with full notes, as the hint button plans them; the
// highest technique id used, or 0 when the chain cannot finish the board.
int HardestHint(const SudokuLevel& level) {
  Sudoku board(level.code);
  board.AutoCandidate();
  int hardest = 0;
  while (!board.IsFull()) {
    HintPlan plan = PlanHint(board, level.answer);
    if (plan.kind != HintPlan::Kind::ShowStep) return 0;
    hardest = std::max(hardest, plan.step->solutionType);
    board = plan.step->solvedSudoku;
  }
  return hardest;
}

int Givens(const SudokuLevel& level) {
  return static_cast<int>(81 - std::count(level.code.begin(), level.code.end(), '.'));
}

// Fills, in `open` cells only, every digit found from the digits on the board alone: a
// cell with one digit left, or a digit with one place left in a row, column or block.
void FillOpenSingles(Sudoku& board, const std::set<int>& open) {
  auto fits = [&](int i, int d) { return board.Num(i) == 0 && board.CanFill(i, d); };
  for (bool placed = true; placed;) {
    placed = false;
    for (int i : open) {
      if (board.Num(i) != 0) continue;
      std::vector<int> left;
      for (int d = 1; d <= 9; ++d)
        if (fits(i, d)) left.push_back(d);
      if (left.size() == 1) placed |= board.FillNum(i, left[0]);
    }
    for (int u = 1; u <= 9; ++u)
      for (const auto& unit : {board.GetRowNodes(u), board.GetColNodes(u), board.GetBlockNodes(u)})
        for (int d = 1; d <= 9; ++d) {
          std::vector<int> places;
          for (const SudokuNode* n : unit)
            if (fits(n->index, d)) places.push_back(n->index);
          if (places.size() == 1 && open.count(places[0])) placed |= board.FillNum(places[0], d);
        }
  }
}

struct Units {
  std::vector<int> blocks, rows, cols;
};

std::set<int> CellsOf(const Units& units) {
  std::set<int> cells;
  for (int i = 0; i < 81; ++i) {
    auto in = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    if (in(units.blocks, SudokuTool::GetNodeBlock(i)) || in(units.rows, SudokuTool::GetNodeRow(i)) ||
        in(units.cols, SudokuTool::GetNodeCol(i)))
      cells.insert(i);
  }
  return cells;
}

bool UnitsComplete(const Sudoku& board, const Units& units) {
  for (int b : units.blocks)
    if (!SudokuTool::IsBlockFullHouse(board, b)) return false;
  for (int r : units.rows)
    if (!SudokuTool::IsRowFullHouse(board, r)) return false;
  for (int c : units.cols)
    if (!SudokuTool::IsColFullHouse(board, c)) return false;
  return true;
}

// One tutorial step: the cells it opens, and the units whose completion moves the
// tutorial past it (and whose completion beforehand makes it skip the step).
struct Step {
  Units open, done;
};

// Walks the steps: each must start with its units unfinished (else the tutorial skips
// it), and singles in its open cells must finish them. After the last step the board
// must be full. Returns what went wrong, or "" when the puzzle fits.
std::string WalkTutorial(const SudokuLevel& level, const std::vector<Step>& steps) {
  Sudoku board(level.code);
  std::set<int> everOpen;
  for (const Step& s : steps) everOpen.merge(CellsOf(s.open));
  for (int i = 0; i < 81; ++i)
    if (board.Num(i) == 0 && !everOpen.count(i)) return "cell " + std::to_string(i) + " is never opened";
  for (size_t k = 0; k < steps.size(); ++k) {
    if (UnitsComplete(board, steps[k].done)) return "step " + std::to_string(k) + " is skipped";
    FillOpenSingles(board, CellsOf(steps[k].open));
    if (!UnitsComplete(board, steps[k].done)) return "step " + std::to_string(k) + " cannot be finished";
  }
  if (!board.IsFull()) return "the board is left unfinished";
  for (int i = 0; i < 81; ++i)
    if (board.Num(i) != level.answer[i]) return "cell " + std::to_string(i) + " differs from the answer";
  return "";
}

// Stage 1: block 1, then row 1, then column 1, then block 5 with row 4 and column 4;
// the last step ends the tutorial once block 5 is complete.
const std::vector<Step> kFirstWalk = {
    {{{1}, {}, {}}, {{1}, {}, {}}},
    {{{}, {1}, {}}, {{}, {1}, {}}},
    {{{}, {}, {1}}, {{}, {}, {1}}},
    {{{5}, {4}, {4}}, {{5}, {}, {}}},
};
// Stage 2: blocks 1-3 until blocks 2 and 3 are complete, then blocks 4 and 7 join.
const std::vector<Step> kSecondWalk = {
    {{{1, 2, 3}, {}, {}}, {{2, 3}, {}, {}}},
    {{{1, 2, 3, 4, 7}, {}, {}}, {{4, 7}, {}, {}}},
};

class SudokuPack : public ::testing::Test {
 protected:
  void SetUp() override {
    counts_ = StageCounts();
    ASSERT_EQ(counts_.size(), static_cast<size_t>(kTierCount));
    for (int t = 0; t < kTierCount; ++t) {
      levels_.emplace_back();
      for (int s = 1; s <= counts_[t]; ++s) {
        auto level = LoadStage(t + 1, s);
        ASSERT_TRUE(level) << GetSudokuLevelPath(t + 1, s);
        levels_.back().push_back(*level);
      }
    }
  }

  std::vector<int> counts_;
  std::vector<std::vector<SudokuLevel>> levels_;  // [tier][stage - 1]
};

}  // namespace

TEST_F(SudokuPack, EveryListedStageHasOneSolutionEqualToItsAnswer) {
  std::set<std::string> seen;
  for (int t = 0; t < kTierCount; ++t) {
    EXPECT_GE(counts_[t], 30) << "tier " << t + 1;
    // The catalogue reaches the last stage of the pack, not short of it.
    EXPECT_TRUE(platform::Resources::Instance()
                    .Resolve(GetSudokuLevelPath(t + 1, counts_[t] + 1), {".txt", ""})
                    .empty())
        << "tier " << t + 1 << " has a stage beyond the catalogue's count";
    for (size_t s = 0; s < levels_[t].size(); ++s) {
      const SudokuLevel& level = levels_[t][s];
      const std::string where = GetSudokuLevelPath(t + 1, static_cast<int>(s) + 1);
      const auto grid = BruteForce::GridOf(level.code);
      ASSERT_TRUE(grid) << where;
      EXPECT_EQ(BruteForce::CountSolutions(*grid, 2), 1) << where;
      const auto solution = BruteForce::SolveFirst(*grid);
      ASSERT_TRUE(solution) << where;
      EXPECT_EQ(*solution, level.answer) << where;
      EXPECT_TRUE(seen.insert(level.code).second) << where << " repeats another stage";
    }
  }
}

TEST_F(SudokuPack, TiersGrowHarderByTheHardestHintTheyNeed) {
  std::vector<std::vector<int>> hardest(kTierCount);
  for (int t = 0; t < kTierCount; ++t)
    for (size_t s = 0; s < levels_[t].size(); ++s) {
      const int h = HardestHint(levels_[t][s]);
      EXPECT_NE(h, 0) << GetSudokuLevelPath(t + 1, static_cast<int>(s) + 1) << " is not finished by hints";
      EXPECT_GE(h, kBands[t].minHardest) << GetSudokuLevelPath(t + 1, static_cast<int>(s) + 1);
      EXPECT_LE(h, kBands[t].maxHardest) << GetSudokuLevelPath(t + 1, static_cast<int>(s) + 1);
      hardest[t].push_back(h);
    }
  for (int t = 0; t + 1 < kTierCount; ++t) {
    ASSERT_FALSE(hardest[t].empty());
    EXPECT_LE(*std::max_element(hardest[t].begin(), hardest[t].end()),
              *std::max_element(hardest[t + 1].begin(), hardest[t + 1].end()))
        << "tier " << t + 1;
  }
  // Easy and Normal need the same techniques; Easy gives more away.
  auto givens = [&](int t) {
    std::vector<int> g;
    for (const SudokuLevel& l : levels_[t]) g.push_back(Givens(l));
    return g;
  };
  const auto easy = givens(0), normal = givens(1);
  EXPECT_GT(*std::min_element(easy.begin(), easy.end()), *std::max_element(normal.begin(), normal.end()));
}

TEST_F(SudokuPack, FirstTwoEasyStagesFollowTheirTutorialStepByStep) {
  ASSERT_GE(levels_[0].size(), 2u);
  const SudokuLevel& first = levels_[0][0];
  const SudokuLevel& second = levels_[0][1];
  EXPECT_EQ(WalkTutorial(first, kFirstWalk), "");
  EXPECT_EQ(WalkTutorial(second, kSecondWalk), "");
  // The walks tell the two apart: each puzzle leaves cells the other walk never opens.
  EXPECT_NE(WalkTutorial(first, kSecondWalk), "");
  EXPECT_NE(WalkTutorial(second, kFirstWalk), "");
}
