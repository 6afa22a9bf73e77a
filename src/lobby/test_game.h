#pragma once
#include "lobby/game_cfg.h"

namespace game {

// A game only a test build plays: a kind built for the checks alone (tests/kinds) takes
// one of the catalogue's unnamed values for its process and brings the brief that stands
// in for that value's placeholder. It then registers, starts and keeps records like any
// named game, while its key stays the unnamed value's number, and so do its stored keys
// and its pages in the packages. The shipped game adds none.
// False, with an Error, for a value that is named or outside the catalogue; a second
// brief of a value replaces the first.
bool AddTestGame(GameBrief brief);
const GameBrief* FindTestGame(GameName game);  // null: not a test game
void ClearTestGames();

}  // namespace game
