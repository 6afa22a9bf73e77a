/*
 * Checks how plumber level files are read and written: which records load, which are refused, and
 * that a refusal is logged as an Error. A level file is JSON whose two halves, level and answers,
 * are strings holding JSON again, and inside the level record the pipe list is once more a string.
 * The helpers build records as raw text, so a case can also hold malformed values. Later tests
 * read written records back and load a stage through the resource folders.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "modes/plumber/rules/plumber_level.h"
#include "modes/plumber/rules/plumber_solver.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "plumber_fixture.h"

namespace game::plumber {
namespace {

using namespace testfix;
using platform::LogCapture;
using platform::LogLevel;

// The bare text of a JSON array. Passed through Quoted it becomes the string the format asks for;
// passed as it is, it makes the refused array case.
const std::string kPipes = PipeListText({{0, SRC, R, 270}, {1, S, W, 90}, {2, SNK, R, 90}});

// Both arguments go in as raw JSON, so the caller decides the type: 3 with quotes is text, without
// them a number. An empty argument leaves its member out, and the comma is written only when both
// are there.
std::string Record(const std::string& mapLength, const std::string& pipeList) {
  std::string s = "{";
  if (!mapLength.empty()) s += "\"mapLength\":" + mapLength;
  if (!pipeList.empty()) s += std::string(mapLength.empty() ? "" : ",") + "\"pipeList\":" + pipeList;
  return s + "}";
}

// Dumping a string value adds the outer quotes and escapes the inner ones; without that the nested
// JSON would end at its first quote.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// Every value of a level record is checked; a level the game cannot play is refused
// with an Error line naming what is wrong.
TEST(PlumberLevelFormat, RecordValuesAreCheckedAndBadOnesRefused) {
  struct Case {
    const char* name;
    std::string record;
    const char* error;  // nullptr: the level loads
  };
  auto one = [](const std::vector<P>& pipes) { return Record("\"3\"", Quoted(PipeListText(pipes))); };
  // A pipe's rotation may pass a full circle as long as it is a whole number of quarters, as 630 =
  // 7 * 90 is. The size may be digits or a number but not 3.0, and 0 and 10 are out of range. At
  // length 3 the cells run from 0 to 8, so both -1 and 9 are off the board.
  const Case cases[] = {
      {"valid", Record("\"3\"", Quoted(kPipes)), nullptr},
      {"size as a number", Record("3", Quoted(kPipes)), nullptr},
      {"rotation beyond a circle", one({{0, SRC, R, 630}, {1, S, W, 450}, {2, SNK, R, 90}}), nullptr},
      {"size absent", Record("", Quoted(kPipes)), "mapLength"},
      {"size zero", Record("\"0\"", Quoted(kPipes)), "mapLength"},
      {"size too large", Record("\"10\"", Quoted(kPipes)), "mapLength"},
      {"size negative", Record("-3", Quoted(kPipes)), "mapLength"},
      {"size real", Record("3.0", Quoted(kPipes)), "mapLength"},
      {"size text", Record("\"3x\"", Quoted(kPipes)), "mapLength"},
      {"pipe list absent", Record("\"3\"", ""), "pipeList"},
      {"pipe list as array", Record("\"3\"", kPipes), "pipeList"},
      {"pipe list not an array", Record("\"3\"", Quoted("{}")), "pipeList"},
      {"index below board", one({{-1, S, W, 0}, {0, SRC, R, 0}}), "index"},
      {"index past board", one({{9, S, W, 0}, {0, SRC, R, 0}}), "index"},
      {"type none", one({{0, SRC, R, 0}, {1, PipeType::DEFAULT, W, 0}}), "type"},
      {"type unknown", one({{0, SRC, R, 0}, {1, static_cast<PipeType>(6), W, 0}}), "type"},
      {"colour unknown", one({{0, SRC, R, 0}, {1, S, static_cast<PipeColor>(7), 0}}), "colour"},
      {"colour negative", one({{0, SRC, R, 0}, {1, S, static_cast<PipeColor>(-1), 0}}), "colour"},
      {"rotation negative", one({{0, SRC, R, 0}, {1, S, W, -90}}), "rotation"},
      {"rotation off quarter", one({{0, SRC, R, 0}, {1, S, W, 45}}), "rotation"},
      {"source without colour", one({{0, SRC, W, 0}, {1, S, W, 0}}), "colour"},
      {"three pipes in a cell", one({{0, SRC, R, 0}, {1, S, W, 0}, {1, S, W, 90}, {1, S, W, 0}}), "cell 1"},
      {"straight with elbow", one({{0, SRC, R, 0}, {1, S, W, 0}, {1, K, W, 90}}), "cell 1"},
      {"two T-pieces", one({{0, SRC, R, 0}, {1, T, W, 0}, {1, T, W, 90}}), "cell 1"},
      {"source sharing a cell", one({{0, SRC, R, 0}, {0, S, W, 0}}), "cell 0"},
      {"no source", one({{1, S, W, 0}, {2, SNK, R, 0}}), "no source"},
      {"index as text", Record("\"3\"", Quoted(R"([{"index":"0","pipetype":4,"pipecolor":1,"defaultRotation":0}])")),
       "integer"},
      {"index as real", Record("\"3\"", Quoted(R"([{"index":0.0,"pipetype":4,"pipecolor":1,"defaultRotation":0}])")),
       "integer"},
      {"member missing", Record("\"3\"", Quoted(R"([{"index":0,"pipetype":4,"pipecolor":1}])")), "integer"},
      {"not json", "{\"mapLength\":", "JSON"},
      {"not an object", "[1,2]", "JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    auto level = PlumberLoadTool::ParseLevelDataFromJson(c.record, 1, 1);
    if (!c.error) {
      EXPECT_TRUE(level.has_value());
      // An empty search text matches any Error line, so this asks that none was logged.
      EXPECT_FALSE(log.Contains("", LogLevel::Error));
    } else {
      EXPECT_FALSE(level.has_value());
      // The expected text names the value at fault, so a record refused for some other reason does
      // not pass.
      EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
    }
  }
}

TEST(PlumberLevelFormat, SizeAsDigitsOrNumberLoadsTheSameBoard) {
  auto a = PlumberLoadTool::ParseLevelDataFromJson(Record("\"7\"", Quoted(kPipes)), 1, 1);
  auto b = PlumberLoadTool::ParseLevelDataFromJson(Record("7", Quoted(kPipes)), 1, 1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->mapLength, 7);
  EXPECT_EQ(b->mapLength, 7);
  EXPECT_EQ(a->pipeList.size(), b->pipeList.size());
}

TEST(PlumberLevelFormat, TwoPipesOfOneIndexMakeOneCellInFileOrder) {
  PlumberLevelData d = Level(3, {{0, SRC, R, 270}, {1, S, W, 90}, {1, S, W, 0}, {2, SNK, R, 90}});
  PlumberBoard b = PlumberBoard::FromLevel(d);
  ASSERT_NE(b.At(1), nullptr);
  ASSERT_EQ(b.At(1)->size(), 2u);
  // The straight at 90 comes first in the file and stays first; the pair is not sorted by
  // rotation.
  EXPECT_EQ((*b.At(1))[0]->rotation, 90.0f);
  EXPECT_EQ((*b.At(1))[1]->rotation, 0.0f);
  // Source and sink are not ordinary pipes, so only the two straights are listed.
  EXPECT_EQ(b.normalPipe.size(), 2u);
}

// The wrapper's halves are strings of JSON; mode and stage come from the request,
// never from the record, and the answers are checked against the board they belong to.
TEST(PlumberLevelFormat, WrapperHalvesAndTheirRefusals) {
  const std::string level = LevelRecord(3, {{0, SRC, R, 270}, {1, S, W, 0}, {2, SNK, R, 90}});
  const std::string answer = AnswerRecord({{{0, 270}, {1, 90}, {2, 90}}});
  struct Case {
    const char* name;
    std::string file;
    bool level, answers;
    const char* error;
  };
  // The level half stands on its own: bad answers are dropped and the board still loads. The
  // reverse does not hold, since a refused level takes good answers with it. Rotations are
  // stricter here than in a level record, where 450 loads: an answer of 360 is refused.
  const Case cases[] = {
      {"both halves", Wrap(level, answer), true, true, nullptr},
      {"no answers", Wrap(level, ""), true, false, nullptr},
      {"answers without paths", Wrap(level, "{}"), true, true, nullptr},
      {"answers malformed", Wrap(level, "{\"pathList\":[]}"), true, false, "pathList"},
      {"answer node in an empty cell", Wrap(level, AnswerRecord({{{0, 270}, {4, 0}, {2, 90}}})), true, false, "cell 4"},
      {"answer node off the board", Wrap(level, AnswerRecord({{{0, 270}, {9, 0}}})), true, false, "cell 9"},
      {"answer rotation off quarter", Wrap(level, AnswerRecord({{{0, 270}, {1, 45}}})), true, false, "rotation"},
      {"answer rotation of a full circle", Wrap(level, AnswerRecord({{{1, 360}}})), true, false, "rotation"},
      {"answer path empty", Wrap(level, AnswerRecord({{}})), true, false, "empty"},
      {"level half empty", Wrap("", answer), false, false, "no level record"},
      {"level half refused", Wrap(Record("\"3\"", kPipes), answer), false, false, "pipeList"},
      {"halves not strings", R"({"levelData":{},"answerData":""})", false, false, "strings"},
      {"file not json", "levelData", false, false, "JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    PlumberLoadedLevel got = PlumberLoadTool::ParseLevelFile(c.file, 1, 5);
    EXPECT_EQ(got.levelData.has_value(), c.level);
    EXPECT_EQ(got.answerData.has_value(), c.answers);
    if (got.levelData) {
      EXPECT_EQ(got.levelData->mode, 1);
      EXPECT_EQ(got.levelData->level, 5);
    }
    if (c.error) EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
    else EXPECT_FALSE(log.Contains("", LogLevel::Error));
  }
}

TEST(PlumberLevelFormat, WrittenRecordsReadBackUnchanged) {
  PlumberLevelData level;
  level.mode = 2;
  level.level = 7;
  level.mapLength = 4;
  // Each entry is index, type, colour and rotation. Cell 5 holds a pair, whose order must survive,
  // and 15 is the last cell of a board of length 4.
  level.pipeList = {{0, 4, 2, 90}, {5, 1, 3, 0}, {5, 1, 3, 90}, {15, 5, 2, 180}};
  PlumberAnswerData answer;
  answer.mode = 2;
  answer.level = 7;
  answer.pathList = {{{{0, 90}, {5, 0}, {15, 180}}}};
  const std::string file = DumpLevelFile(DumpLevelRecord(level), DumpAnswerRecord(answer));
  PlumberLoadedLevel got = PlumberLoadTool::ParseLevelFile(file, 2, 7);
  ASSERT_TRUE(got.levelData && got.answerData);
  EXPECT_EQ(got.levelData->mapLength, level.mapLength);
  // Asserted and not just expected, because the loop below indexes both lists by the size of one.
  ASSERT_EQ(got.levelData->pipeList.size(), level.pipeList.size());
  for (size_t i = 0; i < level.pipeList.size(); ++i) {
    EXPECT_EQ(got.levelData->pipeList[i].index, level.pipeList[i].index);
    EXPECT_EQ(got.levelData->pipeList[i].pipetype, level.pipeList[i].pipetype);
    EXPECT_EQ(got.levelData->pipeList[i].pipecolor, level.pipeList[i].pipecolor);
    EXPECT_EQ(got.levelData->pipeList[i].defaultRotation, level.pipeList[i].defaultRotation);
  }
  ASSERT_EQ(got.answerData->pathList.size(), 1u);
  EXPECT_EQ(got.answerData->pathList[0].nodes, answer.pathList[0].nodes);
  // The editor writes the size, mode and stage as decimal strings, in this order.
  auto rec = nlohmann::ordered_json::parse(DumpLevelRecord(level));
  std::vector<std::string> keys;
  for (auto it = rec.begin(); it != rec.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"mapLength", "level", "mode", "pipeList"}));
  EXPECT_EQ(rec["mapLength"], "4");
  EXPECT_TRUE(rec["pipeList"].is_string());
}

// The resource roots belong to one shared instance, so TearDown has to put the defaults back;
// later tests would otherwise search a folder that is gone.
class PlumberLoadFromResources : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("plumber_res_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "bundle/Plumber");
    // An ofstream creates no folders, so they are made first. Being a temporary, it closes at the
    // end of this statement, and the text is in the file before any level is loaded.
    std::ofstream(dir_ / "bundle/Plumber/stage2_3.json")
        << Wrap(LevelRecord(3, {{0, SRC, R, 270}, {1, S, W, 0}, {2, SNK, R, 90}}), "");
    platform::Resources::Instance().SetRoots({dir_});
  }
  void TearDown() override {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(PlumberLoadFromResources, CallsBackOnceWithBothHalvesOrReportsTheMissingLevel) {
  int calls = 0;
  std::optional<PlumberLevelData> got;
  auto cb = [&](const std::optional<PlumberLevelData>& l, const std::optional<PlumberAnswerData>&) {
    ++calls;
    got = l;
  };
  PlumberLoadTool::inst().LoadLevel(2, 3, cb);
  // The callback has already run when LoadLevel returns, so its effects can be checked at once.
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->mode, 2);
  EXPECT_EQ(got->level, 3);

  LogCapture log;
  // A stage without a file still calls back, with an empty level that replaces the one held in
  // got, so a caller waiting for the callback is not left hanging.
  PlumberLoadTool::inst().LoadLevel(2, 4, cb);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(got.has_value());
  EXPECT_TRUE(log.Contains("bundle/Plumber/stage2_4", LogLevel::Error));
}

}  // namespace
}  // namespace game::plumber
