// Writes the FoldingBlocks level pack, <res>/bundle/FoldingBlocks/{mode}_{stage}.json for
// the five tiers, from fixed seeds, so a run reproduces the committed pack. Run by hand:
//   foldingblocks_levelgen [res-dir]
// Each stage is grown (grow.h) many times over: colours seeded, folded at random by the
// rules' model until nothing folds, holes where nothing reached. The rules' solver counts
// each candidate's solutions; one solution beats several, then the candidate with more
// wrong shapes to fold into, more interlocking colours and more random players stuck.
// A stage is written only when it validates, the solver proves it, every colour reaches
// its stored shape, the model's tips replay it to a full board and the file reads back
// as the same level.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "grow.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"
#include "modes/foldingblocks/rules/foldingblocks_solver.h"

namespace fs = std::filesystem;
using game::Position2;
using namespace game::foldingblocks;
using namespace foldingblocks_pack;

namespace {

// A tier's first and last stage; the stages between move from one to the other.
struct Tier {
  const char* name;
  int colsFirst, colsLast, rowsFirst, rowsLast;
  int colorsFirst, colorsLast;
  int seedCellsMax, seedBox;
  bool seedConnected;
};
// Boards grow with the tier and never shrink from one tier to the next; the screen is
// taller than wide, so are the boards.
constexpr Tier kTiers[] = {
    {"Easy", 3, 4, 4, 5, 2, 3, 3, 2, true},
    {"Normal", 4, 5, 5, 6, 3, 4, 3, 2, false},
    {"Hard", 5, 6, 6, 7, 4, 5, 3, 3, false},
    {"Elite", 6, 7, 7, 8, 5, 6, 4, 3, false},
    {"Elite II", 7, 8, 8, 9, 6, 8, 4, 3, false},
};
constexpr int kStages = 30;
constexpr uint64_t kSeed = 2200;
constexpr int kAttempts = 400;       // growths tried per stage
constexpr double kHolesMax = 0.25;   // share of the rectangle left as holes at most
constexpr int kSolutionLimit = 20;   // counting stops here
constexpr int kPlayouts = 40;        // random players per candidate
// The last Elite II stage is the big board the screen benchmark and the showcase draw.
constexpr int kBigBoardCells = 60, kBigBoardSlack = 3;

double Lerp(double a, double b, int stage) { return a + (b - a) * (stage - 1) / (kStages - 1); }
int LerpInt(int a, int b, int stage) { return static_cast<int>(std::lround(Lerp(a, b, stage))); }

// EASY 1, the guide: a corner cell folds right, then up, into a square; the column on the
// right folds left beside it. Nothing else fills the board.
FoldingBlocksLevelData GuideLevel() {
  FoldingBlocksLevelData level;
  level.width = 4;
  level.height = 2;
  level.lstStartGrids = {{{0, 0}}, {{3, 0}, {3, 1}}};
  level.lstTipGrids = {{{1, 0}, {0, 1}, {1, 1}}, {{2, 0}, {2, 1}}};
  level.lstGuideData = {{0, Direction::RIGHT}, {0, Direction::UP}, {1, Direction::LEFT}};
  return level;
}

// Each guide step folds legally in order, onto its colour's tip cells only, and the last
// one fills the board.
bool GuideReplays(const FoldingBlocksLevelData& level, std::string& why) {
  FoldingBlocksGameModel model;
  model.levelData = level;
  model.Init();
  for (size_t i = 0; i < level.lstGuideData.size(); ++i) {
    const FoldingBlocksGuideData& step = level.lstGuideData[i];
    std::vector<Position2<int>> added;
    if (model.currGuideIndex != static_cast<int>(i) ||
        !model.CanFoldBlocks(step.guideColor, step.guideDirection, added)) {
      why = "guide step " + std::to_string(i + 1) + " cannot fold";
      return false;
    }
    const auto& tips = level.lstTipGrids[step.guideColor];
    for (const Position2<int>& p : added)
      if (std::find(tips.begin(), tips.end(), p) == tips.end()) {
        why = "guide step " + std::to_string(i + 1) + " covers a cell outside its colour's tips";
        return false;
      }
    model.FoldBlocks(step.guideColor, step.guideDirection, added);
  }
  if (!model.CheckGameComplete()) {
    why = "the guide steps leave free cells";
    return false;
  }
  return true;
}

// Hints from the start, as the hint button gives them, fill the board, one colour each.
bool TipsReplay(const FoldingBlocksLevelData& level, std::string& why) {
  FoldingBlocksGameModel model;
  model.levelData = level;
  model.Init();
  for (size_t i = 0; i < level.lstStartGrids.size() && !model.CheckGameComplete(); ++i)
    if (!model.Tip()) {
      why = "hint " + std::to_string(i + 1) + " gives nothing";
      return false;
    }
  if (!model.CheckGameComplete()) {
    why = "the hints leave free cells";
    return false;
  }
  return true;
}

// The share of random players who get stuck: each folds a random legal fold of a random
// colour until nothing folds, and fails when free cells are left.
double StuckShare(const FoldingBlocksLevelData& level, Rng& rng) {
  int stuck = 0;
  for (int p = 0; p < kPlayouts; ++p) {
    FoldingBlocksGameModel model;
    model.levelData = level;
    model.Init();
    for (;;) {
      std::vector<std::pair<int, Direction>> legal;
      std::vector<Position2<int>> added;
      for (int c = 0; c < model.ColorCount(); ++c)
        for (Direction d : {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT})
          if (model.CanFoldBlocks(c, d, added)) legal.push_back({c, d});
      if (legal.empty()) break;
      const auto [c, d] = legal[rng.Below(static_cast<int>(legal.size()))];
      model.CanFoldBlocks(c, d, added);
      model.FoldBlocks(c, d, added);
    }
    stuck += model.CheckGameComplete() ? 0 : 1;
  }
  return static_cast<double>(stuck) / kPlayouts;
}

// A candidate has no row or column of holes only, so the board fills its rectangle.
bool SpansItsRectangle(const FoldingBlocksLevelData& level) {
  std::vector<bool> col(level.width), row(level.height);
  for (const auto* lists : {&level.lstStartGrids, &level.lstTipGrids})
    for (const auto& list : *lists)
      for (const Position2<int>& p : list) col[p.x] = row[p.y] = true;
  return std::find(col.begin(), col.end(), false) == col.end() && std::find(row.begin(), row.end(), false) == row.end();
}

// Shapes the colours reach besides their solution: the wrong turns a player can take.
int Decoys(const FoldingBlocksLevelData& level) {
  int n = 0;
  for (int c = 0; c < static_cast<int>(level.lstStartGrids.size()); ++c)
    n += static_cast<int>(ReachableShapes(level, c).size()) - 1;
  return n;
}

// Colours whose solved shape is no full rectangle: they interlock with the others.
int Irregular(const FoldingBlocksLevelData& level) {
  int n = 0;
  for (size_t c = 0; c < level.lstStartGrids.size(); ++c) {
    int xMin = level.width, yMin = level.height, xMax = 0, yMax = 0, cells = 0;
    for (const auto* list : {&level.lstStartGrids[c], &level.lstTipGrids[c]})
      for (const Position2<int>& p : *list) {
        xMin = std::min(xMin, p.x), yMin = std::min(yMin, p.y), xMax = std::max(xMax, p.x), yMax = std::max(yMax, p.y);
        ++cells;
      }
    n += cells < (xMax - xMin + 1) * (yMax - yMin + 1) ? 1 : 0;
  }
  return n;
}

struct Candidate {
  FoldingBlocksLevelData level;
  int solutions = 0, folds = 0, holes = 0, decoys = 0, irregular = 0;
  double stuck = 0, score = 0;
};

bool Save(const fs::path& res, int mode, int stage, const FoldingBlocksLevelData& level, std::string& why) {
  if (!ValidateLevel(level, &why)) {
    why = "refused: " + why;
    return false;
  }
  if (!Solve(level)) {
    why = "the solver finds no solution";
    return false;
  }
  for (size_t c = 0; c < level.lstStartGrids.size(); ++c) {
    std::vector<Position2<int>> shape = level.lstStartGrids[c];
    shape.insert(shape.end(), level.lstTipGrids[c].begin(), level.lstTipGrids[c].end());
    if (!FindReachableShape(level, static_cast<int>(c), shape)) {
      why = "colour " + std::to_string(c) + " cannot fold into its stored shape";
      return false;
    }
  }
  if (!TipsReplay(level, why)) return false;
  if (!level.lstGuideData.empty() && !GuideReplays(level, why)) return false;
  const fs::path dir = res / "bundle" / "FoldingBlocks";
  fs::create_directories(dir);
  const fs::path file = dir / (std::to_string(mode) + "_" + std::to_string(stage) + ".json");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << WriteLevel(level) << '\n';
    if (!out) {
      why = "cannot write " + file.string();
      return false;
    }
  }
  std::ifstream in(file, std::ios::binary);
  const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string reason;
  const std::optional<FoldingBlocksLevelData> parsed = ParseLevel(back, &reason);
  if (!parsed || !(*parsed == level)) {
    why = "the file does not read back: " + reason;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(PC_RES_DIR);
  int failures = 0;
  std::set<std::string> seen;
  for (int t = 0; t < static_cast<int>(std::size(kTiers)); ++t) {
    const Tier& tier = kTiers[t];
    const int mode = t + 1;
    for (int stage = 1; stage <= kStages; ++stage) {
      const std::string name = std::to_string(mode) + "_" + std::to_string(stage);
      std::optional<Candidate> best;
      int kept = 0;
      if (mode == 1 && stage == 1) {
        best = Candidate{GuideLevel()};
        best->solutions = CountSolutions(best->level, kSolutionLimit);
        kept = 1;
      } else {
        Rng rng(kSeed + static_cast<uint64_t>(mode) * 1000 + static_cast<uint64_t>(stage));
        GrowSettings grow;
        grow.width = LerpInt(tier.colsFirst, tier.colsLast, stage);
        grow.height = LerpInt(tier.rowsFirst, tier.rowsLast, stage);
        grow.colors = LerpInt(tier.colorsFirst, tier.colorsLast, stage);
        grow.seedCellsMax = tier.seedCellsMax;
        grow.seedBox = tier.seedBox;
        grow.seedConnected = tier.seedConnected;
        const bool bigBoard = mode == static_cast<int>(std::size(kTiers)) && stage == kStages;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
          Grown g = Grow(grow, rng);
          if (g.level.lstStartGrids.empty()) continue;
          // Every colour folds at least once, and the board keeps its shape.
          if (std::find(g.folds.begin(), g.folds.end(), 0) != g.folds.end()) continue;
          if (g.holes > kHolesMax * grow.width * grow.height || !SpansItsRectangle(g.level)) continue;
          const int cells = grow.width * grow.height - g.holes;
          if (bigBoard && std::abs(cells - kBigBoardCells) > kBigBoardSlack) continue;
          if (seen.contains(Shape(g.level))) continue;
          Candidate c{g.level};
          c.solutions = CountSolutions(c.level, kSolutionLimit);
          if (c.solutions < 1) continue;
          ++kept;
          for (int f : g.folds) c.folds += f;
          c.holes = g.holes;
          c.stuck = StuckShare(c.level, rng);
          c.decoys = Decoys(c.level);
          c.irregular = Irregular(c.level);
          const double perColor = 1.0 / grow.colors;
          c.score = (c.solutions == 1 ? 10.0 : 0.0) - 0.2 * c.solutions + 2.0 * c.stuck +
                    perColor * (0.5 * c.decoys + 6.0 * c.irregular) - 2.0 * c.holes / (grow.width * grow.height);
          if (!best || c.score > best->score) best = c;
        }
      }
      std::string why = "no growth meets the tier";
      if (!best || !Save(res, mode, stage, best->level, why)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
        ++failures;
        continue;
      }
      seen.insert(Shape(best->level));
      int cells = 0;
      for (const auto* lists : {&best->level.lstStartGrids, &best->level.lstTipGrids})
        for (const auto& list : *lists) cells += static_cast<int>(list.size());
      std::printf("%s\t%dx%d\tcolours %zu\tcells %d\tholes %d\tfolds %d\tsolutions %d\tdecoys %d\tirregular %d"
                  "\tstuck %.2f\tof %d\t%s\n",
                  name.c_str(), best->level.width, best->level.height, best->level.lstStartGrids.size(), cells,
                  best->holes, best->folds, best->solutions, best->decoys, best->irregular, best->stuck, kept,
                  Picture(best->level).c_str());
    }
  }
  if (failures) std::fprintf(stderr, "%d stages failed\n", failures);
  return failures ? 1 : 0;
}
