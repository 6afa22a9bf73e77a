// What the play windows' bottom bars and hint buttons share.
#include "playkit/bottom_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/theme_source.h"
#include "platform/gui/controller.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "playkit/hint_button.h"
#include "playkit/screen_offset.h"
#include "shell/hub/my_main_all.h"

namespace {

using game::GameTheme;
using game::ThemeSource;
using game::playkit::BottomBar;
using game::playkit::ButtonLinks;
using game::playkit::HintLink;

// A part with the three theme pages, like the bars' docks and tools.
std::shared_ptr<gui::GComponent> ThemedPart() {
  // The returned part owns its controller and starts on page 0, NORMAL, so a later NIGHT or
  // CHRISTMAS can only come from a real switch.
  auto part = gui::GObject::Create<gui::GComponent>();
  auto ctrl = std::make_unique<gui::Controller>(part.get());
  ctrl->name = "ctrlTheme";
  for (const char* page : {"NORMAL", "CHRISTMAS", "NIGHT"}) ctrl->AddPage(page);
  ctrl->SetSelectedIndex(0);
  part->AddController(std::move(ctrl));
  return part;
}

// The part must carry a "ctrlTheme" controller, as those from ThemedPart do; the lookup is not
// checked for null.
std::string Page(const gui::GComponent& part) { return part.GetController("ctrlTheme")->selectedPage(); }

TEST(BottomBar, LiftsEachControlByTheHubsOffset) {
  // Ties the kit's offset to the hub's field first, since the loop steers Lift by writing that
  // field.
  EXPECT_EQ(game::playkit::ScreenOffsetY(), game::MainAll::_OffsetYForAllScreen);
  const float saved = game::MainAll::_OffsetYForAllScreen;
  for (float offset : {saved, 40.0f, 0.0f}) {
    SCOPED_TRACE(offset);
    game::MainAll::_OffsetYForAllScreen = offset;
    // New controls start from 300 and 120 on each pass, so offsets do not add up. With offset 40
    // they must end at 260 and 80, with 0 they stay put.
    auto button = gui::GObject::Create<gui::GButton>();
    auto dock = gui::GObject::Create<gui::GComponent>();
    button->SetY(300);
    dock->SetY(120);
    // The null in the middle must be passed over without ending the walk: the dock behind it is
    // lifted too.
    BottomBar::Lift({button.get(), nullptr, dock.get()});
    EXPECT_FLOAT_EQ(button->y(), 300 - offset);
    EXPECT_FLOAT_EQ(dock->y(), 120 - offset);
  }
  // The offset is shared by the whole program, so it is put back. The checks above are EXPECTs,
  // which let a failing pass still reach this line.
  game::MainAll::_OffsetYForAllScreen = saved;
}

TEST(BottomBar, PartsFollowTheThemeUntilStopped) {
  ThemeSource::Reset();
  // Set before Follow, so the first two checks show that following applies the current theme at
  // once and does not wait for a change.
  ThemeSource::SetTheme(GameTheme::NIGHT);
  auto dock = ThemedPart();
  auto tool = ThemedPart();
  // Declared after the parts and so destroyed before them; Follow gets only raw pointers.
  BottomBar bar;
  bar.Follow({dock.get(), nullptr, tool.get()});
  EXPECT_TRUE(bar.following());
  EXPECT_EQ(Page(*dock), "NIGHT");
  EXPECT_EQ(Page(*tool), "NIGHT");

  ThemeSource::SetTheme(GameTheme::CHRISTMAS);
  EXPECT_EQ(Page(*dock), "CHRISTMAS");
  EXPECT_EQ(Page(*tool), "CHRISTMAS");

  bar.Stop();
  // A switch after Stop must not reach the dock, which keeps the last theme it followed.
  ThemeSource::SetTheme(GameTheme::NORMAL);
  EXPECT_EQ(Page(*dock), "CHRISTMAS");
  ThemeSource::Reset();
}

TEST(ButtonLinks, ClicksRunUntilCleared) {
  auto reset = gui::GObject::Create<gui::GButton>();
  auto home = gui::GObject::Create<gui::GButton>();
  int resets = 0, homes = 0, own = 0;
  reset->onClick.Add([&] { ++own; });  // the bar's own handler stays
  ButtonLinks links;
  links.Add(reset.get(), [&] { ++resets; });
  links.Add(nullptr, [&] { ADD_FAILURE() << "a missing button is never clicked"; });
  links.Add(home.get(), [&] { ++homes; });
  reset->FireClick();
  home->FireClick();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(homes, 1);

  // Clear takes away only the handlers added through the links: both counters stay at 1, while the
  // bar's own handler counts the second click too.
  links.Clear();
  EXPECT_TRUE(links.empty());
  reset->FireClick();
  home->FireClick();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(own, 2);
}

TEST(HintLink, DirectHintAnswersAndUnlinksOnlyItself) {
  auto button = gui::GObject::Create<game::UIAdGameTipsCom>();
  bool delayedOther = false;
  // Stands for a handler set by someone else. Direct fills only calleeInvokeTip, so this one must
  // survive Unlink.
  button->calleeDelayInvoke = [&](std::function<void()>) { delayedOther = true; };
  HintLink link;
  int hints = 0;
  // True on the first call and false on the second, so the button is seen to get the handler's
  // answer anew on each call.
  link.Direct(button.get(), [&] { return ++hints == 1; });
  ASSERT_TRUE(button->calleeInvokeTip);
  EXPECT_TRUE(button->calleeInvokeTip());
  EXPECT_FALSE(button->calleeInvokeTip());

  link.Unlink();
  EXPECT_FALSE(button->calleeInvokeTip);
  ASSERT_TRUE(button->calleeDelayInvoke);
  button->calleeDelayInvoke(nullptr);
  EXPECT_TRUE(delayedOther);
  EXPECT_EQ(link.button(), nullptr);
}

TEST(HintLink, DelayedHintRunsOnlyWhileItsWindowLives) {
  struct Case {
    const char* name;
    bool ownerAlive, open, runs;
  };
  for (const Case& c : {Case{"open window", true, true, true}, Case{"closing window", true, false, false},
                        Case{"window gone", false, true, false}}) {
    SCOPED_TRACE(c.name);
    auto button = gui::GObject::Create<game::UIAdGameTipsCom>();
    auto owner = gui::GObject::Create<gui::GComponent>();
    HintLink link;
    int charged = 0, asked = 0;
    link.Delayed(button.get(), owner, [&] { return c.open; }, [&](std::function<void()> charge) {
      ++asked;
      charge();
    });
    // Dropped after linking. A link that kept its owner alive would still run the hint here, as
    // this case's window reports itself open.
    if (!c.ownerAlive) owner.reset();
    ASSERT_TRUE(button->calleeDelayInvoke);
    // The charge goes from the button through the link to the hint handler, which decides when to
    // run it; a refused hint neither asks nor charges.
    button->calleeDelayInvoke([&] { ++charged; });
    EXPECT_EQ(asked, c.runs ? 1 : 0);
    EXPECT_EQ(charged, c.runs ? 1 : 0);
    link.Unlink();
    EXPECT_FALSE(button->calleeDelayInvoke);
  }
}

}  // namespace
