/*
 * Tests the solver that looks for the fewest one-cell moves to a clear way out. A test builds a
 * board, starts the search with TrySolve and then polls CheckThread, directly, through Frames or
 * through a frame hook, until the callback delivers the result. Answers are checked against fixed
 * steps, against boards built to need a known number of moves, and against a separate
 * breadth-first search on random boards. The later tests cover lifetime: the caller's list
 * changing, and the solver being disposed or destroyed during a search or inside its own callback.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <queue>
#include <random>
#include <thread>

#include "escape_fixture.h"
#include "modes/escape/rules/escape_solver.h"
#include "platform/core/log.h"

namespace game::escape {
namespace {

using namespace testfix;
using Steps = std::vector<SolveStep>;

// Polls as the frame loop would, until the search has called back or stopped.
void Frames(EscapeSolver& s) {
  while (s.IsSearching()) {
    s.CheckThread();
    // Gives the search threads a chance to run between polls.
    std::this_thread::yield();
  }
}

// Holds copies, because the solver they come from is gone once Solve returns. The call count lets
// a test tell a missing callback from a repeated one.
struct Outcome {
  int calls = 0;
  bool canEscape = false;
  Steps steps;
};

Outcome Solve(const EscapeMap& m, int workers = 0, int* passes = nullptr) {
  Outcome o;
  EscapeSolver s(Cells(m), m, {.workers = workers});
  s.TrySolve([&](EscapeSolver& done) {
    ++o.calls;
    o.canEscape = done.canEscape();
    o.steps = done.GetSolveStep();
  });
  Frames(s);
  // Read after the last poll, when the count no longer changes.
  if (passes) *passes = s.passes();
  return o;
}

int Moves(const Steps& steps) {
  int n = 0;
  // One step may stand for several one-cell moves in a row, so the number of steps is not the
  // length of the answer.
  for (const auto& s : steps) n += s.moveStepCnt;
  return n;
}

// Plays the steps on a fresh model: every one-cell move must be legal and the way out
// clear exactly at the end.
::testing::AssertionResult Replays(const EscapeMap& m, const Steps& steps) {
  EscapeModel model;
  model.InitEscapeData(m, 1, 1);
  for (size_t i = 0; i < steps.size(); ++i)
    for (int k = 0; k < steps[i].moveStepCnt; ++k) {
      if (model.CanEscape()) return ::testing::AssertionFailure() << "clear before step " << i;
      if (!model.MoveEscaper(steps[i].escaperIndex, steps[i].direction))
        return ::testing::AssertionFailure() << "step " << i << " is not a legal move";
    }
  if (!model.CanEscape()) return ::testing::AssertionFailure() << "the way out is still blocked";
  return ::testing::AssertionSuccess();
}

TEST(EscapeSolver, PathsBecomeStepsAndFrontiersAreCutIntoChunks) {
  struct PathCase {
    const char* path;
    Steps steps;
  };
  // A path lists one-cell moves as block index, dash, direction value: 1 is up, 2 left, 3 right
  // and 4 down. Equal neighbours merge into one step, but a run ends when the direction changes,
  // so down, up, down stays three steps. The index may have two digits, as in "12-2".
  const PathCase paths[] = {
      {"", {}},
      {"3-1|3-1|3-1|0-3", {{3, 3, D::Up}, {0, 1, D::Right}}},
      {"2-4|2-4|2-4", {{2, 3, D::Down}}},
      {"2-4|2-1|2-4|5-2|12-2", {{2, 1, D::Down}, {2, 1, D::Up}, {2, 1, D::Down}, {5, 1, D::Left}, {12, 1, D::Left}}},
  };
  for (const PathCase& c : paths) EXPECT_EQ(EscapeSolver::GetShortStep(c.path), c.steps) << c.path;

  struct ChunkCase {
    int n, workers;
    std::vector<int> sizes;
  };
  // With 0 workers the chunk size is a quarter of n rounded down, but at least 1: 9 gives chunks
  // of 2 and a rest of 1, and 7 gives seven chunks. With a worker count the size is rounded up
  // instead, so there are no more chunks than workers: 10 over 4 gives 3, 3, 3, 1.
  const ChunkCase chunks[] = {
      {9, 0, {2, 2, 2, 2, 1}}, {3, 0, {1, 1, 1}}, {7, 0, std::vector<int>(7, 1)}, {8, 0, {2, 2, 2, 2}},
      {11, 0, {2, 2, 2, 2, 2, 1}}, {1, 0, {1}}, {0, 0, {}}, {1000, 0, {250, 250, 250, 250}},
      {9, 1, {9}}, {9, 4, {3, 3, 3}}, {10, 4, {3, 3, 3, 1}}, {2, 4, {1, 1}},
  };
  for (const ChunkCase& c : chunks) EXPECT_EQ(EscapeSolver::ChunkSizes(c.n, c.workers), c.sizes) << c.n << "/" << c.workers;
}

TEST(EscapeSolver, SmallBoardsGiveTheirShortestSteps) {
  struct Case {
    const char* name;
    EscapeMap map;
    bool canEscape;
    Steps steps;
    int passes;
  };
  // Passes count the layers searched, including a last one that finds nothing new. In "00.1." the
  // two blocks keep their order and have 6 placings: the start, then 3, 1 and 1 new ones, so the
  // fourth pass comes up empty. Where nothing can move, the first pass already does.
  const Case cases[] = {
      {"one blocker one cell up", Board({"......", "....1.", "00..1.", "......"}, 17), true, {{1, 1, D::Up}}, 1},
      {"one blocker three cells down",
       Board({"....1.", "....1.", "00..1.", "......", "......", "......"}, 17), true, {{1, 3, D::Down}}, 3},
      // Up and then down both clear the way: the last path found is the answer.
      {"two answers of one move", Board({"....", "001.", "...."}, 7, '0', "1"), true, {{1, 1, D::Down}}, 1},
      {"the row's own block can never leave", Board({"00.1.", "....."}, 4), false, {}, 4},
      {"nothing can move", Board({"1", "0", "2"}, 0, '0', "0"), false, {}, 1},
  };
  for (const Case& c : cases) {
    // Shows that the board itself is legal, so that a failure below points at the solver.
    ASSERT_EQ(ValidateEscapeMap(c.map), "") << c.name;
    // The split of the work must not change the answer, not even which of two equally short ones
    // is reported.
    for (int workers : {0, 1, 4}) {
      int passes = 0;
      const Outcome o = Solve(c.map, workers, &passes);
      EXPECT_EQ(o.calls, 1) << c.name;
      EXPECT_EQ(o.canEscape, c.canEscape) << c.name;
      EXPECT_EQ(o.steps, c.steps) << c.name;
      EXPECT_EQ(passes, c.passes) << c.name;
    }
  }
}

TEST(EscapeSolver, ABoardAlreadyClearWarnsAndNeverCallsBack) {
  const EscapeMap m = Board({"......", "....1.", "00....", "....1."}, 17, '0');
  platform::LogCapture log;
  int calls = 0;
  EscapeSolver s(Cells(m), m);
  s.TrySolve([&](EscapeSolver&) { ++calls; });
  // The result is there as soon as TrySolve returns. A caller that only waits for the callback
  // would wait forever, so it has to look at canEscape or IsSearching as well.
  EXPECT_TRUE(s.canEscape());
  EXPECT_FALSE(s.IsSearching());
  // Later polls, and running to the end, must not start the search after all.
  for (int frame = 0; frame < 5; ++frame) s.CheckThread();
  s.RunToCompletion();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(s.passes(), 0);
  EXPECT_TRUE(s.GetSolveStep().empty());
  EXPECT_TRUE(log.Contains("@EscaperSolver->TrySolve it already can escape!", platform::LogLevel::Warning));
}

TEST(EscapeSolver, ACellListThatDoesNotFitItsLevelGetsNoSolutionAtOnce) {
  const EscapeMap m = Board({"......", "....1.", "00..1.", "......"}, 17);
  std::vector<int> cells = Cells(m);
  // Leaves 23 cells for a board of 6 x 4 = 24.
  cells.pop_back();
  platform::LogCapture log;
  Outcome o;
  EscapeSolver s(cells, m);
  s.TrySolve([&](EscapeSolver& done) {
    ++o.calls;
    o.canEscape = done.canEscape();
  });
  // Nothing has polled the solver, so the callback came from inside TrySolve.
  EXPECT_EQ(o.calls, 1);
  EXPECT_FALSE(o.canEscape);
  EXPECT_FALSE(s.IsSearching());
  EXPECT_TRUE(log.Contains("does not match its level", platform::LogLevel::Error));
}

// A board whose shortest solution has exactly 2m + 2 moves (2m + 3 with `extra`): the
// red block on row 1 is held by two vertical blocks at the right end that can only go
// down once both cells under them are free, and row 3 holds m one-cell blocks with two
// holes on the left, so every one of them has to move two cells left first. `extra`
// adds a one-cell vertical block just before them in the red block's way.
EscapeMap LongBoard(int m, bool extra) {
  EscapeMap b;
  b.width = m + 2;
  b.height = 3;
  b.mapOut = b.width - 1;
  const int w = b.width;
  std::vector<int> red;
  // The red block fills its row up to the first blocker, so it cannot move itself and adds no
  // other way to clear the exit.
  for (int c = 0; c < (extra ? w - 3 : w - 2); ++c) red.push_back(c);
  b.cellData.push_back({0, H, red, true});
  b.cellData.push_back({1, V, {w - 2, 2 * w - 2}, false});
  b.cellData.push_back({2, V, {w - 1, 2 * w - 1}, false});
  int idx = 3;
  if (extra) b.cellData.push_back({idx++, V, {w - 3}, false});
  // These fill columns 2 to w - 1 of the bottom row, m blocks in all. Two cells each makes 2m
  // moves, and one move down for each of the two blockers gives 2m + 2.
  for (int c = 2; c < w; ++c) b.cellData.push_back({idx++, H, {2 * w + c}, false});
  return b;
}

TEST(EscapeSolver, SearchesUpTo49MovesAndNoFurther) {
  struct Case {
    int m;
    bool extra;
    int moves;  // -1: reported as having no solution
    int passes;
  };
  // 23 blocks need 2 * 23 + 2 = 48 moves, or 49 with the extra one. 24 need 50, which is past the
  // limit: the pass count reaches 50 and the board is reported as having no solution.
  for (const Case& c : {Case{23, false, 48, 48}, Case{23, true, 49, 49}, Case{24, false, -1, 50}}) {
    const EscapeMap b = LongBoard(c.m, c.extra);
    ASSERT_EQ(ValidateEscapeMap(b), "") << c.m;
    int passes = 0;
    const Outcome o = Solve(b, 0, &passes);
    EXPECT_EQ(o.calls, 1) << c.m;
    EXPECT_EQ(passes, c.passes) << c.m;
    EXPECT_EQ(o.canEscape, c.moves > 0) << c.m;
    if (c.moves > 0) {
      EXPECT_EQ(Moves(o.steps), c.moves) << c.m;
      EXPECT_TRUE(Replays(b, o.steps)) << c.m;
    } else {
      EXPECT_TRUE(o.steps.empty());
    }
  }
}

// An independent breadth-first search over block offsets: the fewest one-cell moves to
// a clear way out, or -1 when there is none within `limit`.
int PlainBfs(const EscapeMap& m, int limit, size_t* states = nullptr) {
  struct Block {
    bool vertical;
    int line, length;  // row (horizontal) or column (vertical), 0-based
  };
  // Blocks stay on their line, so a position is just one offset per block; line and length are
  // kept apart because they do not change.
  std::vector<Block> blocks;
  std::vector<int> start;
  int red = -1;
  for (const auto& c : m.cellData) {
    const bool v = c.direction == V;
    const int first = c.data.front();
    blocks.push_back({v, v ? first % m.width : first / m.width, static_cast<int>(c.data.size())});
    start.push_back(v ? first / m.width : first % m.width);
    if (c.escape) red = static_cast<int>(blocks.size()) - 1;
  }
  // Turns an offset along a block's axis into a cell: on a 6-wide board, offset 2 is cell 2 * 6 +
  // 4 = 16 for a vertical block in column 4.
  auto cellOf = [&](const Block& b, int along) { return b.vertical ? along * m.width + b.line : b.line * m.width + along; };
  auto grid = [&](const std::vector<int>& pos) {
    std::vector<bool> taken(static_cast<size_t>(m.width * m.height), false);
    for (size_t i = 0; i < blocks.size(); ++i)
      for (int k = 0; k < blocks[i].length; ++k) taken[cellOf(blocks[i], pos[i] + k)] = true;
    return taken;
  };
  const Block& r = blocks[red];
  // Takes the exit to be on the red block's line, so its offset along that line is enough.
  const int exitAlong = r.vertical ? m.mapOut / m.width : m.mapOut % m.width;
  auto clear = [&](const std::vector<int>& pos) {
    const auto taken = grid(pos);
    // At most one of the two loops runs, depending on the side the exit is on; both include the
    // exit cell itself.
    const int lo = pos[red], hi = pos[red] + r.length - 1;
    for (int a = hi + 1; a <= exitAlong; ++a)
      if (taken[cellOf(r, a)]) return false;
    for (int a = exitAlong; a < lo; ++a)
      if (taken[cellOf(r, a)]) return false;
    return true;
  };
  if (clear(start)) return 0;
  // Also serves as the set of positions already seen.
  std::map<std::vector<int>, int> dist{{start, 0}};
  std::queue<std::vector<int>> open;
  open.push(start);
  while (!open.empty()) {
    const std::vector<int> pos = open.front();
    open.pop();
    const int d = dist[pos];
    if (d >= limit) continue;
    const auto taken = grid(pos);
    for (size_t i = 0; i < blocks.size(); ++i) {
      const int size = blocks[i].vertical ? m.height : m.width;
      for (int step : {-1, 1}) {
        const int ahead = step < 0 ? pos[i] - 1 : pos[i] + blocks[i].length;
        if (ahead < 0 || ahead >= size || taken[cellOf(blocks[i], ahead)]) continue;
        std::vector<int> next = pos;
        next[i] += step;
        // Positions leave the queue in order of distance, so the first way to reach one is a
        // shortest one and later ones can be dropped. For the same reason the first clear position
        // found gives the answer.
        if (!dist.emplace(next, d + 1).second) continue;
        if (states) *states = dist.size();
        if (clear(next)) return d + 1;
        open.push(next);
      }
    }
  }
  if (states) *states = dist.size();
  return -1;
}

EscapeMap RandomBoard(std::mt19937& rng, int side) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Draws whole boards until one passes the rules' checks.
  for (;;) {
    EscapeMap m;
    m.width = m.height = side;
    std::vector<int> taken(static_cast<size_t>(side * side), -1);
    // Returns the cells or, if one is taken or off the board, an empty list. It marks nothing; the
    // caller enters the block in `taken`.
    auto place = [&](MoveDirection axis, int line, int along, int length) -> std::vector<int> {
      std::vector<int> cells;
      for (int k = 0; k < length; ++k) {
        const int a = along + k;
        if (a >= side) return {};
        const int cell = axis == V ? a * side + line : line * side + a;
        if (taken[cell] != -1) return {};
        cells.push_back(cell);
      }
      return cells;
    };
    const MoveDirection redAxis = pick(0, 1) ? H : V;
    const int redLine = pick(0, side - 1);
    const auto red = place(redAxis, redLine, pick(0, side - 2), 2);
    for (int c : red) taken[c] = 0;
    m.cellData.push_back({0, redAxis, red, true});
    // The exit is at one end of the red block's line, the far or the near one.
    const int exitAlong = pick(0, 1) ? side - 1 : 0;
    m.mapOut = redAxis == V ? exitAlong * side + redLine : redLine * side + exitAlong;
    const int wanted = pick(5, 10);
    // The red block is in the list too, so `<=` allows `wanted` blocks besides it. The cap on
    // tries ends the loop on a crowded board, which then keeps fewer.
    for (int tries = 0; tries < 200 && static_cast<int>(m.cellData.size()) <= wanted; ++tries) {
      const MoveDirection axis = pick(0, 1) ? H : V;
      const int length = pick(2, 3);
      const int line = pick(0, side - 1);
      // A block along the red one's line could never leave it: mostly hopeless boards.
      if (axis == redAxis && line == redLine) continue;
      const auto cells = place(axis, line, pick(0, side - length), length);
      if (cells.empty()) continue;
      // Taken from the list size after a block has found room, so indexes have no gaps when a try
      // fails.
      const int idx = static_cast<int>(m.cellData.size());
      for (int c : cells) taken[c] = idx;
      m.cellData.push_back({idx, axis, cells, false});
    }
    if (ValidateEscapeMap(m).empty()) return m;
  }
}

TEST(EscapeSolver, MatchesAPlainBreadthFirstSearchOnRandomBoards) {
  // The engine's numbers are fixed by the standard, but how uniform_int_distribution uses them is
  // left to the library, so another standard library may draw other boards from this seed.
  std::mt19937 rng(20270101);
  int solvable = 0, unsolvable = 0;
  for (int round = 0; round < 40; ++round) {
    const EscapeMap m = RandomBoard(rng, round % 4 == 0 ? 5 : 6);
    size_t states = 0;
    // Uses the solver's own limit, so both sides treat a longer answer as none.
    const int expected = PlainBfs(m, EscapeSolver::MAX_TRY_CNT - 1, &states);
    // Large open boards only cost time here; the long searches have their own test.
    if (states > 3000) {
      // Repeats the round with the next board, as the generator has moved on. The board size
      // depends on the round and stays the same, so one counted board in four is 5 x 5.
      --round;
      continue;
    }
    (expected > 0 ? solvable : unsolvable)++;
    for (int workers : {1, 4}) {
      const Outcome o = Solve(m, workers);
      ASSERT_EQ(o.calls, 1) << m.ToJson();
      ASSERT_EQ(o.canEscape, expected > 0) << workers << " workers: " << m.ToJson();
      if (expected > 0) {
        // Only the length is compared, since a board may have several shortest answers; the replay
        // then shows that the one given works.
        EXPECT_EQ(Moves(o.steps), expected) << workers << " workers: " << m.ToJson();
        EXPECT_TRUE(Replays(m, o.steps)) << workers << " workers: " << m.ToJson();
      }
    }
  }
  // The seed gives both kinds of board.
  EXPECT_GT(solvable, 10);
  EXPECT_GT(unsolvable, 0);
}

TEST(EscapeSolver, WorkersSearchFromACopyOfTheBoard) {
  const EscapeMap m = Board({"....2.", "....2.", "00..2.", "......", "......", "......"}, 17);
  std::vector<int> live = Cells(m);
  Outcome o;
  EscapeSolver s(live, m, {.workers = 4});
  s.TrySolve([&](EscapeSolver& done) {
    ++o.calls;
    o.steps = done.GetSolveStep();
  });
  std::fill(live.begin(), live.end(), 7);  // the caller's list changes under the search
  live.clear();
  Frames(s);
  EXPECT_EQ(o.calls, 1);
  // Block 2 leaves 4,10,16 for 22,28,34, which is the answer for the list as it was when the
  // solver was made.
  EXPECT_EQ(o.steps, (Steps{{2, 3, D::Down}}));
}

// A wide board with many free one-cell blocks: passes grow fast and never find the
// way out (the red block's row holds a horizontal block that cannot leave it).
EscapeMap HugeSearch() {
  EscapeMap b;
  b.width = b.height = 16;
  b.mapOut = 15;
  b.cellData.push_back({0, H, {0, 1}, true});
  // Stands on cell 8 between the red block and the exit at 15, and can only slide along that row.
  b.cellData.push_back({1, H, {8}, false});
  int idx = 2;
  // Adds 14 one-cell blocks: columns 1 and 9 of the rows 2, 4 and so on up to 14.
  for (int r = 2; r < 16; r += 2)
    for (int c = 1; c < 16; c += 8) b.cellData.push_back({idx++, (r + c) % 4 ? H : V, {r * 16 + c}, false});
  return b;
}

TEST(EscapeSolver, DisposeOrDestructionStopsARunningSearchWithoutACallback) {
  const EscapeMap b = HugeSearch();
  ASSERT_EQ(ValidateEscapeMap(b), "");
  for (bool destroy : {false, true}) {
    int calls = 0;
    // On the heap so that the test can choose the moment of destruction. `calls` is declared
    // before it and outlives it, so a callback made while it is being destroyed would still be
    // counted.
    auto s = std::make_unique<EscapeSolver>(Cells(b), b);
    s->TrySolve([&](EscapeSolver&) { ++calls; });
    while (s->passes() < 4) s->CheckThread();  // pass 4 is large: its workers are busy now
    EXPECT_TRUE(s->IsSearching());
    if (destroy) {
      s.reset();
    } else {
      // After Dispose, polling, running to the end and a second Dispose must all do nothing, and
      // the pass count stays where it was.
      s->Dispose();
      EXPECT_FALSE(s->IsSearching());
      EXPECT_FALSE(s->canEscape());
      for (int frame = 0; frame < 3; ++frame) s->CheckThread();
      s->RunToCompletion();
      s->Dispose();
      EXPECT_EQ(s->passes(), 4);
    }
    EXPECT_EQ(calls, 0) << destroy;
  }
  // Disposing right after the start, with the first workers just created.
  for (int workers : {0, 1, 4}) {
    int calls = 0;
    EscapeSolver s(Cells(b), b, {.workers = workers});
    s.TrySolve([&](EscapeSolver&) { ++calls; });
    s.Dispose();
    // Returns at once if Dispose has ended the search; otherwise it would go on polling, and a
    // callback would show in the count.
    Frames(s);
    EXPECT_EQ(calls, 0);
  }
}

TEST(EscapeSolver, TheCallbackMayDisposeOrDestroyTheSolver) {
  const EscapeMap m = Board({"....2.", "....2.", "00..2.", "......", "......", "......"}, 17);
  {
    Steps steps;
    int calls = 0;
    EscapeSolver s(Cells(m), m);
    s.TrySolve([&](EscapeSolver& done) {
      ++calls;
      // Copied before Dispose, which drops the solver's own steps.
      steps = done.GetSolveStep();
      done.Dispose();
    });
    Frames(s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps, (Steps{{2, 3, D::Down}}));
    EXPECT_TRUE(s.GetSolveStep().empty());  // dropped by Dispose
    s.CheckThread();
    EXPECT_EQ(calls, 1);
  }
  {
    Steps steps;
    int calls = 0;
    auto holder = std::make_unique<EscapeSolver>(Cells(m), m, EscapeSolverOptions{.workers = 4});
    holder->TrySolve([&](EscapeSolver& done) {
      ++calls;
      steps = done.GetSolveStep();
      // Destroys the solver while its CheckThread is still on the stack, so CheckThread must not
      // touch the object once the callback returns. `done` is dangling from here on too.
      holder.reset();
    });
    while (holder) holder->CheckThread();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps, (Steps{{2, 3, D::Down}}));
  }
}

TEST(EscapeSolver, AFrameHookRunsTheCheckUntilTheSearchEnds) {
  // A stand-in for the toolkit's per-frame timers.
  std::map<uint64_t, std::function<void()>> frame;
  uint64_t next = 1;
  int added = 0, removed = 0;
  EscapeFrameHook hook{
      .add = [&](std::function<void()> fn) { ++added; frame[next] = std::move(fn); return next++; },
      .remove = [&](uint64_t token) { removed += static_cast<int>(frame.erase(token)); },
  };
  auto tick = [&] {
    // Tokens are copied first because a check may take itself out of `frame`, which would upset a
    // loop over the map. Each is looked up again in case an earlier check removed it.
    std::vector<uint64_t> tokens;
    for (auto& [t, fn] : frame) tokens.push_back(t);
    for (uint64_t t : tokens)
      if (auto it = frame.find(t); it != frame.end()) {
        auto fn = it->second;  // the check may remove itself
        fn();
      }
  };
  const EscapeMap m = Board({"....2.", "....2.", "00..2.", "......", "......", "......"}, 17);
  Steps steps;
  {
    EscapeSolver s(Cells(m), m, {.frameHook = hook});
    s.TrySolve([&](EscapeSolver& done) { steps = done.GetSolveStep(); });
    // One registration lasts for the whole search and is not repeated for each pass.
    EXPECT_EQ(added, 1);
    while (!frame.empty()) tick();
    // erase returns 0 for a token that is gone, so this counts real removals.
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(s.IsSearching());
  }
  EXPECT_EQ(steps, (Steps{{2, 3, D::Down}}));
  // Disposed while searching: the check leaves the frame loop and nothing calls back.
  const EscapeMap b = HugeSearch();
  int calls = 0;
  {
    EscapeSolver s(Cells(b), b, {.frameHook = hook});
    s.TrySolve([&](EscapeSolver&) { ++calls; });
    tick();
    tick();
  }
  // The counters run on from the first solver, so 2 means one more registration and one more
  // removal, the latter by the destructor.
  EXPECT_EQ(added, 2);
  EXPECT_EQ(removed, 2);
  EXPECT_TRUE(frame.empty());
  EXPECT_EQ(calls, 0);
  // A board already clear never registers.
  EscapeModel model;
  model.InitEscapeData(m, 1, 1);
  // Three cells down clear the row. The solver gets these live cells together with the unchanged
  // map, and has to judge the cells, as the map's own start is still blocked.
  ASSERT_TRUE(model.MoveEscaper(2, D::Down) && model.MoveEscaper(2, D::Down) && model.MoveEscaper(2, D::Down));
  EscapeSolver already(model.GetMapInfo(), m, {.frameHook = hook});
  already.TrySolve([&](EscapeSolver&) { ++calls; });
  EXPECT_EQ(added, 2);
}

}  // namespace
}  // namespace game::escape
