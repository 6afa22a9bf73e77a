/*
 * Checks the escape level format from text to playable board: writing and parsing JSON, refusing
 * unplayable boards with a reason, and loading stage files through the resource roots. One board,
 * Sample, is the base; the fault cases each spoil a new copy of it, so the error found belongs to
 * that one change. FromJson judges the shape of the text and ValidateEscapeMap the board, and
 * ParseEscapeMap has to refuse on either ground. The loading test points the shared resource roots
 * at a temporary folder and puts them back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "escape_fixture.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::escape {
namespace {

using namespace testfix;
using platform::Json;
using platform::LogCapture;
using platform::LogLevel;

// Red block 0 on row 3 with the exit at its right end; a vertical blocker 1 in its way.
EscapeMap Sample() {
  // The cases below rely on these cell numbers: red on 12 and 13, block 1 on 10 and 16, block 2 on
  // 24 to 26, and exit 17 as 2 * 6 + 5, the end of the red row.
  return Board({"......",
                "....1.",
                "00..1.",
                "......",
                "222...",
                "......"},
               17);
}

TEST(EscapeFormat, WritingAndReadingKeepTheRecordAndItsKeys) {
  const EscapeMap m = Sample();
  ASSERT_EQ(ValidateEscapeMap(m), "");
  const std::string text = m.ToJson();
  auto back = ParseEscapeMap(text);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.value, m);
  // Searching backwards from position 0 can match at the very start or not at all, so this pins
  // the order of the keys as well as their values.
  EXPECT_EQ(text.rfind("{\"width\":6,\"height\":6,\"mapOut\":17,\"cellData\":[", 0), 0u) << text;
  const Json j = Json::parse(text);
  // The axis is stored as a number, 3 for vertical and 12 for horizontal, so changing the enum's
  // values would change the file format.
  EXPECT_EQ(j["cellData"][1], Json::parse(R"({"idx":1,"direction":3,"data":[10,16],"escape":false})"));
  EXPECT_EQ(j["cellData"][2]["direction"], 12);
}

TEST(EscapeFormat, KeysMatchByNameMissingOnesKeepDefaultsWrongTypesRefuse) {
  // Other keys are ignored; a missing "escape" is false, a missing "data" empty.
  auto m = EscapeMap::FromJson(
      R"({"cellData":[{"idx":2,"direction":12,"colour":"x"},{"escape":true,"data":[4,5]}],"extra":[1],"height":3})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->width, 0);
  EXPECT_EQ(m->height, 3);
  EXPECT_EQ(m->mapOut, 0);
  ASSERT_EQ(m->cellData.size(), 2u);
  EXPECT_EQ(m->cellData[0], (EscapeCell{2, H, {}, false}));
  // Without a "direction" the value is 0, which is neither axis. FromJson lets it through because
  // it checks types, not whether the board makes sense.
  EXPECT_EQ(m->cellData[1], (EscapeCell{0, static_cast<MoveDirection>(0), {4, 5}, true}));
  // ...and the checks then refuse such a record.
  EXPECT_NE(ValidateEscapeMap(*m), "");

  struct Case {
    const char* text;
    const char* reason;
  };
  // 4294967296 is 2 to the power of 32: a whole number, but too big for an int, so its reason
  // differs from that of 6.5.
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"width\":6", "not valid JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"width":"6"})", "\"width\" is not an integer"},
      {R"({"width":6.5})", "\"width\" is not an integer"},
      {R"({"mapOut":4294967296})", "out of range"},
      {R"({"cellData":{}})", "\"cellData\" is not an array"},
      {R"({"cellData":[3]})", "block 0 is not an object"},
      {R"({"cellData":[{"data":"1,2"}]})", "\"data\" is not an array"},
      {R"({"cellData":[{"data":[1,"2"]}]})", "\"data\" entry is not an integer"},
      {R"({"cellData":[{"escape":1}]})", "\"escape\" is not a boolean"},
      {R"({"cellData":[{"idx":true}]})", "\"idx\" is not an integer"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(EscapeMap::FromJson(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": got \"" << error << "\"";
    const EscapeParsed p = ParseEscapeMap(c.text);
    EXPECT_FALSE(p);
    // The reader's message must come through ParseEscapeMap unchanged, not merely contain the same
    // reason.
    EXPECT_EQ(p.error, error);
  }
}

TEST(EscapeChecks, EachFaultIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    std::function<void(EscapeMap&)> spoil;
    const char* reason;
  };
  auto block = [](EscapeMap& m, int i) -> EscapeCell& { return m.cellData[static_cast<size_t>(i)]; };
  // Several values are picked to get past a simpler check. {28, 29, 30} has no numeric gap, but 30
  // starts a new row. Axis 4 is not zero, yet neither 3 nor 12. Exit 30 is on the edge, but below
  // a block that moves sideways. Exit 12 is an edge cell in the red line, refused because nothing
  // stands in the way.
  const Case cases[] = {
      {"zero width", [](EscapeMap& m) { m.width = 0; }, "width and height must be above 0"},
      {"negative height", [](EscapeMap& m) { m.height = -6; }, "width and height must be above 0"},
      {"huge board", [](EscapeMap& m) { m.width = m.height = 33; }, "larger than 32"},
      {"no blocks", [](EscapeMap& m) { m.cellData.clear(); }, "no blocks"},
      {"cell off the end", [&](EscapeMap& m) { block(m, 2).data = {34, 35, 36}; }, "cell 36 off the board"},
      {"negative cell", [&](EscapeMap& m) { block(m, 2).data = {-1, 0}; }, "cell -1 off the board"},
      {"decreasing cells", [&](EscapeMap& m) { block(m, 2).data = {26, 25, 24}; }, "not increasing and contiguous"},
      {"gap in a row", [&](EscapeMap& m) { block(m, 2).data = {24, 26}; }, "not increasing and contiguous"},
      {"row wraps to the next", [&](EscapeMap& m) { block(m, 2).data = {28, 29, 30}; }, "not increasing and contiguous"},
      {"vertical cells in a row", [&](EscapeMap& m) { block(m, 1).data = {10, 11}; }, "not increasing and contiguous"},
      {"horizontal cells in a column", [&](EscapeMap& m) { block(m, 2).direction = V; }, "not increasing and contiguous"},
      {"repeated cell", [&](EscapeMap& m) { block(m, 2).data = {24, 24}; }, "not increasing and contiguous"},
      {"no axis", [&](EscapeMap& m) { block(m, 2).direction = static_cast<MoveDirection>(0); }, "has no axis"},
      {"unknown axis", [&](EscapeMap& m) { block(m, 2).direction = static_cast<MoveDirection>(4); }, "has no axis"},
      {"no cells", [&](EscapeMap& m) { block(m, 2).data.clear(); }, "covers no cells"},
      {"index twice", [&](EscapeMap& m) { block(m, 2).idx = 1; }, "block 1 is listed twice"},
      {"index past the count", [&](EscapeMap& m) { block(m, 2).idx = 3; }, "indices must run from 0 to 2"},
      {"negative index", [&](EscapeMap& m) { block(m, 2).idx = -1; }, "indices must run from 0 to 2"},
      {"overlap", [&](EscapeMap& m) { block(m, 2).data = {15, 16, 17}; }, "overlaps block 1 on cell 16"},
      {"no red block", [&](EscapeMap& m) { block(m, 0).escape = false; }, "0 red blocks"},
      {"two red blocks", [&](EscapeMap& m) { block(m, 2).escape = true; }, "2 red blocks"},
      {"exit off the board", [](EscapeMap& m) { m.mapOut = 36; }, "exit 36 is off the board"},
      {"exit inside the row", [](EscapeMap& m) { m.mapOut = 15; }, "not on the board's edge in the red block's line"},
      {"exit on another row's edge", [](EscapeMap& m) { m.mapOut = 23; }, "not on the board's edge"},
      {"exit below a horizontal block", [](EscapeMap& m) { m.mapOut = 30; }, "not on the board's edge"},
      {"way out already clear", [&](EscapeMap& m) { block(m, 1).data = {22, 28}; }, "already clear at the start"},
      {"exit on the free left edge", [](EscapeMap& m) { m.mapOut = 12; }, "already clear at the start"},
  };
  for (const Case& c : cases) {
    EscapeMap m = Sample();
    c.spoil(m);
    const std::string error = ValidateEscapeMap(m);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": got \"" << error << "\"";
    // The spoiled board must also be refused after being written and read back, so the text may
    // not hide or repair the fault.
    EXPECT_FALSE(ParseEscapeMap(m.ToJson())) << c.name;
  }
}

TEST(EscapeChecks, PlayableLevelsOfEveryShapePass) {
  // Each board has one block shutting the way, as a clear exit would be refused. In the one-cell
  // case block 1 is named vertical, so it can slide down out of the red row.
  const EscapeMap good[] = {
      Sample(),
      // Vertical red block, exit at the top, blocks listed out of index order.
      [] {
        // Red is on 4 and 7 and block 1 on 0 and 1, which covers exit 1. The swap puts index 1 at
        // position 0: indices must be complete, but need not be in order.
        EscapeMap m = Board({"11.", ".0.", ".0."}, 1);
        std::swap(m.cellData[0], m.cellData[1]);
        return m;
      }(),
      // Exit on the left edge; one-cell blocks.
      Board({".10", "..."}, 0, '0', "1"),
      // A blocker may stand on the exit cell itself.
      Board({"0.1", "..1"}, 2),
  };
  for (const EscapeMap& m : good) EXPECT_EQ(ValidateEscapeMap(m), "") << m.ToJson();
}

class EscapeLoadFromResources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("escape_res_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "bundle/Escape");
    EscapeMap bad = Sample();
    bad.cellData[1].data = {22, 28};
    // The unnamed stream is closed at the end of its statement, so the text is written out before
    // anything loads it.
    std::ofstream(dir_ / "bundle/Escape/2_7.json") << Sample().ToJson();
    std::ofstream(dir_ / "bundle/Escape/2_8.json") << bad.ToJson();
    std::ofstream(dir_ / "bundle/Escape/2_9.json") << "{\"width\":";
    // This replaces the default roots, so a shipped level of the same name cannot answer for one
    // absent here; the 2_10 check relies on that.
    platform::Resources::Instance().SetRoots({dir_});
  }
  void TearDown() override {
    // The roots belong to a process-wide instance, so they go back to the defaults before the
    // folder they name is removed.
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::filesystem::remove_all(dir_);
  }
  static int ErrorLines(const LogCapture& log) {
    int n = 0;
    // The comparison adds 1 or 0, so lines above Error count as well.
    for (const auto& line : log.lines()) n += line.level >= LogLevel::Error;
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(EscapeLoadFromResources, AValidLevelLoadsAndARefusedOneIsMissingWithOneErrorLine) {
  // The path carries no extension, although the files written in SetUp end in .json.
  EXPECT_EQ(EscapeIO::LevelPath(2, 7), "bundle/Escape/2_7");
  auto level = EscapeIO::LoadLevel(2, 7);
  ASSERT_TRUE(level);
  EXPECT_EQ(*level, Sample());

  struct Case {
    int stage;
    const char* reason;
  };
  for (const Case& c : {Case{8, "already clear"}, Case{9, "not valid JSON"}}) {
    // A new capture per case keeps the first refusal's line out of the second count.
    LogCapture log;
    EXPECT_FALSE(EscapeIO::LoadLevel(2, c.stage));
    EXPECT_EQ(ErrorLines(log), 1) << c.stage;
    const std::string name = "bundle/Escape/2_" + std::to_string(c.stage);
    EXPECT_TRUE(log.Contains(name, LogLevel::Error)) << c.stage;
    EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error)) << c.stage;
  }
  LogCapture log;
  EXPECT_FALSE(EscapeIO::LoadLevel(2, 10));
  // For an absent file the log just has to name the path; unlike for the refused levels, no line
  // count is checked.
  EXPECT_TRUE(log.Contains("bundle/Escape/2_10"));
}

}  // namespace
}  // namespace game::escape
