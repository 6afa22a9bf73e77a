#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/model_base.h"
#include "lobby/game_cfg.h"
#include "lobby/lobby_defs.h"

namespace game {

class LobbyModel;
class NpcModel;

enum class BrainEvent : int { BRAIN_VALUE_UPDATE = 0, SELECT_FRIEND_UPDATE = 1 };

// One row of the simulated ranking.
struct PlayerBrainData {
  std::string name;
  int brain = 0;
};

// True for the five attributes (BrainType has no zero member).
constexpr bool IsBrainType(BrainType t) {
  return static_cast<int>(t) >= static_cast<int>(BrainType::LOGIC) &&
         static_cast<int>(t) <= static_cast<int>(BrainType::IMAGINATION);
}

// The player's five brain attributes, derived from the stored pass counts at each
// lobby start and kept in memory only.
class BrainModel : public ModelBase {
 public:
  static BrainModel& inst();
  // Drops the model (listeners too); the next inst() starts at zero. For tests.
  static void ResetInstance();

  // Places in the simulated ranking: 14 others and the player.
  static constexpr int kRankRows = 15;
  // The outer ring of the radar chart stands for the first of these not below the
  // greatest value; above the last, 100 plus a multiple of 20.
  static constexpr std::array<int, 7> kUpperLimitSteps = {5, 10, 20, 30, 50, 70, 100};
  static constexpr const char* kSelfName = "AAAA";

  int currSelectFriendIndex() const { return _currSelectFriendIndex; }
  void SetCurrSelectFriendIndex(int index);

  // LOGIC ... IMAGINATION: the order of lists and sums.
  std::vector<BrainType> arrBrainType;
  int totalBrainValue = 0;
  std::map<BrainType, int> dicBrainValue;
  int currBrainValueUpperLimit = 0;

  // Every attribute, the total and the upper limit from the pass counts: each full
  // group of ten passed stages of one tier is worth 2 for its game's attribute.
  // A game without a brief or with no valid attribute counts nothing (Warning).
  // Sends no event.
  void InitBrainValue(const LobbyModel& lobbyModel);
  // Adds to one attribute and the total, then sends BRAIN_VALUE_UPDATE.
  void AddBrainValue(BrainType brainType, int value);
  int GetBrainValue(BrainType brainType) const;
  // The translated attribute name; empty for any other value.
  static std::string GetBrainTypeDesc(BrainType brainType);
  // The top-percentage figure of a value (shown followed by "%").
  static int GetBrainTop(int brainValue);
  void UpdateCurrBrainValueUpperLimit();
  // The limit for a greatest attribute value.
  static int UpperLimitFor(int greatest);

  // The 15 rows of the rank window for the attribute of `gameName`, the player's own
  // row ("AAAA") last; `selfRank` is the place the player moves up to. With fewer
  // than 14 names the rows past them stay nameless (Warning).
  std::vector<PlayerBrainData> SimulateBrainRank(const LobbyModel& lobbyModel, const NpcModel& npcModel,
                                                 GameName gameName, int& selfRank) const;

 private:
  BrainModel();
  static std::unique_ptr<BrainModel>& slot();
  int _currSelectFriendIndex = 0;
};

}  // namespace game
