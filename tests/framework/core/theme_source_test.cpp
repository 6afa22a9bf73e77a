/*
 * Checks that a theme change reaches the gui controllers that follow it, first with the theme
 * state held by ThemeSource and then with an installed owner. A follower selects the page named
 * after the current theme as soon as Follow is called, and again on a GAME_THEME_CHANGE event,
 * until it is stopped or destroyed. ThemeSource is static state, so the fixture resets it on both
 * sides of a test.
 */
#include "framework/core/theme_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/controller.h"

namespace game {
namespace {

std::unique_ptr<gui::Controller> ThemeController() {
  auto c = std::make_unique<gui::Controller>();
  c->name = "ctrlTheme";
  for (const char* page : {"NORMAL", "CHRISTMAS", "NIGHT"}) c->AddPage(page);
  return c;
}

class ThemeSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { ThemeSource::Reset(); }
  void TearDown() override { ThemeSource::Reset(); }
};

TEST_F(ThemeSourceTest, FollowerTakesTheThemeAtOnceAndOnEveryChangeUntilStopped) {
  ThemeSource::SetTheme(GameTheme::NIGHT);
  auto a = ThemeController(), b = ThemeController();
  int refreshes = 0;
  {
    ThemeFollower follower;
    follower.OnChange([&] { ++refreshes; });
    follower.Follow(a.get());
    follower.Follow(b.get());
    EXPECT_EQ(a->selectedPage(), "NIGHT");
    ThemeSource::SetTheme(GameTheme::CHRISTMAS);
    EXPECT_EQ(a->selectedPage(), "CHRISTMAS");
    EXPECT_EQ(b->selectedPage(), "CHRISTMAS");
    // One change runs the callback once although two controllers follow, and neither Follow call
    // ran it.
    EXPECT_EQ(refreshes, 1);
  }
  // Gone with its owner: later changes reach nothing.
  EXPECT_FALSE(ThemeSource::Model().HasListeners(CharEvent::GAME_THEME_CHANGE));
  ThemeSource::SetTheme(GameTheme::NORMAL);
  EXPECT_EQ(a->selectedPage(), "CHRISTMAS");
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ThemeSourceTest, AnInstalledOwnerAnswersAndSendsTheChanges) {
  ModelBase profile;
  GameTheme stored = GameTheme::CHRISTMAS;
  ThemeSource::Install(&profile, [&] { return stored; });
  EXPECT_EQ(ThemeSource::CurrentName(), "CHRISTMAS");
  auto c = ThemeController();
  ThemeFollower follower;
  follower.Follow(c.get());
  EXPECT_EQ(c->selectedPage(), "CHRISTMAS");
  // The built-in state no longer decides.
  ThemeSource::SetTheme(GameTheme::NORMAL);
  EXPECT_EQ(ThemeSource::Current(), GameTheme::CHRISTMAS);
  // Assigning the variable tells nobody; the follower asks the installed getter again when the
  // owner's model sends the event.
  stored = GameTheme::NIGHT;
  profile.SendEvent(CharEvent::GAME_THEME_CHANGE);
  EXPECT_EQ(c->selectedPage(), "NIGHT");
  follower.Stop();
  EXPECT_FALSE(profile.HasListeners(CharEvent::GAME_THEME_CHANGE));
}

}  // namespace
}  // namespace game
