#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lobby/lobby_defs.h"
#include "platform/core/routine.h"
#include "progress/mission_data.h"

namespace platform {
class Component;
}

namespace game {

struct MissionDefine {
  static constexpr const char* DATA_PATH = "bundle/missionData";
  // The check types the day routine counts.
  static inline const std::vector<MissionCheckType> LST_DAY_ADD_MISSION{MissionCheckType::LOGIN_DAY};
  static constexpr int SHOW_ENTRANCE_IN_GAME_NEED_PASS = 10;
  static constexpr float DAY_CHECK_SEC = 1.0f;
  static constexpr float MINUTE_SEC = 60.0f;
  static constexpr int GO_VIDEO_DAILY_LIMIT = 5;
};

// The missions and their progress.
class MissionModel {
 public:
  static MissionModel& inst();

  // In file order.
  std::vector<MissionData> dicMissionData;
  std::map<std::string, MissionInfo> dicMissionInfo;
  bool anyMissionReward = false;

  const MissionData* Find(const std::string& id) const;
  MissionInfo* Info(const std::string& id);
  const MissionInfo* Info(const std::string& id) const;
};

// Makes the fresh progress record of a mission: the initial count of its check type.
class AbstractMissionInfoFactory {
 public:
  virtual ~AbstractMissionInfoFactory() = default;
  MissionInfo CreateMissionInfo(const MissionData& missionData) const;

 protected:
  virtual int InitialCount(const MissionData&) const { return 0; }
};

// The mission rules: counting, the day and minute routines, and claiming stages.
class MissionManager {
 public:
  // Loads the missions once per process (later calls do nothing) and starts the
  // day and minute routines on `host`, or on the Core object when null.
  static void Init(platform::Component* host = nullptr);
  static bool isInit() { return _isInit; }

  // Counts `count` for every mission of `type` whose filters accept the game and
  // level (game 0 and an empty level for events without them).
  static void AddCheckCount(MissionCheckType type, int count, GameName game, const std::string& levelKey);
  // The day routine's step: each day-counted mission not yet counted today gains 1.
  static void CheckDayAddMission();

  static bool HasMissionReward(const std::string& missionId);
  static bool HasRewardMission();
  static bool TryGetMissionReward(const std::string& missionId, int& rewardCoin);
  static bool TryGetAllMissionReward(int& allRewardCoin);
  // The missions with progress that still have stages to claim.
  static std::vector<const MissionData*> GetAllValidMissionData();
  // The "go" button of a mission that is not ready: only video missions react.
  static void GoToCompleteMission(const std::string& missionId);

  // Does the mission's game filter accept `game`?
  static bool AcceptsGame(const MissionData& mission, GameName game);
  // The games the filter selects, for the initial counts.
  static std::vector<GameName> SelectedGames(const MissionData& mission);
  static const AbstractMissionInfoFactory* GetMissionInfoFactory(MissionCheckType type);

  // Network state for the video mission's "go"; unset: reachable.
  static inline std::function<bool()> networkReachable;

  // Forgets the missions, stops the routines; the next Init loads again (tests).
  static void Reset();

 private:
  static void OnDataLoaded(const std::string* text, platform::Component* host);
  static void SetUpProgress(MissionModel& model);
  static void CountMission(const MissionData& mission, MissionInfo& info, int count);
  static void Store(const std::string& id, const MissionInfo& info);
  static void StartRoutines(platform::Component* host);

  static inline bool _isInit = false;
  static inline platform::Component* host_ = nullptr;
  static inline std::shared_ptr<bool> hostLife_;
  static inline platform::RoutineHandle dayRoutine_, minuteRoutine_;
};


}  // namespace game
