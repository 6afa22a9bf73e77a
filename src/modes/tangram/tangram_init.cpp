/*
 * Ties the tangram games into the program: the window, its view classes and their binder go to
 * WinTool, and the showcase and editor register themselves. The kind's record then gives the lobby
 * callbacks for checking a level, declaring views and starting a stage.
 */
#include "modes/tangram/tangram_init.h"

#include "framework/window/win_tool.h"
#include "lobby/game_kind.h"
#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/tangram_editor_scene.h"
#include "modes/tangram/tangram_kind.h"
#include "modes/tangram/tangram_manager.h"
#include "modes/tangram/tangram_window.h"
#include "modes/tangram/views/tangram_binder.h"
#include "modes/tangram/views/tangram_editor_views.h"
#include "modes/tangram/views/tangram_views.h"

namespace game::tangram {

void RegisterTangram() {
  WinTool::AddToPackage("Tangram", &TangramBinder::BindAll,
                        {{WindowId::TANGRAM, WindowClass<TangramWindow>(), ViewClass<UITangramFrame>(), true}});
  RegisterTangramShowcases();
  RegisterTangramEditor();
  // checkLevel reads the whole level and reports just whether one came back; tiers count from 1
  // there, so tier value 0 asks for mode 1. start ignores its argument because the manager takes
  // game, tier and stage from GameSltInfo.
  RegisterKind({.key = "tangram",
                .package = "Tangram",
                .games = TangramGames(),
                .checkLevel =
                    [](GameName game, GameMode tier, int stage) {
                      // The reader names a missing or refused level in its own log line.
                      return TangramIOManager::inst().LoadLevelData(game, static_cast<int>(tier) + 1, stage).has_value();
                    },
                .declareViews =
                    [] {
                      TangramBinder::DeclareBindings();
                      TangramEditorBinder::DeclareBindings();
                    },
                // The guide level.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start = [](GameName) { StartTangram(); }});
}

}  // namespace game::tangram
