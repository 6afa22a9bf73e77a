/*
 * Opens the ask, confirm and score dialogs through Game, answers them by firing clicks on their
 * controls, and counts which callbacks ran. The dialogs are reached through WindowManager, which
 * also tells whether they have closed. Window layer, theme and preferences are shared state that
 * the base fixture prepares for each test, while loops inside a test rely on each answer closing
 * its dialog before the next one opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/char_event.h"
#include "framework/core/message.h"
#include "framework/ui/common_ui_fixture.h"
#include "framework/window/ask_window.h"
#include "framework/window/confirm_window.h"
#include "framework/window/game.h"
#include "platform/core/log.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"

namespace game::test {
namespace {

using platform::LogCapture;
using platform::LogLevel;

class DialogTest : public CommonUiTest {
 protected:
  // Looked up afresh on each call, so the result is null once the window has gone or if it is of
  // another class.
  static AskWindow* Ask() { return dynamic_cast<AskWindow*>(WindowManager::Get(WindowId::ASK)); }
  static ConfirmWindow* Confirm() { return dynamic_cast<ConfirmWindow*>(WindowManager::Get(WindowId::CONFIRM)); }
};

TEST_F(DialogTest, AskShowsItsMarkupAndConfirmRunsOnConfirmOnceThenCloses) {
  int confirmed = 0, cancelled = 0;
  Game::ShowAskWindow("[color=#FF0000]Reset?[/color][br]All marks go.", [&] { ++confirmed; }, [&] { ++cancelled; });
  AskWindow* ask = Ask();
  ASSERT_NE(ask, nullptr);
  ASSERT_NE(ask->uiPanel, nullptr);
  EXPECT_EQ(ask->uiPanel->txtContent->text(), "[color=#FF0000]Reset?[/color][br]All marks go.");
  // Holds the window past its close; the direct handler calls below would otherwise go through a
  // pointer to a destroyed object.
  auto keep = ask->self();
  ask->uiPanel->btnConfirm->FireClick();
  // A second answer arriving before the window is gone changes nothing.
  gui::EventContext ctx;
  ask->OnConfirmClick(ctx);
  ask->OnCloseBtnClick(ctx);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_TRUE(keep->disposed());
}

TEST_F(DialogTest, CancelWithoutOnCancelOnlyCloses) {
  struct Case {
    const char* control;
  };
  // Both ways of declining are tried, and with a null cancel callback neither may try to call it.
  for (const Case& c : {Case{"btnCancel"}, Case{"frame.btnClose"}}) {
    SCOPED_TRACE(c.control);
    int confirmed = 0;
    Game::ShowAskWindow("Quit?", [&] { ++confirmed; }, nullptr);
    ASSERT_NE(Ask(), nullptr);
    gui::GObject* control = Ask()->uiPanel->GetChildByPath(c.control);
    ASSERT_NE(control, nullptr);
    control->FireClick();
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
    EXPECT_TRUE(gui::GRoot::inst().windows().empty());
  }
}

// With onDismiss set, the frame's close button runs that answer; without it, the close button
// falls back to the cancel answer. The two named buttons are not affected by onDismiss.
TEST_F(DialogTest, ANotNowAnswerTakesTheCloseButtonAndNamedButtonsKeepTheirRoles) {
  struct Case {
    const char* control;
    bool withNotNow;
    const char* expected;  // the answer that ran
  };
  const Case cases[] = {
      {"frame.btnClose", true, "not now"}, {"btnCancel", true, "cancel"}, {"btnConfirm", true, "confirm"},
      {"frame.btnClose", false, "cancel"},
  };
  Game::ShowAskWindow("Quit?", nullptr, nullptr);
  ASSERT_NE(Ask(), nullptr);
  const std::string designed = Ask()->uiPanel->btnCancel->title();
  // The probe dialog must be closed again, since an ask made while one is open is dropped and the
  // loop would then test the wrong window.
  Ask()->uiPanel->btnCancel->FireClick();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + (c.withNotNow ? " with a not-now answer" : ""));
    std::vector<std::string> ran;
    Game::AskOptions options{"Continue", "New game", nullptr};
    if (c.withNotNow) options.onDismiss = [&] { ran.push_back("not now"); };
    Game::ShowAskWindow("Continue?", [&] { ran.push_back("confirm"); }, [&] { ran.push_back("cancel"); }, options);
    ASSERT_NE(Ask(), nullptr);
    EXPECT_EQ(Ask()->uiPanel->btnConfirm->title(), "Continue");
    EXPECT_EQ(Ask()->uiPanel->btnCancel->title(), "New game");
    gui::GObject* control = Ask()->uiPanel->GetChildByPath(c.control);
    ASSERT_NE(control, nullptr);
    control->FireClick();
    // Comparing the whole list proves that the expected answer ran exactly once and that no other
    // ran beside it.
    EXPECT_EQ(ran, std::vector<std::string>{c.expected});
    EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  }
  // Without titles the designed ones stay.
  Game::ShowAskWindow("Quit?", nullptr, nullptr);
  ASSERT_NE(Ask(), nullptr);
  // Four dialogs titled "New game" came before this one, so a title carried over from them would
  // show up here.
  EXPECT_EQ(Ask()->uiPanel->btnCancel->title(), designed);
}

TEST_F(DialogTest, SecondAskWhileOneIsOpenIsDroppedWithItsCallbacks) {
  int first = 0, second = 0;
  Game::ShowAskWindow("first", [&] { ++first; }, [&] { ++first; });
  AskWindow* ask = Ask();
  ASSERT_NE(ask, nullptr);
  Game::ShowAskWindow("second", [&] { ++second; }, [&] { ++second; });
  EXPECT_EQ(Ask(), ask);
  EXPECT_EQ(ask->uiPanel->txtContent->text(), "first");
  // The second request must not add its callback to the open window's list, or one click would
  // answer both.
  EXPECT_EQ(ask->onConfirm.size(), 1u);
  ask->uiPanel->btnConfirm->FireClick();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

// Unlike the ask dialog, this one has a single answer, so the close button counts as confirming.
TEST_F(DialogTest, ConfirmRunsItsCallbackOnceFromEitherControl) {
  for (const char* control : {"btnConfirm", "frame.btnClose"}) {
    SCOPED_TRACE(control);
    int calls = 0;
    bool openDuringCallback = false;
    Game::ShowConfirmWindow("No hints left.", [&] {
      ++calls;
      openDuringCallback = WindowManager::Opened(WindowId::CONFIRM);
    });
    ConfirmWindow* box = Confirm();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->confirmWidow->txtContent->text(), "No hints left.");
    auto keep = box->self();
    gui::GObject* c = box->confirmWidow->GetChildByPath(control);
    ASSERT_NE(c, nullptr);
    c->FireClick();
    gui::EventContext ctx;
    // A further close on the finished dialog must leave the count at 1.
    box->OnCloseBtnClick(ctx);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openDuringCallback);  // the callback runs before the close
    EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  }
}

TEST_F(DialogTest, SecondConfirmWhileOneIsOpenIsIgnoredAndItsCallbackNeverRuns) {
  int first = 0, second = 0;
  Game::ShowConfirmWindow("first", [&] { ++first; });
  ConfirmWindow* box = Confirm();
  ASSERT_NE(box, nullptr);
  Game::ShowConfirmWindow("second", [&] { ++second; });
  // The same object is still shown, so the second request neither replaced the window nor rewrote
  // its text.
  EXPECT_EQ(Confirm(), box);
  EXPECT_EQ(box->confirmWidow->txtContent->text(), "first");
  EXPECT_EQ(gui::GRoot::inst().windows().size(), 1u);
  box->confirmWidow->btnConfirm->FireClick();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // The dropped request left nothing behind to open later.
  EXPECT_FALSE(WindowManager::HasWindowOpened());
}

TEST_F(DialogTest, BoxesOpenOnTheThemeAndFollowItAtOnceUntilClosed) {
  ThemeSource::SetTheme(GameTheme::NIGHT);
  Game::ShowAskWindow("?", nullptr, nullptr);
  Game::ShowConfirmWindow("!", nullptr);
  ASSERT_NE(Ask(), nullptr);
  ASSERT_NE(Confirm(), nullptr);
  UIAskWindow* ask = Ask()->uiPanel;
  UIConfirmWindow* box = Confirm()->confirmWidow;
  // Plain pointers into both dialogs, taken from the panels, their frames and the ask buttons, so
  // a nested part that misses the theme is noticed too. Ask and confirm have different window ids
  // and can be open together.
  const std::vector<const gui::Controller*> pages = {ask->ctrlTheme, ask->frame->ctrlTheme, ask->btnConfirm->ctrlTheme,
                                                     ask->btnCancel->ctrlTheme, box->ctrlTheme, box->frame->ctrlTheme};
  for (const gui::Controller* c : pages) EXPECT_EQ(PageOf(c), "NIGHT");
  ThemeSource::SetTheme(GameTheme::CHRISTMAS);
  for (const gui::Controller* c : pages) EXPECT_EQ(PageOf(c), "CHRISTMAS");

  // Keeps both closed windows alive, because a page is still read after the clicks.
  auto keepAsk = Ask()->self();
  auto keepBox = Confirm()->self();
  ask->btnCancel->FireClick();
  box->btnConfirm->FireClick();
  // Both dialogs and their nested parts have to unsubscribe; a single one left behind makes this
  // non-zero.
  EXPECT_EQ(ThemeSource::Model().ListenerCount(CharEvent::GAME_THEME_CHANGE), 0u);
  // A change after the close reaches nothing that was disposed.
  ThemeSource::SetTheme(GameTheme::NORMAL);
  EXPECT_EQ(PageOf(pages[0]), "CHRISTMAS");
}

// The flag and the message do not depend on the window: opening RATE_US only logs a warning, yet
// the preference becomes 1 and one true is sent, even for the argument false.
TEST_F(DialogTest, ScoreWindowStoresTheFlagAndAnnouncesItThoughItsWindowIsMissing) {
  std::vector<bool> sent;
  const ListenerToken token =
      Message::AddListener(MsgType::IS_SCORED, [&](const std::any& a) { sent.push_back(AnyArg<bool>(a, false)); });
  LogCapture cap;
  Game::ShowScoreWindow(false);
  // The listener writes to a local vector by reference, so it must be gone before the test
  // returns.
  Message::RemoveListener(MsgType::IS_SCORED, token);
  EXPECT_TRUE(cap.Contains("Window not regist\xEF\xBC\x9ARATE_US", LogLevel::Warning));
  EXPECT_EQ(platform::Prefs::GetInt(Game::kIsScoredKey), 1);
  EXPECT_EQ(sent, std::vector<bool>{true});
}

}  // namespace
}  // namespace game::test
