// Time of the hint path finder on seeded random boards of growing size and on the
// packaged levels when they are there: p50, p99 and max, and the largest shipped board
// on its own (it must stay under 100 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/rules/moonie_solver.h"
#include "platform/core/log.h"

using namespace game::moonie;

namespace {

// The result of one timed solve: ms is wall-clock time in milliseconds, and states is the count
// the solver gives for its own work. The name tells which board was the slowest when the report is
// printed.
struct Run {
  std::string name;
  double ms;
  bool solved;
  int64_t states;
};

// Cells are stored row by row at y * w + x, with 1 for a wall, 2 for a walkable cell and 9 for the
// start. The loops leave the outer ring as wall. Both sides must be at least 3, or there is no
// inner cell to open.
MoonieLevelData RandomLevel(std::mt19937& rng, int w, int h, int wallPercent) {
  std::vector<int> codes(static_cast<size_t>(w * h), 1);
  std::vector<int> open;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (static_cast<int>(rng() % 100) >= wallPercent) codes[static_cast<size_t>(y * w + x)] = 2, open.push_back(y * w + x);
  // With a high wall share no cell may have opened, and the modulo below would then divide by
  // zero. Index w + 1 is cell (1, 1): for w = 6 that is index 7.
  if (open.empty()) open.push_back(w + 1);
  codes[static_cast<size_t>(open[rng() % open.size()])] = 9;
  return MoonieLevelData::FromCells(w, h, codes);
}

// A board carved by random slides through solid rock: every cell a slide crossed is
// walkable, so those slides paint it all.
MoonieLevelData CarvedLevel(std::mt19937& rng, int w, int h, int slides) {
  // The board begins as all wall. The start is drawn from the inner cells: for w = 8, rng() % 6
  // gives 0 to 5, so x is 1 to 6. A side of 2 would make the modulo divide by zero.
  std::vector<int> codes(static_cast<size_t>(w * h), 1);
  int x = 1 + static_cast<int>(rng() % static_cast<unsigned>(w - 2)), y = 1 + static_cast<int>(rng() % static_cast<unsigned>(h - 2));
  const int sx = x, sy = y;
  codes[static_cast<size_t>(y * w + x)] = 2;
  for (int i = 0; i < slides; ++i) {
    // Directions are the enum values 1 to 4, and a slide is 1 to 5 cells long. It ends early at
    // the outer ring, which therefore stays wall.
    const MoveDirection d = static_cast<MoveDirection>(1 + rng() % 4);
    const int len = 1 + static_cast<int>(rng() % 5);
    for (int k = 0; k < len; ++k) {
      const MoonieCell n = Step({x, y}, d);
      if (n.x < 1 || n.y < 1 || n.x > w - 2 || n.y > h - 2) break;
      x = n.x, y = n.y;
      codes[static_cast<size_t>(y * w + x)] = 2;
    }
  }
  // Written last because a later slide may cross the first cell again and set it back to 2. x and
  // y have moved on by now, so the start was kept in sx and sy.
  codes[static_cast<size_t>(sy * w + sx)] = 9;
  return MoonieLevelData::FromCells(w, h, codes);
}

// A random board keeping only the cells some slides from the start cross, so every
// cell can be painted: the route search does the rest of the work when the first
// phase cannot.
MoonieLevelData CoverableLevel(std::mt19937& rng, int w, int h, int wallPercent) {
  MoonieLevelData l = RandomLevel(rng, w, h, wallPercent);
  // The result is dereferenced without a test, so this relies on RandomLevel giving a level that
  // the board accepts.
  MoonieBoard board = *MoonieBoard::FromLevel(l);
  // Two marks with different meanings: crossed holds the cells a slide passes over, seen the cells
  // where a slide ends. New slides begin just from end cells, and seen lets each of them enter the
  // list once, which makes the loop finish.
  std::vector<char> crossed(static_cast<size_t>(w * h), 0), seen(static_cast<size_t>(w * h), 0);
  std::vector<MoonieCell> todo{board.Start()};
  seen[static_cast<size_t>(board.Start().y * w + board.Start().x)] = 1;
  crossed[static_cast<size_t>(board.Start().y * w + board.Start().x)] = 1;
  while (!todo.empty()) {
    const MoonieCell c = todo.back();
    todo.pop_back();
    for (int d = 1; d <= 4; ++d) {
      const std::vector<MoonieCell> cells = board.SlidePath(c, static_cast<MoveDirection>(d));
      for (MoonieCell x : cells) crossed[static_cast<size_t>(x.y * w + x.x)] = 1;
      // Calling back() needs a path with at least one cell, even for a slide blocked at once. The
      // reference lets the test and the mark use the same entry.
      char& s = seen[static_cast<size_t>(cells.back().y * w + cells.back().x)];
      if (!s) s = 1, todo.push_back(cells.back());
    }
  }
  // Cells no slide crossed become wall. The slides found above keep their course, since the cells
  // they passed stay open and the walls that stopped them stay walls.
  for (int k = 0; k < w * h; ++k)
    if (!crossed[static_cast<size_t>(k)]) l.levelData[static_cast<size_t>(k)] = 1;
  return l;
}

// The level is already built when it arrives, so making or parsing it is not in the measured time.
// steady_clock does not jump when the system time is set.
Run Time(const std::string& name, const MoonieLevelData& level) {
  const auto t0 = std::chrono::steady_clock::now();
  const MoonieSolveResult r = FindPath(level);
  const auto t1 = std::chrono::steady_clock::now();
  return {name, std::chrono::duration<double, std::milli>(t1 - t0).count(), r.solved, r.states};
}

// Takes the runs by value because it sorts them; the caller's order, and pointers into the
// caller's vector, stay as they were. With 60 boards p50 is entry 30 and p99 entry 59, the last
// one, so p99 equals max for up to 100 boards.
void Report(const std::string& title, std::vector<Run> runs) {
  if (runs.empty()) return;
  int solved = 0;
  for (const Run& r : runs) solved += r.solved;
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
  const Run& worst = runs.back();
  std::printf("%s: %zu boards, %d solved\n", title.c_str(), runs.size(), solved);
  std::printf("  p50 %.3f ms   p99 %.3f ms   max %.3f ms (%s, %lld states)\n", runs[runs.size() / 2].ms,
              runs[runs.size() * 99 / 100].ms, worst.ms, worst.name.c_str(), static_cast<long long>(worst.states));
}

}  // namespace

int main() {
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);
  // The fixed seed gives the same boards on each run. One generator feeds all three random groups
  // in turn, so changing the number of draws in one group changes the boards of the groups after
  // it.
  std::mt19937 rng(42);
  // Boards run from 6x8 to 14x16, and the wall share goes through 25 to 44 percent three times in
  // 60 boards.
  for (int side = 6; side <= 14; side += 2) {
    std::vector<Run> runs;
    for (int i = 0; i < 60; ++i)
      runs.push_back(Time(std::to_string(side) + "x" + std::to_string(side + 2) + " #" + std::to_string(i),
                          RandomLevel(rng, side, side + 2, 25 + i % 20)));
    Report("random " + std::to_string(side) + "x" + std::to_string(side + 2), runs);
  }
  for (int side = 6; side <= 14; side += 2) {
    std::vector<Run> runs;
    for (int i = 0; i < 60; ++i)
      runs.push_back(Time(std::to_string(side) + "x" + std::to_string(side + 2) + " #" + std::to_string(i),
                          CoverableLevel(rng, side, side + 2, 15 + i % 25)));
    Report("coverable " + std::to_string(side) + "x" + std::to_string(side + 2), runs);
  }
  for (int side = 8; side <= 14; side += 2) {
    std::vector<Run> runs;
    for (int i = 0; i < 60; ++i)
      runs.push_back(Time("carved " + std::to_string(side) + " #" + std::to_string(i), CarvedLevel(rng, side, side + 2, side * 2)));
    Report("carved " + std::to_string(side) + "x" + std::to_string(side + 2), runs);
  }

  // The packaged levels, when the pack is in the resource tree.
  const std::filesystem::path pack = std::filesystem::path(PC_RES_DIR) / "bundle/Moonie";
  std::vector<Run> runs;
  const Run* largest = nullptr;
  int largestCells = -1, largestWalk = -1, differ = 0;
  // Runs parallel to runs and packs two numbers in one: cells * 1000 + walkable cells. A 10 x 12
  // board with 70 walkable cells gives 120070, which splits back into 120 and 70. This holds while
  // there are fewer than 1000 walkable cells.
  std::vector<int> cellsOf;
  if (std::filesystem::is_directory(pack)) {
    for (const auto& entry : std::filesystem::directory_iterator(pack)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const MoonieParsed level = ParseLevel(text.str());
      if (!level) {
        std::printf("%s refused: %s\n", entry.path().filename().c_str(), level.error.c_str());
        continue;
      }
      runs.push_back(Time(entry.path().stem().string(), *level.value));
      // Solves the level a second time, outside the timed call, because Run does not keep the
      // path. The comparison adds 1 when the paths differ.
      differ += FindPath(*level.value).path != level.value->Solution();
      cellsOf.push_back(level.value->Width() * level.value->Height() * 1000 + level.value->WalkableCount());
    }
    // Picks the most cells, then the most walkable ones; on a full tie the earlier entry stays. It
    // waits until runs is complete because a push_back could move the elements and leave the
    // pointer dangling.
    for (size_t i = 0; i < runs.size(); ++i)
      if (cellsOf[i] / 1000 > largestCells || (cellsOf[i] / 1000 == largestCells && cellsOf[i] % 1000 > largestWalk)) {
        largestCells = cellsOf[i] / 1000, largestWalk = cellsOf[i] % 1000;
        largest = &runs[i];
      }
  }
  if (largest) {
    // Best of five, so a cold cache does not decide it.
    const std::filesystem::path file = pack / (largest->name + ".json");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The level itself was not kept, so it is read again by name. It parsed once in the loop
    // above, which is why the value is taken without a test.
    const MoonieLevelData level = *ParseLevel(text.str()).value;
    double best = 1e9;
    for (int i = 0; i < 5; ++i) best = std::min(best, Time(largest->name, level).ms);
    std::printf("largest shipped board %s (%d x %d, %d walkable): %.3f ms, %s, %lld states -> %s\n", largest->name.c_str(),
                level.Width(), level.Height(), level.WalkableCount(), best, largest->solved ? "solved" : "NOT solved",
                static_cast<long long>(largest->states), best < 100 ? "under 100 ms" : "OVER 100 ms");
    std::printf("packaged levels whose stored solution is not the solver's answer: %d\n", differ);
  }
  Report("packaged levels", runs);
  // The 100 ms limit shows in the printed text alone; the exit code is 0 either way.
  return 0;
}
