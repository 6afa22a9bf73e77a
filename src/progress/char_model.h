#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/core/char_event.h"
#include "framework/core/game_theme.h"
#include "framework/core/model_base.h"
#include "progress/level_data.h"

namespace game {

class CharModel;

// A profile field that tells the profile when it is assigned, so listeners hear of
// it. Reads like the value (`CharModel::inst().level < 5`, `int lv = ...level`);
// assigning it (`CharModel::inst().level = 3`) runs the profile's setter. A copy
// keeps only the value and is detached from the profile.
template <class T>
class CharField {
 public:
  CharField() = default;
  CharField(const CharField& other) : value_(other.value_) {}
  CharField& operator=(const CharField& other) { return *this = other.get(); }
  CharField& operator=(T value) {
    if (owner_ && onSet_) {
      (owner_->*onSet_)(value);
    } else {
      value_ = value;
    }
    return *this;
  }
  operator T() const { return value_; }
  T get() const { return value_; }

 private:
  friend class CharModel;
  using Setter = void (CharModel::*)(T);
  void Bind(CharModel* owner, Setter setter) {
    owner_ = owner;
    onSet_ = setter;
  }
  T value_{};
  CharModel* owner_ = nullptr;
  Setter onSet_ = nullptr;
};

// Where the profile hands its values for the cloud save. The shell fills these;
// unset ones are skipped.
struct CharRemoteMirror {
  static inline std::function<void(int)> saveGold;
  static inline std::function<void(int)> saveLastRewardDay;
  static inline std::function<void(int)> saveRewardDayCount;
  static inline std::function<void(uint32_t)> saveOnlineRewardTime;
  static inline std::function<void(bool)> saveLoginRwd;
  static void Reset() {
    saveGold = nullptr;
    saveLastRewardDay = saveRewardDayCount = nullptr;
    saveOnlineRewardTime = nullptr;
    saveLoginRwd = nullptr;
  }
};

// The one profile of the player: coins, level and experience, free hints used,
// the seven-day reward bookkeeping, the visual theme and the start-up test flags.
// Created and loaded on first use. Stored fields are written as they change;
// level and experience are not stored (the lobby start recomputes them).
// Events: CharEvent, sent on this model.
class CharModel : public ModelBase {
 public:
  static constexpr const char* LEVEL_DATA_PATH = "bundle/levelData";
  // AddGold refuses single amounts of this size or more...
  static constexpr int ADD_GOLD_LIMIT = 1000000;
  // ...and any amount while the balance is above this.
  static constexpr int GOLD_CEILING = 100000000;
  // The greatest balance AddGold can reach; values from outside are clamped to it.
  static constexpr int MAX_BALANCE = GOLD_CEILING + ADD_GOLD_LIMIT - 1;
  static constexpr int TIP_TO_GOLD = 50;  // coins per legacy stored hint

  static CharModel& inst();
  // Drops the profile (listeners too) so the next inst() loads afresh; for tests.
  static void ResetInstance();

  ~CharModel() override;

  // Fields, as stored.
  int rewardDayCount = 0;
  bool useRouletteBeta = true;
  bool showFinishRoulette = false;
  std::map<std::string, CharLevelData> dicLevelData;
  int maxLevel = 0;
  CharField<int> level;  // assigning sends LEVEL_UPDATE (nothing stored)
  CharField<int> exp;    // assigning sends EXP_UPDATE (nothing stored)
  CharField<GameTheme> gameTheme;  // assigning stores and reports a real change only
  bool isFirstAwake = false;
  int lastRewardDay = 0;
  uint32_t onlineRewardTime = 0;
  bool isLoginRwded = false;
  std::string uuid;
  bool useBetaData = false;
  bool useSettleCoinBeta = false;
  int gold = 0;  // plain field: assigning it directly stores and reports nothing

  // Free hints used so far, read from the preferences.
  int FreeTipCnt() const;

  // The row of a level, or null.
  const CharLevelData* LevelRow(int lv) const;

  // Adds coins: refused (returns 0) for a negative amount (logged as an error), an
  // amount of ADD_GOLD_LIMIT or more, or a balance above GOLD_CEILING (both logged as
  // warnings). Returns the coins really added, so a caller shows only what was paid.
  int AddGold(int num);
  // The coins AddGold(num) would add now (0 when it would refuse), without adding them
  // or logging; a pay-out shows this amount.
  int AcceptableGold(int num) const;
  // Spends coins; the balance does not drop below 0. A negative amount is refused
  // with a warning. Returns the coins really taken.
  int UseGold(int useNum);
  // Stores the balance, hands it to the mirror when asked, sends GOLDEN_UPDATE.
  void GoldChangeHandle(bool saveToRemote);
  // The cloud save overwrites the balance (clamped to 0..MAX_BALANCE); not mirrored back.
  void InitGoldFromRemote(int remoteGold);
  // Adds experience with at most one level-up. Coins for it are the caller's.
  void AddExp(int addExp);

  void CostFreeTipOnce();
  // Lowers the used count by one (whatever `value` is).
  void AddFreeTipCnt(int value);
  // Turns the legacy stored hint count into coins (at creation).
  void TipCnt2Gold();
  // Draws or restores the start-up test group; after isFirstAwake is set.
  void InitBetaUser();

  void UpdateLastRewardTime(int value, bool saveToRemote);
  void UpdateRewardDayCount(int value, bool saveToRemote);
  void UpdateOnlineRewardTime(uint32_t lastTime, bool saveToRemote);
  void SaveLoginRwded(bool rwded, bool saveToRemote = false);
  void InitLastRewardTimeFromRemote(int lastDay);
  void InitRewardDayCountFromRemote(int dayCount);
  void InitOnlineRewardTimeFromRemote(uint32_t lastTime);
  void UpdateTipsCnt(int value, bool saveToRemote = false);  // does nothing
  // Adds 9,999,999 coins in memory only (nothing stored, no event).
  void HackMakeRich();

  // Makes this profile the owner of the visual theme (done at creation too).
  void InstallThemeOwner();

 private:
  CharModel();
  void InitUuid();
  void InitLevelData();
  void SetLevel(int value);
  void SetExp(int value);
  void SetGameTheme(GameTheme value);
};

}  // namespace game
