/*
 * Checks how translated UI strings get from a language file into built objects. A test writes the
 * file into a temporary resource root, lets a LangueModel load it, which installs a string source
 * for the GUI packages, and then builds a window and reads its texts back. The table has to be
 * loaded before the window is built. Roots, packages and the string source are shared by the
 * process, so the fixture clears them around each test. The last tests call the table parser
 * directly and look at its warnings.
 */
#include <gtest/gtest.h>

#include "framework/langue/langue_file.h"
#include "framework/langue/langue_model.h"
#include "framework/langue/text_checks.h"
#include "platform/core/log.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package.h"
#include "platform/gui/ui_config.h"

namespace game {
namespace {

using platform::LogLevel;

constexpr const char* kUiFile = "Langue/en_US_ui.xml";

// A designed window with a title, a rich text with markup and a button whose title
// comes from a nested item of the same package.
constexpr const char* kPackage = R"(
<package name="Common">
  <component name="Button" size="200,64" extension="Button">
    <controller name="button" pages="up,down"/>
    <text name="title" size="200,64" text="确定"/>
  </component>
  <component name="AskWindow" size="400,300">
    <text name="title" size="400,40">提示</text>
    <richtext name="content" xy="0,40" size="400,100">{0}[br]已经开启！</richtext>
    <text name="untranslated" xy="0,140" size="400,40">保持</text>
    <component name="btnOk" src="Button" xy="100,200" title="好的"/>
  </component>
</package>)";

// The temporary root is a member, so it is created before SetUp and removed after TearDown;
// cleaning up happens while it still exists.
class UiTextTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  // Runs before a test as well as after it, so nothing left by an earlier test can supply texts or
  // packages.
  static void Clean() {
    gui::GRoot::inst().Reset();
    gui::UIPackage::RemoveAllPackages();
    gui::UIConfig::stringSource = nullptr;
  }
  // Removes and adds the package again, so the window is built with the string source installed at
  // the time of the call.
  std::shared_ptr<gui::GComponent> BuildAskWindow() {
    gui::UIPackage::RemoveAllPackages();
    EXPECT_NE(gui::UIPackage::AddPackageFromText(kPackage, "Ui/Common"), nullptr);
    return gui::UIPackage::CreateObject<gui::GComponent>("Common", "AskWindow");
  }
  testing::TempResRoot root_;
};

TEST_F(UiTextTest, InstalledTableReplacesDesignedTextsByPackageAndKey) {
  root_.Write(kUiFile, R"(<strings>
    <package name="Common">
      <string key="AskWindow/title">Notice</string>
      <string key="AskWindow/content">{0}[br]is now open!</string>
      <string key="AskWindow/btnOk">OK</string>
      <string key="Button/title">Confirm</string>
    </package>
    <package name="Lobby">
      <string key="AskWindow/untranslated">wrong package</string>
    </package>
  </strings>)");
  LangueModel model;
  model.LoadUIText();
  ASSERT_NE(model.uiText(), nullptr);
  // Four entries of Common and one of Lobby.
  EXPECT_EQ(model.uiText()->size(), 5u);

  auto win = BuildAskWindow();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->GetChild<gui::GTextField>("title")->text(), "Notice");
  EXPECT_EQ(win->GetChild<gui::GTextField>("content")->text(), "{0}[br]is now open!");
  EXPECT_EQ(win->GetChild<gui::GTextField>("untranslated")->text(), "保持");  // no entry: as designed
  // The title set on the nested button goes by the window's key "AskWindow/btnOk", which wins over
  // the "Button/title" entry of the item it is made from.
  EXPECT_EQ(win->GetChild<gui::GButton>("btnOk")->title(), "OK");

  auto button = gui::UIPackage::CreateObject<gui::GButton>("Common", "Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->title(), "Confirm");  // a nested item's own key
}

TEST_F(UiTextTest, MissingFileLogsAndKeepsThePackagesDesignedTexts) {
  LangueModel model;
  platform::LogCapture log;
  model.LoadUIText();
  EXPECT_TRUE(log.Contains("un find langue ui text @en_US", LogLevel::Error));
  EXPECT_EQ(model.uiText(), nullptr);
  auto win = BuildAskWindow();
  EXPECT_EQ(win->GetChild<gui::GTextField>("title")->text(), "提示");
}

// The second file lacks its closing tags. The parser warns with the file's name, the model logs an
// error, and the source from the first load stays, so the title is "Notice" and not "Broken".
TEST_F(UiTextTest, MalformedFileKeepsTheSourceInstalledBefore) {
  root_.Write(kUiFile, R"(<strings><package name="Common"><string key="AskWindow/title">Notice</string></package></strings>)");
  LangueModel model;
  model.LoadUIText();
  root_.Write(kUiFile, R"(<strings><package name="Common"><string key="AskWindow/title">Broken</string>)");
  // Opened after the first load, so the lines checked below can only come from the second.
  platform::LogCapture log;
  model.LoadUIText();
  EXPECT_TRUE(log.Contains("Langue/en_US_ui", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("@en_US", LogLevel::Error));
  auto win = BuildAskWindow();
  EXPECT_EQ(win->GetChild<gui::GTextField>("title")->text(), "Notice");
}

TEST(UiStringTableTest, BadEntriesAreSkippedWithAWarning) {
  platform::LogCapture log;
  auto table = ParseUIStringTable(R"(<strings>
      <package><string key="A/b">no package name</string></package>
      <misc/>
      <package name="Common">
        <string>no key</string>
        <string key="A/empty"></string>
        <!-- a comment -->
        <string key="A/title">First</string>
        <string key="A/title">Second</string>
        <other key="A/x">not a string</other>
      </package>
    </strings>)",
                                  "ui fixture");
  ASSERT_TRUE(table.has_value());
  // Only "A/title" survives, and a repeated key keeps its first text, "First".
  EXPECT_EQ(table->size(), 1u);
  ASSERT_NE(table->Find("Common", "A/title"), nullptr);
  EXPECT_EQ(*table->Find("Common", "A/title"), "First");
  EXPECT_EQ(table->Find("Common", "A/empty"), nullptr);
  // One warning for each kind of bad entry in the fixture; the other entries are still read.
  for (const char* what : {"package without a name", "unknown element <misc>", "string without a key",
                           "string without text", "repeated key", "unknown element <other>"})
    EXPECT_TRUE(log.Contains(what, LogLevel::Warning)) << what;
}

// A malformed text gives an empty optional, not an empty table, so a caller can tell it from a
// file without entries.
TEST(UiStringTableTest, MalformedTextGivesNothing) {
  platform::LogCapture log;
  EXPECT_FALSE(ParseUIStringTable("<strings><package name='Common'>", "ui fixture").has_value());
  EXPECT_FALSE(ParseUIStringTable("", "ui fixture").has_value());
  EXPECT_TRUE(log.Contains("ui fixture", LogLevel::Warning));
}

}  // namespace
}  // namespace game
