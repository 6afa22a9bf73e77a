// The MazeDash level editor's model: what clicks make of a level, the normalising step
// shared by generate and save, saves that refuse answers that do not win, and every
// read, parse and write failure reported.
#include "modes/mazedash/rules/editor_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "modes/mazedash/rules/mazedash_fixture.h"

namespace game::mazedash {
namespace {

namespace fs = std::filesystem;
using testfix::DN;
using testfix::L;
using testfix::R;
using testfix::U;

constexpr uint32_t kWall = 1, kArrow = 3, kPortal = 4, kKey = 5, kLock = 6;

class EditorModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937_64 rng(std::random_device{}());
    folder_ = fs::temp_directory_path() / ("pc-mdeditor-" + std::to_string(rng()));
    fs::create_directories(folder_);
    editor.SetFolder(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // A new level of `rows` x `cols` with one player on cell 0.
  void Open(int rows, int cols, int players = 1, int mode = 1, int level = 1) {
    const MazeDashEditorTip tip = editor.OnConfirm(std::to_string(mode), std::to_string(level), std::to_string(rows),
                                                   std::to_string(cols), std::to_string(players));
    ASSERT_TRUE(tip.ok) << tip.text << ": " << tip.detail;
  }
  void Place(uint32_t itemId, int cell) {
    editor.SelectItem(itemId);
    const MazeDashEditorTip tip = editor.ClickCell(cell);
    ASSERT_TRUE(tip.ok) << tip.text;
  }
  void LinkCells(int a, int b) {
    editor.SetState(EditorState::ADD_ITEM_RELATION);
    ASSERT_TRUE(editor.ClickCell(a).ok);
    const MazeDashEditorTip tip = editor.ClickCell(b);
    ASSERT_TRUE(tip.ok) << tip.text;
    EXPECT_EQ(tip.text, std::string(MazeDashEditorText::LINKED) + std::to_string(a) + "-" + std::to_string(b));
  }
  void WriteFile(int mode, int level, const std::string& text) {
    const fs::path file = MazeDashLevelFile(folder_, mode, level);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string ReadFile(int mode, int level) {
    std::ifstream in(MazeDashLevelFile(folder_, mode, level), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static MazeDashLevelData Numbered(MazeDashLevelData l, int mode, int level) {
    l.mode = mode;
    l.level = level;
    return l;
  }

  MazeDashEditorModel editor;
  fs::path folder_;
};

TEST_F(EditorModelTest, ConfirmMakesANewLevelAndRefusesOrClampsBadInputs) {
  ASSERT_NO_FATAL_FAILURE(Open(4, 6, 2, 2, 5));
  const MazeDashLevelData& l = editor.level();
  EXPECT_EQ(l.mode, 2);
  EXPECT_EQ(l.level, 5);
  EXPECT_EQ(l.rowCount, 4);
  EXPECT_EQ(l.colCount, 6);
  EXPECT_EQ(l.lstMapData, std::vector<MazeDashMapState>(24, MazeDashMapState::CAN_PASS));
  ASSERT_EQ(l.lstPlayerData.size(), 2u);
  EXPECT_EQ(l.lstPlayerData[0].initIndex, 0);
  EXPECT_EQ(l.lstPlayerData[1].initIndex, 0);
  EXPECT_EQ(editor.state(), EditorState::SET_MAP);

  // Not whole numbers, or a mode or level outside its range: nothing happens.
  struct Bad {
    const char *mode, *level, *rows, *cols, *players;
  };
  for (const Bad& b : {Bad{"", "1", "3", "3", "1"}, Bad{"1", "x", "3", "3", "1"}, Bad{"1", "1", "3.5", "3", "1"},
                       Bad{"1", "1", "3", "3x", "1"}, Bad{"1", "1", "3", "3", "99999999999"}, Bad{"0", "1", "3", "3", "1"},
                       Bad{"1", "1000", "3", "3", "1"}}) {
    const MazeDashEditorTip tip = editor.OnConfirm(b.mode, b.level, b.rows, b.cols, b.players);
    EXPECT_FALSE(tip.ok) << b.mode << " " << b.level << " " << b.rows << " " << b.cols << " " << b.players;
    EXPECT_EQ(editor.level().CellCount(), 24);
  }
  // Sizes and players are kept to what the rules and the window take.
  MazeDashEditorTip tip = editor.OnConfirm(" 3 ", "+4", "0", "40", "9");
  ASSERT_TRUE(tip.ok) << tip.detail;
  EXPECT_NE(tip.detail, "");
  EXPECT_EQ(editor.level().rowCount, 1);
  EXPECT_EQ(editor.level().colCount, kMazeDashEditorMaxSide);
  EXPECT_EQ(editor.level().lstPlayerData.size(), static_cast<size_t>(kMazeDashEditorMaxPlayers));
  EXPECT_EQ(editor.colInput, kMazeDashEditorMaxSide);
}

TEST_F(EditorModelTest, ItemsArrowsPlayersAndLinks) {
  ASSERT_NO_FATAL_FAILURE(Open(3, 4));
  // The arrow turned three times from RIGHT points UP: it stops travel DOWN and turns UP.
  editor.SelectItem(kArrow);
  for (int i = 0; i < 3; ++i) editor.SelectItem(kArrow);
  EXPECT_EQ(editor.direction(), U);
  ASSERT_TRUE(editor.ClickCell(5).ok);
  const std::vector<std::vector<int>> up{{static_cast<int>(DN)}, {static_cast<int>(U)}, {}};
  EXPECT_EQ(editor.level().dicItemData.at(5).lstItemEffectParam, up);
  ASSERT_NO_FATAL_FAILURE(Place(kWall, 6));
  EXPECT_EQ(editor.level().dicItemData.at(6).lstItemEffectParam, (std::vector<std::vector<int>>{{0, 1, 2, 3}}));

  // Linking 3 with 9 twice keeps each once in the other's list.
  ASSERT_NO_FATAL_FAILURE(Place(kPortal, 3));
  ASSERT_NO_FATAL_FAILURE(Place(kPortal, 9));
  ASSERT_NO_FATAL_FAILURE(LinkCells(3, 9));
  ASSERT_NO_FATAL_FAILURE(LinkCells(3, 9));
  EXPECT_EQ(editor.level().dicPosRelation, (std::map<int, std::vector<int>>{{3, {9}}, {9, {3}}}));
  // Unlinking leaves no empty list behind (a lock with one would open at once).
  editor.SetState(EditorState::DELETE_ITEM_RELATION);
  ASSERT_TRUE(editor.ClickCell(9).ok);
  EXPECT_EQ(editor.ClickCell(3).text, std::string(MazeDashEditorText::UNLINKED) + "9-3");
  EXPECT_TRUE(editor.level().dicPosRelation.empty());

  // Refusals keep the level as it was.
  const MazeDashLevelData before = editor.level();
  editor.SetState(EditorState::ADD_ITEM_RELATION);
  EXPECT_FALSE(editor.ClickCell(1).ok);  // no item to link
  EXPECT_FALSE(editor.ClickCell(12).ok);  // off the board
  editor.SelectItem(kWall);
  EXPECT_FALSE(editor.ClickCell(0).ok);  // the player's start
  editor.SelectMapState(MazeDashMapState::CANT_PASS);
  EXPECT_FALSE(editor.ClickCell(0).ok);
  editor.SelectPlayer(0);
  EXPECT_FALSE(editor.ClickCell(6).ok);  // onto the wall
  editor.SelectPlayer(3);
  EXPECT_FALSE(editor.ClickCell(1).ok);  // no such player
  EXPECT_EQ(editor.level(), before);
  editor.SelectPlayer(0);
  ASSERT_TRUE(editor.ClickCell(11).ok);
  EXPECT_EQ(editor.level().lstPlayerData[0].initIndex, 11);
  EXPECT_EQ(editor.SelectPlayerColor(3).ok, true);
  EXPECT_EQ(editor.level().playerColorIndex, 3);
  EXPECT_FALSE(editor.SelectPlayerColor(5).ok);
}

TEST_F(EditorModelTest, NormalisingLinksLocksPrunesLinksAndDropsStaleAnswers) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 5));
  // 0 1 2 3 4 / 5 6 7 8 9: keys on 2 and 7, a lock on 4, portals 8 and 6.
  ASSERT_NO_FATAL_FAILURE(Place(kKey, 2));
  ASSERT_NO_FATAL_FAILURE(Place(kKey, 7));
  ASSERT_NO_FATAL_FAILURE(Place(kLock, 4));
  ASSERT_NO_FATAL_FAILURE(Place(kPortal, 8));
  ASSERT_NO_FATAL_FAILURE(Place(kPortal, 6));
  ASSERT_NO_FATAL_FAILURE(LinkCells(8, 6));
  EXPECT_TRUE(editor.Normalize());
  EXPECT_EQ(editor.level().dicPosRelation.at(4), (std::vector<int>{2, 7}));
  EXPECT_FALSE(editor.Normalize());  // once is enough

  // Deleting an item takes its links from both ends; painting a hole takes its item.
  editor.SetState(EditorState::DELETE_ITEM);
  ASSERT_TRUE(editor.ClickCell(6).ok);
  EXPECT_EQ(editor.level().dicPosRelation, (std::map<int, std::vector<int>>{{4, {2, 7}}}));
  EXPECT_FALSE(editor.ClickCell(6).ok);
  editor.SelectMapState(MazeDashMapState::CANT_PASS);
  ASSERT_TRUE(editor.ClickCell(7).ok);
  EXPECT_FALSE(editor.level().dicItemData.count(7));
  EXPECT_EQ(editor.level().dicPosRelation.at(4), (std::vector<int>{2}));
  // Replacing an item by another kind drops the links made for the old one.
  ASSERT_NO_FATAL_FAILURE(Place(kWall, 4));
  EXPECT_TRUE(editor.level().dicPosRelation.empty());

  // An answer found under other rules goes with every edit that matters.
  ASSERT_TRUE(editor.GenerateAnswer().ok);
  EXPECT_FALSE(editor.level().staAnswer.empty());
  editor.SelectPlayerColor(2);
  EXPECT_FALSE(editor.level().staAnswer.empty());  // colour only
  editor.SelectMapState(MazeDashMapState::CANT_PASS);
  ASSERT_TRUE(editor.ClickCell(9).ok);
  EXPECT_TRUE(editor.level().staAnswer.empty());
}

TEST_F(EditorModelTest, GenerateSolvesUnderTheSavedRules) {
  // 0 . K . L .: the lock opens in the slide that takes its key only once it is linked.
  ASSERT_NO_FATAL_FAILURE(Open(1, 6));
  ASSERT_NO_FATAL_FAILURE(Place(kKey, 2));
  ASSERT_NO_FATAL_FAILURE(Place(kLock, 4));
  const MazeDashEditorTip tip = editor.GenerateAnswer();
  ASSERT_TRUE(tip.ok) << tip.detail;
  EXPECT_EQ(tip.text, MazeDashEditorText::GENERATED);
  EXPECT_EQ(editor.level().AnswerMoves(), std::vector<MazeDashDirection>{R});
  EXPECT_EQ(editor.level().dicPosRelation.at(4), std::vector<int>{2});

  // A wall that splits the board: no answer, the stack stays empty.
  ASSERT_NO_FATAL_FAILURE(Open(1, 6, 1, 1, 2));
  ASSERT_NO_FATAL_FAILURE(Place(kWall, 3));
  editor.SelectMapState(MazeDashMapState::CANT_PASS);
  ASSERT_TRUE(editor.ClickCell(1).ok);
  MazeDashEditorTip none = editor.GenerateAnswer();
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.text, MazeDashEditorText::NOT_GENERATED);
  EXPECT_TRUE(editor.level().staAnswer.empty());
  // A search past its budget is a failure too, not an answer.
  ASSERT_NO_FATAL_FAILURE(Open(3, 3, 1, 1, 4));
  ASSERT_NO_FATAL_FAILURE(Place(kWall, 4));
  editor.SetSolveOptions({.nodeBudget = 2});
  none = editor.GenerateAnswer();
  EXPECT_FALSE(none.ok);
  EXPECT_NE(none.detail.find("gave up"), std::string::npos) << none.detail;
  EXPECT_TRUE(editor.level().staAnswer.empty());
  editor.SetSolveOptions({});
  EXPECT_TRUE(editor.GenerateAnswer().ok);
  // Two players on one start cell: refused by the checks, with the reason.
  ASSERT_NO_FATAL_FAILURE(Open(2, 2, 2, 1, 3));
  none = editor.GenerateAnswer();
  EXPECT_FALSE(none.ok);
  EXPECT_NE(none.detail.find("shared"), std::string::npos) << none.detail;
}

TEST_F(EditorModelTest, SaveWritesOnlyWinningAnswersAndLoadsBack) {
  ASSERT_NO_FATAL_FAILURE(Open(3, 3, 1, 2, 7));
  // . . . / . # . / . . .  with the player in the corner: round the wall.
  ASSERT_NO_FATAL_FAILURE(Place(kWall, 4));
  MazeDashEditorTip tip = editor.SaveLevel();
  EXPECT_FALSE(tip.ok);  // no answer yet
  EXPECT_FALSE(fs::exists(MazeDashLevelFile(folder_, 2, 7)));
  ASSERT_TRUE(editor.GenerateAnswer().ok);
  tip = editor.SaveLevel();
  ASSERT_TRUE(tip.ok) << tip.detail;
  EXPECT_EQ(tip.text, "关卡2_7保存成功！");
  const MazeDashLevelData saved = editor.level();

  // Loaded back it is the same level; the inputs follow the file.
  ASSERT_NO_FATAL_FAILURE(Open(5, 5, 1, 2, 8));
  tip = editor.OnConfirm("2", "7", "9", "9", "3");
  ASSERT_TRUE(tip.ok);
  EXPECT_EQ(tip.text, "Opened level 2_7");
  EXPECT_EQ(editor.level(), saved);
  EXPECT_EQ(editor.rowInput, 3);
  EXPECT_EQ(editor.playerInput, 1);
  EXPECT_TRUE(ReplayAnswer(editor.config(), editor.level()).wins);

  // An answer that does not win is refused and the file keeps the level as saved.
  MazeDashLevelData bad = testfix::Level({"a..", ".#.", "..."}, {R, DN});
  WriteFile(2, 7, Numbered(bad, 2, 7).ToJson());
  const std::string before = ReadFile(2, 7);
  ASSERT_TRUE(editor.OnConfirm("2", "7", "3", "3", "1").ok);
  tip = editor.SaveLevel();
  EXPECT_FALSE(tip.ok);
  EXPECT_NE(tip.detail.find("does not win"), std::string::npos) << tip.detail;
  EXPECT_EQ(ReadFile(2, 7), before);

  // A folder that cannot be written to: the save says so.
  ASSERT_TRUE(editor.GenerateAnswer().ok);
  const fs::path blocked = folder_ / "blocked";
  std::ofstream(blocked) << "a file, not a folder";
  editor.SetFolder(blocked);
  tip = editor.SaveLevel();
  EXPECT_FALSE(tip.ok);
  EXPECT_NE(tip.detail, "");
}

TEST_F(EditorModelTest, UnreadableFilesAreNeverOpenedAsNewLevels) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 2));
  WriteFile(1, 2, "");
  WriteFile(1, 3, "{\"mode\": 1");
  MazeDashLevelData shared = Numbered(testfix::Level({"a.", ".."}), 1, 4);
  shared.lstPlayerData.push_back(shared.lstPlayerData[0]);
  WriteFile(1, 4, shared.ToJson());  // JSON, but refused by the checks
  fs::create_directories(MazeDashLevelFile(folder_, 1, 5));  // a folder where the file would be
  for (int level = 2; level <= 5; ++level) {
    const MazeDashLevelRead read = MazeDashIOTool::ReadLevelData(folder_, 1, level, &editor.config());
    EXPECT_FALSE(read.ok()) << level;
    EXPECT_NE(read.status, MazeDashFileStatus::MISSING) << level;
    EXPECT_NE(read.error, "") << level;
    const MazeDashEditorTip tip = editor.OnConfirm("1", std::to_string(level), "3", "3", "1");
    EXPECT_FALSE(tip.ok) << level;
    EXPECT_EQ(editor.level().level, 1) << level;  // the open level stays
  }
  EXPECT_EQ(MazeDashIOTool::ReadLevelData(folder_, 1, 9, &editor.config()).status, MazeDashFileStatus::MISSING);

  // The configuration the editor writes reads back as the shipped one.
  const auto [config, error] = editor.CreateAndSaveConfigData();
  ASSERT_EQ(error, "");
  const MazeDashConfigRead read = MazeDashIOTool::ReadConfigData(folder_);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(*read.config, MakeStandardConfigData());
}

TEST_F(EditorModelTest, GenerateAllCountsEveryFailure) {
  // 1_1 solvable with no answer, 1_2 not JSON, 1_3 unsolvable, 2_1 empty, 2_2 missing,
  // 2_3 solvable with a wrong answer.
  WriteFile(1, 1, Numbered(testfix::Level({"a..", "..."}), 1, 1).ToJson());
  WriteFile(1, 2, "not a level");
  WriteFile(1, 3, Numbered(testfix::Level({"a#."}), 1, 3).ToJson());
  WriteFile(2, 1, "");
  WriteFile(2, 3, Numbered(testfix::Level({"a.K.L."}, {L}), 2, 3).ToJson());
  const MazeDashGenerateAll all = editor.GenerateAllAnswers({3, 3});
  EXPECT_EQ(all.failures, 3) << ::testing::PrintToString(all.failed);
  EXPECT_EQ(all.missing, 1);
  EXPECT_EQ(all.saved, 2);
  EXPECT_FALSE(all.tip.ok);
  EXPECT_EQ(all.tip.text, "生成完毕，3个关卡生成失败！");
  for (auto [mode, level] : {std::pair{1, 1}, std::pair{2, 3}}) {
    const MazeDashLevelRead read = MazeDashIOTool::ReadLevelData(folder_, mode, level, &editor.config());
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(ReplayAnswer(editor.config(), *read.level).wins) << mode << "_" << level;
  }
  EXPECT_EQ(ReadFile(1, 2), "not a level");  // failures are left alone
}

}  // namespace
}  // namespace game::mazedash
