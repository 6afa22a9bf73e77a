// Cost of one swipe on the largest MazeDash board: three players with long bodies, every
// kind of item, computed for all players and played back cell by cell as the window does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "modes/mazedash/rules/mazedash_model.h"
#include "platform/core/log.h"

using namespace game::mazedash;

namespace {

// Builds the direction lists for one item id; `turn` matters only for id 3, whose two directions
// must be opposite. Any id outside 1 to 5 yields item 6.
MazeDashLevelItemData Item(uint32_t id, MazeDashDirection turn = MazeDashDirection::RIGHT) {
  switch (id) {
    case 1: return {1, {{0, 1, 2, 3}}};
    case 2: return {2, {{0, 1, 2, 3}, {}}};
    case 3: return {3, {{static_cast<int>(MazeDashModelTool::GetReverseDirection(turn))}, {static_cast<int>(turn)}, {}}};
    case 4: return {4, {{}, {}}};
    case 5: return {5, {{}}};
    default: return {6, {{0, 1, 2, 3}, {}}};
  }
}

// Sparse on purpose of the thresholds below: 1% walls, 7% items and 92% empty cells, which leaves
// long slides. The same seed gives the same board.
MazeDashLevelData LargestBoard(uint64_t seed) {
  const int side = kMazeDashMaxSide;
  std::mt19937_64 rng(seed);
  MazeDashLevelData l;
  l.rowCount = l.colCount = side;
  l.lstMapData.assign(side * side, MazeDashMapState::CAN_PASS);
  std::vector<int> keys, locks, portals;
  for (int c = 0; c < side * side; ++c) {
    const int r = static_cast<int>(rng() % 100);
    if (r < 1) l.lstMapData[c] = MazeDashMapState::CANT_PASS;
    else if (r < 2) l.dicItemData[c] = Item(1);
    else if (r < 3) l.dicItemData[c] = Item(2);
    else if (r < 4) l.dicItemData[c] = Item(3, static_cast<MazeDashDirection>(rng() % 4));
    else if (r < 6) l.dicItemData[c] = Item(4), portals.push_back(c);
    else if (r < 7) l.dicItemData[c] = Item(5), keys.push_back(c);
    else if (r < 8) l.dicItemData[c] = Item(6), locks.push_back(c);
  }
  // Links portals two by two in both directions; with an odd number the last one gets no partner.
  for (size_t i = 0; i + 1 < portals.size(); i += 2) {
    l.dicPosRelation[portals[i]] = {portals[i + 1]};
    l.dicPosRelation[portals[i + 1]] = {portals[i]};
  }
  // Removes the item of that unpaired portal.
  if (portals.size() % 2) l.dicItemData.erase(portals.back());
  // Hands out keys in turn: with three keys, the fifth lock gets the second key.
  for (size_t i = 0; i < locks.size(); ++i) l.dicPosRelation[locks[i]] = {keys[i % keys.size()]};
  // First cell, middle and last cell; a side of 10 gives 0, 55 and 99. This runs after the random
  // fill so that it can clear any wall or item drawn on a start.
  for (int start : {0, side * side / 2 + side / 2, side * side - 1}) {
    l.lstMapData[start] = MazeDashMapState::CAN_PASS;
    l.dicItemData.erase(start);
    l.lstPlayerData.push_back({start});
  }
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  // At least 100 swipes when the option is given; text that is not a number reads as 0 and so also
  // becomes 100.
  int swipes = 20000;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--swipes") == 0 && i + 1 < argc) swipes = std::max(100, std::atoi(argv[++i]));
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);

  MazeDashModel model;
  model.SetConfigData(MakeStandardConfigData());
  model.SetLevelData(LargestBoard(20261231));
  if (!model.Init()) {
    std::printf("board refused: %s\n", model.initError().c_str());
    return 1;
  }
  MazeDashModelTool tool(model);
  // Grow the bodies first: the cost of a swipe grows with the cells already covered.
  // Stop while the players can still slide far.
  std::mt19937 rng(5);
  for (int i = 0; i < 12; ++i) {
    tool.InputSwipe(static_cast<MazeDashDirection>(rng() % 4));
    tool.CommitAll();
  }
  // Saved after the warm-up swipes, so each ResetModel in the timed loop returns to these grown
  // bodies and not to the bare starts.
  tool.BackUpModel();
  size_t covered = 0;
  for (const auto& p : model.lstPlayerModel) covered += p.lstPlayerBody.size();

  std::vector<double> us;
  us.reserve(swipes);
  long cells = 0;
  for (int i = 0; i < swipes; ++i) {
    // Kept outside the clock readings; it makes each sample start from the same position, so
    // bodies do not grow from one sample to the next.
    tool.ResetModel();
    // Takes the four directions in turn, so each gets an equal share of the samples, give or take
    // one.
    const auto d = static_cast<MazeDashDirection>(i % 4);
    const auto t0 = std::chrono::steady_clock::now();
    tool.InputSwipe(d);
    tool.CommitAll();
    const auto t1 = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    // Adds whole body sizes, including the cells covered before the swipe; those are taken off
    // after the loop.
    for (const auto& p : model.lstPlayerModel) cells += static_cast<long>(p.lstPlayerBody.size());
  }
  // With 100 cells covered beforehand and four swipes ending at 103, 100, 105 and 104, 412 - 400
  // leaves 12 entered cells, or 3 per swipe.
  cells -= static_cast<long>(covered) * swipes;
  std::sort(us.begin(), us.end());
  double sum = 0;
  for (double v : us) sum += v;
  std::printf("%dx%d board, 3 players covering %zu cells, %d swipes, %.1f cells entered per swipe\n", kMazeDashMaxSide,
              kMazeDashMaxSide, covered, swipes, static_cast<double>(cells) / swipes);
  // Index based on the sorted times: for 20000 swipes the median is entry 10000 and p99 entry
  // 19800.
  std::printf("  mean %.3f us   median %.3f us   p99 %.3f us   max %.3f us\n", sum / swipes, us[us.size() / 2],
              us[us.size() * 99 / 100], us.back());
  const double median = us[us.size() / 2];
  // The goal is only printed; a miss does not change the exit code.
  std::printf("goal: under 2 us per swipe (median %.3f us) -> %s\n", median, median < 2.0 ? "met" : "MISSED");
  return 0;
}
