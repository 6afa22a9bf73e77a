/*
 * Drives windows, popups, the modal layer and the modal-wait cover through the shared GRoot, and
 * checks the order of its children, the hooks that ran and where taps land. ProbeWindow logs each
 * hook before it runs the code a test put there, so the log shows nesting as well as order. GRoot
 * and UIConfig are global state, so several loops call Reset between rounds and the fixtures put
 * changed settings back. The last fixture boots a headless stage to check captured pixels and taps
 * sent through the driver.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/window.h"
#include "platform/testing/driver.h"

namespace gui {
namespace {

// A window that writes its hooks into a shared log and runs optional code in each.
class ProbeWindow : public Window {
 public:
  // The log is borrowed and must outlive the window. The tag is also set as the object's name
  // because Order() prints names.
  ProbeWindow(std::string tag, std::vector<std::string>* log) : tag_(std::move(tag)), log_(log) { name = tag_; }
  std::function<void()> init, shown, hidden;
  int inits = 0;

 protected:
  void OnInit() override {
    ++inits;
    log_->push_back(tag_ + ".init");
    // The entry is written before the callback, so whatever the callback triggers is logged after
    // it: a window opened here logs its own init and shown before this one's shown.
    if (init) init();
  }
  void OnShown() override {
    log_->push_back(tag_ + ".shown");
    if (shown) shown();
  }
  void OnHide() override {
    log_->push_back(tag_ + ".hide");
    if (hidden) hidden();
  }

 private:
  std::string tag_;
  std::vector<std::string>* log_;
};

class WindowTest : public testing::GuiTest {
 protected:
  void TearDown() override {
    // One test turns this global off; without the reset, tests that run after it would no longer
    // raise windows by touch.
    UIConfig::bringWindowToFrontOnClick = true;
    GuiTest::TearDown();
  }

  // A window with an opaque content pane of `size` at `xy`.
  std::shared_ptr<ProbeWindow> Make(const std::string& tag, Vec2 xy = {0, 0}, Vec2 size = {200, 200},
                                    bool modal = false) {
    auto w = GObject::Create<ProbeWindow>(tag, &log);
    auto pane = GObject::Create<GComponent>();
    pane->name = tag + "Pane";
    pane->SetSize(size);
    pane->SetOpaque(true);
    w->SetContentPane(pane);
    w->SetXY(xy);
    w->SetModal(modal);
    return w;
  }

  // The root's children bottom to top: names, "L" for the modal layer while it
  // shows (a hidden layer is left out).
  static std::string Order() {
    std::string out;
    GRoot& root = GRoot::inst();
    for (auto& c : root.children()) {
      std::string n = c->name;
      if (c.get() == root.modalLayer()) {
        if (!c->visible()) continue;
        n = "L";
      }
      out += (out.empty() ? "" : " ") + n;
    }
    return out;
  }

  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(WindowTest, LayeringAndModalLayerFollowEveryStep) {
  // The map holds a reference to each window, so one that was hidden can be shown again in a later
  // step. B and D are modal.
  std::map<std::string, std::shared_ptr<ProbeWindow>> w{
      {"A", Make("A")}, {"B", Make("B", {}, {200, 200}, true)}, {"C", Make("C")}, {"D", Make("D", {}, {200, 200}, true)}};
  struct Step {
    std::string action, target, order;
  };
  // Rows build on each other: each starts from the order the row before it left, so inserting or
  // removing one changes what the later rows expect.
  const std::vector<Step> steps = {
      {"show", "A", "A"},
      {"show", "C", "A C"},
      {"show", "B", "A C L B"},  // the layer right below the modal window
      {"add", "N", "N A C L B"},  // normal content stays under the windows
      {"front", "A", "N C A L B"},  // a non-modal window stops below the modal one
      {"front", "B", "N C A L B"},
      {"show", "D", "N C A B L D"},  // the layer follows the top-most modal window
      {"show", "C", "N A B L D C"},  // showing again raises it, above the modal one too
      {"hide", "D", "N A L B C"},
      {"front", "A", "N A L B C"},  // already as high as a non-modal window may go
      {"hide", "B", "N A C"},  // no modal window: no layer
      {"front", "A", "N C A"},
      {"closeAll", "", "N"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.action + " " + s.target);
    GRoot& root = GRoot::inst();
    if (s.action == "show") w[s.target]->Show();
    if (s.action == "hide") w[s.target]->Hide();
    if (s.action == "front") w[s.target]->BringToFront();
    if (s.action == "closeAll") root.CloseAllWindows();
    if (s.action == "add") AddBox(nullptr, s.target, {0, 0}, {10, 10});
    EXPECT_EQ(Order(), s.order);
    std::vector<Window*> shown = root.windows();
    // windows() lists them bottom to top, so the last one is the top window.
    EXPECT_EQ(root.GetTopWindow(), shown.empty() ? nullptr : shown.back());
    EXPECT_EQ(root.hasModalWindow(), root.modalLayerShowing());
    for (auto& [tag, win] : w) EXPECT_EQ(win->isTop(), root.GetTopWindow() == win.get()) << tag;
  }
}

TEST_F(WindowTest, ModalLayerTakesTapsOutsideTheWindowAndReportsThem) {
  int contentClicks = 0, layerClicks = 0, windowClicks = 0;
  GComponent* content = AddBox(nullptr, "content", {0, 0}, {640, 1136});
  content->onClick.Add([&] { ++contentClicks; });
  GRoot::inst().onModalLayerClick.Add([&](EventContext& ctx) {
    EXPECT_EQ(ctx.sender, &GRoot::inst());
    ++layerClicks;
  });
  // Covers x 220 to 420 and y 468 to 668, so (50,50) misses it and (320,568) is its centre.
  auto win = Make("A", {220, 468}, {200, 200}, true);
  win->onClick.Add([&] { ++windowClicks; });
  win->Show();
  EXPECT_EQ(GRoot::inst().modalLayer()->color(), UIConfig::modalLayerColor);
  EXPECT_EQ(GRoot::inst().modalLayer()->size(), GRoot::inst().size());

  Tap({50, 50});  // outside the window: on the layer
  Tap({320, 568});  // inside
  EXPECT_EQ(layerClicks, 1);
  EXPECT_EQ(windowClicks, 1);
  EXPECT_EQ(contentClicks, 0);

  win->Hide();
  // Same point as the first tap; with the layer gone it reaches the content, and the layer's count
  // stays at 1.
  Tap({50, 50});
  EXPECT_EQ(layerClicks, 1);
  EXPECT_EQ(contentClicks, 1);
}

TEST_F(WindowTest, OnInitRunsOnceBeforeTheFirstShow) {
  auto a = Make("A");
  bool showingDuringInit = false;
  // OnInit runs when the window is already on the root and top-most, so init code can count on
  // isShowing being true.
  a->init = [&] { showingDuringInit = a->isShowing() && a->isTop(); };
  a->Show();
  a->Show();  // already showing: nothing runs
  a->Hide();
  a->Show();
  EXPECT_EQ(log, (Log{"A.init", "A.shown", "A.hide", "A.shown"}));
  EXPECT_EQ(a->inits, 1);
  EXPECT_TRUE(showingDuringInit);
}

TEST_F(WindowTest, WindowOpenedFromOnInitGoesAboveItsOpener) {
  auto a = Make("A", {}, {200, 200}, true);
  auto b = Make("B");
  // B opens completely inside A's init, so A.shown comes last in the log. B still stays on top:
  // finishing A's own show must not raise A again.
  a->init = [&] { b->Show(); };
  a->Show();
  EXPECT_EQ(log, (Log{"A.init", "B.init", "B.shown", "A.shown"}));
  EXPECT_EQ(Order(), "L A B");
  EXPECT_TRUE(b->isTop());
  EXPECT_TRUE(a->isShowing());
}

TEST_F(WindowTest, WindowClosingItselfFromItsOwnCallbacks) {
  struct Case {
    std::string from;  // init, shown, click
    bool dispose;
    Log expected;
  };
  // Closing during init cancels the OnShown that would follow. Hiding at that point still logs
  // A.hide, though shown never ran, while disposing logs no hide in any of the cases.
  const std::vector<Case> cases = {
      {"init", false, {"A.init", "A.hide"}},
      {"shown", false, {"A.init", "A.shown", "A.hide"}},
      {"click", false, {"A.init", "A.shown", "A.hide"}},
      {"init", true, {"A.init"}},
      {"shown", true, {"A.init", "A.shown"}},
      {"click", true, {"A.init", "A.shown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + (c.dispose ? " dispose" : " hide"));
    GRoot::inst().Reset();
    log.clear();
    auto a = Make("A", {100, 100}, {200, 200}, true);
    auto close = [&] {
      if (c.dispose)
        a->Dispose();
      else
        a->Hide();
    };
    if (c.from == "init") a->init = close;
    if (c.from == "shown") a->shown = close;
    if (c.from == "click") a->contentPane()->onClick.Add(close);
    a->Show();
    if (c.from == "click") Tap({150, 150});
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(a->isShowing());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->disposed(), c.dispose);
    EXPECT_EQ(GRoot::inst().GetTopWindow(), nullptr);
    EXPECT_FALSE(GRoot::inst().modalLayerShowing());
    FlushDisposed();
  }
}

TEST_F(WindowTest, CloseAllWhileWindowsOpenAndDisposeOthers) {
  struct Case {
    std::string name;
    // Runs inside the hooks: b's OnHide, or c's OnInit.
    std::function<void(WindowTest&, ProbeWindow& a, ProbeWindow& b, ProbeWindow& c)> arrange;
    std::string order;  // after CloseAllWindows
    Log expected;
  };
  // A is modal and lies below B, so B is closed first. A window opened while the closing runs is
  // not part of it, which is why C stays in the first case.
  const std::vector<Case> cases = {
      {"a closing window opens another: it stays",
       [](WindowTest&, ProbeWindow&, ProbeWindow& b, ProbeWindow& c) { b.hidden = [&c] { c.Show(); }; },
       "C",
       {"B.hide", "C.init", "C.shown", "A.hide"}},
      {"a closing window disposes one not yet closed: it is skipped",
       [](WindowTest&, ProbeWindow& a, ProbeWindow& b, ProbeWindow&) { b.hidden = [&a] { a.Dispose(); }; },
       "",
       {"B.hide"}},
      {"a window opening closes everything, itself included",
       [](WindowTest&, ProbeWindow&, ProbeWindow& b, ProbeWindow& c) {
         b.hidden = [&c] { c.Show(); };
         // The nested call runs inside C's init: it hides C, which cancels C.shown, and then A.
         // The outer call must find A already closed and not hide it a second time.
         c.init = [] { GRoot::inst().CloseAllWindows(); };
       },
       "",
       {"B.hide", "C.init", "C.hide", "A.hide"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GRoot::inst().Reset();
    auto a = Make("A", {}, {200, 200}, true), b = Make("B"), c = Make("C");
    a->Show();
    b->Show();
    // Drops the init and shown entries of the setup, so that the expected log holds only what
    // closing causes.
    log.clear();
    k.arrange(*this, *a, *b, *c);
    GRoot::inst().CloseAllWindows();
    EXPECT_EQ(Order(), k.order);
    EXPECT_EQ(log, k.expected);
    EXPECT_FALSE(GRoot::inst().modalLayerShowing());
    FlushDisposed();
  }
}

TEST_F(WindowTest, CloseAllExceptModalsKeepsTheModalOnes) {
  auto a = Make("A"), b = Make("B", {}, {200, 200}, true), c = Make("C");
  a->Show();
  b->Show();
  c->Show();
  GRoot::inst().CloseAllExceptModals();
  EXPECT_EQ(Order(), "L B");
}

TEST_F(WindowTest, DisposingAShowingWindowRemovesItAndMovesTheModalLayer) {
  auto a = Make("A", {}, {200, 200}, true), b = Make("B", {}, {200, 200}, true);
  a->Show();
  b->Show();
  EXPECT_EQ(Order(), "A L B");
  b->Dispose();
  EXPECT_EQ(Order(), "L A");
  EXPECT_EQ(GRoot::inst().GetTopWindow(), a.get());
  a->Dispose();
  EXPECT_EQ(Order(), "");
  EXPECT_FALSE(GRoot::inst().hasModalWindow());
  EXPECT_EQ(log, (Log{"A.init", "A.shown", "B.init", "B.shown"}));  // no OnHide for a disposed window
}

TEST_F(WindowTest, TouchBringsAWindowToFrontOnlyWhenEnabled) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    GRoot::inst().Reset();
    UIConfig::bringWindowToFrontOnClick = enabled;
    // The windows overlap between 100 and 200, and B is shown last. The tap at (50,50) hits A
    // alone, so whether A becomes the top window depends only on the setting.
    auto a = Make("A", {0, 0}, {200, 200}), b = Make("B", {100, 100}, {200, 200});
    a->Show();
    b->Show();
    Tap({50, 50});  // only A is there
    EXPECT_EQ(GRoot::inst().GetTopWindow(), enabled ? a.get() : b.get());
    b->bringToFrontOnClick = true;  // per window, too
    Tap({250, 250});
    EXPECT_EQ(GRoot::inst().GetTopWindow(), b.get());
  }
}

// The window finds its parts by these child names: frame in the pane, then closeButton and
// dragArea inside the frame. The size relation makes bg follow the pane when that is resized.
constexpr const char* kDialogPackage = R"(
<package name="Dlg">
  <component name="Dialog" size="300,200">
    <graph name="bg" size="300,200" shape="rect" fill="#FFFFFF"><relation type="size"/></graph>
    <component name="frame" size="300,200">
      <component name="dragArea" xy="0,0" size="240,40" opaque="true"/>
      <component name="closeButton" xy="250,0" size="50,40" opaque="true"/>
    </component>
  </component>
</package>)";

TEST_F(WindowTest, ContentPaneFromPackageBindsFrameCloseButtonAndDragArea) {
  ASSERT_NE(UIPackage::AddPackageFromText(kDialogPackage, "Ui/Dlg"), nullptr);
  auto win = GObject::Create<ProbeWindow>("A", &log);
  auto pane = UIPackage::CreateObject<GComponent>("Dlg", "Dialog");
  ASSERT_NE(pane, nullptr);
  win->SetContentPane(pane);
  EXPECT_EQ(win->size(), Vec2(300, 200));
  ASSERT_NE(win->frame(), nullptr);
  EXPECT_EQ(win->closeButton(), win->frame()->FindChild("closeButton"));
  EXPECT_EQ(win->dragArea(), win->frame()->FindChild("dragArea"));

  win->SetXY(100, 100);
  win->Show();
  // Dragging the area moves the window, not the area.
  InputRouter& in = InputRouter::inst();
  // With the window at (100,100) the drag area spans x 100 to 340 and y 100 to 140, so this press
  // is on it. From (170,150) to (200,180) is 30 each way, which takes the window to (130,130).
  in.PointerDown(0, {150, 120});
  in.PointerMove(0, {170, 150});
  in.PointerMove(0, {200, 180});
  in.PointerUp(0, {200, 180});
  // The drag starts where the pointer passed the drag threshold, at (170,150).
  EXPECT_EQ(win->xy(), Vec2(130, 130));
  EXPECT_EQ(win->dragArea()->xy(), Vec2(0, 0));

  // The button spans x 250 to 300 and y 0 to 40 inside the window, so its centre is (275,20); the
  // added 130s are where the drag left the window.
  Tap({130 + 275, 130 + 20});  // the close button
  EXPECT_FALSE(win->isShowing());
  EXPECT_EQ(log, (Log{"A.init", "A.shown", "A.hide"}));

  // Full screen: the pane follows the window's size.
  win->MakeFullScreen();
  // The window is hidden by now, so resizing must work without showing it. The size passes from
  // window to pane, and from pane to bg through the relation.
  EXPECT_EQ(win->size(), GRoot::inst().size());
  EXPECT_EQ(pane->size(), GRoot::inst().size());
  EXPECT_EQ(pane->GetChild("bg")->size(), GRoot::inst().size());
}

TEST_F(WindowTest, CenterPlacesTheWindowInTheStage) {
  auto a = Make("A", {0, 0}, {200, 100});
  a->Show();
  a->Center();
  EXPECT_EQ(a->xy(), Vec2((640 - 200) / 2, (1136 - 100) / 2));
}

// ---- popups

class PopupTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    opener = AddBox(nullptr, "opener", {100, 100}, {100, 50});
    // The two popups are not added to the tree here; ShowPopup does that. The shared pointers keep
    // them alive between showings.
    popup = GObject::Create<GComponent>();
    popup->name = "P";
    popup->SetSize(200, 300);
    popup->SetOpaque(true);
    inner = GObject::Create<GComponent>();
    inner->name = "Q";
    inner->SetSize(100, 100);
    inner->SetOpaque(true);
  }
  GComponent* opener = nullptr;
  std::shared_ptr<GComponent> popup, inner;
};

TEST_F(PopupTest, OpensUnderItsTargetOrAboveWhenThereIsNoRoom) {
  struct Case {
    Vec2 targetXY;
    PopupDirection dir;
    Vec2 expected;
  };
  // The opener is 50 high and the popup 200 by 300. With the opener at y 1000 the popup would end
  // at 1350, past 1136, so it goes to 1000 - 300 = 700. At x 500 it would end at 700, past 640, so
  // x becomes 640 - 200 = 440.
  const std::vector<Case> cases = {
      {{100, 100}, PopupDirection::Auto, {100, 150}},
      {{100, 1000}, PopupDirection::Auto, {100, 700}},  // no room below
      {{100, 400}, PopupDirection::Up, {100, 100}},
      {{500, 100}, PopupDirection::Down, {440, 150}},  // kept inside the stage
  };
  for (const Case& c : cases) {
    opener->SetXY(c.targetXY);
    GRoot::inst().ShowPopup(popup.get(), opener, c.dir);
    EXPECT_EQ(popup->xy(), c.expected);
    GRoot::inst().HidePopup();
  }
}

TEST_F(PopupTest, TouchOutsideClosesAndInsideKeeps) {
  struct Case {
    std::string name;
    Vec2 tap;
    bool popupStays, innerStays;
  };
  // P at (100,150) 200x300; Q, opened from inside P, at (150,250) 100x100.
  const std::vector<Case> cases = {
      {"inside the inner popup", {200, 300}, true, true},
      {"inside the outer popup only", {120, 420}, true, false},
      {"outside both", {500, 900}, false, false},
      {"on a window below", {20, 1100}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto win = Make("W", {0, 1000}, {100, 100});
    win->Show();
    GRoot::inst().ShowPopup(popup.get(), opener);
    // The anchor sits at (150,200) on the stage and is 50 high, so Q opens at (150,250). Being
    // inside P is what keeps P open when Q is shown.
    GComponent* anchor = AddBox(popup.get(), "anchor", {50, 50}, {10, 50});
    GRoot::inst().ShowPopup(inner.get(), anchor);
    EXPECT_EQ(inner->xy(), Vec2(150, 250));
    EXPECT_TRUE(GRoot::inst().IsPopupShowing(popup.get()));  // opened from inside it: kept
    EXPECT_GT(GRoot::inst().GetChildIndex(popup.get()), GRoot::inst().GetChildIndex(win.get()));
    Tap(c.tap);
    EXPECT_EQ(GRoot::inst().IsPopupShowing(popup.get()), c.popupStays);
    EXPECT_EQ(GRoot::inst().IsPopupShowing(inner.get()), c.innerStays);
    EXPECT_EQ(GRoot::inst().hasAnyPopup(), c.popupStays);
    EXPECT_FALSE(popup->disposed());
    // P is shared by all the cases, so it is hidden and loses its anchor before the next case adds
    // a new one.
    GRoot::inst().HidePopup();
    popup->RemoveChildren(0, -1, true);
    win->Dispose();
  }
}

TEST_F(PopupTest, TapOnTheOpenerTogglesWithoutReopening) {
  // The press of a tap on the opener already counts as outside the popup and closes it.
  // TogglePopup, run by the click that follows, must not take it for a closed popup and open it
  // again.
  opener->onClick.Add([this] { GRoot::inst().TogglePopup(popup.get(), opener); });
  const std::vector<bool> expected = {true, false, true, false};
  for (bool showing : expected) {
    Tap({150, 125});
    EXPECT_EQ(GRoot::inst().IsPopupShowing(popup.get()), showing);
  }
}

// ---- through the application: the picture and the modal-wait cover

class WindowStageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    AddBackground();
  }
  // Pure white gives the pixel checks a known value of 255 to start from. It is added again after
  // a Reset, which clears the root.
  static void AddBackground() {
    testing::AddWhiteBackground()->name = "bg";
  }
  void TearDown() override {
    UIConfig::modalWaitingURL.clear();
    WindowTest::TearDown();
    driver.reset();
  }
  std::unique_ptr<platform::HeadlessDriver> driver;
};

TEST_F(WindowStageTest, ModalLayerDimsWhatIsBelowTheWindow) {
  auto win = Make("A", {200, 400}, {240, 200}, true);
  auto face = GObject::Create<GGraph>();
  face->DrawRect(240, 200, 0, Color::Black(), Color::Rgb(0x3EB9AE));
  win->contentPane()->AddChild(face);
  win->Show();
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  Color c = UIConfig::modalLayerColor;
  // White seen through the layer: 255 times the uncovered part, plus the layer's red times its
  // alpha. Half-transparent black, for instance, would give 127. The cast truncates, and the
  // tolerance of 4 absorbs rounding.
  auto dimmed = static_cast<int>(255 * (1 - c.a) + 255 * c.r * c.a);
  EXPECT_NEAR(shot->At(50, 50).r, dimmed, 4);
  EXPECT_NEAR(shot->At(320, 500).g, 0xB9, 4);  // the window itself is not dimmed
  win->Hide();
  shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_NEAR(shot->At(50, 50).r, 255, 4);
}

TEST_F(WindowStageTest, ModalWaitBlocksTapsUntilClosed) {
  // The dot's centre is (320,568), the point sampled below, and 0xB9 is its green channel.
  ASSERT_NE(UIPackage::AddPackageFromText(
                R"(<package name="Wait"><component name="Spinner" size="640,1136" opaque="false">
                     <graph name="dot" xy="300,548" size="40,40" shape="ellipse" fill="#3EB9AE"/>
                   </component></package>)",
                "Ui/Wait"),
            nullptr);
  for (std::string url : {"", "ui://Wait/Spinner"}) {
    SCOPED_TRACE(url);
    UIConfig::modalWaitingURL = url;
    int clicks = 0;
    auto win = Make("A", {100, 100}, {200, 200});
    win->contentPane()->onClick.Add([&] { ++clicks; });
    win->Show();
    driver->Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    GRoot::inst().ShowModalWait();
    EXPECT_TRUE(GRoot::inst().modalWaiting());
    auto popup = GObject::Create<GComponent>();
    popup->SetSize(50, 50);
    // Opened after the cover, to check that the cover stays above later popups too. It hangs below
    // the window at (100,300), clear of the tap point.
    GRoot::inst().ShowPopup(popup.get(), win.get());
    auto top = GRoot::inst().GetChildAt(GRoot::inst().numChildren() - 1);
    EXPECT_EQ(top->name, "ModalWait");  // above windows and popups
    driver->Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    auto shot = driver->Capture();
    ASSERT_NE(shot, nullptr);
    // The waiting content is drawn when there is one; the cover itself is clear.
    EXPECT_NEAR(shot->At(320, 568).g, url.empty() ? 255 : 0xB9, 4);

    GRoot::inst().CloseModalWait();
    EXPECT_FALSE(GRoot::inst().modalWaiting());
    driver->Tap({150, 150});
    EXPECT_EQ(clicks, 2);
    win->Dispose();
    GRoot::inst().Reset();  // the next cover is made afresh with the next URL
    AddBackground();
  }
}

}  // namespace
}  // namespace gui
