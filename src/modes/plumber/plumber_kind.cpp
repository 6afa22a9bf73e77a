/*
 * Describes Plumber to the lobby's registry of game kinds as one record of data and callbacks,
 * through which a level is checked, the views are declared and the game is started.
 */
#include "modes/plumber/plumber_kind.h"

#include "lobby/game_kind.h"
#include "modes/plumber/plumber_init.h"
#include "modes/plumber/rules/plumber_level.h"
#include "modes/plumber/views/plumber_binder.h"

namespace game::plumber {

void RegisterPlumberKind() {
  RegisterKind({.key = "plumber",
                .package = "Plumber",
                .games = PlumberGames(),
                .checkLevel =
                    [](GameName, GameMode tier, int stage) {
                      // Level files number the tiers one above the enum, so value 0 reads mode 1.
                      const int mode = static_cast<int>(tier) + 1;
                      const PlumberLoadedLevel loaded = PlumberLoadTool::inst().LoadLevel(mode, stage);
                      // Answers that do not fit the board are already dropped by the loader.
                      return loaded.levelData && loaded.answerData;
                    },
                .declareViews = [] { PlumberBinder::DeclareBindings(); },
                // The guide's level.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start = [](GameName) { PlumberInit::inst().Start(); }});
}

}  // namespace game::plumber
