#pragma once
#include <string>
#include <vector>

#include "lobby/game_cfg.h"
#include "lobby/game_info.h"

namespace game::probe {

// The probe plays a value the shipped game leaves unnamed for good, so no shipped
// game, record or stored key can meet it.
inline constexpr GameName kProbeGame = static_cast<GameName>(21);

// Its shown name: a text of its own, the shipped texts have none for it.
inline std::string ProbeName() { return "Probe"; }

inline std::vector<GameInfo> ProbeGames() {
  return {{.game = kProbeGame, .nameText = &ProbeName, .icon = kComingSoonIcon}};
}

// Its catalogue entry, in place of the value's placeholder brief: the two stages of its
// pack, one in each of two tiers, so the step to the next tier is played too.
inline GameBrief ProbeBrief() {
  GameBrief b;
  b.strName = "Probe";
  b.name = b.extendGame = b.recommendGame = kProbeGame;
  b.arrInfos = {{.mode = GameMode::EASY, .stageNum = 1, .name = "Easy"},
                {.mode = GameMode::NORMAL, .stageNum = 1, .name = "Normal"}};
  b.expPerLevel = 5;
  return b;
}

}  // namespace game::probe
