// Cost of one tap on a full Plumber board of the largest size: the turn, the water
// trace from every source, the counting and the verdict. The board is packed with
// T-pieces so the water branches everywhere, with four sources and four sinks.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/log.h"

using namespace game::plumber;

namespace {

PlumberLevelData FullBoard(uint64_t seed) {
  const int L = PlumberDefine::MAX_MAP_LENGTH;
  std::mt19937_64 rng(seed);
  PlumberLevelData level;
  level.mode = 1;
  level.level = 1;
  level.mapLength = L;
  const int last = L * L - 1;
  // Sources in the corners, aimed inward; sinks at the middle of each edge.
  const std::vector<PipeData> fixed = {
      {0, 4, 1, 270}, {L - 1, 4, 2, 0}, {last - (L - 1), 4, 4, 180}, {last, 4, 1, 90},
      {L / 2, 5, 3, 180}, {last - L / 2, 5, 6, 0}, {(L / 2) * L, 5, 5, 270}, {(L / 2) * L + L - 1, 5, 1, 90}};
  std::vector<bool> taken(L * L, false);
  for (const PipeData& p : fixed) {
    level.pipeList.push_back(p);
    taken[p.index] = true;
  }
  for (int i = 0; i < L * L; ++i) {
    if (taken[i]) continue;
    const int rot = static_cast<int>(rng() % 4) * 90;
    switch (rng() % 8) {
      case 0: level.pipeList.push_back({i, 1, 0, rot}); level.pipeList.push_back({i, 1, 0, rot + 90}); break;
      case 1: level.pipeList.push_back({i, 2, 0, rot}); level.pipeList.push_back({i, 2, 0, rot + 180}); break;
      case 2: level.pipeList.push_back({i, 2, 0, rot}); break;
      default: level.pipeList.push_back({i, 3, 0, rot}); break;
    }
  }
  return level;
}

// Times `taps` taps on a board; prints and returns the 99th percentile in microseconds.
double Run(const char* name, const PlumberLevelData& level, int taps) {
  PlumberModel model;
  PlumberTool tool(model);
  if (!model.Load(level, std::nullopt)) return -1;
  const int L = model.mapLength;
  std::vector<int> cells;
  for (int i = 0; i < L * L; ++i)
    if (model.GetPipeCount(i) > 0 && !model.GetPipeModel(i)->front()->IsTerminal()) cells.push_back(i);
  for (int i = 0; i < 500; ++i) tool.RotatePipeModel(cells[i % cells.size()], true);  // warm up

  std::vector<double> us;
  us.reserve(taps);
  const int64_t stepsBefore = model.solver().steps();
  for (int i = 0; i < taps; ++i) {
    const int cell = cells[(i * 7) % cells.size()];
    const auto t0 = std::chrono::steady_clock::now();
    tool.RotatePipeModel(cell, true);
    const auto t1 = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  const double steps = static_cast<double>(model.solver().steps() - stepsBefore) / taps;
  std::sort(us.begin(), us.end());
  double sum = 0;
  for (double v : us) sum += v;
  std::printf("%s: %dx%d board, %zu ordinary cells, %d taps, %.1f walk steps per trace\n", name, L, L, cells.size(),
              taps, steps);
  std::printf("  mean %.2f us   median %.2f us   p99 %.2f us   max %.2f us\n", sum / taps, us[us.size() / 2],
              us[us.size() * 99 / 100], us.back());
  return us[us.size() * 99 / 100];
}

// Walk steps of one trace of the board at its start position.
int64_t TraceSteps(const PlumberLevelData& level) {
  PlumberModel model;
  PlumberTool tool(model);
  if (!model.Load(level, std::nullopt)) return 0;
  tool.ResetPipeRotation();
  return model.solver().steps();
}

}  // namespace

int main(int argc, char** argv) {
  int taps = 20000;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--taps") == 0 && i + 1 < argc) taps = std::max(100, std::atoi(argv[++i]));
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);

  // The board whose start position floods furthest among a few hundred seeds.
  uint64_t worst = 1;
  int64_t most = -1;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    const int64_t s = TraceSteps(FullBoard(seed));
    if (s > most) most = s, worst = seed;
  }
  const double typical = Run("typical", FullBoard(20240601), taps);
  const double flooded = Run("most flooded of 300", FullBoard(worst), taps);
  const double p99 = std::max(typical, flooded);
  std::printf("goal: under 200 us per tap (p99 %.2f us) -> %s\n", p99, p99 >= 0 && p99 < 200.0 ? "met" : "MISSED");
  return 0;
}
