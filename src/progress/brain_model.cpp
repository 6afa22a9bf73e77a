/*
 * Turns the player's passed stages into five attribute values, their total and the scale of the
 * radar chart, and invents a ranking around one of those values. InitBrainValue rebuilds the
 * numbers from the lobby data, and AddBrainValue then moves them on step by step and tells
 * listeners. The total and the upper limit are stored apart from the map, so code that changes
 * dicBrainValue directly must bring both up to date. SimulateBrainRank only reads this state, but
 * draws new random rows on each call.
 */
#include "progress/brain_model.h"

#include <algorithm>
#include <cmath>

#include "framework/langue/game_text.h"
#include "lobby/lobby_model.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "progress/npc_model.h"

namespace game {

using platform::Log;

std::unique_ptr<BrainModel>& BrainModel::slot() {
  static std::unique_ptr<BrainModel> s;
  return s;
}

BrainModel& BrainModel::inst() {
  auto& s = slot();
  if (!s) s.reset(new BrainModel());
  return *s;
}

void BrainModel::ResetInstance() { slot().reset(); }

BrainModel::BrainModel() {
  for (int v = static_cast<int>(BrainType::LOGIC); v <= static_cast<int>(BrainType::IMAGINATION); ++v)
    arrBrainType.push_back(static_cast<BrainType>(v));
  // Each attribute starts with an entry, because InitBrainValue resets only the entries that the
  // map already holds.
  for (BrainType t : arrBrainType) dicBrainValue[t] = 0;
}

void BrainModel::SetCurrSelectFriendIndex(int index) {
  _currSelectFriendIndex = index;
  SendEvent(BrainEvent::SELECT_FRIEND_UPDATE);
}

void BrainModel::InitBrainValue(const LobbyModel& lobbyModel) {
  // Clearing total and values first lets this run again without counting the same stages twice.
  totalBrainValue = 0;
  for (auto& [type, value] : dicBrainValue) value = 0;
  if (!lobbyModel.HasCatalogue()) {
    Log::Warning("BrainModel: no catalogue loaded, every brain value stays 0");
  } else {
    for (int v = 0; v < kGameCount; ++v) {
      const auto name = static_cast<GameName>(v);
      const GameBrief* brief = lobbyModel.GetGameBrief(name);
      if (!brief) {
        Log::Warning("BrainModel: game " + std::to_string(v) + " has no brief; it adds no brain value");
        continue;
      }
      if (!IsBrainType(brief->brainType)) {
        Log::Warning("BrainModel: game " + std::to_string(v) + " has no brain type (" +
                     std::to_string(static_cast<int>(brief->brainType)) + "); it adds no brain value");
        continue;
      }
      int gained = 0;
      // The division drops the remainder within each tier: 37 passed stages give 3 * 2 = 6, while
      // two tiers with 9 each give 0, not the 2 that their sum of 18 would earn. The index of the
      // tier doubles as its GameMode.
      for (size_t i = 0; i < brief->arrInfos.size(); ++i)
        gained += lobbyModel.GetPassStageNum(name, static_cast<GameMode>(i)) / 10 * 2;
      dicBrainValue[brief->brainType] += gained;
    }
  }
  for (BrainType t : arrBrainType) totalBrainValue += dicBrainValue[t];
  UpdateCurrBrainValueUpperLimit();
}

void BrainModel::AddBrainValue(BrainType brainType, int value) {
  if (!IsBrainType(brainType)) {
    Log::Warning("BrainModel: no brain type " + std::to_string(static_cast<int>(brainType)) + " to add to");
    return;
  }
  // Value, total and limit are all updated before the event, so listeners read figures that agree
  // with each other.
  dicBrainValue[brainType] += value;
  totalBrainValue += value;
  UpdateCurrBrainValueUpperLimit();
  SendEvent(BrainEvent::BRAIN_VALUE_UPDATE);
}

int BrainModel::GetBrainValue(BrainType brainType) const {
  auto it = dicBrainValue.find(brainType);
  return it == dicBrainValue.end() ? 0 : it->second;
}

std::string BrainModel::GetBrainTypeDesc(BrainType brainType) {
  switch (brainType) {
    case BrainType::LOGIC: return GameText::BRAIN_2();
    case BrainType::DIGITAL: return GameText::BRAIN_3();
    case BrainType::CREATIVE: return GameText::BRAIN_4();
    case BrainType::ANALYSIS: return GameText::BRAIN_5();
    case BrainType::IMAGINATION: return GameText::BRAIN_6();
  }
  return {};
}

// Falls in straight pieces that meet at their ends: 50 gives 50, 100 gives 25, 160 gives 10, and
// 250 and above give 1. Cutting off the fraction before subtracting favours the higher figure: 53
// gives 50 - 1 = 49.
int BrainModel::GetBrainTop(int v) {
  // Products in single precision, truncated toward zero.
  if (v <= 50) return 100 - v;
  if (v <= 100) return 50 - static_cast<int>(static_cast<float>(v - 50) * 0.5f);
  if (v <= 160) return 25 - static_cast<int>(static_cast<float>(v - 100) * 0.25f);
  if (v <= 250) return 10 - static_cast<int>(static_cast<float>(v - 160) * 0.1f);
  return 1;
}

int BrainModel::UpperLimitFor(int greatest) {
  const int m = std::max(greatest, 0);
  const int last = kUpperLimitSteps.back();
  // Rounds the excess over the last step up to a multiple of 20: 101 gives 100 + 20 / 20 * 20 =
  // 120, 120 stays 120, and 121 gives 140. Within the steps, 12 gives 20, and 0 or less gives 5.
  if (m > last) return last + (m - last + 19) / 20 * 20;
  for (int step : kUpperLimitSteps)
    if (step >= m) return step;
  return last;
}

void BrainModel::UpdateCurrBrainValueUpperLimit() {
  int greatest = 0;
  for (const auto& [type, value] : dicBrainValue) greatest = std::max(greatest, value);
  currBrainValueUpperLimit = UpperLimitFor(greatest);
}

std::vector<PlayerBrainData> BrainModel::SimulateBrainRank(const LobbyModel& lobbyModel, const NpcModel& npcModel,
                                                           GameName gameName, int& selfRank) const {
  std::vector<NpcData> pool;
  // Works on a copy, since takeName removes entries and the model's own list must stay whole.
  if (npcModel.arrNpcData) pool = *npcModel.arrNpcData;
  constexpr size_t kOthers = kRankRows - 1;
  if (pool.size() < kOthers)
    Log::Warning("SimulateBrainRank: " + std::to_string(pool.size()) + " names for " + std::to_string(kOthers) +
                 " rows; the rest stay nameless");

  // More passed modes mean a better place, shifted by one either way: 4 passed give 6, then 5 or
  // 7. A result of 0 or less is drawn again from a small positive range, because the loops below
  // need a place of at least 1.
  int r = 10 - lobbyModel.FetchPassModeCount(gameName);
  r += platform::Random::Range(0, 2) == 0 ? 1 : -1;
  if (r <= 0) r = platform::Random::Range(1, 3);

  int v = 0;
  if (const GameBrief* brief = lobbyModel.GetGameBrief(gameName); !brief) {
    Log::Warning("SimulateBrainRank: game " + std::to_string(static_cast<int>(gameName)) +
                 " has no brief; its brain value counts as 0");
  } else if (!IsBrainType(brief->brainType)) {
    Log::Warning("SimulateBrainRank: game " + std::to_string(static_cast<int>(gameName)) +
                 " has no brain type; its brain value counts as 0");
  } else {
    v = GetBrainValue(brief->brainType);
  }

  // Removes the entry it picks, so no list entry names two rows. An exhausted pool gives an empty
  // name.
  auto takeName = [&pool]() -> std::string {
    if (pool.empty()) return {};
    const int i = platform::Random::Range(0, static_cast<int>(pool.size()));
    std::string name = pool[static_cast<size_t>(i)].name();
    pool.erase(pool.begin() + i);
    return name;
  };

  std::vector<PlayerBrainData> rows;
  rows.reserve(kRankRows);
  // The r - 1 rows ahead of the player start at v + 2, so rounding an odd draw down to even still
  // leaves them above v. For v = 20 the draw runs from 22 towards 32, and 23 becomes 22.
  for (int k = 0; k < r - 1; ++k) {
    PlayerBrainData row;
    row.name = takeName();
    int b = platform::Random::Range(v + 2, static_cast<int>(static_cast<float>(v) * 1.5f + 2.0f));
    if (b % 2 != 0) b -= 1;
    row.brain = b;
    rows.push_back(row);
  }
  // Together with the r - 1 rows above, these kRankRows - r rows make 14.
  for (int k = 0; k < kRankRows - r; ++k) {
    PlayerBrainData row;
    row.name = takeName();
    const int b = platform::Random::Range(static_cast<int>(static_cast<float>(v) * 0.5f), v - 2);
    row.brain = b - (b & 1);
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end(), [](const PlayerBrainData& a, const PlayerBrainData& b) { return a.brain < b.brain; });
  std::reverse(rows.begin(), rows.end());
  // Appended after the sort, so the player stays last whatever the value. BrainRankWindow relies
  // on this: it starts from the last row and moves it up to selfRank.
  rows.push_back(PlayerBrainData{kSelfName, v});
  selfRank = r;
  return rows;
}

}  // namespace game
