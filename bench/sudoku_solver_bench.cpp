// Cost of one hint in the Sudoku window, on the main thread: the full technique chain
// on a hard board where no technique applies (all fourteen searched to the end), on a
// board whose only step is the last technique, and a whole solve by hints.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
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
  return found > 0 ? 0 : 1;
}
