// Time of the threaded solver, start to callback, on every packaged level (per tier:
// p50 and max), then on the hardest of them (the longest shortest answer, then the
// slowest search) with the standard split and with one, two and four workers.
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
  std::printf("hardest: %s, %d moves in %d passes\n", hardest->name.c_str(), hardest->moves, hardest->passes);
  for (int workers : {0, 1, 2, 4}) {
    std::vector<double> ms;
    for (int i = 0; i < 15; ++i) ms.push_back(Time(hardest->map, workers).ms);
    std::printf("  %s: median %.2f ms, best %.2f ms\n",
                workers ? (std::to_string(workers) + (workers == 1 ? " worker" : " workers")).c_str() : "standard split",
                Median(ms), *std::min_element(ms.begin(), ms.end()));
  }
  return 0;
}
