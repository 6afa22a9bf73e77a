// Time of the solver (one solution, and the count of solutions up to 2) on boards grown
// by random folds, and on every shipped level when the pack is in the resource tree:
// p50, p99 and max per set; the whole pack's total must stay under 100 ms. An argument
// names another folder of levels in place of the pack.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"
#include "modes/foldingblocks/rules/foldingblocks_solver.h"
#include "platform/core/log.h"

using namespace game::foldingblocks;
using game::Position2;

namespace {

struct Run {
  std::string name;
  double ms;
  bool solved;
  int solutions;
  int cells;
};

// A w x h rectangle open to all; `colors` seeds fold at random through the model until
// none can, then what nobody covered becomes a hole and each colour's cover its tips.
FoldingBlocksLevelData GrownLevel(std::mt19937& rng, int w, int h, int colors) {
  FoldingBlocksLevelData open;
  open.width = w, open.height = h;
  open.lstStartGrids.resize(static_cast<size_t>(colors));
  open.lstTipGrids.resize(static_cast<size_t>(colors));
  std::vector<Position2<int>> cells;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) cells.push_back({x, y});
  std::shuffle(cells.begin(), cells.end(), rng);
  for (int c = 0; c < colors; ++c) open.lstStartGrids[static_cast<size_t>(c)].push_back(cells[static_cast<size_t>(c)]);
  for (size_t i = static_cast<size_t>(colors); i < cells.size(); ++i) open.lstTipGrids[0].push_back(cells[i]);
  FoldingBlocksGameModel m;
  m.levelData = open;
  m.Init();
  for (bool moved = true; moved;) {
    moved = false;
    std::vector<std::pair<int, Direction>> tries;
    for (int c = 0; c < colors; ++c)
      for (int d = 1; d <= 4; ++d) tries.push_back({c, static_cast<Direction>(d)});
    std::shuffle(tries.begin(), tries.end(), rng);
    for (auto [c, d] : tries) {
      std::vector<Position2<int>> added;
      if (!m.CanFoldBlocks(c, d, added)) continue;
      m.FoldBlocks(c, d, added);
      moved = true;
      break;
    }
  }
  FoldingBlocksLevelData level = open;
  for (auto& tips : level.lstTipGrids) tips.clear();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const FoldingBlocksGridModel* cell = m.Cell(x, y);
      if (cell->color >= 0 && !cell->isStart) level.lstTipGrids[static_cast<size_t>(cell->color)].push_back({x, y});
    }
  return level;
}

int CellCount(const FoldingBlocksLevelData& l) {
  int n = 0;
  for (const auto& s : l.lstStartGrids) n += static_cast<int>(s.size());
  for (const auto& t : l.lstTipGrids) n += static_cast<int>(t.size());
  return n;
}

Run Time(const std::string& name, const FoldingBlocksLevelData& level) {
  const auto t0 = std::chrono::steady_clock::now();
  const bool solved = Solve(level).has_value();
  const int solutions = CountSolutions(level, 2);
  const auto t1 = std::chrono::steady_clock::now();
  return {name, std::chrono::duration<double, std::milli>(t1 - t0).count(), solved, solutions, CellCount(level)};
}

double Report(const std::string& title, std::vector<Run> runs) {
  if (runs.empty()) return 0;
  int solved = 0, unique = 0;
  double total = 0;
  for (const Run& r : runs) solved += r.solved, unique += r.solutions == 1, total += r.ms;
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
  const Run& worst = runs.back();
  std::printf("%s: %zu boards, %d solved, %d with one solution\n", title.c_str(), runs.size(), solved, unique);
  std::printf("  p50 %.3f ms   p99 %.3f ms   max %.3f ms (%s, %d cells)   total %.3f ms\n", runs[runs.size() / 2].ms,
              runs[runs.size() * 99 / 100].ms, worst.ms, worst.name.c_str(), worst.cells, total);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);
  std::mt19937 rng(11);
  const struct {
    int w, h, colors;
  } sizes[] = {{4, 4, 2}, {5, 6, 3}, {6, 8, 4}, {7, 9, 6}, {8, 10, 8}, {9, 12, 10}};
  for (auto s : sizes) {
    std::vector<Run> runs;
    for (int i = 0; i < 60; ++i)
      runs.push_back(Time(std::to_string(s.w) + "x" + std::to_string(s.h) + " #" + std::to_string(i),
                          GrownLevel(rng, s.w, s.h, s.colors)));
    Report("grown " + std::to_string(s.w) + "x" + std::to_string(s.h) + ", " + std::to_string(s.colors) + " colours", runs);
  }

  // Another folder of levels may be named, such as a pack being made.
  const std::filesystem::path pack = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(PC_RES_DIR) / "bundle/FoldingBlocks";
  std::vector<Run> runs;
  if (std::filesystem::is_directory(pack)) {
    for (const auto& entry : std::filesystem::directory_iterator(pack)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      std::string why;
      auto level = ParseLevel(text.str(), &why);
      if (level && !ValidateLevel(*level, &why)) level.reset();
      if (!level) {
        std::printf("%s refused: %s\n", entry.path().filename().c_str(), why.c_str());
        continue;
      }
      runs.push_back(Time(entry.path().stem().string(), *level));
      if (!runs.back().solved) std::printf("%s: NOT solvable\n", entry.path().filename().c_str());
    }
  }
  if (runs.empty()) {
    std::printf("no shipped levels under %s\n", pack.c_str());
    return 0;
  }
  const double total = Report("shipped levels", runs);
  std::printf("all shipped levels solved and counted in %.3f ms -> %s\n", total, total < 100 ? "under 100 ms" : "OVER 100 ms");
  return 0;
}
