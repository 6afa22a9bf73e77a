/*
 * Feeds small XML texts through TemplateManager::ParseRecords into the level, stage and
 * achievement tables, then reads the rows back through Data and GetData while a LogCapture
 * collects the complaints. The tables are static and outlive a test, so the fixture empties them
 * before and after each one. The last two tests go through TemplateLoad instead, which reads table
 * files: first from a temporary resource root, then the shipped ones.
 */
#include "framework/config/template_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/config/template_load.h"
#include "framework/config/template_manager.h"
#include "framework/langue/text_checks.h"
#include "platform/core/log.h"

namespace game {
namespace {

using platform::LogLevel;

// Wraps records in the table layout: root, its first child, that one's first child.
std::string Table(const std::string& records) {
  // The declaration and comment ahead of the root, and the extra element after the rows, must be
  // passed over: taking the first node instead of the first element would miss the records.
  return "<?xml version=\"1.0\"?><!-- design table --><root><sheet><rows>" + records +
         "</rows><other/></sheet></root>";
}

// A failed ASSERT leaves only this helper, not the test that called it, so the caller still runs
// on with whatever the table then holds.
void InitCharExp(const std::string& text) {
  ASSERT_TRUE(TemplateManager::ParseRecords(text, "fixture", CharLevelTemplateData::Init));
}

class TemplateTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    // A null node has no children, so Init finds no records. The fixture relies on Init dropping
    // the rows it held before.
    pugi::xml_node none;
    CharLevelTemplateData::Init(none);
    StageExpTemplateData::Init(none);
    AchievementTemplateData::Init(none);
  }
};

TEST_F(TemplateTablesTest, CharExpRecordsByLevelWithMissingFieldsAsZero) {
  InitCharExp(Table(
      "<row><iCharLevel>1</iCharLevel><iNeedExp>100</iNeedExp><iGiveGold>20</iGiveGold></row>"
      "<row><iCharLevel>2</iCharLevel><iNeedExp>140</iNeedExp></row>"));
  ASSERT_EQ(CharLevelTemplateData::Data().size(), 2u);
  const CharLevelTemplate* two = CharLevelTemplateData::GetData(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->iNeedExp, 140);
  // An absent element gives 0 and keeps the record. An element that is present but empty is a bad
  // number and costs the whole record, as the skip test below expects.
  EXPECT_EQ(two->iGiveGold, 0);
  EXPECT_EQ(CharLevelTemplateData::GetData(1)->iGiveGold, 20);
}

// Gold stands before the level, with a comment, loose text and a processing instruction in
// between, so a reader that went by position would pick up the wrong node.
TEST_F(TemplateTablesTest, FieldsAreElementsFoundByNameInAnyOrder) {
  InitCharExp(Table(
      "<row>\n  <!-- gold first -->\n  <iGiveGold> 30 </iGiveGold>text<?pi x?><iCharLevel>7</iCharLevel>"
      "<iNeedExp>-5</iNeedExp><iNeedExp>99</iNeedExp></row>"));
  const CharLevelTemplate* seven = CharLevelTemplateData::GetData(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->iGiveGold, 30);  // surrounding blanks are allowed
  EXPECT_EQ(seven->iNeedExp, -5);   // the first element of a name counts
}

TEST_F(TemplateTablesTest, MissingRowsLogOnlyWhenTheCallerNamesItself) {
  InitCharExp(Table("<row><iCharLevel>1</iCharLevel></row>"));
  {
    // This capture has a block of its own so that its error line cannot reach the second capture,
    // which has to start empty.
    platform::LogCapture log;
    EXPECT_EQ(CharLevelTemplateData::GetData(5, "CharModel"), nullptr);
    EXPECT_TRUE(log.Contains("CharLevelTemplate is null, Id = iCharLevel=5 @ CharModel", LogLevel::Error));
  }
  platform::LogCapture log;
  EXPECT_EQ(CharLevelTemplateData::GetData(5), nullptr);
  EXPECT_EQ(StageExpTemplateData::GetData(3, 12), nullptr);
  // Must stay ahead of the next lookup, which passes a caller name and therefore logs.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(StageExpTemplateData::GetData(3, 12, "Finish"), nullptr);
  EXPECT_TRUE(log.Contains("StageExpTemplate is null, Id = iGameType=3 , 12", LogLevel::Error));
}

// Type 3 with stage 12 gives 3*100+12 = 312, and type 31 with stage 2 gives 3102. The key stays
// unique only while the stage is below 100.
TEST_F(TemplateTablesTest, StageExpKeyIsGameTimesHundredPlusStage) {
  ASSERT_TRUE(TemplateManager::ParseRecords(
      Table("<row><iGameType>3</iGameType><iStageLevel>12</iStageLevel><iGiveExp>40</iGiveExp></row>"
            "<row><iGameType>3</iGameType><iStageLevel>7</iStageLevel><iGiveExp>25</iGiveExp></row>"
            "<row><iGameType>31</iGameType><iStageLevel>2</iStageLevel><iGiveExp>9</iGiveExp></row>"),
      "fixture", StageExpTemplateData::Init));
  EXPECT_EQ(StageExpTemplateData::Data().count(312), 1u);
  EXPECT_EQ(StageExpTemplateData::Data().count(307), 1u);
  EXPECT_EQ(StageExpTemplateData::GetData(3, 12)->iGiveExp, 40);
  EXPECT_EQ(StageExpTemplateData::GetData(31, 2)->iGiveExp, 9);
  // 3*100+112 is 412, the same number as type 4 with stage 12, so a lookup has to refuse such a
  // stage instead of just computing the key.
  EXPECT_EQ(StageExpTemplateData::GetData(3, 112), nullptr);  // not the row of key 412
}

TEST_F(TemplateTablesTest, BadNumbersAndOutOfRangeKeysSkipTheirRecord) {
  struct Case {
    const char* record;
    const char* logged;
  };
  // Stage 100 of type 1 would give 200, the key of type 2 with stage 0. The last case has a legal
  // stage, but 21474836*100+99 = 2147483699 is past the int limit of 2147483647. A value that does
  // not fit an int by itself, such as 99999999999, is reported as a bad number and not as a key
  // out of range.
  const Case cases[] = {
      {"<iGameType>x1</iGameType><iStageLevel>1</iStageLevel>", "iGameType is not a decimal integer: \"x1\""},
      {"<iGameType>1</iGameType><iStageLevel>1.5</iStageLevel>", "iStageLevel is not a decimal integer: \"1.5\""},
      {"<iGameType>1</iGameType><iStageLevel>+1</iStageLevel>", "iStageLevel is not a decimal integer"},
      {"<iGameType>1</iGameType><iStageLevel></iStageLevel>", "iStageLevel is not a decimal integer: \"\""},
      {"<iGameType>99999999999</iGameType><iStageLevel>1</iStageLevel>", "iGameType is not a decimal integer"},
      {"<iGameType>1</iGameType><iStageLevel>1</iStageLevel><iGiveExp>0x10</iGiveExp>", "iGiveExp is not"},
      {"<iGameType>1</iGameType><iStageLevel>100</iStageLevel>", "out of range"},
      {"<iGameType>-1</iGameType><iStageLevel>5</iStageLevel>", "out of range"},
      {"<iGameType>21474836</iGameType><iStageLevel>99</iStageLevel>", "out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    platform::LogCapture log;
    // The good record with key 201 comes first, which shows that a bad one costs only itself.
    // Records are counted from 1, so the bad one is number 2 in the log.
    ASSERT_TRUE(TemplateManager::ParseRecords(
        Table("<row><iGameType>2</iGameType><iStageLevel>1</iStageLevel><iGiveExp>5</iGiveExp></row><row>" +
              std::string(c.record) + "</row>"),
        "fixture", StageExpTemplateData::Init));
    EXPECT_EQ(StageExpTemplateData::Data().size(), 1u);
    EXPECT_NE(StageExpTemplateData::GetData(2, 1), nullptr);
    EXPECT_TRUE(log.Contains("@Template record 2 of StageExp_table skipped", LogLevel::Warning));
    EXPECT_TRUE(log.Contains(c.logged, LogLevel::Warning));
  }
}

TEST_F(TemplateTablesTest, DuplicateKeysKeepTheFirstRecord) {
  platform::LogCapture log;
  InitCharExp(Table(
      "<row><iCharLevel>4</iCharLevel><iNeedExp>10</iNeedExp></row>"
      "<!-- between -->"
      "<row><iCharLevel>4</iCharLevel><iNeedExp>20</iNeedExp></row>"));
  ASSERT_EQ(CharLevelTemplateData::Data().size(), 1u);
  EXPECT_EQ(CharLevelTemplateData::GetData(4)->iNeedExp, 10);
  // The XML comment between the rows is not counted: the repeated row is still record 2.
  EXPECT_TRUE(log.Contains("record 2 of CharExp skipped: key 4 repeats", LogLevel::Warning));
}

TEST_F(TemplateTablesTest, AchievementTextsAndDefaults) {
  ASSERT_TRUE(TemplateManager::ParseRecords(
      Table("<row><iAchieveID>1</iAchieveID><szName>First &amp; Best</szName><szDesc>Clear 10</szDesc>"
            "<nAchieveType>3</nAchieveType><nCheckType>2</nCheckType><nCheckId>3</nCheckId>"
            "<nCheckId2>3</nCheckId2><nRewardGolden>100</nRewardGolden><nRewardAchieve>10</nRewardAchieve></row>"
            "<row><iAchieveID>2</iAchieveID></row>"),
      "fixture", AchievementTemplateData::Init));
  EXPECT_EQ(AchievementTemplateData::GetAchievementCount(), 2);
  const AchievementTemplate* first = AchievementTemplateData::GetData(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->szName, "First & Best");
  EXPECT_EQ(first->nAchieveType, static_cast<int>(AchievementSort::Oneline));
  EXPECT_EQ(first->nCheckId2, 3);
  const AchievementTemplate* bare = AchievementTemplateData::GetData(2);
  ASSERT_NE(bare, nullptr);
  // The one number checked here whose default is not 0.
  EXPECT_EQ(bare->nAchieveType, -1);  // no filter group
  EXPECT_EQ(bare->nRewardGolden, 0);
  EXPECT_TRUE(bare->szName.empty());
  platform::LogCapture log;
  // Unlike the other two tables, this lookup logs a missing row even when no caller name is given.
  EXPECT_EQ(AchievementTemplateData::GetData(3), nullptr);
  EXPECT_TRUE(log.Contains("AchievementTemplate is null, Id = 3", LogLevel::Error));
}

TEST_F(TemplateTablesTest, RecordListIsFoundByElementsOnly) {
  int called = 0;
  auto count = [&](const pugi::xml_node& records) {
    ++called;
    EXPECT_STREQ(records.name(), "rows");
  };
  // Comments and text before each step, and a comment after the root.
  EXPECT_TRUE(TemplateManager::ParseRecords(
      "<!--a--><root>\n <!--b--> text <sheet><?pi?><rows/><x/></sheet></root><!--tail-->", "fixture", count));
  EXPECT_EQ(called, 1);

  platform::LogCapture log;
  // Here the sheet has no child element, and the next text is cut off before its closing tags.
  // Both return false without running the callback, so the count stays at 1.
  EXPECT_FALSE(TemplateManager::ParseRecords("<root><sheet/></root>", "short", count));
  EXPECT_FALSE(TemplateManager::ParseRecords("<root><sheet><rows>", "broken", count));
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(log.Contains("no record list", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("broken", LogLevel::Warning));
}

// Only one of the three files exists. The load must carry on past the missing ones, and it reports
// them at Info level, not as warnings.
TEST_F(TemplateTablesTest, MissingTableFileLogsItsNameAndLeavesTheTableEmpty) {
  testing::TempResRoot root;
  root.Write("template/CharExp.xml", Table("<row><iCharLevel>1</iCharLevel><iNeedExp>50</iNeedExp></row>"));
  platform::LogCapture log;
  TemplateLoad::inst().LoadTemplate();
  EXPECT_EQ(CharLevelTemplateData::Data().size(), 1u);
  EXPECT_TRUE(StageExpTemplateData::Data().empty());
  EXPECT_TRUE(AchievementTemplateData::Data().empty());
  EXPECT_TRUE(log.Contains("LoadError：StageExp_table", LogLevel::Info));
  EXPECT_TRUE(log.Contains("LoadError：AchievementTemplate_table", LogLevel::Info));
}

// The tables shipped in res/template load without a single complaint and hold what
// their readers rely on.
TEST_F(TemplateTablesTest, ShippedTablesLoadCleanly) {
  platform::LogCapture log;
  TemplateLoad::inst().LoadTemplate();
  // Any captured line fails the test, whatever its level, so a missing file is caught as well.
  for (const auto& line : log.lines()) ADD_FAILURE() << line.text;

  const auto& levels = CharLevelTemplateData::Data();
  ASSERT_FALSE(levels.empty());
  // Levels have to run 1, 2, 3 without a gap. The check relies on Data being iterated in ascending
  // key order.
  int expected = 1;
  for (const auto& [level, row] : levels) {
    EXPECT_EQ(level, expected++);
    EXPECT_GT(row.iNeedExp, 0);
  }
  EXPECT_FALSE(StageExpTemplateData::Data().empty());

  const int count = AchievementTemplateData::GetAchievementCount();
  ASSERT_GT(count, 0);
  std::set<std::string> names;
  // With count rows under distinct ids, finding each id from 1 to count also proves that no row
  // lies outside that range.
  for (int id = 1; id <= count; ++id) {  // the tasks are made for ids 1 to N
    SCOPED_TRACE(id);
    const AchievementTemplate* a = AchievementTemplateData::GetData(id);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(names.insert(a->szName).second) << a->szName;
    EXPECT_FALSE(a->szDesc.empty());
    EXPECT_FALSE(testing::HasCjk(a->szName + a->szDesc));  // shown as stored, so in English
    // A row without this field holds -1 and fails here.
    EXPECT_GE(a->nAchieveType, 1);
    EXPECT_LE(a->nAchieveType, 4);
    EXPECT_GT(a->nCheckId2, 0);
    EXPECT_GE(a->nRewardGolden, 0);
    // The event kinds that have a sender, with the instances those senders use.
    switch (a->nCheckType) {
      case 1:  // PassStage: Common, ColorFill, Oneline, Sudoku
        EXPECT_GE(a->nCheckId, 1);
        EXPECT_LE(a->nCheckId, 4);
        break;
      case 2:  // ModeClear: only ColorFill, Oneline, Sudoku, with a tier number plus one
        EXPECT_GE(a->nCheckId, 2);
        EXPECT_LE(a->nCheckId, 4);
        // Together with the check above the switch this allows 1 to 16, that is tiers 0 to 15.
        EXPECT_LE(a->nCheckId2, 16);
        break;
      case 3:  // Login: TotalLogin or ConsecutiveLogin
        EXPECT_TRUE(a->nCheckId == 5 || a->nCheckId == 6);
        break;
      case 4:
      case 9:
      case 10:  // TipUsed, AchievementPointTotal, CoinTotal: Common
        EXPECT_EQ(a->nCheckId, 1);
        break;
      // A type without a sender would give the player an achievement that cannot be completed.
      default:
        ADD_FAILURE() << "check type " << a->nCheckType << " is never counted";
    }
  }
}

}  // namespace
}  // namespace game
