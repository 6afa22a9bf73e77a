/*
 * Holds the game catalogue and answers questions about the player's progress in it. Init4Dev loads
 * and formats the catalogue, then settles the order in which games are shown; until a catalogue is
 * in place, lookups by game or tier give null. Progress is not kept in the model: it is read from
 * Prefs on each call, under keys built from the game and tier, and values out of range are
 * replaced on reading. In many methods DEF stands for the selection in GameSltInfo, but the key
 * builders don't resolve it.
 */
#include "lobby/lobby_model.h"

#include <algorithm>
#include <cstdint>

#include "framework/core/message.h"
#include "framework/langue/langue_def.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_services.h"
#include "lobby/prefs_def.h"
#include "lobby/stored_number.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "progress/char_model.h"

namespace game {

using platform::Log;
using platform::Prefs;

namespace {

// Replaces the first {0} and then the first {1}; a placeholder the pattern lacks is skipped, so
// patterns for a game alone can leave b out.
std::string Fill(std::string_view pattern, std::string_view a, std::string_view b = {}) {
  std::string out(pattern);
  if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, a);
  if (auto at = out.find("{1}"); at != std::string::npos) out.replace(at, 3, b);
  return out;
}

// DEF is accepted besides 0..22 because the getters use it as their default for "nothing stored".
bool IsStoredGame(int v) { return IsCatalogueGame(v) || v == static_cast<int>(GameName::DEF); }
bool IsStoredMode(int v) { return IsTier(v) || v == static_cast<int>(GameMode::DEF); }

// A stored int that must satisfy `valid`; otherwise the key's default, with a Warning.
int CheckedStored(std::string_view key, int def, bool (*valid)(int)) {
  // A missing key is normal and gives the default without a warning. A bad value is reported but
  // stays in Prefs, so the next read reports it again.
  if (!Prefs::HasKey(key)) return def;
  const int v = Prefs::GetInt(key, def);
  if (valid(v)) return v;
  Log::Warning("LobbyModel: stored \"" + std::string(key) + "\" holds " + std::to_string(v) +
               ", outside its range; using " + std::to_string(def));
  return def;
}

// Keeps the given order and any duplicates. For {3, 40, 1} the result is {3, 1} and the warning
// names 40.
std::vector<GameName> CatalogueOnly(const std::vector<int>& values, std::string_view source) {
  std::vector<GameName> order;
  std::string dropped;
  for (int v : values) {
    if (IsCatalogueGame(v)) {
      order.push_back(static_cast<GameName>(v));
    } else {
      dropped += (dropped.empty() ? "" : ",") + std::to_string(v);
    }
  }
  if (!dropped.empty()) Log::Warning("LobbyModel: " + std::string(source) + " game order drops " + dropped);
  return order;
}

}  // namespace

std::unique_ptr<LobbyModel>& LobbyModel::slot() {
  static std::unique_ptr<LobbyModel> model;
  return model;
}

LobbyModel& LobbyModel::inst() {
  auto& m = slot();
  if (!m) m.reset(new LobbyModel());
  return *m;
}

// References from inst() dangle after this, and the next inst() makes a fresh model whose
// catalogue has to be loaded again.
void LobbyModel::ResetInstance() { slot().reset(); }

std::string LobbyModel::PassStageKey(GameName game, GameMode mode) {
  return Fill(PrefsDef::PASS_STAGE, GameNameKey(game), GameModeKey(mode));
}
std::string LobbyModel::ModeUnlockKey(GameName game, GameMode mode) {
  return Fill(PrefsDef::GAME_MODE_UNLOCK, GameNameKey(game), GameModeKey(mode));
}
std::string LobbyModel::GameUnlockKey(GameName game) {
  // This key holds the game's number where the others hold its name: COLOR_FILL is "2" here.
  // Switching to the name would orphan the stored states.
  return Fill(PrefsDef::GAME_UNLOCK, std::to_string(static_cast<int>(game)));
}
std::string LobbyModel::LastModeKey(GameName game) { return Fill(PrefsDef::LAST_MODE, GameNameKey(game)); }

GameName LobbyModel::Resolve(GameName name) { return name == GameName::DEF ? GameSltInfo::name : name; }
GameMode LobbyModel::Resolve(GameMode mode) { return mode == GameMode::DEF ? GameSltInfo::mode : mode; }

void LobbyModel::Init4Dev() {
  std::string path = CFG_PATH;
  if (CharModel::inst().useBetaData) {
    // Checked before loading, so a beta player without a beta catalogue gets the regular one
    // instead of an empty lobby.
    if (platform::Resources::Instance().Resolve(BETA_CFG_PATH, {".json", ".txt", ""}).empty()) {
      Log::Warning(std::string("LobbyModel: no ") + BETA_CFG_PATH + " packaged; the beta player gets " + CFG_PATH);
    } else {
      path = BETA_CFG_PATH;
    }
  }
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) {
    Log::Error("LobbyModel: the catalogue " + path + " is missing; the lobby has no games");
    cfgGame = {};
  } else {
    InitGameCfg(asset->text);
  }
  // Runs after a failed load too, so that listeners hear of the change and no order from an
  // earlier catalogue stays.
  UpdateGameShowOrder();
}

// A text that can't be parsed also drops the catalogue held so far. Either way the show order is
// left as it was; the caller has to follow up with UpdateGameShowOrder, as Init4Dev does.
bool LobbyModel::InitGameCfg(std::string_view strJson) {
  auto cfg = ParseGameCfg(strJson, CFG_PATH);
  if (!cfg) {
    cfgGame = {};
    return false;
  }
  cfgGame = std::move(*cfg);
  FormatGameCfg();
  return true;
}

void LobbyModel::FormatGameCfg() { game::FormatGameCfg(cfgGame); }

void LobbyModel::UpdateGameShowOrder() {
  std::vector<GameName> order;
  bool fromRemote = false;
  if (auto remote = LobbyServices::RemoteGameOrder()) {
    order = CatalogueOnly(*remote, "remote");
    // One usable game is enough for the remote order to win: {40, 3} shows game 3 alone, while
    // {40} falls back to the catalogue's order.
    fromRemote = !order.empty();
    if (!fromRemote) Log::Warning("LobbyModel: the remote game order names no catalogue game; using the catalogue's");
  }
  if (!fromRemote) {
    const auto& orders = cfgGame.dicGameOrder;
    auto it = orders.find(LangueTool::GetSystemDefaultLangue());
    // The "default" order stands in when the system language has no entry, not when its entry
    // turns out empty after filtering.
    if (it == orders.end()) it = orders.find("default");
    if (it != orders.end()) {
      order = CatalogueOnly(it->second, "catalogue");
    } else if (HasCatalogue()) {
      Log::Warning("LobbyModel: the catalogue has no \"default\" game order");
    }
  }
  arrGameShowOrder = std::move(order);
  SendEvent(LobbyEvent::GAME_ORDER_CHANGE);
}

// The game's value is its index in arrGameBrief. The pointer leads into cfgGame, so it must not be
// kept across a reload of the catalogue.
const GameBrief* LobbyModel::GetGameBrief(GameName name) const {
  const int v = static_cast<int>(Resolve(name));
  if (v < 0 || static_cast<size_t>(v) >= cfgGame.arrGameBrief.size()) return nullptr;
  return &cfgGame.arrGameBrief[static_cast<size_t>(v)];
}

const LevelInfo* LobbyModel::GetLevelInfo(GameMode mode, GameName name) const {
  const GameBrief* brief = GetGameBrief(name);
  const int m = static_cast<int>(Resolve(mode));
  if (!brief || m < 0 || static_cast<size_t>(m) >= brief->arrInfos.size()) return nullptr;
  return &brief->arrInfos[static_cast<size_t>(m)];
}

bool LobbyModel::HasNextMode(GameMode mode, GameName name) const {
  const GameBrief* brief = GetGameBrief(name);
  if (!brief) return false;
  // The mode is taken as given, without resolving DEF. With three tiers, NORMAL gives 2 < 3 and
  // has a next one; HARD gives 3 < 3 and has none.
  return static_cast<int>(mode) + 1 < static_cast<int>(brief->arrInfos.size());
}

int LobbyModel::GetPassStageNum(GameName game, GameMode mode) const {
  // A known tier limits the count to its number of stages. For DEF, or a tier outside the
  // catalogue, there is no such number and the upper limit is INT32_MAX.
  const LevelInfo* tier = game == GameName::DEF || mode == GameMode::DEF ? nullptr : GetLevelInfo(mode, game);
  const StoredInt passed = ReadStoredInt(PassStageKey(game, mode), 0, 0, tier ? std::max(0, tier->stageNum) : INT32_MAX);
  // The counting methods below read the same keys over and over, so each distinct repair text is
  // logged once per model.
  if (!passed.repair.empty() && warnedRepairs_.insert(passed.repair).second)
    Log::Warning("LobbyModel: the pass count " + passed.repair);
  return passed.value;
}

void LobbyModel::SavePassStageNum(GameName game, GameMode mode, int passStage, bool forceSave) {
  const std::string key = PassStageKey(game, mode);
  // Without forceSave the count can only rise: with 7 stored, saving 5 writes nothing and sends no
  // message, so replaying an early stage costs no progress.
  if (!forceSave && GetPassStageNum(game, mode) >= passStage) return;
  Prefs::SetInt(key, passStage);
  // Sent after the write, so a listener that reads the count gets the new one.
  Message::Send(MsgType::LB_GAME_INFO_UPDATE);
}

void LobbyModel::SavePassStageNum(int passStage) {
  SavePassStageNum(GameSltInfo::name, GameSltInfo::mode, passStage, false);
}

int LobbyModel::FetchPassCount(GameName name) const {
  const GameBrief* brief = GetGameBrief(name);
  if (!brief) return 0;
  int total = 0;
  for (size_t i = 0; i < brief->arrInfos.size(); ++i)
    total += GetPassStageNum(brief->name, static_cast<GameMode>(i));
  return total;
}

int LobbyModel::FetchPassCount() const {
  int total = 0;
  // Stops before DEF, which would count the selected game twice.
  for (int g = 0; g < kGameCount; ++g) total += FetchPassCount(static_cast<GameName>(g));
  return total;
}

int LobbyModel::FetchPassModeCount(GameName name) const {
  const GameBrief* brief = GetGameBrief(name);
  if (!brief) return 0;
  int count = 0;
  for (const auto& info : brief->arrInfos)
    if (GetPassStageNum(brief->name, info.mode) >= info.stageNum) ++count;
  return count;
}

void LobbyModel::ClearAllPassStageNum() {
  std::vector<GameName> games;
  // DEF is included for both games and tiers, since the keys can hold it literally. The tiers run
  // over the whole enum and not the catalogue, which also removes counts for tiers it doesn't
  // list. Unlock and last-play entries stay.
  for (int g = 0; g <= static_cast<int>(GameName::DEF); ++g)
    if (IsNamedGame(g) || g == static_cast<int>(GameName::DEF)) games.push_back(static_cast<GameName>(g));
  for (GameName g : games)
    for (int m = 0; m <= static_cast<int>(GameMode::DEF); ++m) Prefs::DeleteKey(PassStageKey(g, static_cast<GameMode>(m)));
}

// Not a plain getter: apart from the trial case below, it writes the answer to Prefs and sends it
// to the remote side on each call. UnlockCountOf gives the same number without side effects.
int LobbyModel::GetUnlockCount(GameName game, GameMode mode) {
  game = Resolve(game);
  mode = Resolve(mode);
  const LevelInfo* info = GetLevelInfo(mode, game);
  if (!info) {
    Log::Warning("LobbyModel: no tier " + std::to_string(static_cast<int>(mode)) + " in game " +
                 std::to_string(static_cast<int>(game)) + "; nothing is unlocked");
    return 0;
  }
  const int result = UnlockCountOf(game, mode);
  // A stored trial count is left as it is; every other answer is written back.
  const std::string key = ModeUnlockKey(game, mode);
  if (info->unlockCoin != 0 && Prefs::HasKey(key) && std::max(0, Prefs::GetInt(key, 0)) <= info->freeUnlock)
    return result;
  SaveUnlockCount(game, mode, result, true);
  return result;
}

// One stored number covers both trial and purchase: up to freeUnlock it is the count of open
// stages, above that the whole tier is open. With freeUnlock 5 and 100 stages, 3 gives 3, 6 gives
// 100 and -2 gives 0. A tier with no coin price ignores the stored number.
int LobbyModel::UnlockCountOf(GameName game, GameMode mode) const {
  game = Resolve(game);
  mode = Resolve(mode);
  const LevelInfo* info = GetLevelInfo(mode, game);
  if (!info) return 0;
  const std::string key = ModeUnlockKey(game, mode);
  if (info->unlockCoin == 0) return info->stageNum;
  if (!Prefs::HasKey(key)) return 0;
  const int stored = std::max(0, Prefs::GetInt(key, 0));
  return stored <= info->freeUnlock ? stored : info->stageNum;
}

// Expects a resolved game and tier, as GetUnlockCount passes them; DEF would go into the key and
// to the remote side as it is.
void LobbyModel::SaveUnlockCount(GameName game, GameMode mode, int unlockCount, bool saveToRemote) {
  Prefs::SetInt(ModeUnlockKey(game, mode), unlockCount);
  if (saveToRemote) LobbyServices::SaveModeUnlockCountRemote(game, mode, unlockCount);
}

// A valid stored state wins, so level and price matter only for the first answer or after a bad
// value. That answer is stored, and a later change of level doesn't alter it here. CAN_TRY can
// come from storage but is not computed.
UnlockState LobbyModel::GetUnlockState(GameName game) {
  if (game == GameName::DEF) return UnlockState::UNLOCK;
  const std::string key = GameUnlockKey(game);
  if (Prefs::HasKey(key)) {
    const int v = Prefs::GetInt(key, 0);
    if (v >= static_cast<int>(UnlockState::UNLOCK) && v <= static_cast<int>(UnlockState::LOCK))
      return static_cast<UnlockState>(v);
    Log::Warning("LobbyModel: stored \"" + key + "\" holds " + std::to_string(v) + ", not a state; recomputed");
  }
  const GameBrief* brief = GetGameBrief(game);
  if (!brief) return UnlockState::LOCK;  // not in the catalogue: nothing to play, nothing stored
  UnlockState state = UnlockState::UNLOCK;
  // Locking takes both a level that is too low and a coin price. At level 3 with unlockLevel 5, a
  // price of 100 locks the game and a price of 0 leaves it open.
  if (CharModel::inst().level < brief->unlockLevel && brief->unlockCoin != 0) state = UnlockState::LOCK;
  SaveUnlockState(game, state);
  return state;
}

void LobbyModel::SaveUnlockState(GameName game, UnlockState state) {
  Prefs::SetInt(GameUnlockKey(game), static_cast<int>(state));
}

GameMode LobbyModel::GetLastMode(GameName name) const {
  // Unlike the last-play getters this refuses DEF, so the result is a real tier, and EASY when
  // nothing usable is stored.
  return static_cast<GameMode>(CheckedStored(LastModeKey(Resolve(name)), 0, [](int v) { return IsTier(v); }));
}

void LobbyModel::SaveLastMode(GameMode mode, GameName name) {
  Prefs::SetInt(LastModeKey(Resolve(name)), static_cast<int>(mode));
}

GameName LobbyModel::GetLastGame() const {
  return static_cast<GameName>(CheckedStored(PrefsDef::LAST_GAME, static_cast<int>(GameName::DEF), IsStoredGame));
}

// Stores the resolved game, so a later change of the selection doesn't change what was saved.
void LobbyModel::SaveLastGame(GameName name) { Prefs::SetInt(PrefsDef::LAST_GAME, static_cast<int>(Resolve(name))); }

GameName LobbyModel::GetLastPlayGame() const {
  return static_cast<GameName>(
      CheckedStored(PrefsDef::LAST_PLAY_GAME, static_cast<int>(GameName::DEF), IsStoredGame));
}

void LobbyModel::SaveLastPlayGame(GameName name) {
  Prefs::SetInt(PrefsDef::LAST_PLAY_GAME, static_cast<int>(Resolve(name)));
}

GameMode LobbyModel::GetLastPlayMode() const {
  return static_cast<GameMode>(
      CheckedStored(PrefsDef::LAST_PLAY_MODE, static_cast<int>(GameMode::DEF), IsStoredMode));
}

void LobbyModel::SaveLastPlayMode(GameMode mode) {
  Prefs::SetInt(PrefsDef::LAST_PLAY_MODE, static_cast<int>(Resolve(mode)));
}

int LobbyModel::GetLastPlayStage() const {
  // Stages count from 1. The upper end isn't checked against the tier, so a caller that indexes
  // stages has to do that.
  return CheckedStored(PrefsDef::LAST_PLAY_STAGE, 1, [](int v) { return v >= 1; });
}

void LobbyModel::SaveLastPlayStage(int stage) { Prefs::SetInt(PrefsDef::LAST_PLAY_STAGE, stage); }

bool LobbyModel::IsLastPlayComplete() const {
  // With no entry there is no unfinished game, so a new player counts as complete. Any stored
  // value other than 1 means incomplete.
  return !Prefs::HasKey(PrefsDef::LAST_PLAY_COMPLETE) || Prefs::GetInt(PrefsDef::LAST_PLAY_COMPLETE, 1) == 1;
}

void LobbyModel::SetLastPlayComplete(bool value) { Prefs::SetInt(PrefsDef::LAST_PLAY_COMPLETE, value ? 1 : 0); }

// Nothing writes the ad link in this build; kept for a player who arrives from one.
std::vector<GameName> LobbyModel::FormateGameOrderFromImportAd(const std::vector<GameName>& order) {
  // Returns the order with the first game whose ad links contain the stored link moved to the
  // front, or unchanged if none does.
  if (!Prefs::HasKey(PrefsDef::AD_IMPORT_LINK)) return order;
  const std::string link = Prefs::GetString(PrefsDef::AD_IMPORT_LINK);
  for (size_t i = 0; i < order.size(); ++i) {
    const GameBrief* brief = GetGameBrief(order[i]);
    if (!brief || order[i] == GameName::DEF) continue;
    const bool promoted = std::any_of(brief->arrAdLinks.begin(), brief->arrAdLinks.end(),
                                      [&](const std::string& ad) { return ad.find(link) != std::string::npos; });
    if (!promoted) continue;
    // A locked game isn't promoted. The link is deleted, so later calls return at the first check,
    // and the games after this one aren't tried.
    if (GetUnlockState(order[i]) == UnlockState::LOCK) {
      Prefs::DeleteKey(PrefsDef::AD_IMPORT_LINK);
      return order;
    }
    std::vector<GameName> moved = order;
    // Rotating just the range up to i keeps the other games in sequence: with i = 2, {A, B, C, D}
    // becomes {C, A, B, D}.
    std::rotate(moved.begin(), moved.begin() + static_cast<std::ptrdiff_t>(i),
                moved.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return moved;
  }
  return order;
}

}  // namespace game
