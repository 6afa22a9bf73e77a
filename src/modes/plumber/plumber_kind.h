#pragma once

namespace game::plumber {

// Plumber's record among the game's puzzle kinds (lobby/game_kind.h).
void RegisterPlumberKind();

}  // namespace game::plumber
