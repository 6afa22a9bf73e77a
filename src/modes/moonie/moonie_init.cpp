/*
 * Ties the slide-and-paint game to the rest of the program in one call that registers its package,
 * showcase, editor scene and kind record, whose callbacks check a level, declare the views or
 * start play only when something invokes them.
 */
#include "modes/moonie/moonie_init.h"

#include "framework/window/win_tool.h"
#include "lobby/game_kind.h"
#include "modes/moonie/editor_scene.h"
#include "modes/moonie/moonie_kind.h"
#include "modes/moonie/moonie_manager.h"
#include "modes/moonie/moonie_window.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/views/moonie_binder.h"
#include "modes/moonie/views/moonie_views.h"

namespace game::moonie {

void RegisterMoonie() {
  WinTool::AddToPackage("Moonie", &MoonieBinder::BindAll,
                        {{WindowId::MOONIE, WindowClass<MooniePlayWindow>(), ViewClass<UIMooniePlayFrame>(), true}});
  RegisterMoonieShowcases();
  RegisterMoonieEditorScene();
  // checkLevel parses the stage and drops the result, so the start reads the same level again
  // through the manager.
  RegisterKind({.key = "moonie",
                .package = "Moonie",
                .games = MoonieGames(),
                .checkLevel =
                    [](GameName, GameMode tier, int stage) {
                      // The reader names a missing or refused level in its own log line.
                      return LoadLevel(static_cast<int>(tier), stage).has_value();
                    },
                .declareViews = [] { MoonieBinder::DeclareBindings(); },
                // The finger guide's first stage.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start = [](GameName) { StartMoonie(); }});
}

}  // namespace game::moonie
