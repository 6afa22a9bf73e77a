// Time of the depth-first solver on a fixed set of random boards of growing size, and on
// the packaged levels when they are there: p50, p99 and max, solved or not.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/rules/mazedash_solver.h"
#include "platform/core/log.h"

using namespace game::mazedash;

namespace {

// One timed solve; gaveUp means the solver ran out of its node budget, which is reported apart
// from solved.
struct Run {
  std::string name;
  double ms;
  bool solved, gaveUp;
  int64_t nodes;
};

// Draws each cell on its own: the thresholds below are cumulative, giving 8% walls, 19% items of
// six kinds and 73% empty cells. Nothing guarantees a playable result, so the caller validates the
// board before timing it.
MazeDashLevelData RandomBoard(std::mt19937& rng, int rows, int cols) {
  MazeDashLevelData l;
  l.rowCount = rows;
  l.colCount = cols;
  l.lstMapData.assign(rows * cols, MazeDashMapState::CAN_PASS);
  std::vector<int> keys, locks, portals;
  // Starts at 1 because cell 0 is the player's start and must stay passable and without an item.
  for (int c = 1; c < rows * cols; ++c) {
    const int r = static_cast<int>(rng() % 100);
    if (r < 8) l.lstMapData[c] = MazeDashMapState::CANT_PASS;
    else if (r < 14) l.dicItemData[c] = {1, {{0, 1, 2, 3}}};
    else if (r < 18) l.dicItemData[c] = {2, {{0, 1, 2, 3}, {}}};
    else if (r < 21) {
      // The two direction entries are opposites: turn 1 gives {3} and {1}.
      const int turn = static_cast<int>(rng() % 4);
      l.dicItemData[c] = {3, {{(turn + 2) % 4}, {turn}, {}}};
    } else if (r < 24) l.dicItemData[c] = {4, {{}, {}}}, portals.push_back(c);
    else if (r < 26) l.dicItemData[c] = {5, {{}}}, keys.push_back(c);
    else if (r < 27) l.dicItemData[c] = {6, {{0, 1, 2, 3}, {}}}, locks.push_back(c);
  }
  // Portals are linked in pairs, so an odd last one is removed first: five drawn leave two pairs.
  if (portals.size() % 2) l.dicItemData.erase(portals.back()), portals.pop_back();
  for (size_t i = 0; i + 1 < portals.size(); i += 2) {
    l.dicPosRelation[portals[i]] = {portals[i + 1]};
    l.dicPosRelation[portals[i + 1]] = {portals[i]};
  }
  // Every lock is related to all keys of the board.
  for (int lock : locks) l.dicPosRelation[lock] = keys;
  l.lstPlayerData.push_back({0});
  return l;
}

// A board carved by random slides: the cells no slide covered become holes, so the
// slides that carved it solve it.
MazeDashLevelData CarvedBoard(std::mt19937& rng, int side, int players) {
  const MazeDashConfigData config = MakeStandardConfigData();
  MazeDashLevelData open;
  open.rowCount = open.colCount = side;
  open.lstMapData.assign(side * side, MazeDashMapState::CAN_PASS);
  for (int p = 0; p < players; ++p) open.lstPlayerData.push_back({static_cast<int>(rng() % (side * side))});
  // Random starts can coincide; sorting brings equal ones together so that unique can drop them,
  // and the board may end with fewer players than asked.
  std::sort(open.lstPlayerData.begin(), open.lstPlayerData.end(),
            [](const auto& a, const auto& b) { return a.initIndex < b.initIndex; });
  open.lstPlayerData.erase(std::unique(open.lstPlayerData.begin(), open.lstPlayerData.end()), open.lstPlayerData.end());
  // Keeps at least one cell to cover besides the starts. The sizes used in main, 6 and up with at
  // most three players, do not reach this.
  if (open.CellCount() - static_cast<int>(open.lstPlayerData.size()) < 1) open.lstPlayerData.resize(1);
  MazeDashModel model;
  model.SetConfigData(config);
  model.SetLevelData(open);
  // A board the model refuses comes back uncarved, with every cell open.
  if (!model.Init()) return open;
  MazeDashModelTool tool(model);
  // Three swipes per unit of side, so 18 on a 6 x 6 board, each committed before the next is
  // drawn.
  for (int i = 0; i < side * 3; ++i) {
    tool.InputSwipe(static_cast<MazeDashDirection>(rng() % 4));
    tool.CommitAll();
  }
  std::vector<bool> covered(side * side, false);
  // The bodies hold the cells covered so far, by any player; the rest turn into walls below.
  for (const auto& p : model.lstPlayerModel)
    for (int c : p.lstPlayerBody) covered[c] = true;
  for (int c = 0; c < side * side; ++c)
    if (!covered[c]) open.lstMapData[c] = MazeDashMapState::CANT_PASS;
  return open;
}

// Only SolveLevel lies between the two clock readings; building and validating the board are not
// measured.
Run Time(const std::string& name, const MazeDashConfigData& config, const MazeDashLevelData& level) {
  const auto t0 = std::chrono::steady_clock::now();
  const MazeDashSolveResult r = SolveLevel(config, level);
  const auto t1 = std::chrono::steady_clock::now();
  return {name, std::chrono::duration<double, std::milli>(t1 - t0).count(), r.solved, r.budgetExceeded, r.nodes};
}

// Takes the runs by value, so sorting them leaves the caller's list alone.
void Report(const char* title, std::vector<Run> runs) {
  if (runs.empty()) return;
  int solved = 0, gaveUp = 0;
  for (const Run& r : runs) solved += r.solved, gaveUp += r.gaveUp;
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
  const Run& worst = runs.back();
  std::printf("%s: %zu boards, %d solved, %d out of nodes\n", title, runs.size(), solved, gaveUp);
  // Percentiles are plain indices into the sorted times: 60 runs give index 30 for p50 and 59 for
  // p99, which is then also the maximum. The index stays below the size for any non-empty list.
  std::printf("  p50 %.3f ms   p99 %.3f ms   max %.3f ms (%s, %lld nodes)\n", runs[runs.size() / 2].ms,
              runs[runs.size() * 99 / 100].ms, worst.ms, worst.name.c_str(), static_cast<long long>(worst.nodes));
}

}  // namespace

int main() {
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);
  const MazeDashConfigData config = MakeStandardConfigData();
  // The fixed seed gives the same boards on each run. All random boards share this one generator,
  // so an extra draw anywhere changes every board after it.
  std::mt19937 rng(42);
  for (int side = 4; side <= 8; ++side) {
    std::vector<Run> runs;
    for (int i = 0; i < 60; ++i) {
      MazeDashLevelData l = RandomBoard(rng, side, side);
      // Invalid boards are skipped, not redrawn, so a report may cover fewer than 60; the number
      // in the name is still the draw's.
      if (!ValidateLevel(l, config).empty()) continue;
      runs.push_back(Time(std::to_string(side) + "x" + std::to_string(side) + " #" + std::to_string(i), config, l));
    }
    const std::string title = "random " + std::to_string(side) + "x" + std::to_string(side);
    Report(title.c_str(), runs);
  }
  for (int side = 6; side <= 16; side += 2) {
    std::vector<Run> runs;
    for (int i = 0; i < 40; ++i) {
      // Cycles through one, two and three requested players.
      MazeDashLevelData l = CarvedBoard(rng, side, 1 + i % 3);
      if (!ValidateLevel(l, config).empty()) continue;
      runs.push_back(Time("carved " + std::to_string(side) + " #" + std::to_string(i), config, l));
    }
    const std::string title = "carved " + std::to_string(side) + "x" + std::to_string(side);
    Report(title.c_str(), runs);
  }
  // The packaged levels, when the pack is in the resource tree.
  const std::filesystem::path pack = std::filesystem::path(PC_RES_DIR) / "bundle/MazeDash";
  std::vector<Run> runs;
  if (std::filesystem::is_directory(pack)) {
    for (const auto& entry : std::filesystem::directory_iterator(pack)) {
      // The pack's configuration sits beside the levels and is not one itself.
      if (entry.path().stem() == "Config") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      auto level = ParseLevel(text.str(), &config);
      // Files that do not parse are left out of the timing without a message.
      if (level) runs.push_back(Time(entry.path().stem().string(), config, *level.value));
    }
  }
  // Prints nothing when the pack is absent, as Report returns on an empty list.
  Report("packaged levels", runs);
  return 0;
}
