#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/lobby_defs.h"

namespace game {

// The brain attribute a game trains.
enum class BrainType : int { LOGIC = 1, DIGITAL = 2, CREATIVE = 3, ANALYSIS = 4, IMAGINATION = 5 };

// One tier of a game.
struct LevelInfo {
  GameMode mode = GameMode::EASY;
  int stageNum = 0;     // stages 1..stageNum
  std::string name;     // shown through the texts
  int unlockCoin = 0;   // price of all its stages; 0 = free tier
  int freeUnlock = 0;   // stages of a priced tier playable before paying
};

// One game of the catalogue.
struct GameBrief {
  std::string strName;
  GameName name = static_cast<GameName>(0);
  GameName extendGame = static_cast<GameName>(0);  // == name when it has none
  GameName recommendGame = static_cast<GameName>(0);
  int recommendNeedLevel = 0;
  int recommendGameLevelMax = 0;
  int totalNum = 0;                  // sum of the tiers' stageNum, set at load
  std::vector<LevelInfo> arrInfos;   // index i is tier i
  int expPerLevel = 0;
  int unlockLevel = 0;
  int unlockCoin = 0;                // 0 = never starts locked
  BrainType brainType = BrainType::LOGIC;
  std::vector<std::string> arrAdLinks;
};

// The catalogue "cfg/GameCfg".
struct GameCfg {
  std::vector<GameBrief> arrGameBrief;  // after loading: index i holds the brief of value i
  // Lobby orders by language code or "default"; raw values, checked where used.
  std::map<std::string, std::vector<int>> dicGameOrder;
};

// A stage count bound that keeps totals far from overflow.
constexpr int kMaxStageNum = 100000;

// Briefs in ascending game order (a strict weak order, as the standard sort needs).
int SortGameBrief(const GameBrief& a, const GameBrief& b);  // -1, 0 or 1
inline bool GameBriefLess(const GameBrief& a, const GameBrief& b) { return SortGameBrief(a, b) < 0; }

// Sorts the briefs and sets every brief's totalNum.
void FormatGameCfg(GameCfg& cfg);

// Reads and checks a catalogue text: one brief for every value 0..22, each tier's
// mode equal to its index, prices and counts non-negative, references to other
// games inside the catalogue. On any fault logs an Error naming `what` and the
// fault and returns nothing. The result is already formatted.
std::optional<GameCfg> ParseGameCfg(std::string_view text, std::string_view what = "cfg/GameCfg");

}  // namespace game
