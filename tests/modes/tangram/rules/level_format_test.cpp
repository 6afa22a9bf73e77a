/*
 * Checks how a Tangram level travels between JSON text, memory and disk. FromJson judges only the
 * form of the text, ValidateLevel judges whether a parsed level can be played, and ParseLevel
 * refuses whatever either of them refuses. The later tests use a fixture that points the
 * process-wide Resources at a temporary folder, then load and save through TangramIOManager. A
 * refusal carries its reason as a string, so the tests look for a telling part of that reason,
 * while an empty string from ValidateLevel or SaveLevelData means success.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "support/temp_files.h"
#include "tangram_fixture.h"

namespace game::tangram {
namespace {

using namespace testfix;
using platform::Json;
using platform::LogCapture;
using platform::LogLevel;

// An explicit null counts the same as an absent key, and an unknown key such as "other" is passed
// over without an error.
TEST(TangramFormat, MissingAndNullFieldsKeepTheDefaults) {
  for (const char* text : {"{}", R"({"mode":null,"lineCount":null,"canPlaceContainer":null,"basePoint":null,
                                     "lstPolygon":null,"lstStandardPos":null,"lstGuideTransition":null,"other":3})"}) {
    auto l = TangramLevelData::FromJson(text);
    ASSERT_TRUE(l) << text;
    EXPECT_EQ(l->mode, 1);
    EXPECT_EQ(l->level, 1);
    EXPECT_EQ(l->lineCount, 10);
    EXPECT_EQ(l->columnCount, 10);
    EXPECT_FALSE(l->canPlaceContainer);
    EXPECT_FALSE(l->basePoint);
    EXPECT_FALSE(l->lstGuideTransition);
    EXPECT_FALSE(l->IsGuideLevel());
    EXPECT_TRUE(l->lstPolygon.empty());
    EXPECT_TRUE(l->lstStandardPos.empty());
  }
  // A polygon without its stamp gets 0; an empty guide list is no guide level.
  auto l = TangramLevelData::FromJson(R"({"canPlaceContainer":{"vertices":[{"x":1,"y":2.5}]},"lstGuideTransition":[]})");
  ASSERT_TRUE(l);
  // A single vertex is enough here, because the minimum of three is a rule of ValidateLevel and
  // FromJson does not apply it.
  EXPECT_EQ(*l->canPlaceContainer, Poly({{1, 2.5}}, 0));
  EXPECT_FALSE(l->IsGuideLevel());
}

// The expected text is compared whole, so the key order and the number style are part of the
// format: whole doubles keep their ".0", while stamps and counts are written as integers.
TEST(TangramFormat, WritesTheFieldsInOrderAndReadsThemBack) {
  TangramLevelData l;
  l.mode = 2;
  l.level = 7;
  l.lineCount = 3;
  l.columnCount = 4;
  // This stamp does not fit in 32 bits and the piece's stamp below is negative, so the field has
  // to survive as a wide signed integer.
  l.canPlaceContainer = Poly({{0, 0}, {4, 0}, {4, 3}}, 1700000000123);
  l.basePoint = std::vector<geom::Point>{{0.5, 1}};
  l.lstPolygon = {Poly({{0, 0}, {1, 0}, {0, 1}}, -5)};
  l.lstStandardPos = {{2, 0.25}};
  l.lstGuideTransition = std::vector<std::string>{"tGuide0"};
  const std::string text = l.ToJson();
  EXPECT_EQ(text,
            R"({"mode":2,"level":7,"lineCount":3,"columnCount":4,)"
            R"("canPlaceContainer":{"vertices":[{"x":0.0,"y":0.0},{"x":4.0,"y":0.0},{"x":4.0,"y":3.0}],"Timestamp":1700000000123},)"
            R"("basePoint":[{"x":0.5,"y":1.0}],)"
            R"("lstPolygon":[{"vertices":[{"x":0.0,"y":0.0},{"x":1.0,"y":0.0},{"x":0.0,"y":1.0}],"Timestamp":-5}],)"
            R"("lstStandardPos":[{"x":2.0,"y":0.25}],"lstGuideTransition":["tGuide0"]})");
  auto back = TangramLevelData::FromJson(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, l);
  EXPECT_TRUE(back->IsGuideLevel());

  // Fields holding none are left out, and stay none when read back.
  TangramLevelData empty;
  EXPECT_EQ(empty.ToJson(), R"({"mode":1,"level":1,"lineCount":10,"columnCount":10,"lstPolygon":[],"lstStandardPos":[]})");
  // Equality also covers the optional fields: an absent container must come back as none, not as a
  // container without vertices.
  EXPECT_EQ(*TangramLevelData::FromJson(empty.ToJson()), empty);

  // Doubles come back bit for bit.
  l.lstStandardPos[0] = {0.1 + 0.2, 1.0 / 3};
  // 0.1 + 0.2 is 0.30000000000000004 as a double, so a writer that rounded to fewer digits would
  // give back 0.3 and fail here.
  EXPECT_EQ(TangramLevelData::FromJson(l.ToJson())->lstStandardPos[0], l.lstStandardPos[0]);
}

// Each text breaks one rule of form. The reason has to name the field and, inside a list, the
// zero-based index: in [{"vertices":[]},7] the 7 is reported as "lstPolygon"[1].
TEST(TangramFormat, MalformedFilesAreRefusedWithTheReason) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "not valid JSON"},
      {R"({"mode":1,)", "not valid JSON"},
      {"[1]", "not a JSON object"},
      {R"({"mode":1.5})", "\"mode\" is not an integer"},
      {R"({"lineCount":"10"})", "\"lineCount\" is not an integer"},
      {R"({"columnCount":99999999999})", "\"columnCount\" is out of range"},
      {R"({"canPlaceContainer":[]})", "\"canPlaceContainer\" is not an object"},
      {R"({"canPlaceContainer":{"vertices":{}}})", "\"canPlaceContainer\".vertices is not an array"},
      {R"({"canPlaceContainer":{"vertices":[{"x":1}]}})", "\"canPlaceContainer\".vertices[0] lacks \"y\""},
      {R"({"canPlaceContainer":{"vertices":[],"Timestamp":1.5}})", "\"canPlaceContainer\".Timestamp is not an integer"},
      {R"({"basePoint":[{"x":"1","y":0}]})", "\"basePoint\"[0]'s \"x\" is not a number"},
      {R"({"lstPolygon":{}})", "\"lstPolygon\" is not an array"},
      {R"({"lstPolygon":[{"vertices":[]},7]})", "\"lstPolygon\"[1] is not an object"},
      {R"({"lstStandardPos":[[0,0]]})", "\"lstStandardPos\"[0] is not an object"},
      {R"({"lstGuideTransition":"tGuide0"})", "\"lstGuideTransition\" is not an array"},
      {R"({"lstGuideTransition":["tGuide0",1]})", "holds 1, not a string"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(TangramLevelData::FromJson(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": got \"" << error << "\"";
    // ParseLevel must hand on FromJson's reason unchanged, so both ways in report the same
    // malformed text alike.
    const TangramParsed parsed = ParseLevel(c.text);
    EXPECT_FALSE(parsed) << c.text;
    EXPECT_EQ(parsed.error, error);
  }
}

// Each case starts from a playable level and breaks it in one way. The limits are probed right at
// the edge, with 0 and 65 for 1..64, 19 pieces for 18 and 257 vertices on a piece, so moving a
// limit means changing its case.
TEST(TangramFormat, ValidationRefusesWhatTheRulesCannotPlay) {
  using Edit = void (*)(TangramLevelData&);
  // Lambdas without captures convert to plain function pointers, which lets a constant table hold
  // the edits.
  const struct {
    Edit edit;
    const char* error;
  } cases[] = {
      {[](TangramLevelData& l) { l.lineCount = 0; }, "\"lineCount\" 0 is outside 1..64"},
      {[](TangramLevelData& l) { l.columnCount = 0; }, "\"columnCount\" 0 is outside"},
      {[](TangramLevelData& l) { l.columnCount = 65; }, "\"columnCount\" 65 is outside"},
      {[](TangramLevelData& l) { l.lineCount = -3; }, "\"lineCount\" -3 is outside"},
      {[](TangramLevelData& l) { l.canPlaceContainer.reset(); }, "no \"canPlaceContainer\""},
      {[](TangramLevelData& l) { l.canPlaceContainer->vertices.resize(2); }, "the container has 2 vertices, fewer than 3"},
      {[](TangramLevelData& l) { l.lstPolygon.clear(); }, "no pieces"},
      {[](TangramLevelData& l) {
         // Pieces and positions grow together to 19; otherwise the mismatch between the two counts
         // would be a second fault, and could be the one reported.
         l.lstPolygon.assign(19, Poly(Rect(0, 0, 1, 1)));
         l.lstStandardPos.assign(19, {0, 0});
       },
       "19 pieces, more than 18"},
      {[](TangramLevelData& l) { l.lstPolygon[2].vertices.pop_back(); l.lstPolygon[2].vertices.pop_back(); },
       "piece 2 has 2 vertices"},
      {[](TangramLevelData& l) { l.lstPolygon[1].vertices.assign(257, {0, 0}); }, "piece 1 has 257 vertices"},
      {[](TangramLevelData& l) { l.lstStandardPos.pop_back(); }, "3 standard positions for 4 pieces"},
      {[](TangramLevelData& l) { l.lstGuideTransition = std::vector<std::string>(5, "tGuide0"); },
       "5 guide transitions for 4 pieces"},
      {[](TangramLevelData& l) { l.lstPolygon[3].vertices = Rect(0.5, 0, 1, 1); }, "piece 3's bounds start at (0.5"},
      {[](TangramLevelData& l) { l.lstPolygon[0].vertices = Rect(0, -1, 1, 1); }, "piece 0's bounds start at"},
      {[](TangramLevelData& l) { l.canPlaceContainer->vertices[1].x = std::numeric_limits<double>::infinity(); },
       "the container point 1 is not finite"},
      {[](TangramLevelData& l) { l.lstPolygon[1].vertices[2].y = std::nan(""); }, "piece 1 point 2 is not finite"},
      {[](TangramLevelData& l) { l.lstStandardPos[2].x = -std::numeric_limits<double>::infinity(); },
       "\"lstStandardPos\" point 2 is not finite"},
      {[](TangramLevelData& l) { l.basePoint = std::vector<geom::Point>{{0, 0}, {std::nan(""), 1}}; },
       "\"basePoint\" point 1 is not finite"},
      {[](TangramLevelData& l) { l.lstStandardPos[0].y = 1e7; }, "\"lstStandardPos\" point 0 lies beyond 256"},
      {[](TangramLevelData& l) { l.basePoint = std::vector<geom::Point>(kTangramMaxBasePoints + 1); },
       "base points, more than"},
  };
  // The unedited level has to pass first, or the refusals below could come from the fixture and
  // not from the edit.
  ASSERT_EQ(ValidateLevel(FourPieces()), "");
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one edit from leaking into the next.
    TangramLevelData l = FourPieces();
    c.edit(l);
    const std::string error = ValidateLevel(l);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.error << ": got \"" << error << "\"";
    // The same fault must also be refused after a trip through text. The reason is not compared
    // here, since an edited value such as infinity or NaN may be turned down at a different stage
    // once it has been written out.
    const TangramParsed parsed = ParseLevel(l.ToJson());
    EXPECT_FALSE(parsed) << c.error;
  }
  // Within the bounds: as many guide steps as pieces, base points anywhere on the board.
  TangramLevelData l = FourPieces();
  // Four steps for four pieces is the most allowed; the table above shows five being refused.
  l.lstGuideTransition = std::vector<std::string>{"tGuide0", "tGuide1", "tGuide2", "tGuide3"};
  l.basePoint = std::vector<geom::Point>{{0, 0}, {4, 2}};
  l.lstStandardPos.push_back({9, 9});  // more answers than pieces are not read
  EXPECT_EQ(ValidateLevel(l), "");
  EXPECT_TRUE(ParseLevel(l.ToJson()));
}

// 1e999 is well-formed JSON but beyond the largest double, about 1.8e308. It has to be spliced
// into the text by hand, because no finite double in a level could produce it.
TEST(TangramFormat, NumbersTooLargeForADoubleAreRefused) {
  TangramLevelData l = FourPieces();
  Json j = Json::parse(l.ToJson());
  std::string text = j.dump();
  const std::string from = R"("lstStandardPos":[{"x":0.0)";
  const size_t at = text.find(from);
  // Stops the test if the writer's layout changes: replace() throws when given npos as its
  // position.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), R"("lstStandardPos":[{"x":1e999)");
  const TangramParsed parsed = ParseLevel(text);
  EXPECT_FALSE(parsed);
  // Only the presence of a reason is required, not its wording.
  EXPECT_FALSE(parsed.error.empty());
}

// Builds a small resource tree with one good level per set and two bad ones in the base set. The
// good files share the name 1_1 but hold the level numbers 11, 22 and 33, so a loaded level tells
// which folder it came from.
class TangramFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::FreshFolder("tangram-files");
    TangramLevelData a = FourPieces();
    a.level = 11;
    test_support::WriteFile(dir_ / "bundle/Tangram/1_1.json", a.ToJson());
    TangramLevelData b = FourPieces();
    b.level = 22;
    test_support::WriteFile(dir_ / "bundle/TangramShapes/1_1.json", b.ToJson());
    TangramLevelData c = FourPieces();
    c.level = 33;
    test_support::WriteFile(dir_ / "bundle/TangramClassic/1_1.json", c.ToJson());
    TangramLevelData bad = FourPieces();
    // This file is well-formed JSON and fails only in validation, while 2_6 below is cut off and
    // fails in parsing.
    bad.lstPolygon.clear();
    test_support::WriteFile(dir_ / "bundle/Tangram/2_5.json", bad.ToJson());
    test_support::WriteFile(dir_ / "bundle/Tangram/2_6.json", "{\"mode\":");
    // The roots belong to a singleton shared by the whole process, so TearDown has to put the
    // defaults back or later tests would read from a deleted folder.
    platform::Resources::Instance().SetRoots({dir_});
  }
  void TearDown() override {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::filesystem::remove_all(dir_);
  }
  static int Errors(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.level == LogLevel::Error;
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(TangramFiles, EachSetReadsItsOwnFolder) {
  const struct {
    GameName game;
    const char* path;
    int level;
  } cases[] = {
      {GameName::TANGRAM, "bundle/Tangram/1_1", 11},
      {GameName::TANGRAM_SHAPES, "bundle/TangramShapes/1_1", 22},
      {GameName::TANGRAM_CLASSIC, "bundle/TangramClassic/1_1", 33},
      {GameName::BLOCK, "bundle/Tangram/1_1", 11},  // any other game: the base set
  };
  auto& io = TangramIOManager::inst();
  for (const auto& c : cases) {
    // The path carries no extension, although the file on disk ends in ".json".
    EXPECT_EQ(TangramIOManager::LevelPath(c.game, 1, 1), c.path);
    int calls = 0;
    std::optional<TangramLevelData> got;
    io.LoadLevelData(c.game, 1, 1, [&](std::optional<TangramLevelData> l) {
      ++calls;
      got = std::move(l);
    });
    // Checked straight after the call, so the callback has to run before LoadLevelData returns.
    // The lambda also captures locals by reference, which a later call would find gone.
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got) << c.path;
    EXPECT_EQ(got->level, c.level);  // the file's own numbers: the entry overwrites them
  }
}

TEST_F(TangramFiles, ARefusedLevelIsOneErrorLineAndComesBackAsMissing) {
  auto& io = TangramIOManager::inst();
  for (const auto& [level, reason] : {std::pair{5, "no pieces"}, std::pair{6, "not valid JSON"}}) {
    // A capture per level keeps the error count to that one load.
    LogCapture log;
    bool called = false;
    io.LoadLevelData(GameName::TANGRAM, 2, level, [&](std::optional<TangramLevelData> l) {
      called = true;
      EXPECT_FALSE(l);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(Errors(log), 1);
    const std::string name = "bundle/Tangram/2_" + std::to_string(level);
    EXPECT_TRUE(log.Contains("Tangram level " + name + " refused: " + reason, LogLevel::Error));
  }
  // A missing file: the store names it, the callback still runs once.
  LogCapture log;
  int calls = 0;
  io.LoadLevelData(GameName::TANGRAM_SHAPES, 3, 9, [&](std::optional<TangramLevelData> l) {
    ++calls;
    EXPECT_FALSE(l);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("bundle/TangramShapes/3_9"));
}

// Saving takes the file name from the level itself, so mode 3 and level 4 give 3_4.json. A missing
// set folder is an error and is not created.
TEST_F(TangramFiles, SavingNeedsTheSetFolderAndReplacesTheFileWhole) {
  auto& io = TangramIOManager::inst();
  const std::filesystem::path root = dir_ / "editor";
  // ValidateLevel would refuse this level, yet it must be saved so that unfinished work can be
  // stored. That is why the text is read back below with FromJson and not ParseLevel.
  TangramLevelData l;  // a new level: no container, no pieces
  l.mode = 3;
  l.level = 4;
  l.lineCount = 6;
  l.columnCount = 8;
  // The trailing slash counts: filesystem paths compare element by element, and the slash adds an
  // empty last element.
  EXPECT_EQ(TangramIOManager::SaveFolder(root, GameName::TANGRAM), root / "bundle/Tangram/");
  EXPECT_NE(io.SaveLevelData(root, GameName::TANGRAM, l), "");
  EXPECT_FALSE(std::filesystem::exists(root));

  for (const auto& [game, folder] : {std::pair{GameName::TANGRAM, "bundle/Tangram"},
                                     std::pair{GameName::TANGRAM_SHAPES, "bundle/TangramShapes"},
                                     std::pair{GameName::TANGRAM_CLASSIC, "bundle/TangramClassic"}}) {
    std::filesystem::create_directories(root / folder);
    // The old content is far longer than the new text, so overwriting without truncating would
    // leave a tail of x's behind.
    test_support::WriteFile(root / folder / "3_4.json", std::string(5000, 'x'));
    EXPECT_EQ(io.SaveLevelData(root, game, l), "") << folder;
    const std::string text = test_support::ReadFile(root / folder / "3_4.json");
    EXPECT_EQ(text, l.ToJson());
    EXPECT_EQ(*TangramLevelData::FromJson(text), l);
  }
  // The exact set of files also shows that saving leaves no temporary or backup file beside the
  // levels.
  EXPECT_EQ(test_support::FilesUnder(root),
            (std::set<std::string>{"bundle/Tangram/3_4.json", "bundle/TangramClassic/3_4.json",
                                   "bundle/TangramShapes/3_4.json"}));
}

}  // namespace
}  // namespace game::tangram
