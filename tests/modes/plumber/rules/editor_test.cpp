/*
 * Checks the rules of the plumber level editor: choosing and tapping pipes, moving, mirroring and
 * shuffling them, testing a board and writing its files. Each fixture test gets a fresh editor
 * model and a tool bound to it, so changes made through the tool are read back from the model.
 * Boards are given as short lists of cell, type, colour and rotation, with cells counted row by
 * row from 0. In two tests the result is also loaded into the game's own model, to show that
 * editor and game agree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modes/plumber/rules/plumber_editor.h"
#include "platform/core/log.h"
#include "plumber_fixture.h"

namespace game::plumber {
namespace {

using namespace testfix;
namespace fs = std::filesystem;

class PlumberEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the folder unique, so tests run in parallel processes
    // do not delete each other's files.
    dir_ = fs::temp_directory_path() / ("plumber_editor_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts from an empty map on each call, so one test can build several boards in turn. Two
  // entries with the same cell make a pair, in list order. The ASSERT leaves only this helper:
  // after a refused pipe the test itself goes on with a partial board.
  void Board(int length, const std::vector<P>& pipes) {
    ed.mapLength = length;
    ed.CreateMap();
    for (const P& p : pipes) ASSERT_TRUE(ed.AddPipe(std::make_shared<PipeModel>(p.type, p.index, float(p.rot), p.color), p.index));
  }
  // The cell must hold a pipe number i, since nothing is checked before the dereference; i is 1
  // for the second pipe of a pair.
  PipeModel& pipe(int cell, int i = 0) { return *(*ed.GetPipeModels(cell))[i]; }
  // An absent folder gives an empty list, just like an empty one. Names are sorted because a
  // directory iterator has no fixed order and the tests compare whole lists.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    if (fs::exists(dir_))
      for (auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::string Read(const fs::path& f) {
    std::ifstream in(f);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  PlumberEditorModel ed;
  PlumberEditorTool tool{ed};
  fs::path dir_;
};

TEST_F(PlumberEditor, PaletteChoicesCarryTheirColours) {
  ed.IncStartColorIndex();  // BLUE
  ed.IncEndColorIndex();
  ed.IncEndColorIndex();  // PURPLE
  EXPECT_EQ(ed.Choose(PipeType::STRAIGHT, 1), std::string("当前水管:STRAIGHT颜色:WHITE个数:1"));
  ed.Choose(PipeType::START, 1);
  EXPECT_EQ(ed.color, static_cast<int>(B));
  ed.Choose(PipeType::START, 1);
  EXPECT_EQ(ed.color, static_cast<int>(B));
  ed.Choose(PipeType::END, 1);
  EXPECT_EQ(ed.color, static_cast<int>(PU));
  ed.Choose(PipeType::KNEED, 2);
  EXPECT_EQ(ed.color, 0);
  // Ten steps overshoot either end of the range 1 to 6, so the index has to stop there and not
  // wrap round.
  for (int i = 0; i < 10; ++i) ed.IncStartColorIndex();
  EXPECT_EQ(ed.startColorTemp, 6);
  for (int i = 0; i < 10; ++i) ed.DecEndColorIndex();
  EXPECT_EQ(ed.endColorTemp, 1);
}

TEST_F(PlumberEditor, TapsPlaceTurnAndClearCells) {
  ed.mapLength = 3;
  ed.CreateMap();
  EXPECT_EQ(ed.TapCell(0), EditorTap::NOTHING);  // nothing chosen yet
  ed.Choose(PipeType::KNEED, 2);
  EXPECT_EQ(ed.TapCell(0), EditorTap::PLACED);
  ed.Choose(PipeType::STRAIGHT, 2);
  EXPECT_EQ(ed.TapCell(1), EditorTap::PLACED);
  ed.Choose(PipeType::TMODE, 2);
  EXPECT_EQ(ed.TapCell(2), EditorTap::NOTHING);  // only crosses and double elbows come in pairs
  // Paired elbows are laid half a turn apart, 0 and 180, and paired straights a quarter apart, 0
  // and 90, which makes a cross. The refused T-pair adds nothing, so normalPipe holds 2 + 2 = 4.
  ASSERT_EQ(ed.GetPipeModels(0)->size(), 2u);
  EXPECT_EQ(pipe(0, 0).rotation, 0.0f);
  EXPECT_EQ(pipe(0, 1).rotation, 180.0f);
  EXPECT_EQ(pipe(1, 0).rotation, 0.0f);
  EXPECT_EQ(pipe(1, 1).rotation, 90.0f);
  EXPECT_EQ(ed.board().normalPipe.size(), 4u);
  // A tap on a filled cell turns it and makes that its start rotation.
  EXPECT_EQ(ed.TapCell(1), EditorTap::ROTATED);
  EXPECT_EQ(pipe(1, 0).defaultRotation, 90.0f);
  EXPECT_EQ(pipe(1, 1).defaultRotation, 180.0f);
  // Clearing a cross removes both of its pipes.
  ed.isClearMode = true;
  EXPECT_EQ(ed.TapCell(1), EditorTap::CLEARED);
  EXPECT_FALSE(ed.IsContainsPipe(1));
  EXPECT_EQ(ed.board().normalPipe.size(), 2u);
  EXPECT_EQ(ed.GetNormalPipe(1), nullptr);
  // Choosing a kind again ends clear mode.
  ed.Choose(PipeType::KNEED, 1);
  EXPECT_FALSE(ed.isClearMode);
}

TEST_F(PlumberEditor, CellsRefusePipesThatBreakTheirRules) {
  Board(3, {{0, SRC, R, 0}, {1, S, W, 0}});
  // A source shares its cell with nothing, and a second pipe must be of the kind already there.
  // The accepted straight at 90 fills cell 1, so the same pipe is refused on the next try. Cell 9
  // is past the last cell, 8, of a board of length 3.
  EXPECT_FALSE(ed.AddPipe(std::make_shared<PipeModel>(S, 0, 0.0f, W), 0));
  EXPECT_FALSE(ed.AddPipe(std::make_shared<PipeModel>(K, 1, 0.0f, W), 1));
  EXPECT_TRUE(ed.AddPipe(std::make_shared<PipeModel>(S, 1, 90.0f, W), 1));
  EXPECT_FALSE(ed.AddPipe(std::make_shared<PipeModel>(S, 1, 90.0f, W), 1));
  EXPECT_FALSE(ed.AddPipe(std::make_shared<PipeModel>(S, 9, 0.0f, W), 9));
}

// Sinks count as the game counts them, so the answers asked for are the answers needed.
TEST_F(PlumberEditor, BlendSinksCountTwiceAsInTheGame) {
  const std::vector<P> pipes = {{0, SRC, R, 0}, {2, SRC, B, 0}, {7, SNK, PU, 180}, {8, SNK, R, 0}};
  Board(3, pipes);
  EXPECT_EQ(ed.endNum(), 3);
  PlumberModel game;
  ASSERT_TRUE(game.Load(Level(3, pipes), std::nullopt));
  EXPECT_EQ(ed.endNum(), game.endNum());
  ed.RemovePipe(7);
  EXPECT_EQ(ed.endNum(), 1);
  // The remaining red sink counts 1, so a load that added to the old count instead of replacing it
  // would give 4, not 3.
  ed.LoadLevel({Level(3, pipes), std::nullopt});
  EXPECT_EQ(ed.endNum(), 3);
}

TEST_F(PlumberEditor, SwappedPipesTakeTheirNewCell) {
  Board(3, {{0, SRC, R, 0}, {4, S, W, 0}, {4, S, W, 90}, {5, K, W, 0}});
  // Cell 8 is empty, so this swap is a plain move. Both straights go along, and the cell number
  // stored in each has to follow.
  tool.SwapPipeModelIndex(4, 8);
  EXPECT_FALSE(ed.IsContainsPipe(4));
  ASSERT_TRUE(ed.IsContainsPipe(8));
  EXPECT_EQ(pipe(8, 0).indexInMap, 8);
  EXPECT_EQ(pipe(8, 1).indexInMap, 8);
  tool.SwapPipeModelIndex(5, 0);
  EXPECT_EQ(pipe(0).pipeType, K);
  EXPECT_EQ(pipe(5).pipeType, SRC);
  EXPECT_EQ(ed.board().starts.front().first, 5);
  ed.RemovePipe(8);
  EXPECT_EQ(ed.board().normalPipe.size(), 1u);
}

TEST_F(PlumberEditor, MirrorKeepsTheMiddleColumnAndRow) {
  std::vector<P> pipes;
  for (int i = 0; i < 25; ++i) pipes.push_back({i, i == 0 ? SRC : S, i == 0 ? R : W, (i % 4) * 90});
  Board(5, pipes);
  std::vector<float> before;
  for (int i = 0; i < 25; ++i) before.push_back(pipe(i).rotation);
  tool.MirrorLeftRight();
  // Column c takes the rotation of column 4 - c as it is, not mirrored itself: cell 1 gets the 270
  // of cell 3, and column 2 keeps its own.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(pipe(r * 5 + c).rotation, before[r * 5 + (4 - c)]);
  // The second mirror undoes the first, so the saved rotations are valid again for checking the
  // rows alone.
  tool.MirrorLeftRight();
  tool.MirrorTopBottom();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(pipe(r * 5 + c).rotation, before[(4 - r) * 5 + c]);
  EXPECT_EQ(pipe(20).pipeType, SRC);
}

TEST_F(PlumberEditor, ShuffleIsSeededAndKeepsPairsTogether) {
  const std::vector<P> pipes = {{0, SRC, R, 270}, {1, S, W, 0}, {1, S, W, 90}, {2, K, W, 0}, {2, K, W, 180},
                                {3, T, W, 0},     {4, K, W, 90}, {5, S, W, 0}, {6, K, W, 0}, {7, T, W, 90}};
  // Each run rebuilds the board and seeds its own generator, so the result depends on the seed and
  // not on the run before.
  auto run = [&](uint64_t seed, bool odd) {
    Board(3, pipes);
    std::mt19937_64 rng(seed);
    odd ? tool.ShuffleSP(rng) : tool.Shuffle(rng);
    std::vector<float> rots;
    for (const PipePtr& p : ed.board().normalPipe) {
      rots.push_back(p->rotation);
      EXPECT_EQ(p->defaultRotation, p->rotation);
    }
    return rots;
  };
  for (bool odd : {false, true}) {
    SCOPED_TRACE(odd);
    const std::vector<float> a = run(7, odd), b = run(7, odd);
    EXPECT_EQ(a, b);
    bool differs = false;
    // Another seed may give the same rotations by chance, so seeds 8 to 19 are tried until one
    // differs.
    for (uint64_t seed = 8; seed < 20 && !differs; ++seed) differs = run(seed, odd) != a;
    EXPECT_TRUE(differs);
    for (uint64_t seed = 1; seed < 40; ++seed) {
      std::vector<float> r = run(seed, odd);
      // Cells 1 and 2 hold pairs: normalPipe lists them first, in cell order.
      EXPECT_EQ(std::fmod(r[1] - r[0] + 360.0f, 360.0f), 90.0f);
      EXPECT_EQ(std::fmod(r[3] - r[2] + 360.0f, 360.0f), 180.0f);
      if (odd) {
        // normalPipe leaves out the source, so k counts ordinary pipes only; their order in the
        // list above already matches normalPipe.
        size_t k = 0;
        for (const P& p : pipes) {
          if (p.type == SRC) continue;
          EXPECT_NE(r[k++], float(p.rot));
        }
      }
    }
  }
}

TEST_F(PlumberEditor, TapCountToTheStoredAnswers) {
  struct Case {
    const char* name;
    std::vector<P> pipes;
    int steps;
  };
  // Answers: cell 1 at 90 on both paths, cell 4 at 0, cell 3 at 180.
  const std::vector<std::vector<std::pair<int, int>>> paths = {{{0, 270}, {1, 90}, {4, 0}}, {{0, 270}, {1, 90}, {3, 180}}};
  // A tap adds 90, so the elbow at 180 needs 3 taps to reach 90 (270, 0, 90), and cell 1 counts
  // once although both paths use it. A straight or a double elbow looks the same after half a
  // turn, a cross after a quarter. In the last case cell 4 takes 3 taps from 90 to 0 and cell 3
  // takes 1 from 90 to 180.
  const Case cases[] = {
      {"elbow three quarters off", {{0, SRC, R, 270}, {1, K, W, 180}, {4, T, W, 0}, {3, T, W, 180}}, 3},
      {"elbow one quarter off", {{0, SRC, R, 270}, {1, K, W, 0}, {4, T, W, 0}, {3, T, W, 180}}, 1},
      {"straight half a turn off", {{0, SRC, R, 270}, {1, S, W, 270}, {4, T, W, 0}, {3, T, W, 180}}, 0},
      {"straight a quarter off", {{0, SRC, R, 270}, {1, S, W, 0}, {4, T, W, 0}, {3, T, W, 180}}, 1},
      {"cross", {{0, SRC, R, 270}, {1, S, W, 0}, {1, S, W, 90}, {4, T, W, 0}, {3, T, W, 180}}, 0},
      {"double elbow", {{0, SRC, R, 270}, {1, K, W, 0}, {1, K, W, 180}, {4, T, W, 0}, {3, T, W, 180}}, 1},
      {"two T-pieces off", {{0, SRC, R, 270}, {1, K, W, 90}, {4, T, W, 90}, {3, T, W, 90}}, 3 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ed.LoadLevel(PlumberLoadTool::ParseLevelFile(Wrap(LevelRecord(3, c.pipes), AnswerRecord(paths)), 1, 1));
    EXPECT_EQ(tool.AnswerStep(), c.steps);
    tool.SetAnswer();
    EXPECT_EQ(tool.AnswerStep(), 0);
  }
  // Without stored answers there is nothing to count towards; -1 sets this apart from 0, which
  // means a board already in place.
  ed.LoadLevel(PlumberLoadTool::ParseLevelFile(Wrap(LevelRecord(3, cases[0].pipes), ""), 1, 1));
  EXPECT_EQ(tool.AnswerStep(), -1);
}

TEST_F(PlumberEditor, TestingCollectsTheAnswersThatSolveTheBoard) {
  ed.mapLength = 3;
  ed.CreateMap();
  // This empty board lacks ordinary pipes too, so the missing source has to be reported first.
  EXPECT_EQ(ed.TestResult(), std::string(EditorText::NO_START));
  Board(3, {{0, SRC, R, 270}, {2, SNK, R, 90}});
  EXPECT_EQ(ed.TestResult(), std::string(EditorText::NO_NORMAL_PIPE));
  Board(3, {{0, SRC, R, 0}, {2, SRC, B, 0}, {3, K, W, 0}, {4, T, W, 270}, {5, K, W, 270}, {7, SNK, PU, 180}});
  EXPECT_EQ(ed.TestResult(), std::string(EditorText::TESTED));
  // Red comes through cells 3 and 4, blue through 5 and 4, so each source yields a path to the
  // purple sink. The two meet in the T-piece, which therefore ends up purple.
  EXPECT_EQ(ed.answerPathList.size(), 2u);
  EXPECT_TRUE(ed.solvedByLastTrace());
  EXPECT_EQ(pipe(4).pipeColor, PU);
}

// Nothing is saved for a board without a source, and answers are saved only when
// there are as many as the game needs; files land in the given folder only.
TEST_F(PlumberEditor, SavingRefusesIncompleteBoards) {
  ed.mapLength = 3;
  ed.CreateMap();
  EXPECT_EQ(ed.CreateAnswerData(dir_), std::string(EditorText::NO_START));
  EXPECT_EQ(ed.CreateLevelData(dir_), std::string(EditorText::NO_START));
  EXPECT_TRUE(Files().empty());

  // Red waits at the purple sink, blue runs off the board: no answer of the two needed.
  Board(3, {{0, SRC, R, 0}, {2, SRC, B, 0}, {3, K, W, 0}, {4, T, W, 270}, {5, K, W, 0}, {7, SNK, PU, 180}});
  ed.TestResult();
  EXPECT_EQ(ed.CreateAnswerData(dir_), EditorText::MissingPaths(2 - static_cast<int>(ed.answerPathList.size())));
  EXPECT_TRUE(Files().empty());
  // Three quarter turns bring the elbow from 0 to 270, where blue reaches the T-piece. TestResult
  // collects the paths, so it has to run again before saving.
  tool.RotatePipe(5);
  tool.RotatePipe(5);
  tool.RotatePipe(5);
  ed.TestResult();
  ed.modeNum = 2;
  ed.levelNum = 14;
  EXPECT_EQ(ed.CreateAnswerData(dir_), std::string(EditorText::SAVED));
  EXPECT_EQ(ed.CreateLevelData(dir_), std::string(EditorText::SAVED));
  EXPECT_EQ(Files(), (std::vector<std::string>{"2_14.json", "2_14_answer.json"}));

  // The two halves read back as a playable level that the stored answers solve.
  const std::string file = DumpLevelFile(Read(dir_ / "2_14.json"), Read(dir_ / "2_14_answer.json"));
  PlumberLoadedLevel loaded = PlumberLoadTool::ParseLevelFile(file, 2, 14);
  ASSERT_TRUE(loaded.levelData && loaded.answerData);
  EXPECT_EQ(loaded.answerData->pathList.size(), 2u);
  for (const PipeData& p : loaded.levelData->pipeList) {
    if (p.pipetype == int(SRC) || p.pipetype == int(SNK)) continue;
    EXPECT_EQ(p.pipecolor, int(PU));  // the colours of the last trace
  }
  PlumberModel game;
  PlumberTool play(game);
  ASSERT_TRUE(game.Load(loaded));
  // Resetting traces the start position, which was saved already solved, so no tap is needed.
  play.ResetPipeRotation();
  EXPECT_TRUE(game.solved());
}

TEST_F(PlumberEditor, FileNamesCannotLeaveTheFolder) {
  platform::LogCapture log;
  for (const char* bad : {"../x.json", "a/b.json", "..", ".", "", "c:\\x", "/abs.json"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(PlumberSaveTool::WriteText(dir_, bad, "x"));
  }
  EXPECT_TRUE(log.Contains("leaves its folder", platform::LogLevel::Error));
  // This is where the first name in the list would have landed.
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "x.json"));
  EXPECT_TRUE(PlumberEditorTool::CreateAnswerStepData("1_1\t0\r\n", dir_));
  EXPECT_EQ(Read(dir_ / "stepData.txt"), "1_1\t0\r\n");
  EXPECT_TRUE(PlumberEditorTool::CreateAnswerStepData("2", dir_));
  EXPECT_EQ(Read(dir_ / "stepData.txt"), "2");
}

TEST_F(PlumberEditor, StatisticsAndTheStepReport) {
  Board(4, {{0, SRC, R, 0}, {1, SRC, G, 0}, {2, SNK, Y, 0}, {3, SNK, R, 0}, {4, S, W, 0}, {5, S, W, 0}, {5, S, W, 90},
            {6, K, W, 0}, {7, K, W, 0}, {8, K, W, 0}, {8, K, W, 180}, {9, T, W, 0}, {10, T, W, 0}});
  // A pair counts as one piece of its own kind: the cross in cell 5 adds to doubleStraight and not
  // to straight. steps is -1 because the board has no stored answers.
  EditorStats s = ed.Stats();
  EXPECT_EQ(s.steps, -1);
  EXPECT_EQ(s.straight, 1);
  EXPECT_EQ(s.doubleStraight, 1);
  EXPECT_EQ(s.kneed, 2);
  EXPECT_EQ(s.doubleKneed, 1);
  EXPECT_EQ(s.tmode, 2);
  EXPECT_EQ(s.all(), 7);
  EXPECT_EQ(s.difficulty(), -1 + 2 + 2 * (1 + 2));
  EXPECT_EQ(s.InfoText(), "S:1\nDS:1\nK:2\nDK:1\nT:2\nALL:7\nDIF:7");
  // Sinks are counted as pipes here, so the yellow one adds 1, whereas endNum() counts a blend
  // sink twice.
  const std::string line = s.ReportLine(3, 12);
  EXPECT_EQ(line,
            "3_12\t-1\tS:1\tDS:1\tK:2\tDK:1\tT:2\tALL:7\tDIF:7\tRED_S:1\tBLUE_S:0\tGREEN_S:1"
            "\tRED_E:1\tBLUE_E:0\tGREEN_E:0\tPURPLE_E:0\tYELLOW_E:1\tCYAN_E:0\r\n");
}

TEST_F(PlumberEditor, SteppersStopAtTheirEnds) {
  for (int i = 0; i < 20; ++i) ed.StepMapLength(+1);
  EXPECT_EQ(ed.mapLength, 9);
  for (int i = 0; i < 20; ++i) ed.StepMapLength(-1);
  EXPECT_EQ(ed.mapLength, 0);
  for (int i = 0; i < 20; ++i) ed.StepModeNum(+1);
  EXPECT_EQ(ed.modeNum, 10);
  ed.StepModeNum(-20);
  EXPECT_EQ(ed.modeNum, 1);
  // Stepping stops at 999, but a typed number may go past that, as 1200 does. Refused text leaves
  // the old value in place.
  ed.StepLevelNum(5000);
  EXPECT_EQ(ed.levelNum, 999);
  EXPECT_TRUE(ed.SetLevelNumText("1200"));
  EXPECT_EQ(ed.levelNum, 1200);
  EXPECT_FALSE(ed.SetLevelNumText("12a"));
  EXPECT_EQ(ed.levelNum, 1200);
}

TEST_F(PlumberEditor, BatchAnswersOnlyLevelsThatLoad) {
  struct Case {
    const char* name;
    std::optional<std::pair<int, int>> parsed;
  };
  const Case names[] = {{"3_7.json", std::make_pair(3, 7)}, {"3_7_answer.json", std::make_pair(3, 7)},
                        {"3.json", std::nullopt},           {"3_7.txt", std::nullopt},
                        {"a_7.json", std::nullopt},         {"3_.json", std::nullopt}};
  for (const Case& c : names) EXPECT_EQ(ParseBatchEntryName(c.name), c.parsed) << c.name;

  platform::LogCapture log;
  EXPECT_EQ(ed.AnswerLevelRecord("{\"mapLength\":\"3\"}", 1, 1, dir_), std::string(EditorText::NO_LEVEL));
  EXPECT_TRUE(Files().empty());
  // The straight at 90 already joins source and sink, so the one path needed is found without a
  // turn. Only the answer file appears; the level is not written again.
  const std::string solved = LevelRecord(3, {{0, SRC, R, 270}, {1, S, W, 90}, {2, SNK, R, 90}});
  EXPECT_EQ(ed.AnswerLevelRecord(solved, 4, 2, dir_), std::string(EditorText::SAVED));
  EXPECT_EQ(Files(), std::vector<std::string>{"4_2_answer.json"});
}

}  // namespace
}  // namespace game::plumber
