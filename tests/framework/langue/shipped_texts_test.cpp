// Checks of the language files shipped in res/Langue against the code's texts and the
// UI packages in res/Ui.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/langue/game_text.h"
#include "framework/langue/langue_file.h"
#include "framework/langue/langue_model.h"
#include "framework/langue/text_checks.h"
#include "platform/core/log.h"
#include "platform/gui/package.h"

namespace game {
namespace {

using testing::HasCjk;
using testing::MarkupTags;
using testing::Placeholders;

// Reads in binary so the parser gets the file's exact bytes. A file that can't be opened records a
// non-fatal failure and gives an empty string, so the caller still has to handle a failed parse.
std::string ReadShipped(const std::string& rel) {
  std::ifstream in(std::filesystem::path(PC_RES_DIR) / rel, std::ios::binary);
  EXPECT_TRUE(in) << rel;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Fails the calling test on anything logged during the parse, whatever its level. When nothing
// parses, an empty map is returned, so callers never dereference an empty optional.
LangueTextMap ShippedCodeTable() {
  platform::LogCapture log;
  auto table = ParseLangueCodeText(ReadShipped("Langue/en_US_code.xml"), "Langue/en_US_code");
  EXPECT_TRUE(table.has_value());
  for (const auto& line : log.lines()) ADD_FAILURE() << "while reading en_US_code: " << line.text;
  return table ? *table : LangueTextMap{};
}

// The table is keyed by the source text itself; the entry's key only labels failures. A missing
// entry ends the test at once, while differences within an entry are collected and the loop goes
// on.
TEST(ShippedTextsTest, EveryCodeTextHasAnEnglishEntryWithTheSamePlaceholdersAndMarkup) {
  const LangueTextMap table = ShippedCodeTable();
  for (const auto& e : GameText::Entries()) {
    SCOPED_TRACE(std::string(e.key));
    const std::string source(e.source);
    auto it = table.find(source);
    ASSERT_NE(it, table.end()) << "no en_US entry for " << source;
    // Both lists are sorted, so a translation may reorder: "{1} of {0}" matches "{0}/{1}".
    // Dropping or repeating a placeholder fails.
    EXPECT_EQ(Placeholders(it->second), Placeholders(source)) << it->second;
    EXPECT_EQ(MarkupTags(it->second), MarkupTags(source)) << it->second;
    EXPECT_FALSE(HasCjk(it->second)) << it->second;
  }
}

TEST(ShippedTextsTest, EnglishLoadsThroughTheResourceStore) {
  platform::LogCapture log;
  LangueModel model;  // no stored code: English
  model.Init();
  for (const auto& line : log.lines())
    if (line.level != platform::LogLevel::Info) ADD_FAILURE() << line.text;
  EXPECT_EQ(model.Translation("数独"), "Sudoku");
  // The same file read in two ways, by the model through the resource store and straight from
  // disk, must give equally many entries.
  EXPECT_EQ(model.dicCodeText().size(), ShippedCodeTable().size());
  EXPECT_NE(model.uiText(), nullptr);
  // The string source is shared by the whole process, so it is cleared for the tests that follow.
  // The checks above don't return early, so this line is reached even when one of them fails.
  gui::UIPackage::SetStringSource(nullptr);
}

TEST(ShippedTextsTest, UiTableReadsCleanly) {
  platform::LogCapture log;
  auto table = ParseUIStringTable(ReadShipped("Langue/en_US_ui.xml"), "Langue/en_US_ui");
  ASSERT_TRUE(table.has_value());
  for (const auto& line : log.lines()) ADD_FAILURE() << "while reading en_US_ui: " << line.text;
  table->ForEach([](const std::string& pkg, const std::string& key, const std::string& text) {
    EXPECT_FALSE(HasCjk(text)) << pkg << ":" << key;
  });
}

// Builds every component of the packages ("Ui/<name>" in the resource store) and
// lists each designed Chinese text without an entry in `table`, and each entry whose
// placeholders or markup differ from its designed text.
std::vector<std::string> PackageTextProblems(const std::vector<std::string>& packages, const UIStringTable& table) {
  // Owns its strings: the source is handed views, and the packages are removed before the texts
  // are compared.
  struct Designed {
    std::string package, key, text;
  };
  std::vector<Designed> designed;
  std::vector<std::string> problems;
  // Records each text and hands it back unchanged, so building goes on as designed and the
  // comparison can wait until all packages are done.
  gui::UIPackage::SetStringSource([&](std::string_view pkg, std::string_view key, std::string_view text) {
    designed.push_back({std::string(pkg), std::string(key), std::string(text)});
    return std::string(text);
  });
  for (const auto& name : packages) {
    gui::UIPackage* pkg = gui::UIPackage::AddPackage("Ui/" + name);
    if (!pkg) {
      problems.push_back("package " + name + " does not load");
      continue;
    }
    for (const auto& item : pkg->items())
      if (item->type == gui::PackageItem::Type::Component) gui::UIPackage::CreateFromItem(item);
  }
  // The source captures `designed` by reference and must be uninstalled before this function
  // returns.
  gui::UIPackage::SetStringSource(nullptr);
  gui::UIPackage::RemoveAllPackages();

  for (const auto& d : designed) {
    const std::string where = d.package + ":" + d.key;
    const std::string* english = table.Find(d.package, d.key);
    if (!english) {
      // A designed text without CJK, such as "{0}/{1}", needs no entry.
      if (HasCjk(d.text)) problems.push_back(where + " has no entry for " + d.text);
      continue;
    }
    if (Placeholders(*english) != Placeholders(d.text) || MarkupTags(*english) != MarkupTags(d.text))
      problems.push_back(where + " changes placeholders or markup: " + *english);
  }
  return problems;
}

TEST(ShippedTextsTest, EveryDesignedPackageTextHasAnEnglishEntry) {
  std::vector<std::string> packages;
  // With the error code, a missing Ui folder gives an empty listing instead of an exception, and
  // the test is then skipped.
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(PC_RES_DIR) / "Ui", ec))
    if (f.path().extension() == ".xml") packages.push_back(f.path().stem().string());
  if (packages.empty()) GTEST_SKIP() << "no UI packages shipped yet";

  auto table = ParseUIStringTable(ReadShipped("Langue/en_US_ui.xml"), "Langue/en_US_ui");
  ASSERT_TRUE(table.has_value());
  for (const auto& p : PackageTextProblems(packages, *table)) ADD_FAILURE() << p;
}

// Of the four designed texts "done" is translated and "count" has nothing to translate. "missing"
// lacks an entry, and "open" keeps {0} but loses [br], so two problems are expected, in the order
// of the package.
TEST(ShippedTextsTest, PackageCheckFindsUntranslatedAndAlteredTexts) {
  // Must live through the check, since "Ui/Fixture" is looked up in the resource store.
  testing::TempResRoot root;
  root.Write("Ui/Fixture.xml", R"(<package name="Fixture">
      <component name="Win" size="400,300">
        <text name="done" size="400,40">完成</text>
        <text name="missing" xy="0,40" size="400,40">缺少</text>
        <text name="count" xy="0,80" size="400,40">{0}/{1}</text>
        <richtext name="open" xy="0,120" size="400,40">{0}[br]已经开启！</richtext>
      </component>
    </package>)");
  UIStringTable table;
  table.Add("Fixture", "Win/done", "Done");
  table.Add("Fixture", "Win/open", "{0} is now open!");
  auto problems = PackageTextProblems({"Fixture"}, table);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "Fixture:Win/missing has no entry for 缺少");
  EXPECT_EQ(problems[1], "Fixture:Win/open changes placeholders or markup: {0} is now open!");
}

}  // namespace
}  // namespace game
