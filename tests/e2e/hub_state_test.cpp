// The launcher's state buttons played by taps: a new player reaches the settings, the
// missions and the brain page and comes home again; the buttons follow the theme and
// stay over the pages they open, under the dialogs opened over them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/core/theme_source.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/game.h"
#include "platform/gfx/renderer.h"
#include "platform/scene/rect_transform.h"
#include "progress/char_model.h"

using game::GameTheme;
using game::LobbyState;
using game::WindowId;
using game::WindowManager;

namespace {

constexpr WindowId kPages[] = {WindowId::BRAIN, WindowId::MISSION, WindowId::SETTING};

WindowId PageOf(LobbyState s) {
  switch (s) {
    case LobbyState::BRAIN: return WindowId::BRAIN;
    case LobbyState::MISSION: return WindowId::MISSION;
    case LobbyState::SETTING: return WindowId::SETTING;
    case LobbyState::MAIN: break;
  }
  return WindowId::LOBBY;
}

class HubStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.BootToLobby());
    hub = game::MyMainAll::Instance();
    ASSERT_NE(hub, nullptr);
  }
  void TapState(LobbyState s) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, hub->StateButtonOf(s)));
    game.driver().Step(2);
  }
  // Exactly the page of `s` is open (none for the home page), and the buttons say so.
  void ExpectOn(LobbyState s) {
    for (WindowId page : kPages) EXPECT_EQ(WindowManager::Opened(page), page == PageOf(s)) << game::ToString(page);
    EXPECT_EQ(game::UILobbyStateBtnFrame::Current(), s);
    EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  }

  e2e::GameSession game;
  game::MyMainAll* hub = nullptr;
};

TEST_F(HubStateTest, ANewPlayerReachesSettingsMissionsAndTheBrainPageByTapsAndComesHome) {
  ASSERT_EQ(hub->stateButtons().size(), 4u);
  // Page to page: the buttons stay over the page they opened, modal ones included.
  for (LobbyState s : {LobbyState::SETTING, LobbyState::MISSION, LobbyState::BRAIN, LobbyState::SETTING}) {
    SCOPED_TRACE(static_cast<int>(s));
    ASSERT_NO_FATAL_FAILURE(TapState(s));
    ExpectOn(s);
    // The current state's button again changes nothing.
    ASSERT_NO_FATAL_FAILURE(TapState(s));
    ExpectOn(s);
  }

  // The settings page takes taps on its own bars: sound off and on again.
  game::WindowExtend* settings = WindowManager::Get(WindowId::SETTING);
  ASSERT_NE(settings, nullptr);
  const bool mute = game::SoundTool::inst().IsMute();
  for (bool want : {!mute, mute}) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(settings->contentPane(), "btnSound")));
    game.driver().Step(2);
    EXPECT_EQ(game::SoundTool::inst().IsMute(), want);
  }

  ASSERT_NO_FATAL_FAILURE(TapState(LobbyState::MAIN));
  ExpectOn(LobbyState::MAIN);
  // Home again: the menu's play buttons take taps as before.
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(game::GameName::SUDOKU)));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::SUDOKU); }, 120));
  EXPECT_FALSE(hub->_StateBar->activeInHierarchy()) << "the state buttons go with the launcher";
}

TEST_F(HubStateTest, TheStateButtonsFollowTheThemeOverTheHubAndEachPageAndGoUnderADialog) {
  const char* dir = std::getenv("PC_SHOT_DIR");
  const struct {
    GameTheme theme;
    uint32_t bar, lit;
  } looks[] = {{GameTheme::NORMAL, 0xFFFFFF, 0x3EB9AE},
               {GameTheme::CHRISTMAS, 0x14432A, 0xC8102E},
               {GameTheme::NIGHT, 0x2A3142, 0x3EB9AE}};
  const auto rgb = [](uint32_t c) { return gfx::Rgba8::From(platform::Color::Rgb(c)); };
  // A spot of the bar between two buttons, and one on the left edge of a button's plate.
  const auto barSpot = [&] {
    platform::Rect r = platform::ui::RectTransform::Of(hub->_StateBar)->screenRect();
    return platform::Vec2{r.x + 4, r.y + r.h - 6};
  };
  const auto plateSpot = [&](LobbyState s) {
    platform::Rect r = hub->StateButtonOf(s)->gameObject()->GetComponent<platform::ui::RectTransform>()->screenRect();
    return platform::Vec2{r.x + 14, r.y + r.h / 2};
  };
  for (LobbyState s : {LobbyState::MAIN, LobbyState::SETTING, LobbyState::MISSION, LobbyState::BRAIN}) {
    SCOPED_TRACE(static_cast<int>(s));
    ASSERT_NO_FATAL_FAILURE(TapState(s));
    game.driver().StepSeconds(0.5f);
    for (const auto& look : looks) {
      game::CharModel::inst().gameTheme = look.theme;
      game.driver().Step();
      auto shot = game.driver().Capture();
      ASSERT_TRUE(shot);
      const platform::Vec2 bar = barSpot(), plate = plateSpot(s);
      EXPECT_EQ(shot->At(static_cast<int>(bar.x), static_cast<int>(bar.y)), rgb(look.bar))
          << game::ThemeSource::CurrentName();
      EXPECT_EQ(shot->At(static_cast<int>(plate.x), static_cast<int>(plate.y)), rgb(look.lit))
          << game::ThemeSource::CurrentName() << ": the current state's button is lit";
      if (dir)
        game.driver().Screenshot(std::filesystem::path(dir) / ("hub_state_" + std::to_string(static_cast<int>(s)) +
                                                               "_" + game::ThemeSource::CurrentName() + ".png"));
    }
  }
  game::CharModel::inst().gameTheme = GameTheme::NORMAL;
  ASSERT_NO_FATAL_FAILURE(TapState(LobbyState::MAIN));

  // A dialog over the launcher covers the buttons and their taps: its modal layer dims
  // them, and a tap there does not switch the page.
  game::Game::ShowAskWindow("?", nullptr, nullptr);
  game.driver().Step(2);
  ASSERT_TRUE(WindowManager::Opened(WindowId::ASK));
  game.driver().Step();
  auto shot = game.driver().Capture();
  ASSERT_TRUE(shot);
  const platform::Vec2 bar = barSpot();
  EXPECT_NE(shot->At(static_cast<int>(bar.x), static_cast<int>(bar.y)), rgb(looks[0].bar)) << "not dimmed";
  if (dir) game.driver().Screenshot(std::filesystem::path(dir) / "hub_state_under_dialog.png");
  ASSERT_NO_FATAL_FAILURE(TapState(LobbyState::SETTING));
  EXPECT_FALSE(WindowManager::Opened(WindowId::SETTING));
  EXPECT_TRUE(WindowManager::Opened(WindowId::ASK));
}

// The first start's privacy note lies over the launcher: until it is accepted, the
// state buttons are under it and take no taps.
TEST(HubStateFirstStartTest, ThePrivacyNoteCoversTheStateButtons) {
  e2e::GameSession game;
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.StepUntil([] { return platform::SceneManager::ActiveSceneName() == "Lobby"; }));
  game.driver().StepSeconds(1.1f);
  auto popups = platform::GameObject::FindObjectsOfType<game::PrivacyPopup>();
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_NE(popups.front()->panel(), nullptr);
  game::MyMainAll* hub = game::MyMainAll::Instance();
  ASSERT_NE(hub, nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, hub->StateButtonOf(LobbyState::SETTING)));
  game.driver().Step(2);
  EXPECT_FALSE(WindowManager::Opened(WindowId::SETTING));
  popups.front()->Accept();
  game.driver().Step(2);
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, hub->StateButtonOf(LobbyState::SETTING)));
  game.driver().Step(2);
  EXPECT_TRUE(WindowManager::Opened(WindowId::SETTING));
}

}  // namespace
