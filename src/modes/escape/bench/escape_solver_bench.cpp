// Time of the threaded solver, start to callback, on every packaged level (per tier:
// p50 and max; over the pack: p50, p99 and max with one and with four workers), then on
// the hardest of them (the longest shortest answer, then the slowest search) with the
// standard split and with one, two and four workers; then a worst case that runs every
// pass without a solution, and the cost of the per-frame check on the main thread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "modes/escape/rules/escape_map.h"
#include "modes/escape/rules/escape_model.h"
#include "modes/escape/rules/escape_solver.h"
#include "platform/core/log.h"

using namespace game::escape;

namespace {

struct Run {
  std::string name;
  EscapeMap map;
  double ms = 0;
  int moves = -1;  // -1: no solution
  int passes = 0;
};

Run Time(const EscapeMap& map, int workers, const std::string& name = "") {
  Run r{name, map};
  EscapeModel model;
  model.InitEscapeData(map, 1, 1);
  const auto t0 = std::chrono::steady_clock::now();
  EscapeSolver solver(model.GetMapInfo(), map, {.workers = workers});
  solver.TrySolve([&](EscapeSolver& s) {
    if (!s.canEscape()) return;
    r.moves = 0;
    for (const SolveStep& step : s.GetSolveStep()) r.moves += step.moveStepCnt;
  });
  solver.RunToCompletion();
  r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  r.passes = solver.passes();
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// A seeded 6 x 6 board whose red block can never leave (a full column stands in its
// way) with random blocks around it: the search runs until its passes or its states
// run out. The one of `tries` boards that keeps it busiest is the worst case.
EscapeMap NoWayOutBoard(uint32_t seed) {
  uint32_t x = seed * 2654435761u + 1;
  auto next = [&x](int n) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    return static_cast<int>(x % static_cast<uint32_t>(n));
  };
  EscapeMap m;
  m.width = m.height = 6;
  m.mapOut = 17;
  std::vector<int> taken(36, -1);
  auto place = [&](int idx, MoveDirection dir, std::vector<int> cells, bool red) {
    for (int c : cells)
      if (taken[c] >= 0) return false;
    for (int c : cells) taken[c] = idx;
    m.cellData.push_back({idx, dir, cells, red});
    return true;
  };
  place(0, MoveDirection::Horizontal, {12, 13}, true);
  place(1, MoveDirection::Vertical, {4, 10, 16, 22, 28, 34}, false);
  int idx = 2;
  for (int attempt = 0; attempt < 200 && idx < 12; ++attempt) {
    const bool vertical = next(2) == 0;
    const int len = 2 + (next(4) == 0);
    std::vector<int> cells;
    if (vertical) {
      const int col = next(6), row = next(7 - len);
      for (int k = 0; k < len; ++k) cells.push_back((row + k) * 6 + col);
    } else {
      const int row = next(6), col = next(7 - len);
      if (row == 2) continue;  // the red block's row stays its own
      for (int k = 0; k < len; ++k) cells.push_back(row * 6 + col + k);
    }
    if (place(idx, vertical ? MoveDirection::Vertical : MoveDirection::Horizontal, cells, false)) ++idx;
  }
  return m;
}

}  // namespace

int main() {
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);
  const std::filesystem::path pack = std::filesystem::path(PC_RES_DIR) / "bundle/Escape";
  std::map<int, std::vector<Run>> tiers;
  if (std::filesystem::is_directory(pack)) {
    for (const auto& entry : std::filesystem::directory_iterator(pack)) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const EscapeParsed level = ParseEscapeMap(text.str());
      if (!level) {
        std::printf("%s refused: %s\n", entry.path().filename().c_str(), level.error.c_str());
        continue;
      }
      const std::string name = entry.path().stem().string();
      tiers[std::atoi(name.c_str())].push_back(Time(*level.value, 0, name));
    }
  }
  if (tiers.empty()) {
    std::printf("no packaged Escape levels under %s\n", pack.c_str());
    return 0;
  }
  const Run* hardest = nullptr;
  for (auto& [tier, runs] : tiers) {
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    int longest = 0, unsolved = 0;
    for (const Run& r : runs) {
      longest = std::max(longest, r.moves);
      unsolved += r.moves < 0;
      if (!hardest || r.moves > hardest->moves || (r.moves == hardest->moves && r.ms > hardest->ms)) hardest = &r;
    }
    std::printf("tier %d: %zu levels, longest answer %d moves, %d unsolved; p50 %.2f ms  max %.2f ms (%s)\n", tier,
                runs.size(), longest, unsolved, runs[runs.size() / 2].ms, runs.back().ms, runs.back().name.c_str());
  }
  for (int workers : {1, 4}) {
    std::vector<double> ms;
    for (const auto& [tier, runs] : tiers)
      for (const Run& r : runs) ms.push_back(Time(r.map, workers).ms);
    std::printf("whole pack, %d worker%s: p50 %.2f ms  p99 %.2f ms  max %.2f ms\n", workers, workers == 1 ? "" : "s",
                Quantile(ms, 0.5), Quantile(ms, 0.99), Quantile(ms, 1.0));
  }
  std::printf("hardest: %s, %d moves in %d passes\n", hardest->name.c_str(), hardest->moves, hardest->passes);
  for (int workers : {0, 1, 2, 4}) {
    std::vector<double> ms;
    for (int i = 0; i < 15; ++i) ms.push_back(Time(hardest->map, workers).ms);
    std::printf("  %s: median %.2f ms, best %.2f ms\n",
                workers ? (std::to_string(workers) + (workers == 1 ? " worker" : " workers")).c_str() : "standard split",
                Median(ms), *std::min_element(ms.begin(), ms.end()));
  }

  // The worst case: no way out, so every reachable board is searched or all passes run.
  Run worst;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    const EscapeMap m = NoWayOutBoard(seed);
    if (!ValidateEscapeMap(m).empty()) continue;
    Run r = Time(m, 1, "seed " + std::to_string(seed));
    if (r.passes > worst.passes || (r.passes == worst.passes && r.ms > worst.ms)) worst = r;
  }
  if (worst.passes > 0) {
    std::printf("no way out (worst of 200 seeded boards, %s): %d passes\n", worst.name.c_str(), worst.passes);
    for (int workers : {1, 4}) {
      std::vector<double> ms;
      for (int i = 0; i < 5; ++i) ms.push_back(Time(worst.map, workers).ms);
      std::printf("  %d worker%s: median %.2f ms\n", workers, workers == 1 ? "" : "s", Median(ms));
    }
  }

  // The per-frame check on the main thread, while the hardest level is searched: most
  // calls find the pass still running; one a pass joins its workers and starts the next.
  {
    EscapeModel model;
    model.InitEscapeData(hardest->map, 1, 1);
    EscapeSolver solver(model.GetMapInfo(), hardest->map);
    bool done = false;
    solver.TrySolve([&](EscapeSolver&) { done = true; });
    std::vector<double> us;
    while (!done && solver.IsSearching()) {
      const auto t0 = std::chrono::steady_clock::now();
      solver.CheckThread();
      us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::printf("per-frame check (%zu calls): p50 %.3f us  p99 %.3f us  max %.1f us\n", us.size(), Quantile(us, 0.5),
                Quantile(us, 0.99), Quantile(us, 1.0));
  }
  return 0;
}
