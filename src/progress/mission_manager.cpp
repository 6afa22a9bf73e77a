/*
 * Loads the mission table, keeps one progress record per mission and moves it forward as events
 * are reported and stages are claimed. Init starts the load, OnDataLoaded fills the shared
 * MissionModel, SetUpProgress restores or creates the records, and only then do the day and minute
 * routines start. AddCheckCount and the day check both go through CountMission, while claims go
 * through TryGetMissionReward; each changes the record in the model, writes it to Prefs and then
 * sends a message. The factories only supply the first count of a fresh record. The mission id
 * keys a record both in the model and in Prefs.
 */
#include "progress/mission_manager.h"

#include <algorithm>
#include <climits>

#include "framework/core/message.h"
#include "framework/langue/game_text.h"
#include "framework/resource/asset_manager.h"
#include "framework/startup/start_objects.h"
#include "framework/time/time_tool.h"
#include "framework/window/game.h"
#include "lobby/game_play_monitor.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_start.h"
#include "lobby/lobby_utils.h"
#include "lobby/prefs_def.h"
#include "lobby/stage_model.h"
#include "lobby/unlock_windows.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "progress/daily_data_model.h"
#include "ui/Lobby/home_views.h"

namespace game {

using platform::Log;
using platform::Prefs;

namespace {

// The one clock of the mission rules: its calendar day decides when a daily mission starts again
// and when a login day is counted.
MissionStamp Now() {
  const DateTime dt = TimeTool::GetDatetimeFromUtcsecond(TimeTool::UtcSecond());
  return {dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second};
}

// The pattern must contain "{0}": without it find returns npos and replace throws
// std::out_of_range.
std::string InfoKey(const std::string& id) {
  std::string key = PrefsDef::MISSION_INFO;
  key.replace(key.find("{0}"), 3, id);
  return key;
}

bool IsDayCounted(MissionCheckType type) {
  const auto& list = MissionDefine::LST_DAY_ADD_MISSION;
  return std::find(list.begin(), list.end(), type) != list.end();
}

// ---- the initial counts of the check types

class LoginDayMissionInfoFactory : public AbstractMissionInfoFactory {
 protected:
  // The day the record is made is itself a login day. A record made on Monday starts at 1, and
  // Tuesday's check makes it 2.
  int InitialCount(const MissionData&) const override { return 1; }
};

class UnlockModeMissionInfoFactory : public AbstractMissionInfoFactory {
 protected:
  // Counts the tiers that are already fully unlocked, so unlocks made before the record existed
  // are not lost. Two paid tiers at 20 of 20 and one at 5 of 20 give 2; tiers that cost nothing
  // are left out.
  int InitialCount(const MissionData& m) const override {
    LobbyModel& lobby = LobbyModel::inst();
    int count = 0;
    for (GameName game : MissionManager::SelectedGames(m)) {
      const GameBrief* brief = lobby.GetGameBrief(game);
      if (!brief) continue;
      for (const LevelInfo& tier : brief->arrInfos)
        // A tier of no stages has nothing to unlock.
        if (tier.unlockCoin > 0 && tier.stageNum > 0 && lobby.GetUnlockCount(game, tier.mode) >= tier.stageNum)
          ++count;
    }
    return count;
  }
};

class CompleteGameAllLevelMissionInfoFactory : public AbstractMissionInfoFactory {
 protected:
  // All or nothing: the first selected game that is not complete makes the count 0.
  int InitialCount(const MissionData& m) const override {
    const LobbyModel& lobby = LobbyModel::inst();
    for (GameName game : MissionManager::SelectedGames(m)) {
      // A game whose levels are not shipped is not complete yet.
      const GameBrief* brief = lobby.GetGameBrief(game);
      if (!brief || brief->totalNum <= 0 || !LobbyUtils::IsCompleteAllLevel(game)) return 0;
    }
    return 1;
  }
};

class CompleteGameSpecifiedLevelMissionInfoFactory : public AbstractMissionInfoFactory {
 protected:
  // Looks up whether the level was passed before the record existed. The mode number in the key
  // starts at 1 and the tiers at 0, so "2_15" asks for tier 1, stage 15. A key that cannot be read
  // gives 0.
  int InitialCount(const MissionData& m) const override {
    const size_t sep = m.specifiedLevel.find('_');
    if (sep == std::string::npos) return 0;
    int modeNumber = 0, stage = 0;
    try {
      size_t used = 0;
      modeNumber = std::stoi(m.specifiedLevel.substr(0, sep), &used);
      // stoi stops quietly at the first character that is no digit, so the used length is compared
      // to refuse keys such as "2x_15".
      if (used != sep) return 0;
      const std::string rest = m.specifiedLevel.substr(sep + 1);
      stage = std::stoi(rest, &used);
      if (used != rest.size()) return 0;
    } catch (const std::exception&) {
      // stoi throws for a part without a number and for one too large for int; both end here.
      return 0;
    }
    if (!IsTier(modeNumber - 1)) return 0;
    const StageModel& stages = StageModel::inst();
    // One selected game with the level passed is enough.
    for (GameName game : MissionManager::SelectedGames(m))
      if (stages.HasPassed(game, static_cast<GameMode>(modeNumber - 1), stage)) return 1;
    return 0;
  }
};

// The types that start at 0 share the base's count; the names keep one factory per type.
class GameMinuteMissionInfoFactory : public AbstractMissionInfoFactory {};
class CompleteLevelUnuseTipMissionInfoFactory : public AbstractMissionInfoFactory {};
class UseTipMissionInfoFactory : public AbstractMissionInfoFactory {};
class CompleteGameAnyLevelMissionInfoFactory : public AbstractMissionInfoFactory {};
class WatchVideoMissionInfoFactory : public AbstractMissionInfoFactory {};

}  // namespace

// ---- data

std::string MissionData::name() const { return GameText::_(name_t); }
std::string MissionData::desc() const { return GameText::_(desc_t); }

MissionModel& MissionModel::inst() {
  static MissionModel model;
  return model;
}

// The pointer goes into the mission vector and is valid only until that vector is replaced or
// cleared.
const MissionData* MissionModel::Find(const std::string& id) const {
  for (const MissionData& m : dicMissionData)
    if (m.id == id) return &m;
  return nullptr;
}

// Null means the mission has no record, and callers must then skip it. Map nodes do not move, so
// the pointer survives other insertions but not a clear.
MissionInfo* MissionModel::Info(const std::string& id) {
  auto it = dicMissionInfo.find(id);
  return it == dicMissionInfo.end() ? nullptr : &it->second;
}

const MissionInfo* MissionModel::Info(const std::string& id) const {
  auto it = dicMissionInfo.find(id);
  return it == dicMissionInfo.end() ? nullptr : &it->second;
}

MissionInfo AbstractMissionInfoFactory::CreateMissionInfo(const MissionData& missionData) const {
  return MissionInfo{0, InitialCount(missionData), Now()};
}

// The map is built on the first call and owns the factories, so callers must not delete the
// result. A new check type needs an entry here, or its missions get no record.
const AbstractMissionInfoFactory* MissionManager::GetMissionInfoFactory(MissionCheckType type) {
  static const std::map<MissionCheckType, std::shared_ptr<AbstractMissionInfoFactory>> factories{
      {MissionCheckType::GAME_MINUTE, std::make_shared<GameMinuteMissionInfoFactory>()},
      {MissionCheckType::LOGIN_DAY, std::make_shared<LoginDayMissionInfoFactory>()},
      {MissionCheckType::COMPLETE_LEVEL_UNUSE_TIP, std::make_shared<CompleteLevelUnuseTipMissionInfoFactory>()},
      {MissionCheckType::UNLOCK_MODE, std::make_shared<UnlockModeMissionInfoFactory>()},
      {MissionCheckType::USE_TIP, std::make_shared<UseTipMissionInfoFactory>()},
      {MissionCheckType::COMPLETE_GAME_ANY_LEVEL, std::make_shared<CompleteGameAnyLevelMissionInfoFactory>()},
      {MissionCheckType::COMPLETE_GAME_ALL_LEVEL, std::make_shared<CompleteGameAllLevelMissionInfoFactory>()},
      {MissionCheckType::WATCH_VIDEO_AD, std::make_shared<WatchVideoMissionInfoFactory>()},
      {MissionCheckType::COMPLETE_GAME_SPECIFIED_LEVEL,
       std::make_shared<CompleteGameSpecifiedLevelMissionInfoFactory>()},
  };
  auto it = factories.find(type);
  if (it != factories.end()) return it->second.get();
  Log::Error("MissionManager.GetMissionManager : create mission manager fail!missionCheckType=" +
             std::to_string(static_cast<int>(type)));
  return nullptr;
}

// ---- loading

void MissionManager::Init(platform::Component* host) {
  if (_isInit) return;
  // Set before the load finishes, so a second Init during loading does not start another one. It
  // also stays set when the load fails; only Reset clears it.
  _isInit = true;
  AssetManager::LoadTextAsset(MissionDefine::DATA_PATH, [host](std::shared_ptr<platform::TextAsset> asset) {
    OnDataLoaded(asset ? &asset->text : nullptr, host);
  });
}

void MissionManager::OnDataLoaded(const std::string* text, platform::Component* host) {
  if (!text) {
    Log::Error("load mission data error!!!");
    return;
  }
  auto missions = ParseMissionTable(*text);
  if (!missions) {
    Log::Error("load mission data error!!!");
    return;
  }
  MissionModel& model = MissionModel::inst();
  model.dicMissionData = std::move(*missions);
  model.dicMissionInfo.clear();
  SetUpProgress(model);
  model.anyMissionReward = Prefs::GetInt(PrefsDef::ANY_MISSION_REWARD, 0) != 0;
  // Comes last so that the first day check already finds the records.
  StartRoutines(host);
}

// Gives each mission its stored record, or a fresh one when that is absent, unreadable or out of
// date. Fresh and corrected records are written back at once.
void MissionManager::SetUpProgress(MissionModel& model) {
  const MissionStamp today = Now();
  for (const MissionData& m : model.dicMissionData) {
    const std::string key = InfoKey(m.id);
    std::optional<MissionInfo> info;
    if (Prefs::HasKey(key)) {
      info = ParseMissionInfo(Prefs::GetString(key));
      if (!info) Log::Warning("MissionInfo of \"" + m.id + "\" is unreadable; the mission starts again");
    }
    // The stamp is the time of the last count. A DAILY record stamped on the 1st and loaded on the
    // 2nd is dropped and made anew, its stage index included, while a ONCE record is kept.
    if (info && m.missionType == MissionType::DAILY && !info->checkCountLastUpdateTime.SameDay(today))
      info.reset();
    if (info) {
      const int stages = static_cast<int>(m.lstStage.size());
      // The table may now have fewer stages than when the record was stored. Index 5 with 3 stages
      // becomes 3, which means that all are claimed.
      if (info->stageIndex > stages) {
        Log::Warning("MissionInfo of \"" + m.id + "\" is past its last stage");
        info->stageIndex = stages;
        Store(m.id, *info);
      }
    } else {
      const AbstractMissionInfoFactory* factory = GetMissionInfoFactory(m.checkType);
      // The mission stays in the table without a record, so counting and claiming pass over it.
      if (!factory) continue;
      info = factory->CreateMissionInfo(m);
      Store(m.id, *info);
    }
    model.dicMissionInfo[m.id] = *info;
  }
}

namespace {

// Checks before the first wait, so a new day counts as soon as the routine runs. The repeated
// check catches midnight while the game is open.
platform::Routine DayRoutine() {
  for (;;) {
    MissionManager::CheckDayAddMission();
    co_await platform::WaitSecondsRealtime(MissionDefine::DAY_CHECK_SEC);
  }
}

// Waits first, so only full minutes count: 150 seconds of running give 2.
platform::Routine MinuteRoutine() {
  for (;;) {
    co_await platform::WaitSecondsRealtime(MissionDefine::MINUTE_SEC);
    MissionManager::AddCheckCount(MissionCheckType::GAME_MINUTE, 1, static_cast<GameName>(0), "");
  }
}

}  // namespace

void MissionManager::StartRoutines(platform::Component* host) {
  if (!host) host = Core::Inst;
  if (!host) {
    Log::Warning("MissionManager: no routine host; play minutes and login days are not counted");
    return;
  }
  host_ = host;
  // The host can be destroyed before Reset runs. The token tells Reset whether host_ may still be
  // used.
  hostLife_ = host->lifeToken();
  dayRoutine_ = host->StartRoutine(DayRoutine());
  minuteRoutine_ = host->StartRoutine(MinuteRoutine());
}

void MissionManager::Reset() {
  if (host_ && hostLife_ && *hostLife_) {
    host_->StopRoutine(dayRoutine_);
    host_->StopRoutine(minuteRoutine_);
  }
  host_ = nullptr;
  hostLife_.reset();
  dayRoutine_ = minuteRoutine_ = {};
  _isInit = false;
  // Only the memory is cleared. The records in Prefs remain, and the next Init reads them back.
  MissionModel& model = MissionModel::inst();
  model.dicMissionData.clear();
  model.dicMissionInfo.clear();
  model.anyMissionReward = false;
  networkReachable = nullptr;
}

// ---- counting

void MissionManager::Store(const std::string& id, const MissionInfo& info) {
  Prefs::SetString(InfoKey(id), DumpMissionInfo(info));
}

// Expects a count of 0 or more, which AddCheckCount ensures. The sum stops at INT_MAX instead of
// overflowing: INT_MAX - 2 plus 5 gives INT_MAX.
void MissionManager::CountMission(const MissionData& mission, MissionInfo& info, int count) {
  info.checkCount = count > INT_MAX - info.checkCount ? INT_MAX : info.checkCount + count;
  // The new stamp keeps the day routine from counting the same day again at its next check.
  info.checkCountLastUpdateTime = Now();
  Store(mission.id, info);
  // Sent after the record is changed and stored, so listeners read the new count.
  Message::Send(MsgType::MISSION_CHECK_COUNT_UPDATE);
}

// The first entry decides how the filter works. A positive one makes it a list, so "3|7" accepts
// games 3 and 7; -1 accepts all but the extend games, -2 only those, and 0 or another negative
// value accepts every game. An empty filter accepts none.
bool MissionManager::AcceptsGame(const MissionData& mission, GameName game) {
  const std::vector<int>& filter = mission.lstSpecifiedGame;
  if (filter.empty()) return false;
  if (filter.front() > 0) return std::find(filter.begin(), filter.end(), static_cast<int>(game)) != filter.end();
  if (filter.front() == -1) return !LobbyUtils::IsExtendGame(game);
  if (filter.front() == -2) return LobbyUtils::IsExtendGame(game);
  return true;
}

std::vector<GameName> MissionManager::SelectedGames(const MissionData& mission) {
  std::vector<GameName> games;
  const std::vector<int>& filter = mission.lstSpecifiedGame;
  if (!filter.empty() && filter.front() > 0) {
    // Listed values are taken as written, without a check that they name a game, so users of the
    // result must cope with a game that has no brief.
    for (int v : filter) games.push_back(static_cast<GameName>(v));
    return games;
  }
  for (int v = 0; v < kGameCount; ++v) {
    if (!IsNamedGame(v)) continue;
    const GameName game = static_cast<GameName>(v);
    if (AcceptsGame(mission, game)) games.push_back(game);
  }
  return games;
}

void MissionManager::AddCheckCount(MissionCheckType type, int count, GameName game, const std::string& levelKey) {
  if (count < 0) {
    Log::Warning("MissionManager.AddCheckCount: a negative count " + std::to_string(count) + " is ignored");
    return;
  }
  MissionModel& model = MissionModel::inst();
  // CountMission sends a message inside this loop, so its listeners must not replace or clear the
  // mission list.
  for (const MissionData& m : model.dicMissionData) {
    if (m.checkType != type) continue;
    MissionInfo* info = model.Info(m.id);
    if (!info) continue;
    // Game 0 marks an event without a game, which passes every game filter.
    if (static_cast<int>(game) > 0 && !AcceptsGame(m, game)) continue;
    // The whole key must match: a mission for "2_15" ignores "2_1" and also events with an empty
    // key.
    if (!m.specifiedLevel.empty() && m.specifiedLevel != levelKey) continue;
    CountMission(m, *info, count);
  }
}

void MissionManager::CheckDayAddMission() {
  // Each mission counts its own day: a record made fresh today has its day already.
  MissionModel& model = MissionModel::inst();
  const MissionStamp today = Now();
  for (const MissionData& m : model.dicMissionData) {
    if (!IsDayCounted(m.checkType)) continue;
    MissionInfo* info = model.Info(m.id);
    if (!info || info->checkCountLastUpdateTime.SameDay(today)) continue;
    // Adds 1 however many days have passed: a record last counted on Monday gains 1 on Thursday,
    // not 3.
    CountMission(m, *info, 1);
  }
}

// ---- claiming

bool MissionManager::HasMissionReward(const std::string& missionId) {
  const MissionModel& model = MissionModel::inst();
  const MissionData* m = model.Find(missionId);
  const MissionInfo* info = model.Info(missionId);
  if (!m || !info || info->stageIndex >= static_cast<int>(m->lstStage.size())) return false;
  // Looks only at the next stage to claim. With stages at 10 and 30, index 1 and a count of 25,
  // nothing is ready.
  return m->lstStage[static_cast<size_t>(info->stageIndex)].checkCount <= info->checkCount;
}

bool MissionManager::HasRewardMission() {
  for (const MissionData& m : MissionModel::inst().dicMissionData)
    if (HasMissionReward(m.id)) return true;
  return false;
}

// Claims a single stage. The coins are only reported through rewardCoin, so the caller has to hand
// them out. The count is not reduced by a claim: with stages at 10 and 30, a count of 35 allows
// two claims in a row.
bool MissionManager::TryGetMissionReward(const std::string& missionId, int& rewardCoin) {
  rewardCoin = 0;
  if (!HasMissionReward(missionId)) return false;
  MissionModel& model = MissionModel::inst();
  const MissionData* m = model.Find(missionId);
  MissionInfo* info = model.Info(missionId);
  // Read before the index moves on, since the index selects the stage.
  rewardCoin = m->lstStage[static_cast<size_t>(info->stageIndex)].rewardCoin;
  if (!model.anyMissionReward) {
    model.anyMissionReward = true;
    Prefs::SetInt(PrefsDef::ANY_MISSION_REWARD, 1);
  }
  ++info->stageIndex;
  Store(missionId, *info);
  Message::Send(MsgType::MISSION_STAGE_UPDATE);
  return true;
}

bool MissionManager::TryGetAllMissionReward(int& allRewardCoin) {
  allRewardCoin = 0;
  bool any = false;
  // Ids first: the stage message's listeners run inside the loop.
  std::vector<std::string> ids;
  for (const MissionData& m : MissionModel::inst().dicMissionData) ids.push_back(m.id);
  for (const std::string& id : ids) {
    int coins = 0;
    // Ends because each success raises the stage index. With "10-5|30-10|50-20" and a count of 35,
    // it claims 5 and 10 and stops at the third stage.
    while (TryGetMissionReward(id, coins)) {
      allRewardCoin += coins;
      any = true;
    }
  }
  return any;
}

// The pointers refer to the model's own vector, so use them at once and do not keep them across a
// reload or Reset.
std::vector<const MissionData*> MissionManager::GetAllValidMissionData() {
  std::vector<const MissionData*> valid;
  const MissionModel& model = MissionModel::inst();
  for (const MissionData& m : model.dicMissionData) {
    const MissionInfo* info = model.Info(m.id);
    if (info && info->stageIndex < static_cast<int>(m.lstStage.size())) valid.push_back(&m);
  }
  return valid;
}

void MissionManager::GoToCompleteMission(const std::string& missionId) {
  const MissionData* m = MissionModel::inst().Find(missionId);
  if (!m || m->checkType != MissionCheckType::WATCH_VIDEO_AD) return;
  if (DailyDataModel::inst().WatchVideoCntInGame() >= MissionDefine::GO_VIDEO_DAILY_LIMIT) return;
  const bool online = !networkReachable || networkReachable();
  if (online) return;
  Game::ShowConfirmWindow(GameText::COMMON_11(), nullptr);
}

// ---- the lobby's seams


}  // namespace game
