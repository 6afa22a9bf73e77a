#include "lobby/game_info.h"

#include "framework/langue/game_text.h"
#include "lobby/game_kind.h"
#include "lobby/prefs_def.h"
#include "progress/achievement_manager.h"

namespace game {
namespace {

using ID = AchievementCheckID1;
using T = GameText;

// The games whose kind is not built yet. When a kind is built, its line moves into
// the kind's folder and its GameKind gives it (lobby/game_kind.h).
const GameInfo kNotBuiltYet[] = {
    {.game = GameName::ONE_LINE, .nameText = &T::GAME_ONE_LINE, .recordKey = PrefsDef::ONE_LINE,
     .achievement = ID::Oneline, .cloudCompared = true, .onHubMenu = true,
     .icon = "ui://Lobby/gameOneLine"},
    // The longer one-line pack goes by its base game's name.
    {.game = GameName::ONE_LINE_EXTEND, .nameText = &T::GAME_ONE_LINE,
     .icon = "ui://Lobby/gameOneLineExtend"},
    {.game = GameName::FLOW, .nameText = &T::GAME_FLOW, .onHubMenu = true,
     .icon = "ui://Lobby/gameFlow"},
    {.game = GameName::FLOW_EXTEND,
     .icon = "ui://Lobby/gameFlowExtend"},
    {.game = GameName::WEAVE_LINE, .nameText = &T::GAME_WEAVE_LINE, .onHubMenu = true,
     .icon = "ui://Lobby/gameWeaveLine"},
    {.game = GameName::ONE_LINE_CURVE, .nameText = &T::GAME_ONE_LINE_CURVE, .onHubMenu = true,
     .icon = "ui://Lobby/gameOneLineCurve"},
};

}  // namespace

std::span<const GameInfo> GamesOfKindsNotBuilt() { return kNotBuiltYet; }

const GameInfo* FindGame(GameName game) {
  for (const GameKind& kind : Kinds())
    for (const GameInfo& info : kind.games)
      if (info.game == game) return &info;
  for (const GameInfo& info : kNotBuiltYet)
    if (info.game == game) return &info;
  return nullptr;
}

std::string GameIcon(GameName game) {
  const GameInfo* info = FindGame(game);
  return info && info->icon ? info->icon : kComingSoonIcon;
}

std::vector<const GameInfo*> AllGames() {
  std::vector<const GameInfo*> out;
  for (int v = 0; v < kGameCount; ++v)
    if (IsNamedGame(v))
      if (const GameInfo* info = FindGame(static_cast<GameName>(v))) out.push_back(info);
  return out;
}

}  // namespace game
