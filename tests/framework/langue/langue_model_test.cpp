/*
 * Tests the translation of source texts and the choice of language. A LangueModel takes its
 * language code from the preferences, reads that language's XML file in LoadLangueText and answers
 * Translation from the resulting table, or with the source text itself when there is no entry. The
 * GameText accessors go through the shared LangueModel::inst(), while the model tests build their
 * own. Preferences, the toolkit's text direction and the shared table outlive a test, so the
 * fixtures clean them up.
 */
#include "framework/langue/langue_model.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/langue/game_text.h"
#include "framework/langue/langue_def.h"
#include "framework/langue/text_checks.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/ui_config.h"

namespace game {
namespace {

using platform::LogLevel;

// The file read for en_US, the code used when none is stored. Another language's file differs in
// the code part alone, as in Langue/fr_code.xml.
constexpr const char* kCodeFile = "Langue/en_US_code.xml";

class LangueModelTest : public ::testing::Test {
 protected:
  // A code left in the preferences would decide which file the next model reads, so the key goes
  // before the test as well as after it.
  void SetUp() override { platform::Prefs::DeleteKey(LangueModel::PREFS_KEY_LANGUE); }
  void TearDown() override {
    platform::Prefs::DeleteKey(LangueModel::PREFS_KEY_LANGUE);
    gui::UIConfig::rightToLeft = false;
  }
  // The language files are written here and read back by the model. googletest builds a new
  // fixture object for each test, so each one gets its own root.
  testing::TempResRoot root_;
};

TEST_F(LangueModelTest, TranslatesKnownTextsAndShowsOthersAsWritten) {
  root_.Write(kCodeFile,
              "<langue><text original=\"数独\">Sudoku</text>"
              "<text original=\"{0}[br]已经开启！\">{0}[br]is now open!</text></langue>");
  LangueModel model;
  model.LoadLangueText();
  EXPECT_EQ(model.Translation("数独"), "Sudoku");
  EXPECT_EQ(model.Translation("{0}[br]已经开启！"), "{0}[br]is now open!");
  // Starts after the load, so it records the lookup alone.
  platform::LogCapture log;
  EXPECT_EQ(model.Translation("接水管"), "接水管");
  EXPECT_TRUE(log.lines().empty());  // an untranslated text is not an error
}

TEST_F(LangueModelTest, MissingFileLogsAndKeepsTheTableHeldSoFar) {
  LangueModel model;
  {
    platform::LogCapture log;
    model.LoadLangueText();
    EXPECT_TRUE(log.Contains("un find langue code text @en_US", LogLevel::Error));
    EXPECT_EQ(model.Translation("数独"), "数独");
  }
  root_.Write(kCodeFile, "<langue><text original=\"数独\">Sudoku</text></langue>");
  model.LoadLangueText();
  // One load has succeeded by now. The next one finds no file and has to leave the entry of the
  // first in place.
  root_.Remove(kCodeFile);
  platform::LogCapture log;
  model.LoadLangueText();
  EXPECT_TRUE(log.Contains("un find langue code text @en_US", LogLevel::Error));
  EXPECT_EQ(model.Translation("数独"), "Sudoku");
}

TEST_F(LangueModelTest, MalformedFileKeepsThePreviousTable) {
  LangueModel model;
  root_.Write(kCodeFile, "<langue><text original=\"数独\">Sudoku</text></langue>");
  model.LoadLangueText();
  root_.Write(kCodeFile, "<langue><text original=\"数独\">Broken</text>");  // unclosed root
  platform::LogCapture log;
  // Two lines are expected from this one load: a warning that names the file and an error that
  // names the language code. The table may be replaced only once the whole file has parsed;
  // otherwise the lookup would give Broken or fall back to the source text.
  model.LoadLangueText();
  EXPECT_TRUE(log.Contains("Langue/en_US_code", LogLevel::Warning));  // the parser names the file
  EXPECT_TRUE(log.Contains("@en_US", LogLevel::Error));
  EXPECT_EQ(model.Translation("数独"), "Sudoku");
  EXPECT_EQ(model.dicCodeText().size(), 1u);
}

TEST_F(LangueModelTest, ReloadReplacesTheWholeTable) {
  LangueModel model;
  root_.Write(kCodeFile, "<langue><text original=\"数独\">Sudoku</text><text original=\"逃脱\">Escape</text></langue>");
  model.LoadLangueText();
  // This file leaves out one of the two texts. Merging it into the old table would still answer
  // Sudoku for that text; falling back to the source shows that the table was replaced.
  root_.Write(kCodeFile, "<langue><text original=\"逃脱\">Get Out</text></langue>");
  model.LoadLangueText();
  EXPECT_EQ(model.Translation("数独"), "数独");
  EXPECT_EQ(model.Translation("逃脱"), "Get Out");
}

TEST_F(LangueModelTest, RootIsTheDocumentElementWhateverFollowsIt) {
  // A trailing comment or processing instruction is the document's last node; the
  // entries still come from the document element.
  root_.Write(kCodeFile,
              "<?xml version=\"1.0\"?><!-- head --><langue><!-- c -->"
              "<text original=\"数独\">Sudoku</text>stray<t original=\"逃脱\"><![CDATA[Escape & <run>]]></t>"
              "</langue><!-- tail --><?tool done?>");
  LangueModel model;
  model.LoadLangueText();
  // Comments and stray text between the elements do not count as entries. The CDATA content is
  // taken literally, so & and <run> arrive unescaped.
  EXPECT_EQ(model.dicCodeText().size(), 2u);
  EXPECT_EQ(model.Translation("数独"), "Sudoku");
  EXPECT_EQ(model.Translation("逃脱"), "Escape & <run>");  // the entry's element name is not looked at
}

TEST_F(LangueModelTest, EntriesWithoutOriginalOrTextOrRepeatedAreSkippedWithAWarning) {
  root_.Write(kCodeFile,
              "<langue>"
              "<text>no source</text>"
              "<text original=\"逃脱\"></text>"
              "<text original=\"数独\">Sudoku</text>"
              "<text original=\"数独\">Second</text>"
              "</langue>");
  platform::LogCapture log;
  LangueModel model;
  model.LoadLangueText();
  EXPECT_EQ(model.Translation(""), "");  // not stored under the empty source text
  EXPECT_EQ(model.Translation("逃脱"), "逃脱");
  EXPECT_EQ(model.Translation("数独"), "Sudoku");  // the first one wins
  EXPECT_EQ(model.dicCodeText().size(), 1u);
  // Entry numbers start at 1 and include skipped entries, so the good entry is 3 and the repeated
  // one 4.
  EXPECT_TRUE(log.Contains("without \"original\" skipped in Langue/en_US_code (entry 1)", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("without text skipped in Langue/en_US_code (entry 2)", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("repeated source text skipped in Langue/en_US_code (entry 4)", LogLevel::Warning));
}

TEST_F(LangueModelTest, StoredCodeIsTakenOnlyWhenItIsAKnownLanguage) {
  struct Case {
    std::string stored;
    std::string expected;
    bool warned;
  };
  // Codes are compared exactly, including case: EN_us is refused although en_US is known. A code
  // becomes part of a file path, so a stored value with slashes must not get that far.
  const Case cases[] = {
      {"fr", "fr", false},
      {"en_US", "en_US", false},
      {"../../secret", "en_US", true},
      {"Langue/en_US", "en_US", true},
      {"default", "en_US", true},
      {"EN_us", "en_US", true},
      {"", "en_US", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    platform::Prefs::SetString(LangueModel::PREFS_KEY_LANGUE, c.stored);
    platform::LogCapture log;
    // The constructor reads the preference and logs the warning, so both the stored value and the
    // capture have to be in place before this line.
    LangueModel model;
    EXPECT_EQ(model.langueCode(), c.expected);
    EXPECT_EQ(log.Contains("not a known language", LogLevel::Warning), c.warned);
    EXPECT_EQ(platform::Prefs::GetString(LangueModel::PREFS_KEY_LANGUE), c.stored);  // left alone
  }
}

TEST_F(LangueModelTest, NoStoredCodeMeansEnglish) {
  LangueModel model;
  EXPECT_EQ(model.langueCode(), "en_US");
}

TEST_F(LangueModelTest, FilesOfTheStoredCodeAreRead) {
  platform::Prefs::SetString(LangueModel::PREFS_KEY_LANGUE, "fr");
  root_.Write("Langue/fr_code.xml", "<langue><text original=\"数独\">Sudoku (fr)</text></langue>");
  LangueModel model;
  model.LoadLangueText();
  EXPECT_EQ(model.Translation("数独"), "Sudoku (fr)");
}

TEST_F(LangueModelTest, ChangeLangueStoresANewCodeAndReloadsNothing) {
  root_.Write(kCodeFile, "<langue><text original=\"数独\">Sudoku</text></langue>");
  LangueModel model;
  model.LoadLangueText();

  // en_US is already the current code, so this is no change and no preference key is created.
  model.ChangeLangue("en_US");
  EXPECT_FALSE(platform::Prefs::HasKey(LangueModel::PREFS_KEY_LANGUE));

  // From here until the next LoadLangueText the model's code and its table belong to different
  // languages. A caller that wants the new texts has to load after changing.
  model.ChangeLangue("de");
  EXPECT_EQ(model.langueCode(), "de");
  EXPECT_EQ(platform::Prefs::GetString(LangueModel::PREFS_KEY_LANGUE), "de");
  EXPECT_EQ(model.Translation("数独"), "Sudoku");  // the table waits for the next load
}

TEST_F(LangueModelTest, ChangeLangueRefusesAnUnknownCode) {
  LangueModel model;
  platform::LogCapture log;
  // A refused code changes nothing: the model stays on en_US and no key is stored, so the next
  // start is not affected either.
  model.ChangeLangue("../x");
  EXPECT_EQ(model.langueCode(), "en_US");
  EXPECT_FALSE(platform::Prefs::HasKey(LangueModel::PREFS_KEY_LANGUE));
  EXPECT_TRUE(log.Contains("unknown langue code: ../x", LogLevel::Warning));
}

TEST_F(LangueModelTest, ArabicAloneSwitchesTheToolkitToRightToLeft) {
  LangueModel model;
  EXPECT_FALSE(gui::UIConfig::rightToLeft);
  model.ChangeLangue("ar");
  EXPECT_TRUE(gui::UIConfig::rightToLeft);
  // Leaving Arabic has to switch the flag off again, not just entering it switch it on.
  model.ChangeLangue("fr");
  EXPECT_FALSE(gui::UIConfig::rightToLeft);

  platform::Prefs::SetString(LangueModel::PREFS_KEY_LANGUE, "ar");
  // The flag was false after the change to fr, so true can only come from this constructor reading
  // the stored ar.
  LangueModel stored;  // the stored language's direction holds from the start
  EXPECT_TRUE(gui::UIConfig::rightToLeft);
  EXPECT_TRUE(LangueTool::IsRTL("ar"));
  EXPECT_FALSE(LangueTool::IsRTL("AR"));
}

TEST(LangueDefTest, NativeNamesOfTheKnownCodes) {
  EXPECT_EQ(LangueDef::GetLangueName("en_US"), "English");
  EXPECT_EQ(LangueDef::GetLangueName("zh_TW"), "繁體中文");
  EXPECT_EQ(LangueDef::GetLangueName("ar"), "العربية");
  // Adding or removing a language code means updating this count.
  EXPECT_EQ(LangueCode::All().size(), 16u);
  // A code without a name gives an empty string and an error line that quotes it. Case matters
  // here too: en_us fails where en_US has a name.
  for (std::string_view bad : {"default", "", "en_us"}) {
    platform::LogCapture log;
    EXPECT_EQ(LangueDef::GetLangueName(bad), "");
    EXPECT_TRUE(log.Contains("@LangueDefine un handle langue name: " + std::string(bad), LogLevel::Error));
  }
  EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "en_US");
}

// GameText goes through the process-wide model; these tests load into it and leave
// it with an empty table.
class GameTextTest : public LangueModelTest {
 protected:
  void TearDown() override {
    // An empty root element is a valid file without entries, so loading it clears the table.
    // Removing the file would not do: a failed load keeps the old table, and later tests would see
    // its texts. The load has to happen here, while root_ still exists.
    root_.Write(kCodeFile, "<langue/>");
    LangueModel::inst().LoadLangueText();
    LangueModelTest::TearDown();
  }
};

TEST_F(GameTextTest, WithoutATableEveryKeyShowsItsSourceText) {
  root_.Write(kCodeFile, "<langue/>");
  LangueModel::inst().LoadLangueText();
  EXPECT_EQ(GameText::GAME_SUDOKU(), "数独");
  // The accessor returns the pattern with {0} and {1} still in it; filling them in is left to the
  // caller.
  EXPECT_EQ(GameText::COMMON_20(), "{0}：{1}");
  for (const auto& e : GameText::Entries()) EXPECT_EQ(GameText::_(e.source), e.source) << e.key;
}

TEST_F(GameTextTest, AccessorsFollowTheTableLoadedLast) {
  root_.Write(kCodeFile, "<langue><text original=\"数独\">Sudoku</text></langue>");
  LangueModel::inst().LoadLangueText();
  EXPECT_EQ(GameText::GAME_SUDOKU(), "Sudoku");
  root_.Write(kCodeFile, "<langue><text original=\"数独\">Number Place</text></langue>");
  LangueModel::inst().LoadLangueText();
  EXPECT_EQ(GameText::GAME_SUDOKU(), "Number Place");  // nothing cached between calls
}

TEST_F(GameTextTest, MarkupAndPlaceholdersSurviveTranslation) {
  // The lookup key is the complete source text, markup and placeholder included. The translation
  // can carry tags that the source lacks, here the color pair, and comes back unaltered.
  root_.Write(kCodeFile,
              "<langue><text original=\"{0}[br]已经开启！\">[color=#F5A623]{0}[/color][br]is now open!</text></langue>");
  LangueModel::inst().LoadLangueText();
  EXPECT_EQ(GameText::COMMON_19(), "[color=#F5A623]{0}[/color][br]is now open!");
}

TEST(GameTextKeysTest, KeysAreUniqueAndNamedTextsKeepTheirSource) {
  std::set<std::string_view> keys;
  for (const auto& e : GameText::Entries()) {
    // The second member of insert's result is false for a key seen before, so a duplicate is
    // reported by its name.
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    EXPECT_FALSE(e.source.empty()) << e.key;
  }
  struct Case {
    std::string_view key, source;
  };
  // Sources are compared character by character, punctuation and quote style included, because the
  // same text is the key into the language files. Editing a source in the code alone would leave
  // its existing translations unmatched, and the text would show untranslated.
  const Case cases[] = {
      {"ESCAPE_1", "此题无解!"},
      {"COMMON_4", "登陆失败。"},
      {"COMMON_15", "---Please don't delete the important info below!---"},
      {"NOTIFICATION_5", "获得1个提示"},
      {"OL_EXTEND_GUIDE_2_26", "空心点是一个‘穿越点’，当您触摸‘穿越点’时，它将被转移到另一个‘穿越点’"},
      {"OL_EXTEND_GUIDE_3_51", "黄色点是一个'方向触发'，黄色的箭头将被触发器改变方向"},
      {"SUDOKU_21", "观察 {0} 所在的 {1}，候选数 {2} 锁定了 {3} 内的这{4}格。而 {5} 刚好在这{6}格的关联 {7} 。"},
      {"COMMON_19", "{0}[br]已经开启！"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameText::Source(c.key), c.source) << c.key;
  // An unknown key gives an empty source instead of failing. No listed entry has an empty source,
  // as checked above, so the two cannot be confused.
  EXPECT_EQ(GameText::Source("NO_SUCH_KEY"), "");
}

}  // namespace
}  // namespace game
