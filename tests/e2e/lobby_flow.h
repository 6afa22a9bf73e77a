#pragma once
// What the lobby walks need: a test-only puzzle kind behind the Sudoku card,
// stages for it in the shipped catalogue, and taps on the real screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "framework/core/message.h"
#include "platform/core/input.h"
#include "platform/gui/gtextinput.h"
#include "lobby/game_manager.h"
#include "lobby/game_mode_window.h"
#include "lobby/game_slt_info.h"
#include "lobby/game_stage_window.h"
#include "lobby/lobby_model.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "platform/gui/controller.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/glist.h"
#include "platform/gui/gobject.h"
#include "platform/scene/controls.h"
#include "platform/scene/graphics.h"
#include "platform/scene/rect_transform.h"
#include "shell/hub/my_main_all.h"
#include "shell/hub/my_tip_view.h"
#include "ui/Lobby/mode_views.h"
#include "ui/Lobby/stage_views.h"

namespace e2e {

// Entering a level notes the selection and reports the game as entered, as a
// real kind's window does.
struct TestKind {
  struct Entry {
    game::GameMode mode;
    int num;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entered;
  void Register(game::GameName name = game::GameName::SUDOKU) {
    game::GameDispatch::Register(name, [this] {
      entered.push_back({game::GameSltInfo::mode, game::GameSltInfo::num});
      game::Message::Send(game::MsgType::ENTER_GAME);
    });
  }
};

// The shipped catalogue with `stages` stages in each tier of `name`.
inline void GiveStages(game::GameName name, int stages) {
  auto text = platform::Resources::Instance().Load<platform::TextAsset>("cfg/GameCfg");
  ASSERT_TRUE(text);
  auto cfg = platform::ParseJson(text->text, "cfg/GameCfg");
  ASSERT_TRUE(cfg);
  for (auto& tier : (*cfg)["arrGameBrief"][static_cast<size_t>(name)]["arrInfos"]) tier["stageNum"] = stages;
  ASSERT_TRUE(game::LobbyModel::inst().InitGameCfg(platform::DumpJson(*cfg)));
  game::LobbyModel::inst().UpdateGameShowOrder();
}

inline platform::ui::Button* PlayButtonOf(game::GameName g) {
  game::MyMainAll* hub = game::MyMainAll::Instance();
  if (!hub) return nullptr;
  hub->RefreshPlayButtons();
  for (const auto& b : hub->playButtons())
    if (b.game == g) return b.button;
  return nullptr;
}

// A finger tap in the middle of a launcher-menu button.
inline void TapButton(GameSession& game, platform::ui::Button* button) {
  ASSERT_NE(button, nullptr);
  auto* rt = button->gameObject()->GetComponent<platform::ui::RectTransform>();
  ASSERT_NE(rt, nullptr);
  platform::Rect r = rt->screenRect();
  game.driver().Tap({r.x + r.w / 2, r.y + r.h / 2});
}

// A finger tap in the middle of a view of the package UI.
inline void TapView(GameSession& game, gui::GObject* view) {
  ASSERT_NE(view, nullptr);
  game.driver().Tap(view->LocalToGlobal({view->width() / 2, view->height() / 2}));
}

// A tap on a text input, its text deleted on both sides of the caret, and `text` typed.
inline void TypeIntoView(GameSession& game, gui::GTextInput* input, const std::string& text) {
  ASSERT_NO_FATAL_FAILURE(TapView(game, input));
  game.driver().Step(2);
  // The caret lands under the finger: clear both sides of it, as far as the field holds.
  for (size_t i = input->text().size(); i > 0; --i) {
    game.driver().PressKey(platform::Key::Backspace);
    game.driver().PressKey(platform::Key::Delete);
  }
  game.driver().TypeText(text);
  game.driver().Step();
}

// The first shown view called `name` under `root` (depth first), or null.
inline gui::GObject* FindView(gui::GObject* root, const std::string& name) {
  auto* com = dynamic_cast<gui::GComponent*>(root);
  if (!root || !root->visible()) return nullptr;
  if (root->name == name) return root;
  if (!com) return nullptr;
  for (int i = 0; i < com->numChildren(); ++i)
    if (gui::GObject* found = FindView(com->GetChildAt(i), name)) return found;
  return nullptr;
}

// The row of the mode list that shows `mode`, or null.
inline game::UIGameModeRender* ModeRowOf(game::GameModeWindow* w, game::GameMode mode) {
  gui::GList* list = w && w->frmGameMode() ? w->frmGameMode()->lstGameMode : nullptr;
  if (!list) return nullptr;
  for (int i = 0; i < list->numChildren(); ++i) {
    auto* row = dynamic_cast<game::UIGameModeRender*>(list->GetChildAt(i));
    if (row && row->ctrlMode && row->ctrlMode->selectedIndex() == static_cast<int>(mode)) return row;
  }
  return nullptr;
}

// The row of the open mode list that shows `mode`, or null.
inline game::UIGameModeRender* ModeRowOf(game::GameMode mode) {
  return ModeRowOf(dynamic_cast<game::GameModeWindow*>(game::WindowManager::Get(game::WindowId::LB_GAME_MODE)), mode);
}

// What the shell's toast says now; empty while it is hidden.
inline std::string ToastText() {
  game::MyTipView* tip = game::MyTipView::instance();
  if (!tip || !tip->gameObject()->activeInHierarchy() || !tip->lblText) return {};
  return tip->lblText->text();
}

// A view called `name` in an open window, or null.
inline gui::GObject* ViewIn(game::WindowId id, const std::string& name) {
  game::WindowExtend* w = game::WindowManager::Get(id);
  return w ? FindView(w->contentPane(), name) : nullptr;
}

// The cells of the open stage grid's current page, in stage order.
inline std::vector<game::UIStageRender*> StageCells() {
  std::vector<game::UIStageRender*> cells;
  auto* w = dynamic_cast<game::GameStageWindow*>(game::WindowManager::Get(game::WindowId::LB_GAME_STAGE));
  if (!w || !w->frmGameStage() || !w->frmGameStage()->holderStages) return cells;
  game::UIStageListRender* page = w->frmGameStage()->holderStages->page();
  if (!page || !page->lstStage) return cells;
  for (int i = 0; i < page->lstStage->numChildren(); ++i)
    if (auto* cell = dynamic_cast<game::UIStageRender*>(page->lstStage->GetChildAt(i))) cells.push_back(cell);
  return cells;
}

}  // namespace e2e
