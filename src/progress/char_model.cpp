/*
 * Holds the player's one profile in memory and keeps the preferences, the optional cloud mirror
 * and the event listeners in step with it. The first inst() call loads everything in a fixed
 * order, and later calls return the same object. Most changes take one path: update the field,
 * write the preference, call the CharRemoteMirror hook if asked and set, then send a CharEvent.
 * Coin changes meet in GoldChangeHandle, while level, experience and theme are changed by
 * assigning a CharField, which runs the setter bound in the constructor. Values arriving from the
 * cloud go the same way with mirroring switched off.
 */
#include "progress/char_model.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "framework/core/theme_source.h"
#include "framework/resource/asset_manager.h"
#include "lobby/prefs_def.h"
#include "lobby/stored_number.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"

namespace game {
namespace {

using platform::Log;
using platform::Prefs;

std::unique_ptr<CharModel>& Slot() {
  static std::unique_ptr<CharModel> s;
  return s;
}

// Joins two 64-bit draws into the usual 36-character form; the buffer's 37th byte is the
// terminator. The masks make the third group start with 4 and the fourth with 8, 9, a or b.
std::string NewUuid() {
  auto& engine = platform::Random::Engine();
  uint64_t hi = engine();
  uint64_t lo = engine();
  hi = (hi & ~0xF000ull) | 0x4000ull;                 // version 4
  lo = (lo & ~(0xC0ull << 56)) | (0x80ull << 56);     // RFC 4122 variant
  char buf[37];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return buf;
}

// A number that GameThemeFromInt rejects is pulled to the nearer end of 0..2, so 7 becomes 2 and
// -1 becomes 0. `what` only names the source in the warning.
GameTheme ClampTheme(int value, std::string_view what) {
  if (auto t = GameThemeFromInt(value)) return *t;
  const int clamped = std::clamp(value, 0, 2);
  Log::Warning(std::string(what) + " theme " + std::to_string(value) + " out of range, using " +
               std::to_string(clamped));
  return static_cast<GameTheme>(clamped);
}

}  // namespace

CharModel& CharModel::inst() {
  auto& s = Slot();
  if (!s) {
    // The constructor sends events and may be re-entered by a listener through
    // inst(); the slot is set before loading so that finds this instance.
    s.reset(new CharModel());
    s->InitUuid();
    const StoredInt gold = ReadStoredInt(PrefsDef::GOLD, 0, 0, MAX_BALANCE);
    if (!gold.repair.empty()) Log::Warning("CharModel: the coin balance " + gold.repair);
    s->gold = gold.value;
    // Needs the stored balance loaded first: it pays through AddGold, which writes the new sum
    // back, so running it earlier would overwrite the saved coins.
    s->TipCnt2Gold();
    s->lastRewardDay = Prefs::GetInt(PrefsDef::LAST_REWARD_TIME, 0);
    s->rewardDayCount = Prefs::GetInt(PrefsDef::REWARD_DAY_COUNT, 0);
    // Undoes the cast made when storing: a time of 3,000,000,000 is kept as -1,294,967,296 and
    // reads back unchanged.
    s->onlineRewardTime = static_cast<uint32_t>(Prefs::GetInt(PrefsDef::ONLINE_REWARD_TIME, 0));
    s->isLoginRwded = Prefs::GetInt(PrefsDef::LB_LOGIN_RWD, 0) > 0;
    s->InitLevelData();
    // Installed before the theme is assigned, so a listener to the change event that asks
    // ThemeSource reaches this profile.
    s->InstallThemeOwner();
    const int storedTheme = Prefs::GetInt(PrefsDef::GAME_THEME, 0);
    // Runs SetGameTheme, which returns early when the result equals the initial theme 0. A stored
    // -1 is such a case: it becomes 0 and the setter writes nothing.
    s->gameTheme = ClampTheme(storedTheme, "stored");
    // A repaired number is written back even when it equals the current theme.
    if (!GameThemeFromInt(storedTheme)) Prefs::SetInt(PrefsDef::GAME_THEME, static_cast<int>(s->gameTheme.get()));
  }
  return *s;
}

void CharModel::ResetInstance() {
  auto& s = Slot();
  if (!s) return;
  // The installed getter captures the profile's raw pointer, so it is removed before the profile
  // is destroyed. An owner other than this profile is left in place.
  if (ThemeSource::Installed() && &ThemeSource::Model() == s.get()) ThemeSource::Install(nullptr, {});
  s.reset();
}

// From here on, assigning one of these fields calls its setter. The setters write value_ directly,
// because assigning the field inside its own setter would recurse without end.
CharModel::CharModel() {
  level.Bind(this, &CharModel::SetLevel);
  exp.Bind(this, &CharModel::SetExp);
  gameTheme.Bind(this, &CharModel::SetGameTheme);
}

CharModel::~CharModel() = default;

void CharModel::InstallThemeOwner() {
  ThemeSource::Install(this, [this] { return gameTheme.get(); });
}

void CharModel::InitUuid() {
  if (!Prefs::HasKey(PrefsDef::UUID)) {
    uuid = NewUuid();
    Prefs::SetString(PrefsDef::UUID, uuid);
  } else {
    uuid = Prefs::GetString(PrefsDef::UUID);
  }
}

// If the asset is missing or does not parse, the table stays empty and maxLevel stays 0; AddExp
// then only accumulates experience.
void CharModel::InitLevelData() {
  AssetManager::LoadTextAsset(LEVEL_DATA_PATH, [this](std::shared_ptr<platform::TextAsset> asset) {
    if (!asset) {
      Log::Error("load level data error!!!");
      return;
    }
    if (auto table = ParseLevelTable(asset->text)) {
      dicLevelData = std::move(table->rows);
      maxLevel = table->maxLevel;
    }
  });
}

// Rows are keyed by the level's decimal text, so level 3 is found under "3". The pointer refers
// into dicLevelData and does not outlive a replacement of the table.
const CharLevelData* CharModel::LevelRow(int lv) const {
  auto it = dicLevelData.find(std::to_string(lv));
  return it == dicLevelData.end() ? nullptr : &it->second;
}

void CharModel::SetLevel(int value) {
  level.value_ = value;
  SendEvent(CharEvent::LEVEL_UPDATE);
}

void CharModel::SetExp(int value) {
  exp.value_ = value;
  SendEvent(CharEvent::EXP_UPDATE);
}

// Clamps first, so an out-of-range request that lands on the current theme counts as no change.
// The preference is written before the event, so listeners find the new value there.
void CharModel::SetGameTheme(GameTheme value) {
  value = ClampTheme(static_cast<int>(value), "requested");
  if (value == gameTheme.value_) return;
  gameTheme.value_ = value;
  Prefs::SetInt(PrefsDef::GAME_THEME, static_cast<int>(value));
  SendEvent(CharEvent::GAME_THEME_CHANGE);
}

int CharModel::FreeTipCnt() const { return Prefs::GetInt(PrefsDef::FREE_TIPS_USED_CNT, 0); }

// The two limits also rule out overflow: from 100,000,000 the largest accepted amount, 999,999,
// gives 100,999,999, which is MAX_BALANCE. After that each payment is refused until spending
// brings the balance back to the ceiling. An accepted amount of 0 also returns 0 but still stores
// and sends the event.
int CharModel::AddGold(int num) {
  if (num < 0) {
    Log::Error("error add num:" + std::to_string(num));
    return 0;
  }
  if (num >= ADD_GOLD_LIMIT) {
    Log::Warning("coins refused: " + std::to_string(num) + " is above the single payment limit");
    return 0;
  }
  if (gold > GOLD_CEILING) {
    Log::Warning("coins refused: balance " + std::to_string(gold) + " is above the ceiling");
    return 0;
  }
  const int before = gold;
  gold = std::max(0, gold + num);
  GoldChangeHandle(true);
  return gold - before;
}

// Repeats AddGold's refusal conditions; change both together, or CoinAchieveWindow will show an
// amount that differs from what is paid.
int CharModel::AcceptableGold(int num) const {
  if (num < 0 || num >= ADD_GOLD_LIMIT || gold > GOLD_CEILING) return 0;
  return num;
}

// Takes what there is when the balance is too small: spending 50 from 30 leaves 0 and returns 30.
// A caller that needs the full price has to check the balance beforehand.
int CharModel::UseGold(int useNum) {
  if (useNum < 0) {
    Log::Warning("negative spend refused: " + std::to_string(useNum));
    return 0;
  }
  const int before = gold;
  gold = std::max(0, gold - useNum);
  GoldChangeHandle(true);
  return before - gold;
}

void CharModel::GoldChangeHandle(bool saveToRemote) {
  Prefs::SetInt(PrefsDef::GOLD, gold);
  if (saveToRemote && CharRemoteMirror::saveGold) CharRemoteMirror::saveGold(gold);
  SendEvent(CharEvent::GOLDEN_UPDATE, gold);
}

void CharModel::InitGoldFromRemote(int remoteGold) {
  const int clamped = std::clamp(remoteGold, 0, MAX_BALANCE);
  if (clamped != remoteGold)
    Log::Warning("remote balance " + std::to_string(remoteGold) + " clamped to " + std::to_string(clamped));
  gold = clamped;
  GoldChangeHandle(false);
}

// With a row of 100, 80 experience plus 50 gives 130: one level up and 30 left over. A remainder
// that also covers the next row waits for the next call. The level is assigned first, so
// LEVEL_UPDATE listeners still read the old experience.
void CharModel::AddExp(int addExp) {
  int total = exp.get() + addExp;
  if (level.get() < maxLevel) {
    if (const CharLevelData* row = LevelRow(level.get()); row && total >= row->exp) {
      total -= row->exp;
      level = level.get() + 1;
    }
  }
  exp = total;
}

void CharModel::CostFreeTipOnce() { Prefs::SetInt(PrefsDef::FREE_TIPS_USED_CNT, FreeTipCnt() + 1); }

void CharModel::AddFreeTipCnt(int /*value*/) { Prefs::SetInt(PrefsDef::FREE_TIPS_USED_CNT, FreeTipCnt() - 1); }

// A part is at most 999,999 / 50 = 19,999 hints, or 999,950 coins. A count of 25,000 is paid as
// 19,999 and then 5,001 hints, 1,250,000 coins in all.
void CharModel::TipCnt2Gold() {
  int tips = Prefs::GetInt(PrefsDef::TIPS_CNT, 0);
  if (tips <= 0) return;
  // Paid in parts no larger than one accepted payment, so a big legacy count is
  // converted as far as the limits allow; what is left stays stored.
  constexpr int kTipsPerPart = (ADD_GOLD_LIMIT - 1) / TIP_TO_GOLD;
  while (tips > 0) {
    const int part = std::min(tips, kTipsPerPart);
    // A part is at least one hint, so 0 here means that AddGold refused because the balance is
    // above the ceiling.
    if (AddGold(part * TIP_TO_GOLD) == 0) break;
    tips -= part;
  }
  if (tips > 0) {
    Log::Warning("legacy hints kept unconverted: " + std::to_string(tips));
    Prefs::SetInt(PrefsDef::TIPS_CNT, tips);
  } else {
    Prefs::DeleteKey(PrefsDef::TIPS_CNT);
  }
}

// A group is drawn only on a first start with nothing stored, with an even chance, and is then
// kept. A returning player without a stored group reads 0 and stays out of the test.
void CharModel::InitBetaUser() {
  useBetaData = false;
  if (!isFirstAwake || Prefs::HasKey(PrefsDef::BETA_SETTLE_COIN)) {
    useSettleCoinBeta = Prefs::GetInt(PrefsDef::BETA_SETTLE_COIN, 0) == 1;
  } else {
    useSettleCoinBeta = platform::Random::Range(0.0f, 1.0f) < 0.5f;
    Prefs::SetInt(PrefsDef::BETA_SETTLE_COIN, useSettleCoinBeta ? 1 : 0);
  }
  showFinishRoulette = false;
}

void CharModel::UpdateLastRewardTime(int value, bool saveToRemote) {
  lastRewardDay = value;
  Prefs::SetInt(PrefsDef::LAST_REWARD_TIME, value);
  if (saveToRemote && CharRemoteMirror::saveLastRewardDay) CharRemoteMirror::saveLastRewardDay(value);
  SendEvent(CharEvent::LAST_REWARD_UPDATE, value);
}

void CharModel::UpdateRewardDayCount(int value, bool saveToRemote) {
  rewardDayCount = value;
  Prefs::SetInt(PrefsDef::REWARD_DAY_COUNT, value);
  if (saveToRemote && CharRemoteMirror::saveRewardDayCount) CharRemoteMirror::saveRewardDayCount(value);
  SendEvent(CharEvent::REWARD_DAY_COUNT, value);
}

void CharModel::UpdateOnlineRewardTime(uint32_t lastTime, bool saveToRemote) {
  onlineRewardTime = lastTime;
  // The unsigned time goes through the integer preference with the same bits.
  Prefs::SetInt(PrefsDef::ONLINE_REWARD_TIME, static_cast<int>(lastTime));
  if (saveToRemote && CharRemoteMirror::saveOnlineRewardTime) CharRemoteMirror::saveOnlineRewardTime(lastTime);
  SendEvent(CharEvent::ONLINE_REWARD_UPDATE, lastTime);
}

// Unlike the reward updates above, an unchanged flag is neither stored, mirrored nor reported.
void CharModel::SaveLoginRwded(bool rwded, bool saveToRemote) {
  if (rwded == isLoginRwded) return;
  isLoginRwded = rwded;
  Prefs::SetInt(PrefsDef::LB_LOGIN_RWD, rwded ? 1 : 0);
  if (saveToRemote && CharRemoteMirror::saveLoginRwd) CharRemoteMirror::saveLoginRwd(rwded);
  SendEvent(CharEvent::LOGIN_RWD_UPDATE, rwded);
}

void CharModel::InitLastRewardTimeFromRemote(int lastDay) { UpdateLastRewardTime(lastDay, false); }
void CharModel::InitRewardDayCountFromRemote(int dayCount) { UpdateRewardDayCount(dayCount, false); }
void CharModel::InitOnlineRewardTimeFromRemote(uint32_t lastTime) { UpdateOnlineRewardTime(lastTime, false); }

void CharModel::UpdateTipsCnt(int /*value*/, bool /*saveToRemote*/) {}

// Adds in 64 bits and caps at the int maximum before narrowing, so repeated use cannot overflow
// the balance.
void CharModel::HackMakeRich() {
  gold = static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(), 9999999LL + gold));
}

}  // namespace game
