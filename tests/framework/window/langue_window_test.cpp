/*
 * Exercises the language window through its list, with the restart hook replaced by a counter. A
 * test first puts LangueModel and the hook into the wanted state, then opens the window, clicks a
 * row or the close button, and compares model, preferences and window state afterwards. The hook
 * has to be installed before the click that may call it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/common_ui_fixture.h"
#include "framework/window/langue_window.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"

namespace game::test {
namespace {

class LangueTest : public CommonUiTest {
 protected:
  // Returns null when the window, its class or its panel is not as expected, which lets each test
  // stop at an ASSERT before touching the list.
  static gui::GList* OpenList() {
    WindowManager::Open(WindowId::LANGUE);
    auto* w = dynamic_cast<LangueWindow*>(WindowManager::Get(WindowId::LANGUE));
    return w && w->uiPanel ? w->uiPanel->lstLangue : nullptr;
  }
};

TEST_F(LangueTest, CurrentLanguageSelectsTheOnlyRowAndClickingItDoesNothing) {
  int restarts = 0;
  FlowHooks::restartGame = [&] { ++restarts; };
  ThemeSource::SetTheme(GameTheme::NIGHT);
  gui::GList* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->numItems(), 1);
  EXPECT_EQ(list->selectedIndex(), 0);
  auto* row = dynamic_cast<UILangueRender*>(list->GetItemObject(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->txtLangue->text(), "English");
  EXPECT_EQ(PageOf(row->ctrlTheme), "NIGHT");
  // The row stands for the language already in use, so the click must neither restart nor close
  // the window.
  row->FireClick();
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LANGUE));
  EXPECT_EQ(LangueModel::inst().langueCode(), "en_US");
}

TEST_F(LangueTest, AnotherStoredLanguageLeavesNoSelectionAndARowClickStoresEnglishAndRestarts) {
  struct Case {
    const char* restart;
    std::function<void()> extra;  // what the restart does besides being counted
  };
  // The restart may close windows itself or leave them alone; both must end with the same empty
  // screen.
  const std::vector<Case> cases = {
      {"restart closing every window", [] { WindowManager::CloseAllWindow(); }},
      {"restart leaving windows", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.restart);
    // Needed on each pass, because the click of the pass before has left the model at en_US.
    LangueModel::inst().ChangeLangue("fr");
    int restarts = 0;
    std::string codeAtRestart;
    // Starts at the failing value, so a hook that does not run cannot pass the check below.
    bool windowsAtRestart = true;
    FlowHooks::restartGame = [&] {
      // Samples the state inside the hook, which proves the order: the code is stored and the
      // windows are gone before the restart runs.
      ++restarts;
      codeAtRestart = platform::Prefs::GetString(LangueModel::PREFS_KEY_LANGUE);
      windowsAtRestart = WindowManager::HasWindowOpened();
      c.extra();
    };
    gui::GList* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectedIndex(), -1);
    list->GetItemObject(0)->FireClick();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(codeAtRestart, "en_US");
    EXPECT_FALSE(windowsAtRestart) << "every window closes before the restart";
    EXPECT_EQ(LangueModel::inst().langueCode(), "en_US");
    EXPECT_FALSE(WindowManager::HasWindowOpened());
    EXPECT_TRUE(gui::GRoot::inst().windows().empty());
    gui::FlushDisposed();
  }
}

TEST_F(LangueTest, FrameCloseButtonClosesWithoutAChange) {
  LangueModel::inst().ChangeLangue("de");
  int restarts = 0;
  FlowHooks::restartGame = [&] { ++restarts; };
  ASSERT_NE(OpenList(), nullptr);
  auto* w = dynamic_cast<LangueWindow*>(WindowManager::Get(WindowId::LANGUE));
  w->uiPanel->frame->btnClose->FireClick();
  EXPECT_FALSE(WindowManager::Opened(WindowId::LANGUE));
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(LangueModel::inst().langueCode(), "de");
}

}  // namespace
}  // namespace game::test
