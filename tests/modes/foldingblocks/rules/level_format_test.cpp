// The FoldingBlocks level file: the writer's exact text, what the reader takes and
// refuses, the checks a level must pass before play, and the loader of packaged levels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fb_fixture.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "support/temp_files.h"

namespace game::foldingblocks {
namespace {

using namespace testfix;

// 3 x 2: colour 0 at the bottom left folding right, colour 1 above it, one hole.
FoldingBlocksLevelData Small() { return Level({"Bb#", "Aaa"}, {{0, Direction::RIGHT}}); }

// Covers the writer's exact text and the round trip. Small() draws "Aaa" as the bottom row, so A
// is (0,0) and its tips are (1,0) and (2,0), while "Bb#" is row y 1. The hole at (2,1) appears
// nowhere in the text: a hole is a cell that no list names.
TEST(FoldingBlocksFormat, WritesTheFileKeysInOrderAndReadsItBack) {
  const FoldingBlocksLevelData l = Small();
  // The whole string is compared, so key order and spacing are part of the format. The guide
  // direction is stored as the enum's integer, and RIGHT must stay 4 for this text to hold.
  EXPECT_EQ(WriteLevel(l),
            "{\"width\":3,\"height\":2,"
            "\"lstStartGrids\":[[{\"x\":0,\"y\":0}],[{\"x\":0,\"y\":1}]],"
            "\"lstTipGrids\":[[{\"x\":1,\"y\":0},{\"x\":2,\"y\":0}],[{\"x\":1,\"y\":1}]],"
            "\"lstGuideData\":[{\"guideColor\":0,\"guideDirection\":4}]}");
  std::string why;
  const auto back = ParseLevel(WriteLevel(l), &why);
  // Stops the test here on a failed parse, because the next line dereferences the optional.
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(*back, l);

  // Without guide steps the key is left out, and reads back as no steps.
  FoldingBlocksLevelData plain = l;
  plain.lstGuideData.clear();
  EXPECT_EQ(WriteLevel(plain).find("lstGuideData"), std::string::npos);
  // Comparing the optional directly with a level also fails when nothing was parsed, so no
  // separate check is needed.
  EXPECT_EQ(ParseLevel(WriteLevel(plain)), plain);
}

TEST(FoldingBlocksFormat, MissingKeysKeepTheirDefaultsAndOtherKeysAreIgnored) {
  // The text leaves out height and lstTipGrids, adds unknown keys at the top level and inside a
  // position, and gives a null guide, which reads as no steps. A guide of another wrong type, such
  // as an object, is refused in the next test.
  const auto l = ParseLevel(
      R"({"width":2,"note":"x","lstStartGrids":[[{"x":1,"y":0,"z":9}]],"lstGuideData":null,"extra":[1,{}]})");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->width, 2);
  EXPECT_EQ(l->height, 0);
  ASSERT_EQ(l->lstStartGrids.size(), 1u);
  EXPECT_EQ(l->lstStartGrids[0][0], Position2<int>(1, 0));
  EXPECT_TRUE(l->lstTipGrids.empty());
  EXPECT_TRUE(l->lstGuideData.empty());
  EXPECT_EQ(ParseLevel("{}"), FoldingBlocksLevelData{});
  // The reader leaves the values to the checks.
  std::string why;
  // Parsing and validating are separate steps: a height left at its default of 0 is acceptable to
  // ParseLevel, and only ValidateLevel turns the level down.
  EXPECT_FALSE(ValidateLevel(*l, &why));
  EXPECT_EQ(why, "the board is 2 x 0, sides must be 1..64");
}

// Integers must be written as integers and fit the field: 1.0 is refused although it is whole, and
// 4294967296 is 2^32, which a plain cast to 32 bits would turn into 0. List and step numbers in
// the reasons count from 0. A guide step may lack its keys, so {} passes and the 5 after it is
// blamed, but a position must have its "y".
TEST(FoldingBlocksFormat, RefusesWhatIsNotTheFilesShape) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "not valid JSON"},
      {"{\"width\":", "not valid JSON"},
      {"[1]", "not a JSON object"},
      {R"({"width":2.5})", "\"width\" holds 2.5, not an integer"},
      {R"({"height":"3"})", "\"height\" holds \"3\", not an integer"},
      {R"({"width":4294967296})", "\"width\" holds 4294967296, not an integer"},
      {R"({"lstStartGrids":{}})", "\"lstStartGrids\" is not an array"},
      {R"({"lstTipGrids":[[],3]})", "\"lstTipGrids\" list 1 is not an array"},
      {R"({"lstStartGrids":[[[0,0]]]})", "\"lstStartGrids\" list 0 holds [0,0], not a position"},
      {R"({"lstStartGrids":[[{"x":0}]]})", "\"lstStartGrids\" list 0 holds a position without \"y\""},
      {R"({"lstTipGrids":[[],[{"x":1.0,"y":0}]]})",
       "\"lstTipGrids\" list 1 holds a position whose \"x\" is 1.0, not an integer"},
      {R"({"lstGuideData":{}})", "\"lstGuideData\" is not an array"},
      {R"({"lstGuideData":[{},5]})", "guide step 1 is 5, not an object"},
      {R"({"lstGuideData":[{"guideColor":0,"guideDirection":"UP"}]})",
       "guide step 0 \"guideDirection\" holds \"UP\", not an integer"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that a reason left by one case cannot satisfy the next.
    std::string why;
    EXPECT_FALSE(ParseLevel(c.text, &why)) << c.text;
    EXPECT_EQ(why, c.reason) << c.text;
  }
}

// Each case makes one change to the valid Small() level and expects an exact reason. The
// double-naming cases also pin the order of the checks: (0,1) is colour 1's start cell, yet the
// blame falls on colour 0's tip, so start cells of later colours are already known when tips are
// checked.
TEST(FoldingBlocksFormat, ValidationNamesTheFirstFault) {
  using Change = std::function<void(FoldingBlocksLevelData&)>;
  const struct {
    const char* what;
    Change change;
    const char* reason;  // empty: accepted
  } cases[] = {
      {"as drawn", [](FoldingBlocksLevelData&) {}, ""},
      {"no columns", [](FoldingBlocksLevelData& l) { l.width = 0; }, "the board is 0 x 2, sides must be 1..64"},
      {"negative rows", [](FoldingBlocksLevelData& l) { l.height = -1; }, "the board is 3 x -1, sides must be 1..64"},
      {"absurd columns", [](FoldingBlocksLevelData& l) { l.width = 65; }, "the board is 65 x 2, sides must be 1..64"},
      {"no colour", [](FoldingBlocksLevelData& l) { l.lstStartGrids.clear(), l.lstTipGrids.clear(); }, "no colour"},
      {"more colours than materials",
       [](FoldingBlocksLevelData& l) {
         // The board is widened to 11 cells and the tip lists are matched to the start lists, so
         // the colour count is the only thing wrong.
         l.width = 11, l.height = 1;
         l.lstStartGrids.clear(), l.lstTipGrids.assign(11, {});
         for (int x = 0; x < 11; ++x) l.lstStartGrids.push_back({{x, 0}});
       },
       "11 colours, more than the 10 block materials"},
      {"as many colours as materials",
       [](FoldingBlocksLevelData& l) {
         // Ten colours is the limit itself and is accepted, even with every tip list empty.
         l.width = 10, l.height = 1;
         l.lstStartGrids.clear(), l.lstTipGrids.assign(10, {}), l.lstGuideData.clear();
         for (int x = 0; x < 10; ++x) l.lstStartGrids.push_back({{x, 0}});
       },
       ""},
      {"a tip list short", [](FoldingBlocksLevelData& l) { l.lstTipGrids.pop_back(); }, "2 start lists but 1 tip lists"},
      {"a tip list more", [](FoldingBlocksLevelData& l) { l.lstTipGrids.push_back({}); }, "2 start lists but 3 tip lists"},
      {"a colour without a start cell",
       [](FoldingBlocksLevelData& l) { l.lstStartGrids[1].clear(); }, "colour 1 has no start cell"},
      {"a colour without tip cells", [](FoldingBlocksLevelData& l) { l.lstTipGrids[1].clear(); }, ""},
      {"start cell left of the board",
       [](FoldingBlocksLevelData& l) { l.lstStartGrids[0][0] = {-1, 0}; }, "start cell (-1, 0) of colour 0 is off the board"},
      {"tip cell above the board",
       [](FoldingBlocksLevelData& l) { l.lstTipGrids[1][0] = {1, 2}; }, "tip cell (1, 2) of colour 1 is off the board"},
      {"tip cell right of the board",
       [](FoldingBlocksLevelData& l) { l.lstTipGrids[0][1] = {3, 0}; }, "tip cell (3, 0) of colour 0 is off the board"},
      {"a cell named by two colours",
       [](FoldingBlocksLevelData& l) { l.lstTipGrids[1][0] = {1, 0}; }, "tip cell (1, 0) of colour 1 is named twice"},
      {"a start cell named as a tip",
       [](FoldingBlocksLevelData& l) { l.lstTipGrids[0][0] = {0, 1}; }, "tip cell (0, 1) of colour 0 is named twice"},
      {"a start cell named twice",
       [](FoldingBlocksLevelData& l) { l.lstStartGrids[0].push_back({0, 0}); }, "start cell (0, 0) of colour 0 is named twice"},
      {"guide colour past the colours",
       [](FoldingBlocksLevelData& l) { l.lstGuideData.push_back({2, Direction::UP}); }, "guide step 1 names colour 2"},
      {"guide colour negative",
       [](FoldingBlocksLevelData& l) { l.lstGuideData[0].guideColor = -1; }, "guide step 0 names colour -1"},
      {"guide direction NONE",
       [](FoldingBlocksLevelData& l) { l.lstGuideData[0].guideDirection = Direction::NONE; },
       "guide step 0 has the direction 0"},
      {"guide direction past RIGHT",
       [](FoldingBlocksLevelData& l) { l.lstGuideData[0].guideDirection = static_cast<Direction>(5); },
       "guide step 0 has the direction 5"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, since the change edits the level in place.
    FoldingBlocksLevelData l = Small();
    c.change(l);
    std::string why;
    // An empty reason means the level must be accepted; the next check then also requires that why
    // stays empty on success.
    EXPECT_EQ(ValidateLevel(l, &why), std::string(c.reason).empty()) << c.what;
    EXPECT_EQ(why, c.reason) << c.what;
  }
  // The largest board passes.
  FoldingBlocksLevelData big;
  big.width = big.height = kFoldingBlocksMaxSide;
  // The single start cell sits in the far corner, the highest coordinate still on the board. All
  // other cells are holes, which validation allows.
  big.lstStartGrids = {{{kFoldingBlocksMaxSide - 1, kFoldingBlocksMaxSide - 1}}};
  // One empty tip list, to match the one start list.
  big.lstTipGrids = {{}};
  EXPECT_TRUE(ValidateLevel(big));
}

// Points the shared Resources instance at a temporary folder holding one good level and two bad
// ones, so LoadLevel runs against real files.
class FoldingBlocksLoadFromResources : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::FreshFolder("foldingblocks-res");
    test_support::WriteFile(dir_ / "bundle/FoldingBlocks/1_3.json", WriteLevel(Small()));
    FoldingBlocksLevelData twice = Small();
    // Moves colour 1's tip onto (1,0), already a tip of colour 0. The file still parses, so it is
    // refused by validation, while 2_2 below is cut short and fails in the parser.
    twice.lstTipGrids[1][0] = {1, 0};
    test_support::WriteFile(dir_ / "bundle/FoldingBlocks/2_1.json", WriteLevel(twice));
    test_support::WriteFile(dir_ / "bundle/FoldingBlocks/2_2.json", "{\"width\":");
    platform::Resources::Instance().SetRoots({dir_});
  }
  // The roots outlive the test because the instance is shared; without this, later tests in the
  // same process would look in the temporary folder.
  void TearDown() override { platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots()); }
  std::filesystem::path dir_;
};

TEST_F(FoldingBlocksLoadFromResources, AGoodLevelLoadsAndABadOneIsMissingWithOneErrorLine) {
  // The mode counts from 0 but the file name from 1, so mode 0, stage 3 is 1_3. The path carries
  // no extension, though the files on disk end in .json.
  EXPECT_EQ(LevelPath(0, 3), "bundle/FoldingBlocks/1_3");
  platform::LogCapture log;
  EXPECT_EQ(LoadLevel(0, 3), Small());
  EXPECT_TRUE(log.lines().empty());

  const struct {
    int mode, stage;
    const char* fragment;
  } refused[] = {
      {1, 1, "FoldingBlocks level bundle/FoldingBlocks/2_1 refused: tip cell (1, 0) of colour 1 is named twice"},
      {1, 2, "FoldingBlocks level bundle/FoldingBlocks/2_2 refused: not valid JSON"},
  };
  for (const auto& r : refused) {
    // Cleared before each load so that the line count below belongs to this load alone.
    log.Clear();
    EXPECT_FALSE(LoadLevel(r.mode, r.stage)) << r.fragment;
    ASSERT_EQ(log.lines().size(), 1u) << r.fragment;
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
    // The text must match in full, although the field is called fragment.
    EXPECT_EQ(log.lines()[0].text, r.fragment);
  }
  log.Clear();
  // Mode 4, stage 30 maps to 5_30, which SetUp never writes. Here only the path has to appear in
  // the log, not an exact message.
  EXPECT_FALSE(LoadLevel(4, 30));
  EXPECT_TRUE(log.Contains("bundle/FoldingBlocks/5_30"));
}

}  // namespace
}  // namespace game::foldingblocks
