#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/template_tables.h"
#include "framework/core/listener_identity.h"

namespace game {

class AchievementManager;
class AchieveModel;

// The kind of event an achievement counts.
enum class AchievementCheckType : int {
  Def = 0,
  PassStage = 1,
  ModeClear = 2,
  Login = 3,
  TipUsed = 4,
  StoreAssessment = 5,
  WatchVideo = 6,
  Share = 7,
  Invite = 8,
  AchievementPointTotal = 9,
  CoinTotal = 10,
};

// Which instance of that event.
enum class AchievementCheckID1 : int {
  Def = 0,
  Common = 1,
  ColorFill = 2,
  Oneline = 3,
  Sudoku = 4,
  TotalLogin = 5,
  ConsecutiveLogin = 6,
};

// The member name of a filter group ("All", "Common", ...), and back (false for a text
// that names none).
const char* AchievementSortName(AchievementSort sort);
bool AchievementSortFromName(const std::string& name, AchievementSort& out);
inline constexpr int kAchievementSortCount = 5;

// The routing key of the counting events.
struct AchievementTaskType {
  AchievementCheckType checkType = AchievementCheckType::Def;
  AchievementCheckID1 checkID = AchievementCheckID1::Def;
  bool operator==(const AchievementTaskType&) const = default;
  auto operator<=>(const AchievementTaskType&) const = default;
  // The check id's member name followed by the check type's ("CommonPassStage"); the
  // hash is the hash of this text.
  std::string Text() const;
};

struct AchievementTaskTypeHash {
  size_t operator()(const AchievementTaskType& t) const { return std::hash<std::string>()(t.Text()); }
};

// One achievement: its row, its key and its progress towards the target. Listens for
// its key until complete.
class AchievementTask {
 public:
  AchievementTask(const AchievementTemplate& row, int progress, AchievementManager& manager);
  ~AchievementTask();
  AchievementTask(const AchievementTask&) = delete;
  AchievementTask& operator=(const AchievementTask&) = delete;

  // Counts one event's argument (an int).
  void UpdateInfo(const std::any& value);

  const AchievementTemplate& row() const { return _template; }
  AchievementTaskType type() const { return _type; }
  int progress() const { return _progress; }
  int maxRequire() const { return _maxRequire; }
  bool IsComplete() const { return _progress >= _maxRequire; }
  bool listening() const { return _token != 0; }

 private:
  void StopListening();

  AchievementTemplate _template;
  AchievementTaskType _type;
  int _progress = 0;
  int _maxRequire = 0;
  AchievementManager& _manager;
  ListenerToken _token = 0;
};

// Makes one task per table row, routes the profile's, the daily data's, the point
// total's and the bus's events to the tasks by key, keeps the display order and pays.
class AchievementManager {
 public:
  using Listener = std::function<void(const std::any&)>;

  static AchievementManager& Inst();
  // Removes every listener and task; the next Inst() starts afresh. Tests: call it
  // before the profile, the daily data or the achievement model are dropped.
  static void ResetInstance();
  ~AchievementManager();

  // Once, after the table is loaded: the listeners, then the tasks. Later calls do nothing.
  void Init();
  bool initialized() const { return _initialized; }
  void InitListenerList();
  void InitTaskList();

  ListenerToken AddListener(AchievementTaskType eventType, Listener listener);
  void RemoveListener(AchievementTaskType eventType, ListenerToken token);
  // Calls the listeners of an equal key; a key without listeners is ignored.
  void Send(AchievementTaskType eventType, const std::any& param);
  size_t ListenerCount(AchievementTaskType eventType) const;

  // Complete rows, then rows under way, then received rows (within the filter).
  void SortList();
  void SortByAchievementType(AchievementSort type);
  int GetAchievementListCount() const { return static_cast<int>(_sortedTaskList.size()); }
  // The task shown at `index` of the sorted list, or null; isReceive tells whether its
  // reward was taken.
  AchievementTask* GetAchievementTask(int index, bool& isReceive);
  AchievementTask* TaskById(int id);
  const std::vector<int>& sortedTaskList() const { return _sortedTaskList; }

  // Pays a complete row whose reward is not taken yet: coins straight to the profile,
  // points to the model, then the coin flight. False (with a Warning) otherwise.
  bool GetReward(int id);

  // Event handlers (the argument of the source's event).
  void StagePass();
  void ModeClear();
  void GameLogin(const std::any& param);
  void TipUsed(const std::any& param);
  void GetAchievementPoint(const std::any& param);
  void GoldenChange(const std::any& param);
  void StoreAppraise(const std::any&) {}
  void WatchAD(const std::any&) {}
  void Share(const std::any&) {}
  void Invite(const std::any&) {}

 private:
  AchievementManager();
  void RemoveSourceListeners();
  void Classify(int id);

  detail::ListenerTable<AchievementTaskType> _eventList;
  std::map<int, std::unique_ptr<AchievementTask>> _taskList;
  std::vector<int> _received, _underway, _complete;
  std::vector<int> _sortedTaskList;
  std::vector<int> _sortedIndex;

  bool _initialized = false;
  int _achievementCount = 0;
  int _tipCntTemp = 0;
  int _goldTemp = 0;
  std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace game
