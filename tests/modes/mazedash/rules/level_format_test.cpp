/*
 * Checks the JSON form of MazeDash levels and configurations, from in-memory round trips to files
 * read through the resource store. The first tests write a record, alter the text or the record,
 * and read it back, expecting either an equal value or a refusal. The table-driven tests start
 * from a record that is accepted, apply one edit per case, and compare the validator's message
 * with the verdicts of the reader and, for levels, the model's Init. The last tests point the
 * process-wide resource store at a temporary directory, so they depend on the fixture setting
 * those roots before a load and restoring them afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "mazedash_fixture.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::mazedash {
namespace {

using namespace testfix;
using platform::Json;
using platform::LogCapture;
using platform::LogLevel;

TEST(MazeDashFormat, AnswerIsReadOntoAStackFirstMoveOnTopAndWrittenBack) {
  MazeDashLevelData l = Level({"a.."});
  Json j = Json::parse(l.ToJson());
  // The value is a string whose content is an array, not an array itself; the answer is stored as
  // JSON inside JSON.
  j["lstAnswer"] = "[0,1,2]";
  auto read = MazeDashLevelData::FromJson(j.dump());
  ASSERT_TRUE(read);
  std::vector<D> pops;
  // The loop pops a copy, so read->staAnswer is still whole when it is written out below. The top
  // of the stack is the back of the vector: for [0,1,2] the move read from 0 sits last in memory
  // and comes off first.
  for (auto stack = read->staAnswer; !stack.empty(); stack.pop_back()) pops.push_back(stack.back());
  EXPECT_EQ(pops, (std::vector<D>{R, DN, L}));
  // Writing has to reverse the stack again. Dumping the vector front to back would give [2,1,0],
  // and a second read would then play the answer backwards.
  EXPECT_EQ(Json::parse(read->ToJson())["lstAnswer"], "[0,1,2]");
}

TEST(MazeDashFormat, RecordsSurviveWritingAndReading) {
  const MazeDashConfigData config = MakeStandardConfigData();
  const std::string text = config.ToJson();
  auto back = ParseConfig(text);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.value, config);
  EXPECT_NE(text.find("\"moveTime\":0.1"), std::string::npos);
  // Whole-number times keep their decimal point.
  MazeDashConfigData slow = config;
  slow.moveTime = 1;
  EXPECT_NE(slow.ToJson().find("\"moveTime\":1.0"), std::string::npos);

  // Cells are numbered row by row, so with four columns the K in row 1, column 0 is cell 4, the
  // key looked up at the end of this test. The fields set next move away from what the builder
  // gave, so that a field dropped by the writer or reader shows up as an inequality.
  MazeDashLevelData l = Level({"aT.T", "K.L.", "x<B#"}, {R, DN, L});
  l.mode = 3;
  l.level = 17;
  l.playerColorIndex = 2;
  // Both offsets are exact in binary floating point, so comparing them for equality after a trip
  // through text is sound.
  l.lstDecoration.push_back({4, {1.5f, -2.25f}});
  auto again = ParseLevel(l.ToJson(), &config);
  ASSERT_TRUE(again) << again.error;
  EXPECT_EQ(*again.value, l);
  // Nested values are strings holding JSON.
  const Json j = Json::parse(l.ToJson());
  for (const char* key : {"lstDecoration", "lstMapData", "dicItemData", "lstPlayerData", "dicPosRelation", "lstAnswer"})
    EXPECT_TRUE(j[key].is_string()) << key;
  // Items are wrapped twice: the outer string parses to an object keyed by cell number, and each
  // item in it is again a string of JSON.
  EXPECT_TRUE(Json::parse(j["dicItemData"].get<std::string>())["4"].is_string());
}

TEST(MazeDashFormat, EveryKeyIsRequiredAndNestedValuesMustBeStrings) {
  const MazeDashConfigData config = MakeStandardConfigData();
  const Json level = Json::parse(Level({"aT.T", "K.L."}, {R}).ToJson());
  // Iteration runs over the untouched document while each edit goes to a fresh copy, so the
  // iterator stays valid and a refusal can only come from the one key changed.
  for (auto it = level.begin(); it != level.end(); ++it) {
    Json missing = level;
    missing.erase(it.key());
    EXPECT_FALSE(ParseLevel(missing.dump(), &config)) << "without " << it.key();
    if (it.value().is_string()) {
      Json raw = level;
      // Unwraps the string, so that for example a map list appears as a real array. The reader
      // must refuse this even though the content is the same.
      raw[it.key()] = Json::parse(it.value().get<std::string>());
      EXPECT_FALSE(ParseLevel(raw.dump(), &config)) << it.key() << " stored bare";
    } else {
      // The opposite change for plain values: a column count of 4 becomes the text "4", which must
      // not be converted back silently.
      Json text = level;
      text[it.key()] = it.value().dump();
      EXPECT_FALSE(ParseLevel(text.dump(), &config)) << it.key() << " stored as text";
    }
  }
  const Json cfg = Json::parse(config.ToJson());
  for (auto it = cfg.begin(); it != cfg.end(); ++it) {
    Json missing = cfg;
    missing.erase(it.key());
    EXPECT_FALSE(ParseConfig(missing.dump())) << "without " << it.key();
  }
  // These two keys are the configuration's nested strings tested here; unlike the level loop,
  // plain values stored as text are not tried.
  for (const char* key : {"dicItemData", "dicGuide"}) {
    Json raw = cfg;
    raw[key] = Json::parse(cfg[key].get<std::string>());
    EXPECT_FALSE(ParseConfig(raw.dump())) << key << " stored bare";
  }
  // Besides broken text, the list has well-formed JSON of the wrong kind (an array, null) and an
  // object that has one key but lacks the rest.
  for (const char* bad : {"", "[]", "{", "null", "{\"mode\":1}"}) {
    EXPECT_FALSE(ParseLevel(bad, &config)) << bad;
    EXPECT_FALSE(ParseConfig(bad)) << bad;
  }
}

// A level the rules cannot play is refused, naming the fault.
TEST(MazeDashFormat, LevelsTheRulesCannotPlayAreRefused) {
  const MazeDashConfigData config = MakeStandardConfigData();
  using Edit = std::function<void(MazeDashLevelData&)>;
  // One edit to a valid level, with a fragment that the validator's message must contain. Matching
  // a fragment leaves the rest of the wording free to change.
  struct Case {
    const char* name;
    Edit edit;
    const char* error;  // nullptr: accepted
  };
  // The cell numbers below refer to the 3 by 4 board drawn after the table: cells run from 0 to
  // 11, so 12 is the first one past the end and -1 the first before it. Edits rely on what stands
  // there, such as the arrow's turn in its second parameter list at cell 9, or the wall at 11,
  // whose {0, 1, 3} leaves side 2 open. The size cases leave the twelve map entries alone, so the
  // message must name the size although the map no longer fits either.
  const Case cases[] = {
      {"as drawn", [](MazeDashLevelData&) {}, nullptr},
      {"no columns", [](MazeDashLevelData& l) { l.colCount = 0; }, "size"},
      {"no rows", [](MazeDashLevelData& l) { l.rowCount = 0; }, "size"},
      {"absurd size", [](MazeDashLevelData& l) { l.colCount = 100000; }, "size"},
      {"map too short", [](MazeDashLevelData& l) { l.lstMapData.pop_back(); }, "map has"},
      {"unknown map state", [](MazeDashLevelData& l) { l.lstMapData[1] = static_cast<MazeDashMapState>(2); }, "map holds"},
      {"item off the board", [](MazeDashLevelData& l) { l.dicItemData[12] = ItemFor('K'); }, "off the board"},
      {"item on a hole", [](MazeDashLevelData& l) { l.dicItemData[8] = ItemFor('K'); }, "hole"},
      {"unknown item id", [](MazeDashLevelData& l) { l.dicItemData[6].itemId = 9; }, "unknown id"},
      {"parameter lists short", [](MazeDashLevelData& l) { l.dicItemData[9].lstItemEffectParam.pop_back(); }, "parameter lists"},
      {"turn outside 0..3", [](MazeDashLevelData& l) { l.dicItemData[9].lstItemEffectParam[1] = {4}; }, "outside 0..3"},
      {"no turn", [](MazeDashLevelData& l) { l.dicItemData[9].lstItemEffectParam[1] = {}; }, "no turn"},
      {"stop outside 0..3", [](MazeDashLevelData& l) { l.dicItemData[10].lstItemEffectParam[0] = {0, -1}; }, "outside 0..3"},
      {"wall open on one side", [](MazeDashLevelData& l) { l.dicItemData[11].lstItemEffectParam[0] = {0, 1, 3}; }, "every side"},
      {"relation from off the board", [](MazeDashLevelData& l) { l.dicPosRelation[-1] = {1}; }, "relation cell"},
      {"relation to off the board", [](MazeDashLevelData& l) { l.dicPosRelation[1] = {12}; }, "names the cell"},
      {"portal takes a wall", [](MazeDashLevelData& l) { l.dicPosRelation[1] = {11}; }, "wall"},
      {"answer outside 0..3", [](MazeDashLevelData& l) { l.staAnswer.push_back(static_cast<D>(4)); }, "answer"},
      {"no player", [](MazeDashLevelData& l) { l.lstPlayerData.clear(); }, "no player"},
      {"shared start", [](MazeDashLevelData& l) { l.lstPlayerData.push_back({0}); }, "shared"},
      {"start on an item", [](MazeDashLevelData& l) { l.lstPlayerData.push_back({6}); }, "item"},
      {"start on a hole", [](MazeDashLevelData& l) { l.lstPlayerData.push_back({8}); }, "hole"},
      {"start off the board", [](MazeDashLevelData& l) { l.lstPlayerData.push_back({-3}); }, "off the board"},
      {"colour outside the palette", [](MazeDashLevelData& l) { l.playerColorIndex = 5; }, "colour"},
      {"nothing to cover", [](MazeDashLevelData& l) {
         // Replaces the whole level instead of one field: the player already occupies one of the
         // two cells and a wall fills the other, which leaves zero cells to cover.
         l = Level({"a#"});
       }, "cover"},
  };
  // 0 a  1 T  2 .  3 T / 4 K  5 .  6 L  7 . / 8 x  9 <  10 B  11 #
  const MazeDashLevelData base = Level({"aT.T", "K.L.", "x<B#"}, {R});
  for (const Case& c : cases) {
    MazeDashLevelData l = base;
    c.edit(l);
    const std::string error = ValidateLevel(l, config);
    if (!c.error) {
      // An accepted level is reported as an empty message, so the unedited case also guards
      // against a base level that would fail for reasons of its own.
      EXPECT_EQ(error, "") << c.name;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": got \"" << error << "\"";
    }
    // The same verdict through the reader, which the model's Init repeats.
    EXPECT_EQ(static_cast<bool>(ParseLevel(l.ToJson(), &config)), c.error == nullptr) << c.name;
    // A new model for each case keeps the state of one Init from influencing the next.
    MazeDashModel m;
    m.SetConfigData(config);
    m.SetLevelData(l);
    EXPECT_EQ(m.Init(), c.error == nullptr) << c.name;
  }
}

TEST(MazeDashFormat, ConfigurationsThatWouldStallOrMisdrawAreRefused) {
  using Edit = std::function<void(MazeDashConfigData&)>;
  struct Case {
    const char* name;
    Edit edit;
    const char* error;
  };
  // The edits index into the standard configuration, so it must keep at least two steps in guide
  // 1_2, one in guide 1_1, and two effects on item 2. Hand transitions are accepted from -1 to 3,
  // which is why 4 and -2 are the values tried.
  const Case cases[] = {
      {"no slide time", [](MazeDashConfigData& c) { c.moveTime = 0; }, "moveTime"},
      {"negative slide time", [](MazeDashConfigData& c) { c.moveTime = -0.1; }, "moveTime"},
      {"hand transition past tGuide3", [](MazeDashConfigData& c) { c.dicGuide["1_2"][1].guideTransitionId = 4; }, "hand"},
      {"hand transition below -1", [](MazeDashConfigData& c) { c.dicGuide["1_1"][0].guideTransitionId = -2; }, "hand"},
      {"negative guide text", [](MazeDashConfigData& c) { c.dicGuide["1_1"][0].guideTextId = -1; }, "text"},
      {"unknown effect", [](MazeDashConfigData& c) { c.dicItemData[1].lstItemEffectData[0].itemEffect = static_cast<MazeDashItemEffect>(5); }, "effect"},
      {"unknown trigger", [](MazeDashConfigData& c) { c.dicItemData[2].lstItemEffectData[1].itemTriggerCondition = static_cast<MazeDashItemTriggerCondition>(4); }, "trigger"},
      {"unknown effect objects", [](MazeDashConfigData& c) { c.dicItemData[2].lstItemEffectData[1].itemEffectObject = 8; }, "objects"},
      {"unknown effect type", [](MazeDashConfigData& c) { c.dicItemData[3].disappearEffectType = static_cast<EffectType>(3); }, "effect type"},
      {"id unlike its key", [](MazeDashConfigData& c) { c.dicItemData[4].itemId = 7; }, "id"},
  };
  // Establishes that the starting point is accepted; without this, a fault in the standard
  // configuration could hide behind the refusals below.
  EXPECT_EQ(ValidateConfig(MakeStandardConfigData()), "");
  for (const Case& c : cases) {
    MazeDashConfigData config = MakeStandardConfigData();
    c.edit(config);
    const std::string error = ValidateConfig(config);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": got \"" << error << "\"";
    // Writing does not validate, so the bad value reaches the text and it is the reader that must
    // turn it down.
    EXPECT_FALSE(ParseConfig(config.ToJson())) << c.name;
  }
}

// Gives each test its own resource root holding a configuration, a playable stage 1_7 and a
// refused stage 1_8. The store is a process-wide singleton, so what SetUp changes in it must be
// undone in TearDown.
class MazeDashLoadFromResources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("mazedash_res_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "bundle/MazeDash");
    // The stored answer does not win: R fills cells 1 and 2, DN can add only 5, and 3 and 4 stay
    // open. The load is still expected to succeed, so reading a level does not include playing its
    // answer.
    MazeDashLevelData good = Level({"a..", "..."}, {R, DN});
    good.mode = 1;
    good.level = 7;
    MazeDashLevelData bad = good;
    // A second player on cell 0, where the first one stands, is what gets this copy refused.
    bad.lstPlayerData.push_back({0});
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before anything is loaded.
    std::ofstream(dir_ / "bundle/MazeDash/1_7.json") << good.ToJson();
    std::ofstream(dir_ / "bundle/MazeDash/1_8.json") << bad.ToJson();
    std::ofstream(dir_ / "bundle/MazeDash/Config.json") << MakeStandardConfigData().ToJson();
    platform::Resources::Instance().SetRoots({dir_});
  }
  void TearDown() override {
    // The roots go back before the directory is deleted; otherwise later tests in this process
    // would search a path that no longer exists.
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::filesystem::remove_all(dir_);
  }
  int ErrorLines(const LogCapture& log) {
    int n = 0;
    // The comparison adds 1 for each line at Error level or above, which relies on LogLevel being
    // ordered by severity.
    for (const auto& line : log.lines()) n += line.level >= LogLevel::Error;
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(MazeDashLoadFromResources, LoadsThroughTheStoreAndRefusesWithOneErrorLine) {
  // The path carries a one-based mode and no file extension, although the files written in SetUp
  // end in .json.
  EXPECT_EQ(MazeDashIOTool::LevelPath(0 + 1, 7), "bundle/MazeDash/1_7");
  int calls = 0;
  std::optional<MazeDashConfigData> config;
  // The callback must run before the call returns: the count is checked on the very next
  // statement, and the lambda writes to locals by reference.
  MazeDashIOTool::LoadConfigData([&](std::optional<MazeDashConfigData> c) {
    ++calls;
    config = std::move(c);
  });
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(config);
  EXPECT_EQ(*config, MakeStandardConfigData());

  std::optional<MazeDashLevelData> level;
  auto cb = [&](std::optional<MazeDashLevelData> l) {
    ++calls;
    level = std::move(l);
  };
  MazeDashIOTool::LoadLevelData(1, 7, cb, &*config);
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->AnswerMoves(), (std::vector<D>{R, DN}));

  // Capturing starts after the successful loads, so the error count below belongs to the refused
  // stage.
  LogCapture log;
  MazeDashIOTool::LoadLevelData(1, 8, cb, &*config);
  EXPECT_EQ(calls, 3);
  // The variable still held stage 1_7 before this call, so being empty shows that a refusal does
  // reach the callback, with no value, rather than skipping it.
  EXPECT_FALSE(level);
  EXPECT_EQ(ErrorLines(log), 1);
  EXPECT_TRUE(log.Contains("bundle/MazeDash/1_8", LogLevel::Error));
  log.Clear();
  // Stage 1_9 was not written to disk. Here the path must be logged, but neither the level nor the
  // number of lines is fixed.
  MazeDashIOTool::LoadLevelData(1, 9, cb, &*config);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(level);
  EXPECT_TRUE(log.Contains("bundle/MazeDash/1_9"));
}

TEST_F(MazeDashLoadFromResources, AConfigurationWithoutSlideTimeIsRefused) {
  MazeDashConfigData c = MakeStandardConfigData();
  c.moveTime = 0;
  // Opening the stream truncates the file from SetUp, so the standard configuration is fully
  // replaced.
  std::ofstream(dir_ / "bundle/MazeDash/Config.json") << c.ToJson();
  platform::Resources::Instance().SetRoots({dir_});  // drops the cached copy
  LogCapture log;
  // Called without a callback, the loader delivers its result through the return value alone.
  EXPECT_FALSE(MazeDashIOTool::LoadConfigData());
  EXPECT_EQ(ErrorLines(log), 1);
  EXPECT_TRUE(log.Contains("moveTime", LogLevel::Error));
}

}  // namespace
}  // namespace game::mazedash
