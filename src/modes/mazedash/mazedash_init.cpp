/*
 * Plugs the mode into the game's registries: its UI package with the play window, the editor
 * scene, the showcases and the kind that the rest of the game starts stages through. The kind's
 * callbacks do their work when called, so checking a level or starting the mode happens apart from
 * registering it.
 */
#include "modes/mazedash/mazedash_init.h"

#include "framework/window/win_tool.h"
#include "lobby/game_kind.h"
#include "modes/mazedash/editor_scene.h"
#include "modes/mazedash/mazedash_kind.h"
#include "modes/mazedash/mazedash_manager.h"
#include "modes/mazedash/mazedash_window.h"
#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/views/editor_views.h"
#include "modes/mazedash/views/mazedash_binder.h"
#include "modes/mazedash/views/mazedash_views.h"

namespace game::mazedash {

void RegisterMazeDash() {
  WinTool::AddToPackage("MazeDash", &MazeDashBinder::BindAll,
                        {{WindowId::MAZE_DASH, WindowClass<MazeDashWindow>(), ViewClass<UIMazeDashFrame>(), true}});
  RegisterMazeDashEditorScene();
  RegisterMazeDashShowcases();
  RegisterKind({.key = "mazedash",
                .package = "MazeDash",
                .games = MazeDashGames(),
                .checkLevel =
                    [](GameName, GameMode tier, int stage) {
                      // The readers name a missing or refused record in their own Error line.
                      const auto config = MazeDashIOTool::LoadConfigData();
                      // The readers count tiers from 1, so the enum value 0 reads mode 1. The &&
                      // stops before *config when there is no configuration, and the level then
                      // fails the check.
                      return config && MazeDashIOTool::LoadLevelData(static_cast<int>(tier) + 1, stage, &*config);
                    },
                .declareViews =
                    [] {
                      MazeDashBinder::DeclareBindings();
                      MazeDashEditorBinder::DeclareBindings();
                    },
                // The tutorial's first level.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start = [](GameName) { StartMazeDash(); }});
}

}  // namespace game::mazedash
