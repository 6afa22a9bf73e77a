/*
 * Opens the game's dialogs and lobby windows straight from the lobby and checks that they open,
 * close without warnings and follow the theme. One test sweeps the registered window ids, taking
 * constructor arguments from a shared table; the other opens five windows under three themes and
 * compares one captured pixel of each. Both start from a session booted to the lobby and work on
 * the process-wide WindowManager, so each window is closed before the next one opens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "e2e/game_session.h"
#include "lobby/game_cfg.h"
#include "progress/coin_windows.h"
#include "platform/core/json.h"
#include "framework/core/theme_source.h"
#include "progress/char_model.h"
#include "framework/window/window_id.h"
#include "lobby/game_slt_info.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

using game::WindowArgs;
using game::WindowId;
using game::WindowManager;

namespace {

// Arguments of the windows whose constructors need some.
bool IsPlayWindow(WindowId id) {
  // Only the sweep asks this. A new kind's play window has to be listed here, or the sweep opens
  // it with whatever ArgsFor gives, by default nothing.
  return id == WindowId::PLUMBER_MAIN || id == WindowId::SUDOKU || id == WindowId::SUDOKU_TIP ||
         id == WindowId::SUDOKU_STOP || id == WindowId::FILL_ONE_LINE || id == WindowId::MAZE_DASH ||
         id == WindowId::ESCAPE || id == WindowId::MOONIE || id == WindowId::BLOCK_RECT || id == WindowId::BLOCK_HEXES ||
         id == WindowId::TANGRAM || id == WindowId::FOLDING_BLOCKS_GAME;
}

WindowArgs ArgsFor(WindowId id) {
  switch (id) {
    // ExpectEnglish compares the ASK window's content with this same text, so the two change
    // together.
    case WindowId::ASK: return {std::string("Restart this level?")};
    // The callbacks passed in this table are empty std::function objects; calling one without
    // testing it first throws std::bad_function_call.
    case WindowId::CONFIRM: return {std::string("Well done!"), std::function<void()>()};
    case WindowId::FINISH: return {game::GameName::SUDOKU, 42, int64_t{1}, int64_t{1}, 1, 0};
    case WindowId::LB_GAME_MODE: return {game::GameMode::DEF};
    case WindowId::GAME_UNLOCK: return {game::GameName::SUDOKU, std::function<void()>(), std::function<void()>()};
    case WindowId::LB_GAME_MODE_UNLOCK:
      return {game::GameName::SUDOKU, game::GameMode::NORMAL, std::function<void()>(), std::function<void()>()};
    case WindowId::LB_EXTEND_GAME_ACTIVE: return {game::GameName::ONE_LINE, false};
    case WindowId::GAME_OPEN: return {game::GameName::SUDOKU};
    case WindowId::ROULETTE_REWARD: return {0};
    case WindowId::COIN_ACHIEVE: return {10, game::ObtainType::OT_FREE_COIN};
    case WindowId::BRAIN_ADD_EFFECT: return {game::BrainType::LOGIC};
    case WindowId::LB_CHOOSE_SAVE:
      return {platform::Json::object({{"gold", 5}}), std::map<game::GameName, int>{{game::GameName::SUDOKU, 2}}, 5};
    default: return {};
  }
}

// The designed Chinese texts of the window came out in English.
template <class View>
View* ContentOf(WindowId id) {
  game::WindowExtend* w = WindowManager::Get(id);
  // Null both when the window is not open and when its content is another view type, so callers
  // assert the result before reading from it.
  return w ? dynamic_cast<View*>(w->contentPane()) : nullptr;
}

void ExpectEnglish(WindowId id) {
  switch (id) {
    case WindowId::ASK: {
      auto* v = ContentOf<game::UIAskWindow>(id);
      ASSERT_TRUE(v && v->btnConfirm && v->btnCancel && v->txtContent);
      EXPECT_EQ(v->btnConfirm->title(), "OK");
      EXPECT_EQ(v->btnCancel->title(), "Cancel");
      EXPECT_EQ(v->txtContent->text(), "Restart this level?");
      break;
    }
    case WindowId::CONFIRM: {
      auto* v = ContentOf<game::UIConfirmWindow>(id);
      ASSERT_TRUE(v && v->btnConfirm);
      EXPECT_EQ(v->btnConfirm->title(), "OK");
      break;
    }
    case WindowId::MENU: {
      auto* v = ContentOf<game::UIMenuFrame>(id);
      // The order matters: each button is tested before its lblBtnText is read.
      ASSERT_TRUE(v && v->btnResume && v->btnHome && v->btnResume->lblBtnText && v->btnHome->lblBtnText);
      EXPECT_EQ(v->btnResume->lblBtnText->text(), "Resume");
      EXPECT_EQ(v->btnHome->lblBtnText->text(), "Home");
      break;
    }
    // SETTING and LANGUE land here in the theme test, so their texts are not compared.
    default: break;
  }
}

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.BootToLobby());
    game::GameSltInfo::name = game::GameName::SUDOKU;
    game::GameSltInfo::mode = game::GameMode::EASY;
    game::GameSltInfo::num = 1;
  }
  e2e::GameSession game;
};

TEST_F(WindowsTest, EveryRegisteredWindowOpensAndClosesCleanly) {
  int registered = 0;
  // Ids are tried by number from 0 to 64 inclusive; a window registered above 64 would not be
  // visited.
  for (int n = 0; n <= 64; ++n) {
    const auto id = static_cast<WindowId>(n);
    // The start-up cover hands over to the lobby when it opens: the start-up tests cover it.
    // A puzzle kind's play window opens from its start-up with a loaded level: the kind's
    // own tests and the end-to-end plays cover it.
    if (!WindowManager::IsRegistered(id) || id == WindowId::PRELOAD || IsPlayWindow(id)) continue;
    ++registered;
    SCOPED_TRACE(game::ToString(id));
    // A new capture for each window, begun before Open and read after the close, ties a warning
    // from either step to the window named in the trace.
    platform::LogCapture log;
    bool opened = false;
    WindowManager::Open(id, [&] { opened = true; }, ArgsFor(id));
    game.driver().StepSeconds(0.25f);
    EXPECT_TRUE(opened);
    // The tier unlock asks its question at once and closes itself.
    if (id != WindowId::LB_GAME_MODE_UNLOCK) {
      EXPECT_TRUE(WindowManager::Opened(id));
    }
    WindowManager::CloseAllWindow();
    game.driver().Step();
    // A pay-out pays when it goes, by any route, and sends its coins flying.
    if (id == WindowId::COIN_ACHIEVE) {
      // The coin window opens as a result of the close above, so it needs a second close, or the
      // check that nothing is left open would fail.
      EXPECT_TRUE(WindowManager::Opened(WindowId::COIN_MOVE));
      WindowManager::CloseAllWindow();
      game.driver().Step();
    }
    EXPECT_FALSE(WindowManager::HasWindowOpened());
    for (const auto& line : log.lines())
      if (line.level >= platform::LogLevel::Warning) ADD_FAILURE() << line.text;
  }
  // The sweep covered the framework's and the lobby's windows.
  for (WindowId id : {WindowId::ASK, WindowId::MENU, WindowId::CONFIRM, WindowId::SETTING, WindowId::LANGUE,
                      WindowId::FINISH, WindowId::LOBBY, WindowId::LB_GAME_STAGE, WindowId::LB_GAME_MODE,
                      WindowId::LB_GAME_MODE_UNLOCK, WindowId::LB_GAME_MODE_ALL_PASS, WindowId::LB_EXTEND_GAME_ACTIVE,
                      WindowId::LB_CONTINUE_GAME, WindowId::GAME_UNLOCK, WindowId::GAME_OPEN})
    EXPECT_TRUE(WindowManager::IsRegistered(id)) << game::ToString(id);
  EXPECT_GT(registered, 0);
}

TEST_F(WindowsTest, DialogsAndThePauseMenuFollowTheTheme) {
  // A pixel of each window's themed part, away from text: the dialogs' panels, and
  // the menu's close button (the menu's own colours follow the game, not the theme).
  struct Shot {
    WindowId id;
    int x, y;
  };
  // The coordinates are pixels of the captured picture; moving a themed part or changing the
  // capture size means choosing new ones.
  const Shot shots[] = {{WindowId::ASK, 320, 500}, {WindowId::MENU, 582, 201}, {WindowId::CONFIRM, 320, 500},
                      {WindowId::SETTING, 20, 1100},      {WindowId::LANGUE, 320, 700}};
  const char* dir = std::getenv("PC_SHOT_DIR");
  for (const Shot& s : shots) {
    std::map<game::GameTheme, gfx::Rgba8> seen;
    for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
      // Set before Open, and the window is opened anew for each theme, so what is tested is a
      // window opened under the theme, not one recoloured while showing.
      game::CharModel::inst().gameTheme = theme;
      WindowManager::Open(s.id, nullptr, ArgsFor(s.id));
      game.driver().StepSeconds(0.4f);
      auto shot = game.driver().Capture();
      ASSERT_TRUE(shot);
      seen[theme] = shot->At(s.x, s.y);
      ExpectEnglish(s.id);
      // The pictures are extra output: without PC_SHOT_DIR the pixel checks run just the same.
      if (dir)
        game.driver().Screenshot(std::filesystem::path(dir) / (game::ToString(s.id) + "_" +
                                                             game::ThemeSource::CurrentName() + ".png"));
      WindowManager::Close(s.id);
      game.driver().StepSeconds(0.1f);
    }
    SCOPED_TRACE(game::ToString(s.id));
    // Both other themes are compared with NORMAL only; CHRISTMAS and NIGHT may share a colour at
    // this pixel.
    EXPECT_NE(seen[game::GameTheme::NORMAL], seen[game::GameTheme::NIGHT]);
    EXPECT_NE(seen[game::GameTheme::NORMAL], seen[game::GameTheme::CHRISTMAS]);
  }
}

}  // namespace
