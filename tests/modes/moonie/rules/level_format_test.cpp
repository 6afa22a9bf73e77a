/*
 * Checks the level format in layers, from JSON text to a level, then the layout rules, then the
 * stored solution, and last the loading of real files through the resource store. A text of the
 * wrong shape or a bad layout refuses the whole level, while a bad stored solution costs only the
 * solution and leaves a warning. The colour table is more lenient still: bad lines are skipped,
 * and too few good ones bring in the default colours. The tests on files share the process-wide
 * resource store, so they point it at a folder of their own and put its roots back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "modes/moonie/rules/moonie_level.h"
#include "moonie_fixture.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::moonie {
namespace {

using namespace testfix;
using platform::Json;
using platform::LogCapture;
using platform::LogLevel;

TEST(MoonieFormat, ReadsTheGridFromTheLastElement) {
  // 21 integers ending in 5: five columns, four rows; element 7 is (2, 1).
  std::vector<int> cells(20, 1);
  // Index 7 is 1 * 5 + 2, so row 1 and column 2. The next line adds (1, 1) and (3, 1) beside it
  // and (1, 2) to (3, 2) below, which makes six walkable cells with the start.
  cells[7] = 9;
  for (int k : {6, 8, 11, 12, 13}) cells[k] = 2;
  // The width goes in last, after the 20 cells. The height is not stored but follows from 20 / 5 =
  // 4.
  cells.push_back(5);
  Json j = Json::object();
  j["levelData"] = cells;
  auto l = MoonieLevelData::FromJson(j.dump());
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Width(), 5);
  EXPECT_EQ(l->Height(), 4);
  EXPECT_EQ(l->Code(2, 1), 9);
  EXPECT_EQ(l->Start(), (MoonieCell{2, 1}));
  EXPECT_EQ(l->WalkableCount(), 6);
  // Column 5 is one past the last. Without a range check, index 0 * 5 + 5 would quietly read the
  // first cell of row 1, a wall, and give 1.
  EXPECT_EQ(l->Code(5, 0), 0);
  // Missing keys keep the defaults.
  EXPECT_EQ(l->hintType, 1);
  EXPECT_TRUE(l->pathInfo.empty());
  EXPECT_TRUE(ValidateLayout(*l).empty()) << ValidateLayout(*l);
}

TEST(MoonieFormat, WritesTheThreeKeysInOrderAndReadsThemBack) {
  MoonieLevelData l = Level({"####", "#S.#", "####"}, {{1, 1}, {2, 1}});
  // Any value other than the default of 1 will do: with 1, a reader that skipped the key would go
  // unnoticed.
  l.hintType = 3;
  const std::string text = l.ToJson();
  EXPECT_EQ(text, R"({"levelData":[1,1,1,1,1,9,2,1,1,1,1,1,4],"pathInfo":[{"X":1,"Y":1},{"X":2,"Y":1}],"hintType":3})");
  auto back = ParseLevel(text);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.value, l);
  EXPECT_TRUE(back.warning.empty());
  // Keys the format does not use are ignored.
  Json extra = Json::parse(text);
  extra["comment"] = "x";
  EXPECT_EQ(*ParseLevel(extra.dump()).value, l);
}

TEST(MoonieFormat, MalformedFilesAreRefusedWithTheReason) {
  // Each error is a part of the expected message, not all of it. The cases with a lone "pathInfo"
  // or "hintType" have no "levelData" either, and still the wrong type is what gets reported: a
  // missing key is no error at this stage.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "not valid JSON"},
      {"{\"levelData\":[1,2", "not valid JSON"},
      {"[1,2,3]", "not a JSON object"},
      {R"({"levelData":"1,1,1"})", "\"levelData\" is not an array"},
      {R"({"levelData":[1,1.5,3]})", "not an integer"},
      {R"({"levelData":[1,"2",3]})", "not an integer"},
      {R"({"levelData":[1,99999999999,3]})", "not an integer"},
      {R"({"pathInfo":{"X":1}})", "\"pathInfo\" is not an array"},
      {R"({"pathInfo":[[1,1]]})", "not an object"},
      {R"({"pathInfo":[{"X":1}]})", "lacks \"Y\""},
      {R"({"pathInfo":[{"X":1,"Y":true}]})", "\"Y\" is not an integer"},
      {R"({"hintType":"1"})", "\"hintType\" is not an integer"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(MoonieLevelData::FromJson(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": got \"" << error << "\"";
    // ParseLevel reads the same text and has to refuse it as well; it must not fall back to a
    // level of defaults.
    EXPECT_FALSE(ParseLevel(c.text)) << c.text;
  }
}

TEST(MoonieFormat, LayoutsThatCannotMakeABoardAreRefused) {
  // Sets the array as it stands, width included, so a case can hold numbers that no drawn map
  // could produce.
  auto with = [](std::vector<int> cells) {
    MoonieLevelData l;
    l.levelData = std::move(cells);
    return l;
  };
  const std::vector<int> ring3 = {1, 1, 1, 1, 9, 1, 1, 1, 1};
  // Works on a copy, so every case starts from the same unchanged ring.
  auto plus = [](std::vector<int> v, std::initializer_list<int> more) {
    v.insert(v.end(), more);
    return v;
  };
  // The last number of each array is the width. Ten cells at width 3 leave one over; six cells at
  // width 3 give a height of 2, just under the smallest board of 3 by 3. The maps drawn in rows
  // are well formed and break the rules on starts and on the ring.
  const struct {
    const char* name;
    MoonieLevelData level;
    const char* error;  // empty: accepted
  } cases[] = {
      {"smallest board", with(plus(ring3, {3})), ""},
      {"no cells", with({}), "is empty"},
      {"width 0", with({0}), "width 0"},
      {"width 2", with({1, 1, 1, 9, 1, 1, 2}), "width 2"},
      {"negative width", with(plus(ring3, {-3})), "width -3"},
      {"width too large", with({1, 9, 1, 1000}), "width 1000"},
      {"cells not a multiple of the width", with(plus(plus(ring3, {1}), {3})), "not a multiple"},
      {"height 2", with({1, 1, 1, 1, 9, 1, 3}), "height 2"},
      {"code 0", with({1, 1, 1, 1, 9, 1, 1, 0, 1, 1, 1, 1, 3}), "code 0"},
      {"code 3", with({1, 1, 1, 1, 1, 9, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4}), "code 3"},
      {"no start", Level({"####", "#..#", "####"}), "0 start cells"},
      {"two starts", Level({"####", "#SS#", "####"}), "2 start cells"},
      {"walkable on the ring", Level({"####", "#S..", "####"}), "outer ring"},
      {"start on the ring", Level({"#S##", "#..#", "####"}), "outer ring"},
      {"open top", Level({"#.##", "#S.#", "####"}), "outer ring"},
  };
  for (const auto& c : cases) {
    const std::string error = ValidateLayout(c.level);
    // An empty expected text marks the accepted case, and ValidateLayout in turn answers with an
    // empty string when it has nothing to object to.
    if (!*c.error) {
      EXPECT_TRUE(error.empty()) << c.name << ": " << error;
      continue;
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": got \"" << error << "\"";
    const MoonieParsed parsed = ParseLevel(c.level.ToJson());
    EXPECT_FALSE(parsed) << c.name;
    // The message must be word for word the one from ValidateLayout, so a level refused on loading
    // gives the same reason as a direct check.
    EXPECT_EQ(parsed.error, error) << c.name;
  }
}

TEST(MoonieFormat, ABadStoredSolutionIsDroppedAndTheLevelKept) {
  // The wall at (2, 2) stands between two arms going down, at (1, 2) and (3, 2). That gives a
  // diagonal into a wall, and one between two walkable cells.
  const std::vector<std::string> rows = {"#####", "#S..#", "#.#.#", "#####"};
  const struct {
    const char* name;
    // A path may pass a cell twice and need not cover the board: "start alone" is kept. Each step
    // must go to a walkable neighbour, and the wall is reported before the distance, so (1, 1) to
    // (2, 2) is "a wall". In "off the board" the first bad cell is (1, 0) on the ring, and
    // checking stops there.
    std::vector<MoonieCell> path;
    const char* warning;  // empty: kept
  } cases[] = {
      {"empty", {}, ""},
      {"start alone", {{1, 1}}, ""},
      {"a full solution", {{1, 1}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 2}}, ""},
      {"not from the start", {{2, 1}, {3, 1}}, "cell 0 (2, 1) is not the start"},
      {"a jump", {{1, 1}, {3, 1}}, "cell 1 (3, 1) is not next to"},
      {"a diagonal", {{1, 1}, {2, 2}}, "cell 1 (2, 2) is a wall"},
      {"a diagonal between walkable cells", {{1, 1}, {2, 1}, {3, 2}}, "cell 2 (3, 2) is not next to"},
      {"standing still", {{1, 1}, {1, 1}}, "cell 1 (1, 1) is not next to"},
      {"into a wall", {{1, 1}, {1, 2}, {1, 3}}, "cell 2 (1, 3) is a wall"},
      {"off the board", {{1, 1}, {1, 0}, {1, -1}}, "is a wall"},
      {"far off the board", {{1, 1}, {40, -7}}, "is off the board"},
  };
  for (const auto& c : cases) {
    const MoonieLevelData level = Level(rows, c.path);
    const std::string warning = CheckSolution(level);
    const MoonieParsed parsed = ParseLevel(level.ToJson());
    // Even with a bad path the level itself must parse; the complaint goes into the warning and
    // not into the error.
    ASSERT_TRUE(parsed) << c.name << ": " << parsed.error;
    if (!*c.warning) {
      EXPECT_TRUE(warning.empty()) << c.name << ": " << warning;
      EXPECT_EQ(parsed.value->Solution(), c.path) << c.name;
      continue;
    }
    EXPECT_NE(warning.find(c.warning), std::string::npos) << c.name << ": got \"" << warning << "\"";
    EXPECT_EQ(parsed.warning, warning) << c.name;
    EXPECT_TRUE(parsed.value->pathInfo.empty()) << c.name;
    EXPECT_EQ(parsed.value->levelData, level.levelData) << c.name;
  }
}

TEST(MoonieColors, OneColourPerNonEmptyLineAndMalformedLinesSkipped) {
  std::vector<std::string> warnings;
  // Spaces, a carriage return, an extra field and an empty name are all accepted, as is a last
  // line without a line break. Four whole numbers from 0 to 255 after the name are what counts.
  const auto colors = ParseColorTable(
      "red,255,0,0,255\r\n\n\nsky, 10 ,20,30,40,extra\n"
      "short,1,2,3\nneg,-1,0,0,255\nbig,256,0,0,255\nword,1,x,3,4\nfrac,1.5,2,3,4\n  \n"
      ",0,0,0,0\nlast,1,2,3,4",
      &warnings);
  EXPECT_EQ(colors, (std::vector<MoonieColor>{{255, 0, 0, 255}, {10, 20, 30, 40}, {0, 0, 0, 0}, {1, 2, 3, 4}}));
  ASSERT_EQ(warnings.size(), 5u);
  EXPECT_NE(warnings[0].find("line 5 \"short,1,2,3\""), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[4].find("line 9"), std::string::npos) << warnings[4];
  EXPECT_TRUE(ParseColorTable("").empty());
}

TEST(MoonieColors, TheTableIsClearedFirstAndFallsBackBelowFiveColours) {
  const std::string five = "a,1,1,1,255\nb,2,2,2,255\nc,3,3,3,255\nd,4,4,4,255\ne,5,5,5,255\n";
  // A colour is already in the table, so a fill that only appended would end with six entries and
  // the wrong one in front.
  std::vector<MoonieColor> table = {{9, 9, 9, 9}};
  LogCapture log;
  EXPECT_TRUE(FillColorTable(table, five));
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[0], (MoonieColor{1, 1, 1, 255}));
  EXPECT_TRUE(FillColorTable(table, five));  // a second entry does not append
  EXPECT_EQ(table.size(), 5u);
  EXPECT_TRUE(log.lines().empty());

  // Two lines are good, but two are fewer than five: they are thrown away and not topped up, and
  // the table becomes exactly the defaults.
  EXPECT_FALSE(FillColorTable(table, std::string("a,1,1,1,255\nbad line\nb,2,2,2,255\n")));
  EXPECT_EQ(table, DefaultColors());
  EXPECT_TRUE(log.Contains("\"bad line\"", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("fewer than 5", LogLevel::Warning));
  log.Clear();
  // No text at all, as when the asset is missing, takes the same path with a count of 0.
  EXPECT_FALSE(FillColorTable(table, std::nullopt));
  EXPECT_EQ(table, DefaultColors());
  EXPECT_TRUE(log.Contains("gives 0 colours", LogLevel::Warning));
  EXPECT_EQ(DefaultColors().size(), static_cast<size_t>(kMoonieSkinCount));
}

// Writes a small set of level files and a colour table into a temporary folder, and makes that
// folder the sole root of the resource store for each test.
class MoonieLoadFromResources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("moonie_res_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "bundle/Moonie");
    const std::vector<std::string> rows = {"####", "#S.#", "####"};
    // The stream is a temporary, so the file is closed at the end of the statement and complete
    // before anything reads it.
    std::ofstream(dir_ / "bundle/Moonie/1_3.json") << Level(rows, {{1, 1}, {2, 1}}).ToJson();
    std::ofstream(dir_ / "bundle/Moonie/2_1.json") << Level({"####", "#SS#", "####"}).ToJson();
    std::ofstream(dir_ / "bundle/Moonie/2_2.json") << Level(rows, {{2, 1}}).ToJson();
    std::ofstream(dir_ / "bundle/Moonie/2_3.json") << "{\"levelData\":";
    std::ofstream(dir_ / "bundle/Moonie/AllColor.txt") << "a,1,2,3,4\n\nb,5,6,7,8\nc,0,0,0,255\nd,9,9,9,9\ne,1,1,1,1\n";
    platform::Resources::Instance().SetRoots({dir_});
  }
  void TearDown() override {
    // The store is one object for the whole process, so leaving the root here would send later
    // tests to a folder that no longer exists.
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::filesystem::remove_all(dir_);
  }
  // Adds up the comparisons, each worth 0 or 1, to count the lines of exactly this level.
  static int Lines(const LogCapture& log, LogLevel level) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.level == level;
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(MoonieLoadFromResources, LevelsAreFoundByTierAndStageAndBadOnesLogOnce) {
  // The tier counts from 0 and is written from 1, while the stage is written as given. The path
  // has no extension, although the file on disk ends in ".json".
  EXPECT_EQ(LevelPath(0, 3), "bundle/Moonie/1_3");
  LogCapture log;
  auto good = LoadLevel(0, 3);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->Solution(), (std::vector<MoonieCell>{{1, 1}, {2, 1}}));
  EXPECT_TRUE(log.lines().empty());

  // Tier index 1 and stage 1 is the file 2_1, the map with two starts. The count makes sure the
  // refusal is logged once and not again at each layer it passes through.
  EXPECT_FALSE(LoadLevel(1, 1));
  EXPECT_EQ(Lines(log, LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Moonie level bundle/Moonie/2_1 refused: 2 start cells", LogLevel::Error));
  log.Clear();
  EXPECT_FALSE(LoadLevel(1, 3));
  EXPECT_EQ(Lines(log, LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("bundle/Moonie/2_3 refused: not valid JSON", LogLevel::Error));
  log.Clear();

  auto dropped = LoadLevel(1, 2);
  ASSERT_TRUE(dropped);
  EXPECT_TRUE(dropped->pathInfo.empty());
  // The stored path of 2_2 begins at (2, 1) and not at the start. The level stays playable, so
  // this is a warning and must not show up as an error.
  EXPECT_EQ(Lines(log, LogLevel::Error), 0);
  EXPECT_TRUE(log.Contains("bundle/Moonie/2_2: stored solution dropped", LogLevel::Warning));
  log.Clear();

  EXPECT_FALSE(LoadLevel(4, 30));  // missing: the store's own line names it
  EXPECT_TRUE(log.Contains("bundle/Moonie/5_30"));
}

TEST_F(MoonieLoadFromResources, TheColourTableIsReadFromItsAsset) {
  std::vector<MoonieColor> table;
  EXPECT_TRUE(LoadColorTable(table));
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[0], (MoonieColor{1, 2, 3, 4}));
  EXPECT_EQ(table[1], (MoonieColor{5, 6, 7, 8}));
  std::filesystem::remove(dir_ / "bundle/Moonie/AllColor.txt");
  platform::Resources::Instance().SetRoots({dir_});
  LogCapture log;
  // The table still holds the five colours of the good load. A failed one has to replace them with
  // the defaults, not leave the old ones standing.
  EXPECT_FALSE(LoadColorTable(table));
  EXPECT_EQ(table, DefaultColors());
  EXPECT_TRUE(log.Contains("AllColor"));
}

}  // namespace
}  // namespace game::moonie
