/*
 * Tests the window layer with small probe windows over a fixture package: opening, closing,
 * hiding, modality, the back key, package loading and registration. A probe writes its hooks to a
 * shared log and can run injected code inside them, so a test can act in the middle of an open and
 * then compare the exact order of events. The layer keeps its state in singletons and statics,
 * which the fixture resets before and after each test. The normal path is to register an id, open
 * it through WindowManager, and look at the manager, the stage and the probe's counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/time/time_manager.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_extend.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/ui_config.h"

namespace game {
namespace {

using platform::LogCapture;
using platform::LogLevel;

// Points at the running test's log, or is null outside a test, when Note drops what it gets.
std::vector<std::string>* gLog = nullptr;
void Note(const std::string& s) {
  if (gLog) gLog->push_back(s);
}

// The fixture package's view class for "DialogFrame".
class UIDialogFrame : public gui::GComponent {
 public:
  static std::shared_ptr<UIDialogFrame> CreateInstance() {
    return gui::UIPackage::CreateObject<UIDialogFrame>("WinTest", "DialogFrame");
  }
};

// Maps the package item to UIDialogFrame, so that creating it yields this class and not a plain
// component. It must run before the view is created.
void BindWinTest() {
  gui::UIObjectFactory::SetPackageItemExtension("ui://WinTest/DialogFrame", [] {
    return gui::GObject::Create<UIDialogFrame>();
  });
}

// A window that notes its hooks and can run code in each.
class ProbeWindow : public WindowExtend {
 public:
  ProbeWindow() = default;
  // Used when an open passes a string and an int; the default constructor serves an open without
  // arguments.
  ProbeWindow(std::string label, int count) : label(std::move(label)), count(count) {}

  std::string label;
  int count = 0;
  // Static, because the manager creates the window during Open: a test has no object to configure
  // beforehand. They apply to every probe, so a hook that means one window checks its windowId.
  static inline std::function<void(ProbeWindow&)> onInit, onShown;
  // Counts over all probes and outlives each of them, so it can be read after a window is gone.
  static inline int disposes = 0;
  // A hide animation left running until the test finishes it.
  static inline bool slowHide = false;
  bool hidePending = false;

  // Plays the end of the animation that DoHideAnimation left pending. The flag is cleared first,
  // then the real hide runs.
  void FinishHide() {
    hidePending = false;
    HideImmediately();
  }

 protected:
  // The base initialises first, so an injected onInit meets a ready window. The note records
  // whether the manager still regards the id as opening, as 1 or 0.
  void OnInit() override {
    WindowExtend::OnInit();
    Note(ToString(windowId) + ".init opening=" + std::to_string(WindowManager::Opening(windowId)));
    if (onInit) onInit(*this);
  }
  // The note comes before the injected code, so the log keeps its order even if that code closes
  // the window.
  void OnShown() override {
    Note(ToString(windowId) + ".shown");
    if (onShown) onShown(*this);
  }
  void OnHide() override {
    Note(ToString(windowId) + ".hide");
    WindowExtend::OnHide();
  }
  // In the slow mode the base is not called, so nothing finishes the hide by itself; the window
  // stays in between until FinishHide or a close by the manager.
  void DoHideAnimation() override {
    if (slowHide)
      hidePending = true;
    else
      WindowExtend::DoHideAnimation();
  }
  void HandleDispose() override {
    ++disposes;
    Note(ToString(windowId) + ".dispose");
    WindowExtend::HandleDispose();
  }
};

class FullWindow : public ProbeWindow {
 public:
  FullWindow() { fitType = FitScreen::FullScreen; }
};

// Starts what a play window starts (bus listeners, timers, callbacks handed out) through
// the window's own helpers; each may close the window from inside itself.
class OwnedWindow : public ProbeWindow {
 public:
  // Static so that it can still be read and compared after the window has been freed.
  static inline int runs = 0;
  bool closeInside = true;
  std::function<void()> handedOut;

  // The common end of every route below. Closing by id goes through the manager, which disposes
  // the window while this very call is on the stack.
  void Run() {
    if (closeInside) WindowManager::Close(windowId);
    ++runs;  // after the close: the window must still be alive here
  }
  void OnPing() { Run(); }
  void StartListening() { Listen<OwnedWindow>(MsgType::MENU_OPEN, &OwnedWindow::OnPing); }
  void StartAfter() { After(0.1f, [this] { Run(); }); }
  // A delay of 0 does not run at once but on the next update of TimeManager.
  void StartNextTick() { After(0, [this] { Run(); }); }
  void StartEvery() { Every(0.1f, [this] { Run(); }); }
  // Stores the wrapped function so that a test can keep a copy and call it later, even when the
  // window no longer exists.
  void HandOut() { handedOut = WhileOpen([this] { Run(); }); }
};

// A dialog the back key closes; a modal screen that takes it for itself.
class BackDialog : public ProbeWindow {
 public:
  // Modal as well as closable by back, so being modal does not by itself keep the back key away
  // from a window.
  BackDialog() {
    SetModal(true);
    closeOnBack = true;
  }
};
class ModalScreen : public ProbeWindow {
 public:
  ModalScreen() { SetModal(true); }
};

class ModalWindow : public ProbeWindow {
 public:
  // A negative alpha asks for the default modal colour. With closeInModal set, a click on the
  // modal layer closes the window.
  explicit ModalWindow(float alpha) {
    SetModal(true);
    modalAlpha = alpha;
    closeInModal = true;
  }
};

std::filesystem::path FixtureDir() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

class WindowLayerTest : public ::testing::Test {
 protected:
  // The order matters. The roots are saved first because UseFixture appends them; Clean runs
  // before gLog is set, so disposing leftovers is not logged; binding comes last because Clean
  // clears the bindings.
  void SetUp() override {
    saved_ = platform::Resources::Instance().roots();
    UseFixture(true);
    Clean();
    gLog = &log;
    BindWinTest();
  }
  // Cleans up while the log still exists, then detaches it, because log dies with the fixture and
  // gLog would point at a dead object.
  void TearDown() override {
    Clean();
    gLog = nullptr;
    platform::Resources::Instance().SetRoots(saved_);
  }
  // Takes down windows before the packages and bindings they were built from, then resets the
  // probes' statics, which would otherwise carry hooks and counts into the next test.
  void Clean() {
    WindowManager::Clear();
    UITool::Clear();
    WinTool::Reset();
    gui::GRoot::inst().Reset();
    gui::UIPackage::RemoveAllPackages();
    gui::UIObjectFactory::ClearPackageItemExtensions();
    ProbeWindow::onInit = nullptr;
    ProbeWindow::onShown = nullptr;
    ProbeWindow::disposes = 0;
    ProbeWindow::slowHide = false;
    WindowDeviceHooks::hasBangs = nullptr;
  }
  // Puts the fixture directory ahead of the saved roots, or leaves it out to make the package
  // missing. It rebuilds the list from saved_, so repeated calls do not pile up entries.
  void UseFixture(bool on) {
    std::vector<std::filesystem::path> roots;
    if (on) roots.push_back(FixtureDir());
    for (auto& r : saved_) roots.push_back(r);
    platform::Resources::Instance().SetRoots(roots);
  }
  // T is the window class and P the argument types of its constructor; no P means it is built
  // without arguments.
  template <class T = ProbeWindow, class... P>
  void Register(WindowId id, std::string package = "WinTest", bool canClose = true) {
    WindowManager::Add(id, package, WindowClass<T, P...>(), ViewClass<UIDialogFrame>(), canClose);
  }
  // Null both for an id that is not open and for a window that is no ProbeWindow.
  ProbeWindow* Probe(WindowId id) { return dynamic_cast<ProbeWindow*>(WindowManager::Get(id)); }

  std::vector<std::string> log;
  std::vector<std::filesystem::path> saved_;
};

TEST_F(WindowLayerTest, OpenInitialisesThenShowsThenCompletesWithTheViewAsContent) {
  Register(WindowId::ASK);
  bool openedInCallback = false;
  WindowManager::Open(WindowId::ASK, [&] {
    Note("complete");
    openedInCallback = WindowManager::Opened(WindowId::ASK);
  });
  // The note in OnInit shows opening=1, and the completion callback comes after the window is
  // shown. By then the id counts as opened.
  EXPECT_EQ(log, (std::vector<std::string>{"ASK.init opening=1", "ASK.shown", "complete"}));
  EXPECT_TRUE(openedInCallback);
  EXPECT_FALSE(WindowManager::Opening(WindowId::ASK));
  ProbeWindow* w = Probe(WindowId::ASK);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowId, WindowId::ASK);
  EXPECT_TRUE(w->isShowing());
  EXPECT_TRUE(w->isTopWindow());
  EXPECT_NE(dynamic_cast<UIDialogFrame*>(w->contentPane()), nullptr);
  EXPECT_TRUE(UITool::IsLoaded("WinTest"));
}

TEST_F(WindowLayerTest, ConstructorArgumentsReachTheWindow) {
  // Two constructors under one id; the arguments given to Open decide which one is used.
  WindowManager::Add(WindowId::FINISH, "WinTest",
                     WindowClasses({WindowClass<ProbeWindow>(), WindowClass<ProbeWindow, std::string, int>()}),
                     ViewClass<UIDialogFrame>(), true);
  WindowManager::Open(WindowId::FINISH, nullptr, {std::string("stage"), 7});
  ASSERT_NE(Probe(WindowId::FINISH), nullptr);
  EXPECT_EQ(Probe(WindowId::FINISH)->label, "stage");
  EXPECT_EQ(Probe(WindowId::FINISH)->count, 7);
}

TEST_F(WindowLayerTest, ArgumentsThatFitNoConstructorOpenNothing) {
  Register<ProbeWindow, std::string, int>(WindowId::FINISH);
  LogCapture cap;
  bool called = false;
  // The same types in the wrong order: the int stands where the string belongs. No constructor
  // matches, so no window is created and the callback is not run.
  WindowManager::Open(WindowId::FINISH, [&] { called = true; }, {7, std::string("stage")});
  EXPECT_FALSE(called);
  EXPECT_FALSE(WindowManager::Opened(WindowId::FINISH));
  EXPECT_FALSE(WindowManager::Opening(WindowId::FINISH));
  EXPECT_TRUE(cap.Contains("Window FINISH: no constructor", LogLevel::Error));
}

TEST_F(WindowLayerTest, SecondOpenWhileOpenCreatesNothingAndLogsTheDroppedCallback) {
  Register(WindowId::MENU);
  int first = 0, second = 0;
  WindowManager::Open(WindowId::MENU, [&] { ++first; });
  WindowExtend* w = WindowManager::Get(WindowId::MENU);
  // Capturing starts after the first open, so the refusal it finds belongs to the second.
  LogCapture cap;
  WindowManager::Open(WindowId::MENU, [&] { ++second; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(WindowManager::Get(WindowId::MENU), w);
  EXPECT_EQ(gui::GRoot::inst().windows().size(), 1u);
  EXPECT_TRUE(cap.Contains("Open MENU refused (already open): its completion callback is dropped", LogLevel::Info));
}

TEST_F(WindowLayerTest, UnregisteredIdWarnsWithFullWidthColonAndShowsNothing) {
  LogCapture cap;
  bool called = false;
  WindowManager::Open(WindowId::GM_CONSOLE, [&] { called = true; });
  EXPECT_FALSE(called);
  // The three escaped bytes are the UTF-8 form of the full-width colon. The last escape ends at
  // the G because G is no hex digit; a name beginning with A to F would be swallowed by it.
  EXPECT_TRUE(cap.Contains("Window not regist\xEF\xBC\x9AGM_CONSOLE", LogLevel::Warning));
  EXPECT_TRUE(cap.Contains("Open GM_CONSOLE refused (not registered): its completion callback is dropped"));
  EXPECT_TRUE(gui::GRoot::inst().windows().empty());
}

TEST_F(WindowLayerTest, SecondRegistrationWarnsAndKeepsTheFirst) {
  Register(WindowId::SCORE, "WinTest");
  LogCapture cap;
  // Names a package that does not exist, so the open below can succeed only if the first
  // registration was kept.
  Register(WindowId::SCORE, "NoSuchPackage");
  EXPECT_TRUE(cap.Contains("Registed SCORE", LogLevel::Warning));
  WindowManager::Open(WindowId::SCORE);
  EXPECT_TRUE(WindowManager::Opened(WindowId::SCORE));
}

TEST_F(WindowLayerTest, CloseFromTheWindowHidesThenDisposesOnce) {
  Register(WindowId::ASK);
  WindowManager::Open(WindowId::ASK);
  Probe(WindowId::ASK)->Close();
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_EQ(ProbeWindow::disposes, 1);
  EXPECT_TRUE(gui::GRoot::inst().windows().empty());
  // A new open makes a new window.
  WindowManager::Open(WindowId::ASK);
  EXPECT_TRUE(WindowManager::Opened(WindowId::ASK));
  // Still 1: the reopened window is a new object, and the count belongs to the closed one.
  EXPECT_EQ(ProbeWindow::disposes, 1);
}

TEST_F(WindowLayerTest, ManagerCloseDuringARunningHideDisposesOnceAndRestoresTheHiddenWindowOnce) {
  Register(WindowId::LOBBY);
  Register(WindowId::SETTING);
  WindowManager::Open(WindowId::LOBBY);
  WindowManager::OpenAndHideOther(WindowId::SETTING, WindowId::LOBBY);
  WindowExtend* lobby = WindowManager::Get(WindowId::LOBBY);
  EXPECT_FALSE(lobby->isShowing());
  // Switched on after the lobby was hidden, so that just the hide of the settings window is held
  // up.
  ProbeWindow::slowHide = true;
  ProbeWindow* setting = Probe(WindowId::SETTING);
  // Holds the object past its disposal, so the test can ask it for its state and deliver the late
  // end of the animation.
  auto keep = std::static_pointer_cast<ProbeWindow>(setting->self());
  setting->Close();
  ASSERT_TRUE(setting->hidePending);
  // A window whose hide is still running counts as opened.
  EXPECT_TRUE(WindowManager::Opened(WindowId::SETTING));
  // Drops the earlier notes, so the count of hides below covers what happens from the manager's
  // close onwards.
  log.clear();
  WindowManager::Close(WindowId::SETTING);
  EXPECT_EQ(ProbeWindow::disposes, 1);
  EXPECT_TRUE(keep->disposed());
  EXPECT_FALSE(WindowManager::Opened(WindowId::SETTING));
  // The lobby hidden by OpenAndHideOther comes back when the window that hid it closes.
  EXPECT_TRUE(lobby->isShowing());
  // The animation's end arrives after the close: nothing more happens.
  keep->FinishHide();
  EXPECT_EQ(ProbeWindow::disposes, 1);
  // One hide in total: the manager's close made it, and the late FinishHide adds no second one.
  EXPECT_EQ(std::count(log.begin(), log.end(), "SETTING.hide"), 1);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  EXPECT_EQ(gui::GRoot::inst().windows().size(), 1u);
}

TEST_F(WindowLayerTest, HideWindowKeepsTheWindowOpened) {
  Register(WindowId::LOBBY);
  WindowManager::Open(WindowId::LOBBY);
  WindowManager::HideWindow(WindowId::LOBBY, true);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  // Hiding takes the window off the stage but keeps the object and its opened state, so showing it
  // again needs no new open.
  EXPECT_FALSE(WindowManager::Get(WindowId::LOBBY)->isShowing());
  EXPECT_EQ(ProbeWindow::disposes, 0);
  WindowManager::HideWindow(WindowId::LOBBY, false);
  EXPECT_TRUE(WindowManager::Get(WindowId::LOBBY)->isShowing());
}

TEST_F(WindowLayerTest, CloseAllWindowClosesOnlyClosableOpenedWindows) {
  Register(WindowId::ASK);
  // The false is canClose: CloseAllWindow passes this window over.
  Register(WindowId::MENU, "WinTest", false);
  Register(WindowId::CONFIRM);
  WindowManager::Open(WindowId::ASK);
  WindowManager::Open(WindowId::MENU);
  WindowManager::Open(WindowId::CONFIRM);
  WindowManager::CloseAllWindow();
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_TRUE(WindowManager::Opened(WindowId::MENU));
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  // Two of the three went, ASK and CONFIRM.
  EXPECT_EQ(ProbeWindow::disposes, 2);
}

TEST_F(WindowLayerTest, CloseAllWindowFromAnOpeningWindowLeavesThatWindow) {
  Register(WindowId::ASK);
  Register(WindowId::CONFIRM);
  WindowManager::Open(WindowId::ASK);
  ProbeWindow::onInit = [](ProbeWindow& w) {
    // Runs while CONFIRM is still opening. ASK is closed, but the window in the middle of its open
    // is left alone and completes normally.
    if (w.windowId == WindowId::CONFIRM) WindowManager::CloseAllWindow();
  };
  bool completed = false;
  WindowManager::Open(WindowId::CONFIRM, [&] { completed = true; });
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_TRUE(WindowManager::Opened(WindowId::CONFIRM));
  EXPECT_TRUE(completed);
}

TEST_F(WindowLayerTest, OpenFromInsideAnotherWindowsInitCompletesTheInnerFirst) {
  Register(WindowId::LOBBY);
  Register(WindowId::SIGN_IN);
  ProbeWindow::onInit = [](ProbeWindow& w) {
    if (w.windowId == WindowId::LOBBY) WindowManager::Open(WindowId::SIGN_IN, [] { Note("sign-in complete"); });
  };
  WindowManager::Open(WindowId::LOBBY, [] { Note("lobby complete"); });
  // The inner open runs through to its completion inside the outer init, so LOBBY is shown only
  // afterwards. The outer id must keep its opening state across the nested one.
  EXPECT_EQ(log, (std::vector<std::string>{"LOBBY.init opening=1", "SIGN_IN.init opening=1", "SIGN_IN.shown",
                                           "sign-in complete", "LOBBY.shown", "lobby complete"}));
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  EXPECT_TRUE(WindowManager::Opened(WindowId::SIGN_IN));
  // Opened later, the inner window is on top.
  EXPECT_TRUE(WindowManager::Get(WindowId::SIGN_IN)->isTopWindow());
}

TEST_F(WindowLayerTest, ManagerCloseOfItsOwnIdWhileOpeningWarnsAndTheWindowStays) {
  Register(WindowId::ASK);
  // During OnShown the id is still opening, so a close through the manager is refused with a
  // warning and the open carries on.
  ProbeWindow::onShown = [](ProbeWindow& w) { WindowManager::Close(w.windowId); };
  LogCapture cap;
  WindowManager::Open(WindowId::ASK);
  EXPECT_TRUE(cap.Contains("正在打开的窗口不能关闭，需要停止加载:ASK", LogLevel::Warning));
  EXPECT_TRUE(WindowManager::Opened(WindowId::ASK));
  EXPECT_TRUE(WindowManager::Get(WindowId::ASK)->isShowing());
}

TEST_F(WindowLayerTest, WindowClosingItselfWhileOpeningEndsClosedAndDisposed) {
  Register(WindowId::ASK);
  // The window's own Close takes another route than the manager's and is honoured in the middle of
  // the open. The open then ends as refused, and its completion callback is dropped.
  ProbeWindow::onShown = [](ProbeWindow& w) { w.Close(); };
  LogCapture cap;
  bool completed = false;
  WindowManager::Open(WindowId::ASK, [&] { completed = true; });
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_FALSE(WindowManager::Opening(WindowId::ASK));
  EXPECT_EQ(ProbeWindow::disposes, 1);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(cap.Contains("Open ASK refused (closed while opening)"));
  // The warning for a close by id must not appear, which tells the two routes apart.
  EXPECT_FALSE(cap.Contains("正在打开的窗口不能关闭"));
  EXPECT_TRUE(gui::GRoot::inst().windows().empty());
}

TEST_F(WindowLayerTest, WindowClosingItselfInItsCompletionCallback) {
  Register(WindowId::CONFIRM);
  // By the time of the callback the open is complete, so the close is an ordinary one, even though
  // Open has not yet returned.
  WindowManager::Open(WindowId::CONFIRM, [] { WindowManager::Get(WindowId::CONFIRM)->Close(); });
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  EXPECT_EQ(ProbeWindow::disposes, 1);
  EXPECT_TRUE(gui::GRoot::inst().windows().empty());
}

TEST_F(WindowLayerTest, MissingPackageOpensNoWindowLogsAnErrorAndIsRetriedLater) {
  // Removes the fixture directory from the search roots, so loading the package fails.
  UseFixture(false);
  Register(WindowId::ASK);
  LogCapture cap;
  bool called = false;
  WindowManager::Open(WindowId::ASK, [&] { called = true; });
  EXPECT_FALSE(called);
  // Never initialised nor shown; only let go.
  EXPECT_EQ(log, (std::vector<std::string>{"ASK.dispose"}));
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_FALSE(WindowManager::Opening(WindowId::ASK));
  EXPECT_FALSE(UITool::IsLoaded("WinTest"));
  EXPECT_TRUE(cap.Contains("UI package failed to load: Ui/WinTest", LogLevel::Error));
  EXPECT_TRUE(cap.Contains("Window ASK not opened", LogLevel::Error));
  EXPECT_TRUE(gui::GRoot::inst().windows().empty());

  // With the root back, the same id opens: the failed load was not remembered as loaded, and the
  // registration survived.
  UseFixture(true);
  WindowManager::Open(WindowId::ASK, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(WindowManager::Opened(WindowId::ASK));
  EXPECT_TRUE(UITool::IsLoaded("WinTest"));
}

TEST_F(WindowLayerTest, ModalAlphaColoursTheModalLayerAndAModalClickClosesTheLatest) {
  WindowManager::Add(WindowId::ASK, "WinTest", WindowClass<ModalWindow, float>(), ViewClass<UIDialogFrame>(), true);
  WindowManager::Add(WindowId::CONFIRM, "WinTest", WindowClass<ModalWindow, float>(), ViewClass<UIDialogFrame>(),
                     true);
  WindowManager::Open(WindowId::ASK, nullptr, {0.8f});
  auto* layer = dynamic_cast<gui::GGraph*>(gui::GRoot::inst().modalLayer());
  ASSERT_NE(layer, nullptr);
  EXPECT_FLOAT_EQ(layer->color().a, 0.8f);
  // The alpha of -1 selects the configured default, and the colour follows the latest modal
  // window, not the 0.8 of the one beneath.
  WindowManager::Open(WindowId::CONFIRM, nullptr, {-1.0f});
  EXPECT_FLOAT_EQ(layer->color().a, gui::UIConfig::modalLayerColor.a);
  // The ids are kept in the order of opening, so the last one is the window a click closes.
  EXPECT_EQ(WindowExtend::closeInModalWindowIds(), (std::vector<WindowId>{WindowId::ASK, WindowId::CONFIRM}));

  gui::GRoot::inst().DispatchEvent(gui::GRoot::inst().onModalLayerClick);
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  EXPECT_TRUE(WindowManager::Opened(WindowId::ASK));
  EXPECT_EQ(WindowExtend::closeInModalWindowIds(), (std::vector<WindowId>{WindowId::ASK}));
  gui::GRoot::inst().DispatchEvent(gui::GRoot::inst().onModalLayerClick);
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_TRUE(WindowExtend::closeInModalWindowIds().empty());
  // With the last such window gone, no click listener remains on the stage either.
  EXPECT_EQ(gui::GRoot::inst().onModalLayerClick.size(), 0u);
}

TEST_F(WindowLayerTest, FullScreenTakesTheStageSizeAndSizesTheNotchStrip) {
  for (bool notch : {false, true}) {
    // Removes the window of the pass before, so that LOBBY is added and opened anew with the other
    // notch setting.
    WindowManager::Clear();
    WindowDeviceHooks::hasBangs = [notch] { return notch; };
    WindowManager::Add(WindowId::LOBBY, "WinTest", WindowClass<FullWindow>(), ViewClass<UIDialogFrame>(), true);
    WindowManager::Open(WindowId::LOBBY);
    WindowExtend* w = WindowManager::Get(WindowId::LOBBY);
    ASSERT_NE(w, nullptr);
    gui::GRoot& root = gui::GRoot::inst();
    EXPECT_FLOAT_EQ(w->width(), root.width());
    EXPECT_FLOAT_EQ(w->height(), root.height());
    EXPECT_FLOAT_EQ(w->x(), 0);
    EXPECT_FLOAT_EQ(w->y(), 0);
    ASSERT_NE(w->frame(), nullptr);
    // The strip is 60 high with a notch and 0 without, whatever height it was designed with.
    EXPECT_FLOAT_EQ(w->frame()->FindChild("imgBangs")->height(), notch ? 60.0f : 0.0f) << notch;
  }
}

TEST_F(WindowLayerTest, CenterPlacesTheWindowInTheMiddleOfTheStage) {
  Register(WindowId::ASK);
  WindowManager::Open(WindowId::ASK);
  WindowExtend* w = WindowManager::Get(WindowId::ASK);
  gui::GRoot& root = gui::GRoot::inst();
  EXPECT_FLOAT_EQ(w->width(), 300);
  // The view is 300 by 200, so half of the remaining space lies on each side. On a stage 1000
  // wide, x would be 350.
  EXPECT_FLOAT_EQ(w->x(), (root.width() - 300) / 2);
  EXPECT_FLOAT_EQ(w->y(), (root.height() - 200) / 2);
  // Centred windows keep the notch strip as designed.
  EXPECT_FLOAT_EQ(w->frame()->FindChild("imgBangs")->height(), 10);
}

TEST_F(WindowLayerTest, FrameCloseButtonClosesTheWindow) {
  Register(WindowId::ASK);
  WindowManager::Open(WindowId::ASK);
  gui::GObject* btn = WindowManager::Get(WindowId::ASK)->frame()->FindChild("btnClose");
  ASSERT_NE(btn, nullptr);
  // Fires the event on the frame's own button; the test adds no handler, so the link to Close
  // comes from the window.
  btn->DispatchEvent(btn->onClick);
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_EQ(ProbeWindow::disposes, 1);
}

TEST_F(WindowLayerTest, LoadingALoadedPackageCallsBackAtOnceAndAutoDisposeFlagDecidesRemoval) {
  int calls = 0;
  // The callback has already run when the call returns, both for this first load and for the
  // repeated one below.
  UITool::LoadUIPackage("WinTest", [&] { ++calls; }, false);
  EXPECT_EQ(calls, 1);
  UITool::LoadUIPackage("WinTest", [&] { ++calls; }, true);
  EXPECT_EQ(calls, 2);
  UITool::RemoveAllUiPackage();
  // After loads with the flag false and then true, the bulk removal leaves the package; removing
  // it by name takes it away.
  EXPECT_TRUE(UITool::IsLoaded("WinTest"));
  EXPECT_NE(gui::UIPackage::GetByName("WinTest"), nullptr);
  UITool::RemovePackage("WinTest");
  EXPECT_FALSE(UITool::IsLoaded("WinTest"));
  EXPECT_EQ(gui::UIPackage::GetByName("WinTest"), nullptr);
}

TEST_F(WindowLayerTest, RegistrationBindsFirstThenAddsInOrderAndRunsOnce) {
  // SetUp has already bound the view class. Clearing that makes the table's binder responsible for
  // the cast at the end.
  gui::UIObjectFactory::ClearPackageItemExtensions();
  std::vector<std::string> steps;
  // The second entry has a binder but no windows, and its binder must run all the same.
  std::vector<WinTool::Package> table{
      {"WinTest",
       [&] {
         steps.push_back("bind WinTest");
         BindWinTest();
       },
       {{WindowId::PRELOAD, WindowClass<FullWindow>(), ViewClass<UIDialogFrame>(), true},
        {WindowId::ASK, WindowClass<ProbeWindow>(), ViewClass<UIDialogFrame>(), true}}},
      {"Empty", [&] { steps.push_back("bind Empty"); }, {}},
  };
  WinTool::RegisteWindows(table);
  EXPECT_EQ(steps, (std::vector<std::string>{"bind WinTest", "bind Empty"}));
  EXPECT_TRUE(WindowManager::IsRegistered(WindowId::PRELOAD));
  EXPECT_TRUE(WindowManager::IsRegistered(WindowId::ASK));
  LogCapture cap;
  // A repeated call does nothing at all: the binders do not run again, and no warning about a
  // double registration is logged.
  WinTool::RegisteWindows(table);
  EXPECT_EQ(steps.size(), 2u);
  EXPECT_TRUE(cap.lines().empty());
  // The binder made the toolkit build the view class for the item.
  WindowManager::Open(WindowId::ASK);
  EXPECT_NE(dynamic_cast<UIDialogFrame*>(WindowManager::Get(WindowId::ASK)->contentPane()), nullptr);
}

TEST_F(WindowLayerTest, LayersAddToPackagesOfTheBuiltInTableInOrder) {
  gui::UIObjectFactory::ClearPackageItemExtensions();
  // Starts from a table without windows or binders added by others, so steps holds just what this
  // test adds.
  WinTool::ClearPackages();
  std::vector<std::string> steps;
  // Lobby is added first on purpose: the order of execution must come from the table, not from the
  // order of these calls.
  WinTool::AddToPackage("Lobby", [&] { steps.push_back("lobby"); }, {});
  WinTool::AddToPackage("Common", [&] { steps.push_back("common 1"); },
                        {{WindowId::ASK, WindowClass<ProbeWindow>(), ViewClass<UIDialogFrame>(), true}});
  WinTool::AddToPackage("Common", [&] { steps.push_back("common 2"); },
                        {{WindowId::CONFIRM, WindowClass<ProbeWindow>(), ViewClass<UIDialogFrame>(), true}});
  WinTool::RegisteWindows();
  // The binders capture the local steps by reference, so they must leave the table before the test
  // ends.
  WinTool::ClearPackages();
  // Table order (Common before Lobby), and within a package the order added.
  EXPECT_EQ(steps, (std::vector<std::string>{"common 1", "common 2", "lobby"}));
  EXPECT_TRUE(WindowManager::IsRegistered(WindowId::ASK));
  EXPECT_TRUE(WindowManager::IsRegistered(WindowId::CONFIRM));
}

TEST_F(WindowLayerTest, PackagesOutsideTheTableFollowItAndBrokenRegistrationsAreLogged) {
  gui::UIObjectFactory::ClearPackageItemExtensions();
  WinTool::ClearPackages();
  std::vector<std::string> steps;
  WinTool::AddToPackage("NewKind", [&] { steps.push_back("new kind"); },
                        {{WindowId::ASK, WindowClass<ProbeWindow>(), ViewClass<UIDialogFrame>(), true}});
  WinTool::AddToPackage("Lobby", [&] { steps.push_back("lobby"); }, {});
  // Windows without a binder: an error is logged, yet the window is still registered.
  WinTool::AddToPackage("NoBinder", nullptr,
                        {{WindowId::CONFIRM, WindowClass<ProbeWindow>(), ViewClass<UIDialogFrame>(), true}});
  // Gives ASK a second time, from another package. That is logged as an error, while the package's
  // binder still runs.
  WinTool::AddToPackage("Again", [&] { steps.push_back("again"); },
                        {{WindowId::ASK, WindowClass<ProbeWindow>(), ViewClass<UIDialogFrame>(), true}});
  LogCapture cap;
  WinTool::RegisteWindows();
  WinTool::ClearPackages();
  // A package the table does not name is registered after it, never dropped.
  EXPECT_EQ(steps, (std::vector<std::string>{"lobby", "new kind", "again"}));
  EXPECT_TRUE(WindowManager::IsRegistered(WindowId::ASK));
  // CONFIRM comes from "NoBinder", which shows that the missing binder does not cost the package
  // its windows.
  EXPECT_TRUE(WindowManager::IsRegistered(WindowId::CONFIRM));
  EXPECT_TRUE(cap.Contains("\"NoBinder\" has windows but no binder", LogLevel::Error));
  EXPECT_TRUE(cap.Contains("window ASK is given twice", LogLevel::Error));
}

TEST_F(WindowLayerTest, BuiltInTableRegistersNoWindowYetAndUnregisteredIdsWarn) {
  WinTool::RegisteWindows();
  EXPECT_TRUE(WinTool::isRegiste());
  std::vector<std::string> names;
  for (const auto& p : WinTool::PackageTable()) names.push_back(p.name);
  // Ties down both ends and the length of the table; a package added to it must be reflected here.
  EXPECT_EQ(names.front(), "Preload");
  EXPECT_EQ(names.back(), "FoldingBlocks");
  EXPECT_EQ(names.size(), 19u);
  LogCapture cap;
  WindowManager::Open(WindowId::GM_CONSOLE);
  EXPECT_TRUE(cap.Contains("Window not regist\xEF\xBC\x9AGM_CONSOLE", LogLevel::Warning));
}

struct IdName {
  WindowId id;
  int number;
  const char* name;
};

// Numbers and names must stay as they are. A change that renumbers a listed id, such as one
// inserted before it without a value of its own, fails here.
TEST(WindowIdTest, NumbersAndNamesAsStored) {
  const IdName cases[] = {{WindowId::PRELOAD, 0, "PRELOAD"},         {WindowId::SIGN_IN, 6, "SIGN_IN"},
                          {WindowId::COIN_MOVE, 8, "COIN_MOVE"},     {WindowId::CONTACT_US, 19, "CONTACT_US"},
                          {WindowId::OL_PLAY, 21, "OL_PLAY"},        {WindowId::LOBBY, 39, "LOBBY"},
                          {WindowId::LB_GAME_LEVELS, 40, "LB_GAME_LEVELS"},
                          {WindowId::LB_SEVENT_REWARD, 45, "LB_SEVENT_REWARD"},
                          {WindowId::FOLDING_BLOCKS_GAME, 64, "FOLDING_BLOCKS_GAME"}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.id), c.number) << c.name;
    EXPECT_EQ(ToString(c.id), c.name);
  }
  // 7 and 20 have no name, so ToString falls back to the decimal number.
  EXPECT_EQ(ToString(static_cast<WindowId>(7)), "7");
  EXPECT_EQ(ToString(static_cast<WindowId>(20)), "20");
}

TEST_F(WindowLayerTest, AWindowClosedFromInsideWhatItStartedRunsNothingMore) {
  struct Case {
    const char* what;
    std::function<void(OwnedWindow&)> start;
    std::function<void(OwnedWindow*)> fire;  // never touches the window: it may be gone
  };
  // Lives outside the window, because the copy must still be callable after the window and its own
  // member are gone.
  std::function<void()> handedOut;
  const Case cases[] = {
      {"bus listener", [](OwnedWindow& w) { w.StartListening(); }, [](OwnedWindow*) { Message::Send(MsgType::MENU_OPEN); }},
      {"timer", [](OwnedWindow& w) { w.StartAfter(); }, [](OwnedWindow*) { TimeManager::Update(0.2f); }},
      {"next tick", [](OwnedWindow& w) { w.StartNextTick(); }, [](OwnedWindow*) { TimeManager::Update(0.02f); }},
      {"repeating timer", [](OwnedWindow& w) { w.StartEvery(); }, [](OwnedWindow*) { TimeManager::Update(0.15f); }},
      {"handed-out callback",
       [&](OwnedWindow& w) {
         w.HandOut();
         handedOut = w.handedOut;
       },
       [&](OwnedWindow*) { handedOut(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears other timers, so that the count of 0 below speaks about this window's timers.
    TimeManager::ClearInvoke();
    // Registered on each pass and removed at its end; a second registration would just warn and
    // keep the first.
    Register<OwnedWindow>(WindowId::ASK);
    int others = 0;
    // Another listener of the same message still hears it once, though the window's
    // listener goes in the middle of the send.
    const ListenerToken other = Message::AddListener(MsgType::MENU_OPEN, [&] { ++others; });
    WindowManager::Open(WindowId::ASK);
    auto* w = dynamic_cast<OwnedWindow*>(WindowManager::Get(WindowId::ASK));
    ASSERT_NE(w, nullptr);
    OwnedWindow::runs = 0;
    c.start(*w);
    // Lets the started thing run for the first time, and the window closes itself from inside it.
    // The times fit the delays: 0.2 passes the single 0.1, and 0.15 covers one repeat of 0.1 but
    // not two.
    c.fire(w);
    EXPECT_EQ(OwnedWindow::runs, 1);
    EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
    EXPECT_EQ(ProbeWindow::disposes, 1);
    // Freed now (the sanitizers see any later use): nothing it started runs again.
    gui::FlushDisposed();
    // Three more attempts against a window that no longer exists, so null is passed; runs must
    // stay at 1.
    for (int i = 0; i < 3; ++i) c.fire(nullptr);
    EXPECT_EQ(OwnedWindow::runs, 1);
    EXPECT_EQ(TimeManager::Count(), 0u);
    Message::RemoveListener(MsgType::MENU_OPEN, other);
    // The other listener hears the first send and the three later ones, 1 + 3 = 4. The remaining
    // cases send no message, hence 0.
    EXPECT_EQ(others, std::string(c.what) == "bus listener" ? 4 : 0);
    // Reset for the next pass, which expects a single dispose again.
    ProbeWindow::disposes = 0;
    handedOut = nullptr;
    WindowManager::Remove(WindowId::ASK);
  }
}

TEST_F(WindowLayerTest, NothingAWindowStartedRunsOnceItsCloseHasBegun) {
  // A slow hide: the close has begun, the window is not disposed yet.
  ProbeWindow::slowHide = true;
  TimeManager::ClearInvoke();
  Register<OwnedWindow>(WindowId::ASK);
  WindowManager::Open(WindowId::ASK);
  auto* w = dynamic_cast<OwnedWindow*>(WindowManager::Get(WindowId::ASK));
  ASSERT_NE(w, nullptr);
  // Holds the window beyond the flush of disposed objects, as it is still used after the hide has
  // finished.
  std::shared_ptr<gui::GObject> keep = w->shared_from_this();
  // The callbacks are not to close anything here; a run would show up purely as a count.
  w->closeInside = false;
  OwnedWindow::runs = 0;
  w->StartListening();
  w->StartAfter();
  w->HandOut();
  EXPECT_FALSE(w->closing());
  // Close marks the window as closing, but the held-up hide delays the disposal. The span between
  // the two is what this test looks at.
  w->Close();  // its own close: the hide runs first
  ASSERT_FALSE(w->disposed());
  EXPECT_TRUE(w->closing());
  // Fires all three routes inside that span. Each must be silent already, though the window still
  // exists.
  Message::Send(MsgType::MENU_OPEN);
  TimeManager::Update(0.2f);
  w->handedOut();
  EXPECT_EQ(OwnedWindow::runs, 0);
  w->FinishHide();
  EXPECT_TRUE(w->disposed());
  // The pending timer is gone too, not just muted.
  EXPECT_EQ(TimeManager::Count(), 0u);
  keep.reset();
  gui::FlushDisposed();
}

TEST_F(WindowLayerTest, BackClosesTheTopMostDialogUnlessAModalScreenLiesAboveIt) {
  Register<BackDialog>(WindowId::ASK);
  Register<BackDialog>(WindowId::MENU);
  Register<ModalScreen>(WindowId::FINISH);
  // Neither modal nor closed by back, so the search for a dialog passes through it to the window
  // beneath.
  Register<ProbeWindow>(WindowId::COIN_MOVE);  // neither: an effect over the others
  Register<ModalScreen>(WindowId::SUDOKU);
  // Counts the backs that no dialog took; they go out as BACK_MENU_CLICK for the screen to handle.
  int screenBacks = 0;
  auto token = Message::AddListener(MsgType::BACK_MENU_CLICK, [&] { ++screenBacks; });
  const struct {
    const char* name;
    std::vector<WindowId> stack;  // opened bottom to top
    std::vector<WindowId> left;   // opened after one back
    int screenBacks;
  } cases[] = {
      {"a dialog over the screen", {WindowId::SUDOKU, WindowId::MENU}, {WindowId::SUDOKU}, 0},
      {"the top one of two dialogs", {WindowId::SUDOKU, WindowId::MENU, WindowId::ASK},
       {WindowId::SUDOKU, WindowId::MENU}, 0},
      {"a dialog under an effect", {WindowId::SUDOKU, WindowId::ASK, WindowId::COIN_MOVE},
       {WindowId::SUDOKU, WindowId::COIN_MOVE}, 0},
      {"a dialog under a modal screen", {WindowId::SUDOKU, WindowId::ASK, WindowId::FINISH},
       {WindowId::SUDOKU, WindowId::ASK, WindowId::FINISH}, 1},
      {"no dialog", {WindowId::SUDOKU}, {WindowId::SUDOKU}, 1},
  };
  const WindowId all[] = {WindowId::ASK, WindowId::MENU, WindowId::FINISH, WindowId::COIN_MOVE, WindowId::SUDOKU};
  // For example, with SUDOKU, ASK and COIN_MOVE the effect is skipped and ASK closes. With FINISH
  // on top instead, that modal screen stops the search: nothing closes and the message is sent
  // once.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (WindowId id : c.stack) WindowManager::Open(id);
    screenBacks = 0;
    WindowManager::OnBackKey();
    // Looks at all five ids, not just those in the stack, so a wrong close and an unexpected open
    // both show.
    for (WindowId id : all) {
      const bool want = std::find(c.left.begin(), c.left.end(), id) != c.left.end();
      EXPECT_EQ(WindowManager::Opened(id), want) << ToString(id);
    }
    EXPECT_EQ(screenBacks, c.screenBacks);
    WindowManager::CloseAllWindow();
  }
  // The listener refers to the local screenBacks, so it must go before the test returns.
  Message::RemoveListener(MsgType::BACK_MENU_CLICK, token);
}

}  // namespace
}  // namespace game
