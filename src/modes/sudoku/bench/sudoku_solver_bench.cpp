// Cost of one hint in the Sudoku window, on the main thread: the full technique chain
// on a hard board where no technique applies (all fourteen searched to the end), on a
// board whose only step is the last technique, a whole solve by hints, and every hint
// of the 50 hardest shipped puzzles (goals: slowest hint under 2 ms, a whole solve
// under 50 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "modes/sudoku/rules/solver.h"
#include "modes/sudoku/rules/sudoku_level.h"
#include "platform/core/log.h"

using namespace game::sudoku;

namespace {

// The chain stops on this puzzle after a few steps.
const char* const kStuck =
    "6......89.....64....2.9....5.428...627..6.........5.1.......14.9..5..7....7...9.8#"
    "631427589789356421452891637514289376273164895896735214365978142948512763127643958";
// Needs fish, wings and a unique rectangle on the way.
const char* const kHard =
    "....163.....9...15.9.....7...1.5.....8...2..134..6...2.2.1..6.8..7....9.5..2.....#"
    "754816329836927415192543876271358964685492731349761582923174658417685293568239147";

struct Figure {
  double median, p95;
};

Figure Time(int runs, const std::function<void()>& body) {
  std::vector<double> us;
  us.reserve(runs);
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    body();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  return {us[us.size() / 2], us[us.size() * 95 / 100]};
}

struct Spread {
  double p50, p99, max;
};

Spread SpreadOf(std::vector<double> us) {
  std::sort(us.begin(), us.end());
  auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
  return {at(0.5), at(0.99), us.back()};
}

// The shipped puzzles, hardest first: by the hardest technique a solve by hints uses,
// then by its number of steps.
std::vector<SudokuLevel> HardestShipped(size_t count) {
  struct Ranked {
    int hardest;
    size_t steps;
    SudokuLevel level;
  };
  std::vector<Ranked> all;
  const std::filesystem::path dir = std::filesystem::path(PC_RES_DIR) / "bundle" / "Sudoku";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto level = ParseSudokuLevel(text.str(), entry.path().string());
    if (!level) continue;
    Solver solver;
    solver.Solve(Sudoku(level->code), true, true);
    int hardest = 0;
    for (const auto& step : solver.lstSolution) hardest = std::max(hardest, static_cast<int>(step->solutionType));
    all.push_back({hardest, solver.lstSolution.size(), std::move(*level)});
  }
  std::sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(b.hardest, b.steps) < std::tie(a.hardest, a.steps);
  });
  std::vector<SudokuLevel> out;
  for (size_t i = 0; i < all.size() && i < count; ++i) out.push_back(std::move(all[i].level));
  return out;
}

}  // namespace

int main() {
  platform::Log::SetEchoLevel(platform::LogLevel::Error);
  auto stuckLevel = ParseSudokuLevel(kStuck, "bench");
  auto hardLevel = ParseSudokuLevel(kHard, "bench");
  if (!stuckLevel || !hardLevel) return 1;

  Solver solver;
  solver.Solve(Sudoku(stuckLevel->code), true, true);
  const Sudoku stuck = solver.lstSolution.back()->solvedSudoku;
  if (solver.Solve(stuck, false, false)) return 1;  // must be a board without a step

  // The board of the hard puzzle whose step is the last technique of the chain.
  solver.Solve(Sudoku(hardLevel->code), true, true);
  const Sudoku* late = nullptr;
  for (const auto& step : solver.lstSolution)
    if (step->solutionType == SolutionType::UNIQUE) late = &step->rawSudoku;
  if (!late) return 1;
  const Sudoku lateBoard = *late;
  const size_t hardSteps = solver.lstSolution.size();

  int found = 0;
  Figure none = Time(400, [&] { found += Solver().Solve(stuck, false, false); });
  Figure last = Time(400, [&] { found += Solver().Solve(lateBoard, false, false); });
  Figure all = Time(40, [&] { found += Solver().Solve(Sudoku(hardLevel->code), true, true); });

  std::printf("sudoku hint, chain of 14 techniques, none applies (hard board): median %.0f us, p95 %.0f us\n",
              none.median, none.p95);
  std::printf("sudoku hint, only the unique rectangle (type 14) applies: median %.0f us, p95 %.0f us\n",
              last.median, last.p95);
  std::printf("sudoku solve by hints, %zu steps on a hard puzzle: median %.1f ms, p95 %.1f ms\n", hardSteps,
              all.median / 1000, all.p95 / 1000);

  // Every hint of the hardest shipped puzzles, each timed on the board it was found on.
  const std::vector<SudokuLevel> hardest = HardestShipped(50);
  std::vector<double> hintUs, solveUs;
  for (const SudokuLevel& level : hardest) {
    Solver whole;
    auto t0 = std::chrono::steady_clock::now();
    whole.Solve(Sudoku(level.code), true, true);
    solveUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    for (const auto& step : whole.lstSolution) {
      const Sudoku board = step->rawSudoku;
      auto h0 = std::chrono::steady_clock::now();
      found += Solver().Solve(board, false, false);
      hintUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - h0).count());
    }
  }
  if (hintUs.empty()) {
    std::printf("sudoku shipped puzzles: none found under %s\n", PC_RES_DIR);
    return 1;
  }
  const Spread hint = SpreadOf(hintUs), solve = SpreadOf(solveUs);
  std::printf("sudoku hints of the %zu hardest shipped puzzles (%zu hints): p50 %.0f us, p99 %.0f us, max %.0f us"
              " (goal: max under 2000 us)\n",
              hardest.size(), hintUs.size(), hint.p50, hint.p99, hint.max);
  std::printf("sudoku whole solves by hints of those puzzles: p50 %.1f ms, p99 %.1f ms, max %.1f ms (goal: under 50 ms)\n",
              solve.p50 / 1000, solve.p99 / 1000, solve.max / 1000);
  return found > 0 ? 0 : 1;
}
