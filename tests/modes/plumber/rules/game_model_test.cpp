#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/log.h"
#include "plumber_fixture.h"

namespace game::plumber {
namespace {

using namespace testfix;
using platform::LogCapture;
using platform::LogLevel;

struct Game {
  PlumberModel model;
  PlumberTool tool{model};
  int wins = 0;
  Game() {
    model.events().Add([this](PlumberEvent e) { wins += e == PlumberEvent::ACCESS_ALL_ANSWER; });
  }
  bool Load(const std::vector<P>& pipes, const std::vector<std::vector<std::pair<int, int>>>& answers = {},
            int length = 3) {
    PlumberLoadedLevel l = PlumberLoadTool::ParseLevelFile(Wrap(LevelRecord(length, pipes), answers.empty() ? "" : AnswerRecord(answers)), 1, 2);
    return model.Load(l);
  }
  PipeModel& pipe(int cell, int i = 0) { return *(*model.GetPipeModel(cell))[i]; }
};

TEST(PlumberGame, AnswerCountIsTheLargerOfSinksAndSources) {
  struct Case {
    const char* name;
    std::vector<P> pipes;
    int endNum, answerCnt;
  };
  const Case cases[] = {
      {"two sources, one purple sink", {{0, SRC, R, 0}, {2, SRC, B, 0}, {7, SNK, PU, 180}}, 2, 2},
      {"three sources, two primary sinks", {{0, SRC, R, 0}, {1, SRC, R, 0}, {2, SRC, G, 0}, {6, SNK, R, 0}, {8, SNK, G, 0}}, 2, 3},
      {"one source, two sinks", {{0, SRC, R, 0}, {6, SNK, R, 0}, {8, SNK, R, 0}}, 2, 2},
      {"one source, a yellow and a cyan sink", {{0, SRC, R, 0}, {6, SNK, Y, 0}, {8, SNK, C, 0}}, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    ASSERT_TRUE(g.Load(c.pipes));
    EXPECT_EQ(g.model.endNum(), c.endNum);
    EXPECT_EQ(g.model.answerCnt(), c.answerCnt);
  }
}

// Two red sources, two red sinks. The second source's T reaches its sink before it
// waters the straight below it, so the count is complete while that straight is
// still dry; the level is judged once the trace has ended.
const std::vector<P> kTwoRows = {{0, SRC, R, 270}, {1, S, W, 90}, {2, SNK, R, 90},
                                 {3, SRC, R, 270}, {4, T, W, 270}, {5, SNK, R, 90}, {7, S, W, 90}};

TEST(PlumberGame, SolvedIsDecidedAfterTheTrace) {
  Game g;
  ASSERT_TRUE(g.Load(kTwoRows));
  TapResult r = g.tool.RotatePipeModel(7, true);
  EXPECT_TRUE(r.turned);
  EXPECT_TRUE(g.model.solved());
  EXPECT_EQ(g.wins, 1);
  EXPECT_EQ(g.model.findedAnswer(), 2);
  // Taps after the win do not announce it again.
  g.tool.RotatePipeModel(7, true);
  g.tool.RotatePipeModel(7, true);
  EXPECT_EQ(g.wins, 1);
}

TEST(PlumberGame, OneDryPipeKeepsTheLevelOpen) {
  Game g;
  std::vector<P> pipes = kTwoRows;
  pipes.back().rot = 0;  // tapped once it lies across the T's outlet
  ASSERT_TRUE(g.Load(pipes));
  g.tool.RotatePipeModel(7, true);
  EXPECT_GE(g.model.findedAnswer(), g.model.answerCnt());
  EXPECT_EQ(g.pipe(7).pipeColor, W);
  EXPECT_FALSE(g.model.solved());
  EXPECT_EQ(g.wins, 0);
}

// The verdict reads the board the trace leaves: it is the same whichever source is
// listed (and so traced) first, and an answer whose pipe later turned into a blend no
// longer counts.
TEST(PlumberGame, VerdictDoesNotDependOnTheOrderOfSources) {
  struct Case {
    const char* name;
    std::vector<P> pipes;  // the first two entries are the sources that swap
    int answers;
    bool solved;
  };
  const Case cases[] = {
      {"purple water before a red sink", {{3, SRC, R, 270}, {5, SRC, B, 90}, {4, T, W, 270}, {7, SNK, R, 180}}, 0, false},
      {"purple sink behind a T", {{3, SRC, R, 270}, {5, SRC, B, 90}, {4, T, W, 270}, {7, SNK, PU, 180}}, 2, true},
      {"two rows", {kTwoRows[0], kTwoRows[3], kTwoRows[1], kTwoRows[2], kTwoRows[4], kTwoRows[5], {7, S, W, 0}}, 2, true},
  };
  for (const Case& c : cases) {
    for (bool swapped : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (swapped ? " swapped" : ""));
      std::vector<P> pipes = c.pipes;
      if (swapped) std::swap(pipes[0], pipes[1]);
      Game g;
      ASSERT_TRUE(g.Load(pipes));
      g.tool.ResetPipeRotation();  // one trace of the start position
      EXPECT_EQ(g.model.findedAnswer(), c.answers);
      EXPECT_EQ(g.model.solved(), c.solved);
    }
  }
}

TEST(PlumberGame, TapsTurnOrdinaryCellsOnly) {
  Game g;
  ASSERT_TRUE(g.Load({{0, SRC, R, 270}, {1, K, W, 90}, {2, SNK, R, 90}, {4, K, W, 0}, {4, K, W, 180}}));
  int rotations = 0;
  for (int cell : {0, 1, 2, 4})
    for (auto& p : *g.model.GetPipeModel(cell))
      p->AddListener([&](PlumberEvent e, const PipeModel&, float) { rotations += e == PlumberEvent::PIPE_ROTATE; });
  for (int cell : {0, 2, 3, 8, -1, 9}) {
    SCOPED_TRACE(cell);
    EXPECT_FALSE(g.tool.RotatePipeModel(cell, true).turned);
  }
  EXPECT_EQ(rotations, 0);
  EXPECT_EQ(g.pipe(0).rotation, 270.0f);
  // A double elbow turns both pipes together.
  EXPECT_TRUE(g.tool.RotatePipeModel(4, true).turned);
  EXPECT_EQ(g.pipe(4, 0).rotation, 90.0f);
  EXPECT_EQ(g.pipe(4, 1).rotation, 270.0f);
  EXPECT_EQ(rotations, 2);
}

TEST(PlumberGame, FourthTapOnAnElbowCompletesACircle) {
  Game g;
  ASSERT_TRUE(g.Load({{0, SRC, R, 270}, {1, K, W, 90}, {2, SNK, R, 90}}));
  std::vector<bool> circles;
  for (int i = 0; i < 8; ++i) circles.push_back(g.tool.RotatePipeModel(1, true).fullCircle);
  EXPECT_EQ(circles, (std::vector<bool>{false, false, false, true, false, false, false, true}));
  EXPECT_FALSE(g.tool.RotatePipeModel(1, false).fullCircle || g.tool.RotatePipeModel(1, false).fullCircle ||
               g.tool.RotatePipeModel(1, false).fullCircle || g.tool.RotatePipeModel(1, false).fullCircle);
}

TEST(PlumberGame, ResetTurnsEveryOrdinaryPipeBack) {
  Game g;
  ASSERT_TRUE(g.Load(kTwoRows));
  for (int cell : {1, 4, 4, 7, 7, 7}) g.tool.RotatePipeModel(cell, true);
  g.tool.ResetPipeRotation();
  for (const PipePtr& p : g.model.normalPipe()) EXPECT_EQ(p->rotation, p->defaultRotation);
  EXPECT_EQ(g.pipe(7).pipeColor, W);  // the start position has the bottom straight dry
}

// The hint turns the first stored path not yet in place: a straight half a turn away
// already is, an elbow is not, and a cross never holds a path back.
TEST(PlumberGame, HintTurnsTheFirstPathNotInPlace) {
  struct Case {
    const char* name;
    std::vector<P> pipes;
    bool turns;
  };
  const std::vector<std::vector<std::pair<int, int>>> answer = {{{0, 270}, {1, 90}, {4, 0}, {2, 90}}};
  const Case cases[] = {
      {"straight in place", {{0, SRC, R, 270}, {1, S, W, 90}, {4, S, W, 0}, {4, S, W, 90}, {2, SNK, R, 90}}, false},
      {"straight half a turn off", {{0, SRC, R, 270}, {1, S, W, 270}, {4, S, W, 0}, {4, S, W, 90}, {2, SNK, R, 90}}, false},
      {"straight a quarter off", {{0, SRC, R, 270}, {1, S, W, 0}, {4, S, W, 0}, {4, S, W, 90}, {2, SNK, R, 90}}, true},
      {"cross turned", {{0, SRC, R, 270}, {1, S, W, 90}, {4, S, W, 90}, {4, S, W, 180}, {2, SNK, R, 90}}, false},
      {"elbow half a turn off", {{0, SRC, R, 270}, {1, K, W, 270}, {4, S, W, 0}, {4, S, W, 90}, {2, SNK, R, 90}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    ASSERT_TRUE(g.Load(c.pipes, answer));
    const float crossBefore = g.pipe(4).rotation;
    EXPECT_EQ(g.tool.GetAnswerPathByDicPos() != nullptr, c.turns);
    EXPECT_EQ(g.tool.TrySetAnswer(), c.turns);
    EXPECT_EQ(g.pipe(4).rotation, crossBefore);
    EXPECT_EQ(g.tool.GetAnswerPathByDicPos(), nullptr);
    EXPECT_FALSE(g.tool.TrySetAnswer());
  }
}

TEST(PlumberGame, HintTurnsADoubleElbowAQuarterAtMost) {
  // The water passes the second elbow of cell 1, whose rotation the path stores; the
  // pair looks the same after half a turn, so three quarters off is one quarter.
  Game g;
  ASSERT_TRUE(g.Load({{0, SRC, R, 270}, {1, K, W, 270}, {1, K, W, 90}, {4, SNK, R, 180}},
                     {{{0, 270}, {1, 180}, {4, 180}}}));
  EXPECT_TRUE(g.tool.TrySetAnswer());
  EXPECT_EQ(g.pipe(1, 0).rotation, 0.0f);
  EXPECT_EQ(g.pipe(1, 1).rotation, 180.0f);
  EXPECT_EQ(g.model.findedAnswer(), 1);
  EXPECT_FALSE(g.tool.TrySetAnswer());
}

TEST(PlumberGame, HintSolvesTheLevel) {
  Game g;
  ASSERT_TRUE(g.Load({{0, SRC, R, 270}, {1, S, W, 0}, {2, SNK, R, 90}}, {{{0, 270}, {1, 90}, {2, 90}}}));
  EXPECT_TRUE(g.tool.TrySetAnswer());
  EXPECT_EQ(g.pipe(1).rotation, 90.0f);
  EXPECT_EQ(g.wins, 1);
  EXPECT_FALSE(g.tool.TrySetAnswer());
}

// Loading a level replaces everything of the last one; a level that does not exist
// leaves nothing behind to play or hint from.
TEST(PlumberGame, LoadClearsThePreviousLevel) {
  Game g;
  ASSERT_TRUE(g.Load({{0, SRC, R, 270}, {1, S, W, 0}, {2, SNK, R, 90}}, {{{0, 270}, {1, 90}, {2, 90}}}));
  ASSERT_TRUE(g.Load({{3, SRC, R, 270}, {4, S, W, 0}, {5, SNK, R, 90}}));
  EXPECT_TRUE(g.model.answerPathList().empty());
  EXPECT_FALSE(g.tool.TrySetAnswer());
  EXPECT_EQ(g.pipe(4).rotation, 0.0f);
  EXPECT_EQ(g.model.GetPipeCount(1), 0);

  PipePtr old = (*g.model.GetPipeModel(4))[0];
  LogCapture log;
  EXPECT_FALSE(g.model.Load(std::nullopt, std::nullopt));
  EXPECT_TRUE(log.Contains("no level", LogLevel::Error));
  EXPECT_FALSE(g.model.loaded());
  EXPECT_EQ(g.model.mapLength, 0);
  for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(g.model.GetPipeType(cell), PipeType::DEFAULT);
  EXPECT_TRUE(g.model.normalPipe().empty());
  EXPECT_FALSE(g.tool.RotatePipeModel(4, true).turned);
  // A pipe kept by a view from the old board no longer traces anything.
  EXPECT_EQ(old->refreshSink(), nullptr);
}

TEST(PlumberGame, AnswersThatDoNotFitTheBoardAreDropped) {
  PlumberLevelData level = Level(3, {{0, SRC, R, 270}, {1, S, W, 0}, {2, SNK, R, 90}});
  struct Case {
    const char* name;
    std::vector<PlumberAnswerNodeData> nodes;
    bool kept;
  };
  const Case cases[] = {
      {"fits", {{0, 270}, {1, 90}, {2, 90}}, true},
      {"empty cell", {{0, 270}, {4, 90}, {2, 90}}, false},
      {"off the board", {{0, 270}, {-3, 90}}, false},
      {"negative rotation", {{0, 270}, {1, -90}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlumberAnswerData answers;
    answers.pathList = {{c.nodes}};
    Game g;
    LogCapture log;
    ASSERT_TRUE(g.model.Load(level, answers));
    EXPECT_EQ(g.model.answerPathList().size(), c.kept ? 1u : 0u);
    EXPECT_EQ(log.Contains("", LogLevel::Error), !c.kept);
    EXPECT_EQ(g.tool.TrySetAnswer(), c.kept);
  }
}

TEST(PlumberGame, ColourTipsShowForBlendColours) {
  struct Case {
    std::vector<P> pipes;
    bool tips;
  };
  const Case cases[] = {
      {{{0, SRC, R, 270}, {1, S, W, 0}, {2, SNK, R, 90}}, false},
      {{{0, SRC, R, 270}, {3, SRC, B, 0}, {2, SNK, PU, 90}}, true},
      {{{0, SRC, R, 270}, {1, S, Y, 0}, {2, SNK, R, 90}}, true},
  };
  for (const Case& c : cases) {
    Game g;
    ASSERT_TRUE(g.Load(c.pipes));
    EXPECT_EQ(g.model.HasBlendColor(), c.tips);
  }
  EXPECT_TRUE(IsGuideLevel(1, 1));
  EXPECT_FALSE(IsGuideLevel(1, 2));
  EXPECT_FALSE(IsGuideLevel(2, 1));
}

}  // namespace
}  // namespace game::plumber
