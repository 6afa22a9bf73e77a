#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/plumber/rules/plumber_solver.h"
#include "plumber_fixture.h"

namespace game::plumber {
namespace {

using namespace testfix;
using Nodes = std::vector<PlumberAnswerNodeData>;

struct Recorder : TraceListener {
  struct Event {
    char kind;  // 'A' answer, 'W' access path of a blend sink
    Nodes nodes;
  };
  std::vector<Event> events;
  int begins = 0, ends = 0;
  void OnTraceBegin() override { ++begins; }
  void OnAccessPath(const Nodes& n) override { events.push_back({'W', n}); }
  void OnAnswerPath(const Nodes& n, const PipeModel&, PipeColor) override { events.push_back({'A', n}); }
  void OnTraceEnd() override { ++ends; }
  int count(char k) const {
    int c = 0;
    for (const auto& e : events) c += e.kind == k;
    return c;
  }
};

struct Traced {
  PlumberBoard board;
  PlumberSolver solver;
  Recorder rec;
  explicit Traced(const PlumberLevelData& level) : board(PlumberBoard::FromLevel(level)) {
    solver.SetListener(&rec);
    solver.BindMap(board);
    solver.RefreshMap();
  }
  PipeColor color(int cell, int i = 0) const { return (*board.At(cell))[i]->pipeColor; }
};

TEST(PlumberTrace, NothingTracesWhileNoBoardIsBound) {
  PlumberSolver solver;
  Recorder rec;
  solver.SetListener(&rec);
  solver.RefreshMap();
  EXPECT_EQ(rec.begins, 0);
  PlumberBoard board = PlumberBoard::FromLevel(Level(3, {{0, SRC, R, 270}, {1, S, W, 90}, {2, SNK, R, 90}}));
  solver.BindMap(board);
  solver.ClearMap();
  solver.RefreshMap();
  EXPECT_EQ(rec.begins, 0);
}

TEST(PlumberTrace, SourceThroughAStraightIntoItsSink) {
  Traced t(Level(3, {{0, SRC, R, 270}, {1, S, W, 90}, {2, SNK, R, 90}}));
  ASSERT_EQ(t.rec.events.size(), 1u);
  EXPECT_EQ(t.rec.events[0].kind, 'A');
  EXPECT_EQ(t.rec.events[0].nodes, (Nodes{{0, 270}, {1, 90}, {2, 90}}));
  EXPECT_EQ(t.color(1), R);
  EXPECT_EQ(t.rec.ends, 1);
}

// Each source is traced in pipe-list order with its own colour; a sink of another
// primary announces nothing, and water stops at a cell holding a source.
TEST(PlumberTrace, EachSourceColoursItsOwnWay) {
  struct Case {
    const char* name;
    std::vector<P> pipes;
    int answers;
    std::vector<std::pair<int, PipeColor>> colours;
  };
  const Case cases[] = {
      {"other primary", {{0, SRC, R, 270}, {1, S, W, 90}, {2, SNK, B, 90}}, 0, {{1, R}}},
      {"closed sink", {{0, SRC, R, 270}, {1, S, W, 90}, {2, SNK, R, 0}}, 0, {{1, R}}},
      {"closed pipe", {{0, SRC, R, 270}, {1, S, W, 0}, {2, SNK, R, 90}}, 0, {{1, W}}},
      {"into a source", {{0, SRC, R, 270}, {1, S, W, 90}, {2, SRC, B, 90}}, 0, {{1, PU}}},
      {"two sources meet in a T",
       {{3, SRC, R, 270}, {4, T, W, 270}, {5, SRC, B, 90}, {7, SNK, PU, 180}},
       2,
       {{4, PU}}},
      {"red is announced before blue joins it",
       {{3, SRC, R, 270}, {4, T, W, 270}, {5, SRC, B, 90}, {7, SNK, R, 180}},
       1,
       {{4, PU}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Traced t(Level(3, c.pipes));
    EXPECT_EQ(t.rec.count('A'), c.answers);
    for (auto [cell, colour] : c.colours) EXPECT_EQ(t.color(cell), colour);
  }
}

// A red and a blue source feed a PURPLE sink through a T: red's trail waits on the
// T until blue turns it purple, then blue reaches the sink directly.
TEST(PlumberTrace, BlendSinkIsReachedOnceByEachPrimary) {
  Traced t(Level(3, {{0, SRC, R, 0}, {2, SRC, B, 0}, {3, K, W, 0}, {4, T, W, 270}, {5, K, W, 270}, {7, SNK, PU, 180}}));
  ASSERT_EQ(t.rec.events.size(), 3u);
  EXPECT_EQ(t.rec.events[0].kind, 'W');
  EXPECT_EQ(t.rec.events[0].nodes.front().position, 0);
  EXPECT_EQ(t.rec.events[0].nodes.back().position, 7);
  EXPECT_EQ(t.rec.events[0].nodes[t.rec.events[0].nodes.size() - 2].position, 4);
  // The waiting trail fires as stored, then blue's own trail.
  EXPECT_EQ(t.rec.events[1].kind, 'A');
  EXPECT_EQ(t.rec.events[1].nodes, t.rec.events[0].nodes);
  EXPECT_EQ(t.rec.events[2].kind, 'A');
  EXPECT_EQ(t.rec.events[2].nodes.front().position, 2);
  EXPECT_EQ(t.rec.events[2].nodes.back().position, 7);
  for (int cell : {3, 4, 5}) EXPECT_EQ(t.color(cell), PU);
  EXPECT_EQ(t.solver.waitingPathCount(), 0u);
}

TEST(PlumberTrace, WaitingTrailStaysWhenTheSecondPrimaryNeverArrives) {
  Traced t(Level(3, {{0, SRC, R, 0}, {3, K, W, 0}, {4, T, W, 270}, {7, SNK, PU, 180}}));
  EXPECT_EQ(t.rec.count('W'), 1);
  EXPECT_EQ(t.rec.count('A'), 0);
  EXPECT_EQ(t.solver.waitingPathCount(), 1u);
  // The next trace starts over.
  t.solver.RefreshMap();
  EXPECT_EQ(t.solver.waitingPathCount(), 1u);
  EXPECT_EQ(t.rec.count('W'), 2);
}

// Water leaving the board stops, and never wraps onto the next or previous row,
// where a sink would catch it; the inside case shows the sink is reachable at all.
TEST(PlumberTrace, WaterStopsAtTheBoardEdges) {
  struct Case {
    const char* name;
    std::vector<P> pipes;
    int answers;
  };
  const Case cases[] = {
      {"inside", {{1, SRC, R, 90}, {0, SNK, R, 270}}, 1},
      {"right edge", {{2, SRC, R, 270}, {3, SNK, R, 90}}, 0},
      {"left edge", {{3, SRC, R, 90}, {2, SNK, R, 270}}, 0},
      {"top edge", {{1, SRC, R, 180}, {7, SNK, R, 0}}, 0},
      {"bottom edge", {{7, SRC, R, 0}, {1, SNK, R, 180}}, 0},
      {"left of the first cell", {{0, SRC, R, 90}, {8, SNK, R, 270}}, 0},
      {"right of the last cell", {{8, SRC, R, 270}, {0, SNK, R, 90}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Traced t(Level(3, c.pipes));
    EXPECT_EQ(t.rec.count('A'), c.answers);
    EXPECT_EQ(t.rec.ends, 1);
  }
}

TEST(PlumberTrace, OneCellBoardTracesNothingOffIt) {
  for (int rot : {0, 90, 180, 270}) {
    Traced t(Level(1, {{0, SRC, R, rot}}));
    EXPECT_TRUE(t.rec.events.empty());
    EXPECT_EQ(t.rec.ends, 1);
  }
}

TEST(PlumberTrace, CrossCarriesTwoWatersApart) {
  Traced t(Level(3, {{1, SRC, R, 0}, {3, SRC, B, 270}, {4, S, W, 0}, {4, S, W, 90}, {5, SNK, B, 90}, {7, SNK, R, 180}}));
  EXPECT_EQ(t.color(4, 0), R);
  EXPECT_EQ(t.color(4, 1), B);
  EXPECT_EQ(t.rec.count('A'), 2);
}

// A T feeding a ring of elbows sends water round and round; each cell is entered at
// most three times per source, so the walk ends.
TEST(PlumberTrace, LoopsEndAtTheVisitLimit) {
  // 1: T (left, right, down); 2: elbow left-down; 5: elbow up-left; 4: elbow up-right.
  Traced t(Level(3, {{0, SRC, R, 270}, {1, T, W, 270}, {2, K, W, 180}, {5, K, W, 270}, {4, K, W, 0}}));
  const int cells = 9;
  EXPECT_GT(t.solver.steps(), 8);  // more than one lap of the ring
  // A cell is entered while it has been current at most twice, and an entry leaves by
  // at most two exits: no cell is current more than four times.
  EXPECT_LE(t.solver.steps(), 4 * cells);
  for (int cell : {1, 2, 4, 5}) EXPECT_EQ(t.color(cell), R);
}

TEST(PlumberTrace, PipesAreClearedBeforeEachTrace) {
  PlumberBoard board = PlumberBoard::FromLevel(Level(3, {{0, SRC, R, 270}, {1, S, W, 90}, {2, S, W, 90}}));
  PlumberSolver solver;
  solver.BindMap(board);
  solver.RefreshMap();
  EXPECT_EQ((*board.At(2))[0]->pipeColor, R);
  (*board.At(1))[0]->RotatePipe(90, false);
  solver.RefreshMap();
  EXPECT_EQ((*board.At(1))[0]->pipeColor, W);
  EXPECT_EQ((*board.At(2))[0]->pipeColor, W);
}

}  // namespace
}  // namespace game::plumber
