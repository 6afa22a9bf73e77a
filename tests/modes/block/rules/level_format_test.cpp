// The Block level file: what the reader takes and refuses, the checks of a level the
// board cannot be built from, the writer and the loader of packaged levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "block_fixture.h"
#include "modes/block/rules/block_level.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "support/temp_files.h"

namespace game::block {
namespace {

using namespace testfix;
using platform::LogCapture;
using platform::LogLevel;

// 3 x 2 board, the top-right cell outside the figure; two pieces filling the rest.
BlockLevelData Small() { return Level({"..#", "..."}, {{{"XX", "X."}, 0, 0}, {{"XX"}, 1, 1}}); }

TEST(BlockFormat, WritesTheFileKeysInOrderAndReadsItBack) {
  const BlockLevelData l = Small();
  EXPECT_EQ(l.ToJson(),
            "{\"levelType\":0,\"mapWidth\":3,\"mapHeight\":2,\"lstMapGrid\":[1,1,0,1,1,1],\"lstShape\":["
            "{\"width\":2,\"height\":2,\"lstGrid\":[1,1,1,0],\"tipPos\":0},"
            "{\"width\":2,\"height\":1,\"lstGrid\":[1,1],\"tipPos\":4}]}");
  // ParseLevel reads and also validates, so the round trip shows that the written level is
  // playable as well as equal.
  const BlockParsed back = ParseLevel(l.ToJson());
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.value, l);
  EXPECT_EQ(back.value->CanPlaceCount(), 5);
  EXPECT_EQ(back.value->lstShape[0].CoveredCount(), 3);
}

// FromJson judges only the form of the text: a height of 0 passes it and is left for ValidateLevel
// to refuse. Code that builds a board needs both steps, which ParseLevel joins.
TEST(BlockFormat, MissingNumbersReadAsZeroAndOtherKeysAreIgnored) {
  auto l = BlockLevelData::FromJson(
      R"({"mapWidth":2,"extra":[1,"x"],"lstMapGrid":[1,1],"lstShape":[{"width":1,"height":1,"lstGrid":[1],"note":{}}]})");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->levelType, BlockLevelType::Rect);
  EXPECT_EQ(l->mapHeight, 0);
  ASSERT_EQ(l->lstShape.size(), 1u);
  EXPECT_EQ(l->lstShape[0].tipPos, 0);
  auto empty = BlockLevelData::FromJson("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, BlockLevelData{});
  EXPECT_EQ(ValidateLevel(*empty), "the map is 0 x 0, sides must be 1..64");
}

// A key that is present must hold the right kind of value: null is refused although a missing key
// reads as zero, and 1.0 is refused although its value is whole. 4294967296 and -2147483649 do not
// fit a 32-bit int and must be refused, not cut down. Pieces are numbered from 0 in the reasons.
TEST(BlockFormat, RefusesWhatIsNotTheFilesShape) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "not valid JSON"},
      {"{\"mapWidth\":", "not valid JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"mapWidth":2.5})", "\"mapWidth\" holds 2.5, not an integer"},
      {R"({"mapHeight":"3"})", "\"mapHeight\" holds \"3\", not an integer"},
      {R"({"levelType":4294967296})", "\"levelType\" holds 4294967296, not an integer"},
      {R"({"lstMapGrid":{"a":1}})", "\"lstMapGrid\" is not an array"},
      {R"({"lstMapGrid":[1,true]})", "\"lstMapGrid\" holds true, not an integer"},
      {R"({"lstShape":3})", "\"lstShape\" is not an array"},
      {R"({"lstShape":[{},7]})", "piece 1: 7 is not an object"},
      {R"({"lstShape":[{"width":null}]})", "piece 0: \"width\" holds null, not an integer"},
      {R"({"lstShape":[{"lstGrid":[1,1.0]}]})", "piece 0: \"lstGrid\" holds 1.0, not an integer"},
      {R"({"lstShape":[{"tipPos":-2147483649}]})", "piece 0: \"tipPos\" holds -2147483649, not an integer"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(BlockLevelData::FromJson(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.reason) << c.text;
    // ParseLevel must hand on the reader's reason unchanged, without adding a validation message
    // of its own.
    const BlockParsed parsed = ParseLevel(c.text);
    EXPECT_FALSE(parsed);
    EXPECT_EQ(parsed.error, c.reason);
  }
}

// The order of the checks is part of what is tested. With mapWidth set to 0 the six map entries no
// longer fit either, yet the sides are named, as they are checked before the grid's length.
TEST(BlockFormat, ValidationNamesTheFirstFault) {
  using Change = std::function<void(BlockLevelData&)>;
  // Each case spoils one thing in a fresh copy of the small level, so no fault carries over to the
  // next case.
  const struct {
    const char* what;
    Change change;
    // The case with 18 copies of one piece is accepted although all share tipPos 4: validation
    // does not look for answers that overlap.
    const char* reason;  // empty: accepted
  } cases[] = {
      {"as drawn", [](BlockLevelData&) {}, ""},
      {"hexagonal", [](BlockLevelData& l) { l.levelType = BlockLevelType::Hexes; }, "levelType 1: hexagonal boards are not built"},
      {"unknown type", [](BlockLevelData& l) { l.levelType = static_cast<BlockLevelType>(2); }, "levelType 2 is unknown"},
      {"no columns", [](BlockLevelData& l) { l.mapWidth = 0; }, "the map is 0 x 2, sides must be 1..64"},
      {"absurd lines", [](BlockLevelData& l) { l.mapHeight = 65; }, "the map is 3 x 65, sides must be 1..64"},
      {"short map", [](BlockLevelData& l) { l.lstMapGrid.pop_back(); }, "\"lstMapGrid\" has 5 entries, not 6"},
      {"long map", [](BlockLevelData& l) { l.lstMapGrid.push_back(1); }, "\"lstMapGrid\" has 7 entries, not 6"},
      {"map code", [](BlockLevelData& l) { l.lstMapGrid[4] = 2; }, "map cell 4 holds the code 2"},
      {"no pieces", [](BlockLevelData& l) { l.lstShape.clear(); }, "no pieces"},
      {"18 pieces", [](BlockLevelData& l) { l.lstShape.resize(18, l.lstShape[1]); }, ""},
      {"19 pieces", [](BlockLevelData& l) { l.lstShape.resize(19, l.lstShape[1]); }, "19 pieces, more than 18"},
      {"piece without columns", [](BlockLevelData& l) { l.lstShape[1].width = 0; }, "piece 1 is 0 x 1, sides must be 1..64"},
      {"piece too tall", [](BlockLevelData& l) { l.lstShape[1].height = 65; }, "piece 1 is 2 x 65, sides must be 1..64"},
      {"piece grid short", [](BlockLevelData& l) { l.lstShape[0].lstGrid.pop_back(); }, "piece 0: \"lstGrid\" has 3 entries, not 4"},
      {"piece code", [](BlockLevelData& l) { l.lstShape[0].lstGrid[3] = -1; }, "piece 0: cell 3 holds the code -1"},
      {"empty piece", [](BlockLevelData& l) { l.lstShape[1].lstGrid = {0, 0}; }, "piece 1 covers no cell"},
      {"answer before the map", [](BlockLevelData& l) { l.lstShape[1].tipPos = -1; }, "piece 1: tipPos -1 is off the map"},
      {"answer after the map", [](BlockLevelData& l) { l.lstShape[1].tipPos = 6; }, "piece 1: tipPos 6 is off the map"},
      // A 2-wide piece at the last column would wrap onto the next line.
      {"answer past the right edge", [](BlockLevelData& l) { l.lstShape[1].tipPos = 2; }, "piece 1: at its tipPos 2 it leaves the map"},
      {"answer past the bottom", [](BlockLevelData& l) { l.lstShape[0].tipPos = 3; }, "piece 0: at its tipPos 3 it leaves the map"},
      {"answer at the last place", [](BlockLevelData& l) { l.lstShape[1].tipPos = 4; }, ""},
  };
  for (const auto& c : cases) {
    BlockLevelData l = Small();
    c.change(l);
    EXPECT_EQ(ValidateLevel(l), c.reason) << c.what;
    // The spoiled level also goes through its text, so the writer must not repair or drop a fault,
    // and the reader must let it through to the validation.
    const BlockParsed parsed = ParseLevel(l.ToJson());
    EXPECT_EQ(static_cast<bool>(parsed), std::string(c.reason).empty()) << c.what;
    EXPECT_EQ(parsed.error, c.reason) << c.what;
  }
  // The largest level allowed: 64 by 64 cells, with a single-cell piece answering at the last
  // index, 4095.
  BlockLevelData big;
  big.mapWidth = big.mapHeight = kBlockMaxSide;
  big.lstMapGrid.assign(kBlockMaxSide * kBlockMaxSide, 1);
  big.lstShape = {Piece({"X"}, kBlockMaxSide * kBlockMaxSide - 1)};
  EXPECT_EQ(ValidateLevel(big), "");
}

// Every test gets its own folder with one good level, one of a refused type and one whose JSON
// breaks off.
class BlockLoadFromResources : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::FreshFolder("block-res");
    test_support::WriteFile(dir_ / "bundle/Block/1_3.json", Small().ToJson());
    BlockLevelData hexes = Small();
    hexes.levelType = BlockLevelType::Hexes;
    test_support::WriteFile(dir_ / "bundle/Block/2_1.json", hexes.ToJson());
    test_support::WriteFile(dir_ / "bundle/Block/2_2.json", "{\"lstShape\":[");
    // The temporary folder becomes the only root, so the shipped levels cannot stand in for a file
    // these tests expect to be missing.
    platform::Resources::Instance().SetRoots({dir_});
  }
  void TearDown() override {
    // Resources is one instance shared by the whole test program. Without this, later tests would
    // look for their files in the folder removed on the next line.
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::filesystem::remove_all(dir_);
  }
  static int Errors(const LogCapture& log) {
    int n = 0;
    // The comparison adds 1 for an error line and 0 for any other.
    for (const auto& line : log.lines()) n += line.level == LogLevel::Error;
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(BlockLoadFromResources, LevelsAreFoundByModeAndStageAndRefusedOnesAreMissing) {
  // The path has no extension, though the files are written with .json: it is a resource name, not
  // a file name.
  EXPECT_EQ(BlockIOManager::LevelPath(1, 3), "bundle/Block/1_3");
  LogCapture log;
  int calls = 0;
  std::optional<BlockLevelData> got;
  BlockIOManager::inst().LoadLevelData(1, 3, [&](std::optional<BlockLevelData> l) {
    ++calls;
    got = std::move(l);
  });
  // The callback has run by the time the call returns, and just once; the captured locals rely on
  // that.
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, Small());
  EXPECT_TRUE(log.lines().empty());

  const struct {
    int mode, level;
    const char* line;
  } refused[] = {
      {2, 1, "Block level bundle/Block/2_1 refused: levelType 1: hexagonal boards are not built"},
      {2, 2, "Block level bundle/Block/2_2 refused: not valid JSON"},
  };
  for (const auto& r : refused) {
    log.Clear();
    calls = 0;
    // Filled in beforehand, so that an empty result can come only from the callback and not from a
    // load that never reported.
    got = Small();
    BlockIOManager::inst().LoadLevelData(r.mode, r.level, [&](std::optional<BlockLevelData> l) {
      ++calls;
      got = std::move(l);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got);
    // One refusal gives one error line, with the path and the reason together, so the loader and
    // the checks must not both log it.
    EXPECT_EQ(Errors(log), 1);
    EXPECT_TRUE(log.Contains(r.line, LogLevel::Error)) << r.line;
  }
  log.Clear();
  // Called without a callback, the loader returns the level itself, empty when there is none.
  EXPECT_FALSE(BlockIOManager::inst().LoadLevelData(5, 30));  // missing: the store names it
  EXPECT_TRUE(log.Contains("bundle/Block/5_30"));
}

TEST(BlockSave, WritesUnderTheBundleFolderItMakesAndReportsFailures) {
  const std::filesystem::path root = test_support::FreshFolder("block-save");
  const BlockLevelData l = Small();
  // The folders under the root do not exist yet, so the save has to make them. An empty string
  // means success; otherwise it holds the reason.
  EXPECT_EQ(BlockIOManager::inst().SaveLevelData(2, 7, l, root / "Assets/Resources"), "");
  const std::filesystem::path file = root / "Assets/Resources/bundle/Block/2_7.json";
  EXPECT_EQ(BlockIOManager::LevelFile(root / "Assets/Resources", 2, 7), file);
  EXPECT_EQ(test_support::ReadFile(file), l.ToJson());
  EXPECT_EQ(std::string(BlockIOManager::kDefaultSaveRoot), "Assets/Resources");

  // A file where the folder should be: the reason comes back and nothing is written.
  test_support::WriteFile(root / "blocked/bundle", "x");
  // "bundle" is a plain file here, so no folder can be made beneath it. The call must return the
  // reason and leave that file as the only one there.
  const std::string error = BlockIOManager::inst().SaveLevelData(1, 1, l, root / "blocked");
  EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
  EXPECT_EQ(test_support::FilesUnder(root / "blocked"), (std::set<std::string>{"bundle"}));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace game::block
