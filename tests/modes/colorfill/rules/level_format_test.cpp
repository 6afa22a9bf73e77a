/*
 * Pins down the level file format from text to playable model. Most tests start from one valid
 * level, Base, write it out with DumpLevelData, alter the JSON and give it to ParseLevelData,
 * which returns either a level or a reason that is also logged. Others check the board and
 * solution paths built from a level, the model that keeps its old level when a load fails, and the
 * loader that finds files by game, class and level. Lists inside the file are JSON text held in
 * strings, so edits to them decode and encode twice.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "colorfill_fixture.h"
#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::colorfill {
namespace {

using namespace testfix;
using platform::LogCapture;
using platform::LogLevel;
using J = nlohmann::ordered_json;

// 3 × 3: BLACK along the top row and down the right side, BLUE along the left side and
// the bottom, one hole in the middle.
LevelData Base() {
  // The special cells avoid both starts (0 and 3) and the hole (4), and no cell is key and lock at
  // once, because the reader refuses such levels. The arrow at 2 points down, the way BLACK goes
  // from 2 to 5.
  LevelData d = MakeLevel(3, 3, {{BK, {0, 1, 2, 5}}, {BL, {3, 6, 7, 8}}}, 1, 5);
  d.lstKeys = std::vector<int32_t>{1};
  d.lstLocks = std::vector<int32_t>{7};
  d.lstArrowList = std::vector<Arrow>{{2, ArrowType::DOWN}};
  d.lstLimitNumList = std::vector<int32_t>{8};
  d.lstGuide = std::vector<ColorFillGuideStruct>{{BK, "tzhiying1"}};
  return d;
}

// Parsed afresh on every call, so an edit made for one case can't reach the next.
J BaseJson() { return J::parse(DumpLevelData(Base())); }

std::string Str(const J& j) { return j.dump(); }

// Replaces one list key with the JSON text of `list`, as a string.
std::string WithList(const char* key, const J& list) {
  J j = BaseJson();
  j[key] = list.dump();
  return Str(j);
}

// The grid is text inside the outer JSON, so it is parsed on its own, edited as an array and put
// back as text.
std::string WithGrid(const std::function<void(J&)>& edit) {
  J j = BaseJson();
  J grid = J::parse(j["gridData"].get<std::string>());
  edit(grid);
  j["gridData"] = grid.dump();
  return Str(j);
}

int Errors(const LogCapture& log) {
  int n = 0;
  // The comparison adds 1 for an Error line and 0 for other levels.
  for (const auto& l : log.lines()) n += l.level == LogLevel::Error;
  return n;
}

// Every refused level gives no level and exactly one Error line that names the level
// and the reason.
TEST(ColorFillLevelFormat, MalformedLevelsAreRefusedWithOneErrorLine) {
  struct Case {
    const char* name;
    std::string text;
    // The reason is matched as a substring, both in the returned error and in the log line.
    const char* reason;  // nullptr: the level is read
  };
  // Takes JSON values rather than ints so that a case can pass a number, a real or text.
  auto size = [](const J& col, const J& row) {
    J j = BaseJson();
    j["maxCol"] = col;
    j["maxRow"] = row;
    return Str(j);
  };
  auto without = [](const char* key) {
    J j = BaseJson();
    j.erase(key);
    return Str(j);
  };
  // Swaps the string for the array it encodes, which looks natural in JSON but must be refused.
  auto bare = [](const char* key) {
    J j = BaseJson();
    j[key] = J::parse(j[key].get<std::string>());
    return Str(j);
  };
  // Each bad case makes a small change to Base so that the expected check is the one that fires.
  // For the position gap, cell 5 holds BLACK's position 3; moving it to 4 leaves 0, 1, 2, 4 and
  // position 3 empty. Mind the key names: "lockData" lists the holes, while "Locks" lists the lock
  // cells.
  const Case cases[] = {
      {"as written", Str(BaseJson()), nullptr},
      {"sizes as numbers", size(3, 3), nullptr},
      {"not JSON", "{\"maxCol\":", "not a JSON object"},
      {"an array", "[]", "not a JSON object"},
      {"size real", size(3.0, 3), "\"maxCol\" is not an integer"},
      {"size text", size("3x", 3), "\"maxCol\" is not an integer"},
      {"size absent", without("maxRow"), "outside 1..12"},
      {"size zero", size("0", "3"), "outside 1..12"},
      {"size negative", size(-3, 3), "outside 1..12"},
      {"size absurd", size("3", "4000000"), "outside 1..12"},
      {"grid absent", without("gridData"), "gridData holds 0 cells"},
      {"grid a bare array", bare("gridData"), "\"gridData\" is not a string"},
      {"keys a bare array", bare("keys"), "\"keys\" is not a string"},
      {"grid text not an array", WithList("gridData", J::object()), "does not hold a JSON array"},
      {"grid short", WithGrid([](J& g) { g.erase(g.size() - 1); }), "gridData holds 8 cells"},
      {"grid out of order", WithGrid([](J& g) { std::swap(g[0], g[1]); }), "entry 0 has index 1"},
      {"grid member missing", WithGrid([](J& g) { g[0].erase("pt"); }), "lacks an integer"},
      {"colour too large", WithGrid([](J& g) { g[4]["colorType"] = 11; }), "has colour 11"},
      {"colour negative", WithGrid([](J& g) { g[4]["colorType"] = -1; }), "has colour -1"},
      {"position gap", WithGrid([](J& g) { g[5]["pt"] = 4; }), "BLACK has no cell at position 3"},
      {"position repeat", WithGrid([](J& g) { g[5]["pt"] = 2; }), "BLACK repeats position 2"},
      {"position negative", WithGrid([](J& g) { g[5]["pt"] = -1; }), "has position -1"},
      {"hole with a position", WithGrid([](J& g) { g[4]["pt"] = 2; }), "hole cell 4 has position 2"},
      // BLACK 0, 1, 2 and then the middle cell, diagonal to 2
      {"steps not neighbours",
       WithGrid([](J& g) {
         // Cell 5 becomes a hole (10 is NONE) and hands its position 3 to cell 4. BLACK's
         // positions still run 0 to 3 without a gap, so only the neighbour rule is broken.
         g[5] = {{"idx", 5}, {"colorType", 10}, {"pt", 0}};
         g[4] = {{"idx", 4}, {"colorType", 0}, {"pt", 3}};
       }),
       "not neighbours"},
      {"one-cell colour", WithGrid([](J& g) { g[4] = {{"idx", 4}, {"colorType", 8}, {"pt", 0}}; }),
       "RED has fewer than 2 cells"},
      {"key off the board", WithList("keys", J::array({9})), "key cell 9 is off the board"},
      {"key on a hole", WithList("keys", J::array({4})), "key cell 4 is on a hole"},
      {"lock on a start", WithList("Locks", J::array({3})), "lock cell 3 is on a path's start"},
      {"number negative", WithList("Nums", J::array({-1})), "number cell -1 is off the board"},
      {"number not an integer", WithList("Nums", J::array({"8"})), "not an integer"},
      {"arrow on a start", WithList("arrow", J::array({{{"idx", 0}, {"dir", 1}}})), "on a path's start"},
      {"arrow direction", WithList("arrow", J::array({{{"idx", 2}, {"dir", 12}}})), "has direction 12"},
      {"key and lock at once", WithList("Locks", J::array({1})), "cell 1 is both key and lock"},
      {"listed hole coloured", WithList("lockData", J::array({4, 2})), "hole cell 2 has a colour"},
      {"guide colour absent", WithList("lstGuide", J::array({{{"guideColor", 8}, {"guideTranslation", "t"}}})),
       "guide colour 8 is not on the board"},
      {"guide colour NONE", WithList("lstGuide", J::array({{{"guideColor", 10}, {"guideTranslation", "t"}}})),
       "guide colour 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the Error count from carrying over.
    LogCapture log;
    ParsedLevel parsed = ParseLevelData(c.text, 1, 5);
    if (!c.reason) {
      ASSERT_TRUE(parsed.level) << parsed.error;
      EXPECT_EQ(Errors(log), 0);
      continue;
    }
    EXPECT_FALSE(parsed.level);
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    // Exactly one line: a reader that logged the same refusal at two levels of the call would fail
    // here.
    ASSERT_EQ(Errors(log), 1);
    EXPECT_TRUE(log.Contains("1_5", LogLevel::Error));
    EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error));
  }
}

TEST(ColorFillLevelFormat, SizesReadAsNumbersOrTextAndListsMayBeAbsent) {
  const LevelData base = MakeLevel(7, 1, {{BK, {0, 1, 2, 3, 4, 5, 6}}});
  J j = J::parse(DumpLevelData(base));
  // Removed once, before the loop, so both size forms are read without any list.
  for (const auto& key : {"lockData", "keys", "Locks", "arrow", "Nums", "lstGuide"}) j.erase(key);
  for (const J& col : {J("7"), J(7)}) {
    j["maxCol"] = col;
    // MakeLevel wrote class 1 and stage 1 into this text, so 4 and 9 can only come from the
    // arguments.
    auto parsed = ParseLevelData(j.dump(), 4, 9);
    ASSERT_TRUE(parsed.level) << parsed.error;
    const LevelData& d = *parsed.level;
    EXPECT_EQ(d.maxCol, 7);
    EXPECT_EQ(d.maxRow, 1);
    // class and level come from the request, not from the file's "classId"/"level"
    EXPECT_EQ(d.level, 4);
    EXPECT_EQ(d.stage, 9);
    // An absent key stays an empty optional and does not turn into an empty list, so code that
    // reads these members must check them first.
    EXPECT_FALSE(d.lstUnusePoint || d.lstKeys || d.lstLocks || d.lstArrowList || d.lstLimitNumList || d.lstGuide);
  }
  // Play treats absent lists as empty.
  auto parsed = ParseLevelData(j.dump(), 1, 1);
  PlayFixture f(*parsed.level);
  ASSERT_TRUE(f.loaded);
  // With no keys on the board there is nothing to collect, and the locks count as open from the
  // start.
  EXPECT_TRUE(f.play.IsOpenLock());
  EXPECT_FALSE(f.play.IsKeyGrid(1) || f.play.IsLockGrid(1) || f.play.IsLimitNumGrid(1) || f.play.IsArrowGrid(1));
  EXPECT_TRUE(ReplayHints(*parsed.level));
}

TEST(ColorFillLevelFormat, WriterAndReaderRoundTrip) {
  const LevelData d = Base();
  auto parsed = ParseLevelData(DumpLevelData(d), d.level, d.stage);
  ASSERT_TRUE(parsed.level) << parsed.error;
  // Compares the whole level, so a field that the writer or the reader drops shows up here.
  EXPECT_EQ(*parsed.level, d);
  // Key order as the editor writes it; the lists hold JSON text.
  const J j = J::parse(DumpLevelData(d));
  // The order can be checked because J is ordered_json, which keeps insertion order; plain
  // nlohmann::json would sort the keys.
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"classId", "level", "maxCol", "maxRow", "gridData", "lockData", "keys",
                                            "Locks", "arrow", "Nums", "lstGuide"}));
  EXPECT_EQ(j["maxCol"], "3");
  // 36 characters cover the whole first cell and the start of the second, which fixes the member
  // order and the absence of spaces.
  EXPECT_EQ(j["gridData"].get<std::string>().substr(0, 36), R"([{"idx":0,"colorType":0,"pt":0},{"id)");
  EXPECT_EQ(j["arrow"], R"([{"idx":2,"dir":1}])");
  EXPECT_EQ(j["lstGuide"], R"([{"guideColor":0,"guideTranslation":"tzhiying1"}])");
}

// All holes share NONE and position 0: the solution gets one NONE "path" holding the
// last hole, complete from the start.
TEST(ColorFillLevelFormat, HolesCollapseIntoOneNoneNode) {
  const LevelData d = MakeLevel(3, 2, {{BK, {0, 1, 2}}});  // holes 3, 4, 5
  GridBoard board;
  ColorPathMap paths;
  // Fills the board and the solution paths together from the level's cells.
  ColorFillLoadTool::CreatePointList(d, board, paths);
  ASSERT_EQ(board.size(), 6u);
  EXPECT_EQ(board[4].row, 1);
  EXPECT_EQ(board[4].col, 1);
  ASSERT_TRUE(paths.Find(NO));
  // Cells 3, 4 and 5 each claim position 0 of NONE, and the last one written stays.
  EXPECT_EQ(*paths.Find(NO), std::vector<int32_t>{5});
  EXPECT_EQ(*paths.Find(BK), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(board[1].lastPoint, 0);
  EXPECT_EQ(board[1].nextPoint, 2);
  EXPECT_EQ(board[0].lastPoint, -1);
  EXPECT_EQ(board[2].nextPoint, -1);
  PlayFixture f(d);
  EXPECT_TRUE(f.play.tool().IsColorComplete(NO));
  // The NONE path must not be enough: BLACK still has only its start, so the level is unfinished.
  EXPECT_FALSE(f.play.tool().IsCompleteLevel());
}

TEST(ColorFillLevelFormat, ModelLoadsTheLevelAndKeepsItWithoutOne) {
  ColorFillModel model;
  ASSERT_TRUE(model.SetLevelData(Base()));
  EXPECT_EQ(model.lstGridPoint.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(model.GetPointStruct(i)->idx, i);
    // The play board starts without colours even though the level data has them; the solution is
    // held apart in lstColorPointTip.
    EXPECT_EQ(model.lstGridPoint[i].colorType, NO);
    EXPECT_EQ(model.lstGridPoint[i].shapeType, ShapeType::INIT);
  }
  EXPECT_EQ(model.lstColorPointTip.size(), 3u);  // BLACK, BLUE, NONE
  EXPECT_EQ(model.GetPointStruct(9), nullptr);
  // A marker value: if a failed load reset the model's progress, the 3 would be gone below.
  model.tipStep = 3;
  {
    LogCapture log;
    EXPECT_FALSE(model.SetLevelData(std::nullopt));
    EXPECT_TRUE(log.Contains("没有关卡数据"));
  }
  EXPECT_EQ(model.tipStep, 3);
  EXPECT_EQ(model.levelData, Base());
  // A level built in code is checked as the reader checks it.
  LevelData bad = Base();
  // Leaves 8 cells for a 3 × 3 board.
  bad.lstGridData.pop_back();
  LogCapture log;
  EXPECT_FALSE(model.SetLevelData(bad));
  EXPECT_EQ(Errors(log), 1);
  // The check comes before the old level is replaced, so a refused level leaves the model as it
  // was.
  EXPECT_EQ(model.levelData, Base());

  FillOneLineModel one;
  // The hint reach belongs to one level, so a successful load has to set it back to 0.
  one.tipGridCount = 4;
  ASSERT_TRUE(one.SetLevelData(Base()));
  EXPECT_EQ(one.tipGridCount, 0);
}

TEST(ColorFillLevelFormat, PathsFollowTheGame) {
  // Game 2 reads from the ColorFill folder and 13 from FillOneLine; the last argument adds the B
  // subfolder. A game with no level folder gives an empty path. The path has no extension, though
  // the files on disk end in .json.
  EXPECT_EQ(LevelPath(2, 1, 5), "bundle/ColorFill/1_5");
  EXPECT_EQ(LevelPath(13, 3, 12), "bundle/FillOneLine/3_12");
  EXPECT_EQ(LevelPath(2, 1, 5, true), "bundle/ColorFill/B/1_5");
  EXPECT_EQ(LevelPath(13, 1, 5, true), "bundle/FillOneLine/B/1_5");
  EXPECT_EQ(LevelPath(4, 1, 5), "");
}

// Points the resource store at a temporary folder for each test. The store is one shared instance,
// so TearDown must give back the default roots or later tests in the same process would look in a
// deleted folder.
class ColorFillLoadToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test programs running side by side out of each other's
    // files.
    dir_ = std::filesystem::temp_directory_path() / ("cf_load_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "bundle/ColorFill");
    std::filesystem::create_directories(dir_ / "bundle/FillOneLine");
    platform::Resources::Instance().SetRoots({dir_});
  }
  void TearDown() override {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::filesystem::remove_all(dir_);
  }
  // An ofstream does not create folders, so `rel` must lie in one that SetUp made.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
  std::filesystem::path dir_;
};

TEST_F(ColorFillLoadToolTest, LoadsThroughTheResourceStoreAndCallsBackOnce) {
  Write("bundle/ColorFill/1_5.json", DumpLevelData(Base()));
  // Same class and level as the file above but 2 columns wide instead of 3, so the width shows
  // which game's folder was read.
  Write("bundle/FillOneLine/1_5.json", DumpLevelData(MakeLevel(2, 1, {{RD, {0, 1}}})));
  Write("bundle/ColorFill/1_6.json", "{\"maxCol\":\"3\"}");
  auto& tool = ColorFillLoadTool::inst();
  struct Case {
    int game, classId, levelId;
    bool found;
    int cols;
  };
  // The failures differ: 1_6 exists but lacks its row count and grid, 1_7 has no file, and game 4
  // has no path at all.
  const Case cases[] = {{2, 1, 5, true, 3}, {13, 1, 5, true, 2}, {2, 1, 6, false, 0}, {2, 1, 7, false, 0},
                        {4, 1, 5, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.game) + " " + std::to_string(c.levelId));
    int calls = 0;
    std::optional<LevelData> got;
    tool.LoadLevelData(
        c.classId, c.levelId,
        [&](const std::optional<LevelData>& d) {
          // Counted because a caller waits for this callback: it must come once on failure too,
          // then with no level. The count is read straight after the call, so the callback has to
          // run before LoadLevelData returns.
          ++calls;
          got = d;
        },
        c.game, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.has_value(), c.found);
    if (got) {
      EXPECT_EQ(got->maxCol, c.cols);
      EXPECT_EQ(got->level, c.classId);
      EXPECT_EQ(got->stage, c.levelId);
    }
    // These name the last request, whether or not its level was found.
    EXPECT_EQ(tool.loadingClassID, c.classId);
    EXPECT_EQ(tool.loadingLevelID, c.levelId);
  }
}

}  // namespace
}  // namespace game::colorfill
