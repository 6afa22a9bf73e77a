#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lobby/game_info.h"
#include "lobby/lobby_defs.h"

namespace game {

// What the game knows of one puzzle kind, given once by the kind when it registers;
// the checks of the whole game walk these records, so a new kind is checked by
// registering.
struct GameKind {
  std::string key;              // the kind's folder and command-line name: "plumber"
  std::string package;          // its UI package: "Plumber"
  // The catalogue games it plays, first the main one, each with its description.
  std::vector<GameInfo> games;
  // Reads and checks the level of (game, tier, stage) as the play window would, without
  // opening anything; false (logged) when it is missing or refused.
  std::function<bool(GameName game, GameMode tier, int stage)> checkLevel;
  // Tells the package checker what each view class of its package binds (checks only).
  std::function<void()> declareViews;
  // The stage of its main game that teaches the kind (its guide or tutorial), which the
  // pause menu's Help plays; none: the menu offers no Help.
  struct Stage {
    GameMode mode;
    int stage;
  };
  std::optional<Stage> tutorial = std::nullopt;
  // What the dispatcher runs when a stage of one of its games is chosen (GameSltInfo holds
  // the choice): loads its package and ends in GameDispatch::OpenLevel. None only in the
  // checks that describe the kinds without playing them.
  std::function<void(GameName game)> start = nullptr;
};

// Adds a kind and gives the dispatcher its start for each of its games. A record that
// lacks a field, describes a value that is no named game, or names a game another kind
// plays, is refused with an Error; a second record of a key replaces the first.
void RegisterKind(GameKind kind);
const std::vector<GameKind>& Kinds();
// The kind that plays `game`, or null.
const GameKind* FindKind(GameName game);
void ClearKinds();  // a process that registers again

}  // namespace game
