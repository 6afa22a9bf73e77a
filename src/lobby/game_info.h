#pragma once
#include <span>
#include <string>
#include <vector>

#include "lobby/lobby_defs.h"

namespace game {

enum class AchievementCheckID1 : int;  // progress/achievement_manager.h

// What the code knows of one catalogue game, given in one place: a built kind gives
// the records of the games it plays with its GameKind (its own folder); the games
// whose kind is not built yet are in one table of the lobby (game_info.cpp). The
// catalogue ("cfg/GameCfg") keeps the data: tiers, stage counts, prices, the extend and
// recommend links, the order.
struct GameInfo {
  GameName game = GameName::DEF;
  // Its shown name; null when it has none (asking for it logs a Warning).
  std::string (*nameText)() = nullptr;
  // The preference key of its stage records; null: its member name (GameNameKey).
  const char* recordKey = nullptr;
  // The check id of its own achievements; Def (0) when it has none.
  AchievementCheckID1 achievement{};
  // Its record count tells a different cloud save apart.
  bool cloudCompared = false;
  // It has a play button on the older hub's menu (src/shell/hub).
  bool onHubMenu = false;
  // Its picture on the cards, dialogs and save lists: a package item URL; null: the
  // "coming soon" picture.
  const char* icon = nullptr;
};

inline constexpr const char* kComingSoonIcon = "ui://Lobby/gameSoon";

// The record of a named game, or null (DEF, unnamed values). Valid until the next
// kind registration.
const GameInfo* FindGame(GameName game);
// The picture of a game (kComingSoonIcon for one without a record or picture).
std::string GameIcon(GameName game);
// Every record, in the order of the GameName values.
std::vector<const GameInfo*> AllGames();
// The lobby's own table: the games whose kind is not built yet.
std::span<const GameInfo> GamesOfKindsNotBuilt();

}  // namespace game
