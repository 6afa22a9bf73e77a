#pragma once
#include "modes/plumber/rules/plumber_level.h"

namespace game::plumber {

// The start-up the game dispatcher runs each time a Plumber level is chosen: the UI
// package, then the level of the selection (tier + 1, stage) in one load step that
// carries both halves of the level file, then the window through
// GameDispatch::OpenLevel, which also refuses a level that cannot be played.
class PlumberInit {
 public:
  static PlumberInit& inst();

  void Start();
  // Reads "bundle/Plumber/stage{mode}_{level}" and opens it; false (refused) without a level.
  bool LoadCurrentLevel(int mode, int level);
  // Puts the level into the model and opens PLUMBER_MAIN anew, or refuses the level.
  bool OnLevelLoaded(const PlumberLoadedLevel& loaded);
};

// Adds the "Plumber" package's binder and window to the registry and the start-up to
// the game dispatcher.
void RegisterPlumber();
// The screens the benchmark measures (see lobby/showcase.h).
void RegisterPlumberShowcases();

}  // namespace game::plumber
