/*
 * Turns game events into achievement progress. Init subscribes to the profile, the daily data, the
 * point total and the message bus, and the handlers pass what they hear to Send under a check type
 * and check id. Each unfinished task listens under its own key, adds the value, writes its
 * progress to AchieveModel, and on completion stops listening and has the list sorted again.
 * GetReward pays a finished row once and moves it to the end group. The source listeners hold a
 * pointer to the manager, so ResetInstance removes them before dropping it.
 */
#include "progress/achievement_manager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "framework/core/char_event.h"
#include "framework/core/message.h"
#include "framework/window/window_manager.h"
#include "lobby/game_info.h"
#include "lobby/game_slt_info.h"
#include "platform/core/log.h"
#include "progress/achievement_model.h"
#include "progress/char_model.h"
#include "progress/daily_data_model.h"

namespace game {
namespace {

// Empty until the first Inst() and again after ResetInstance().
std::unique_ptr<AchievementManager>& Slot() {
  static std::unique_ptr<AchievementManager> s;
  return s;
}

const char* CheckIdName(AchievementCheckID1 id) {
  switch (id) {
    case AchievementCheckID1::Def: return "Def";
    case AchievementCheckID1::Common: return "Common";
    case AchievementCheckID1::ColorFill: return "ColorFill";
    case AchievementCheckID1::Oneline: return "Oneline";
    case AchievementCheckID1::Sudoku: return "Sudoku";
    case AchievementCheckID1::TotalLogin: return "TotalLogin";
    case AchievementCheckID1::ConsecutiveLogin: return "ConsecutiveLogin";
  }
  // Reached for a number without an enumerator, which the cast from a table row in
  // AchievementTask's constructor can produce.
  return "";
}

const char* CheckTypeName(AchievementCheckType t) {
  switch (t) {
    case AchievementCheckType::Def: return "Def";
    case AchievementCheckType::PassStage: return "PassStage";
    case AchievementCheckType::ModeClear: return "ModeClear";
    case AchievementCheckType::Login: return "Login";
    case AchievementCheckType::TipUsed: return "TipUsed";
    case AchievementCheckType::StoreAssessment: return "StoreAssessment";
    case AchievementCheckType::WatchVideo: return "WatchVideo";
    case AchievementCheckType::Share: return "Share";
    case AchievementCheckType::Invite: return "Invite";
    case AchievementCheckType::AchievementPointTotal: return "AchievementPointTotal";
    case AchievementCheckType::CoinTotal: return "CoinTotal";
  }
  return "";
}

// The per-game counters exist only for the games whose description names one.
bool GameCheckId(GameName game, AchievementCheckID1& out) {
  const GameInfo* info = FindGame(game);
  // Def marks a game without a counter of its own; `out` is then left as it was.
  if (!info || info->achievement == AchievementCheckID1::Def) return false;
  out = info->achievement;
  return true;
}

// Shifts the mode by one, so mode 0 is sent as 1 and mode 2 as 3. ModeClear rows compare this
// number with their nCheckId2.
int SelectedTierNumber() { return static_cast<int>(GameSltInfo::mode) + 1; }

}  // namespace

const char* AchievementSortName(AchievementSort sort) {
  switch (sort) {
    case AchievementSort::All: return "All";
    case AchievementSort::Common: return "Common";
    case AchievementSort::ColorFill: return "ColorFill";
    case AchievementSort::Oneline: return "Oneline";
    case AchievementSort::Sudoku: return "Sudoku";
  }
  return "";
}

bool AchievementSortFromName(const std::string& name, AchievementSort& out) {
  // Tries the values 0 to kAchievementSortCount - 1, so a new group must follow the last without a
  // gap, get a name above and raise the count. `out` is untouched when nothing matches.
  for (int i = 0; i < kAchievementSortCount; ++i) {
    const auto sort = static_cast<AchievementSort>(i);
    if (name == AchievementSortName(sort)) {
      out = sort;
      return true;
    }
  }
  return false;
}

std::string AchievementTaskType::Text() const { return std::string(CheckIdName(checkID)) + CheckTypeName(checkType); }

// ---- task

AchievementTask::AchievementTask(const AchievementTemplate& row, int progress, AchievementManager& manager)
    : _template(row),
      _type{static_cast<AchievementCheckType>(row.nCheckType), static_cast<AchievementCheckID1>(row.nCheckId)},
      _manager(manager) {
  // For ModeClear, nCheckId2 names the tier to clear, so the target is a single clear. For the
  // other types nCheckId2 is the target itself, and 0 or less makes the task complete from the
  // start.
  _maxRequire = _type.checkType == AchievementCheckType::ModeClear ? 1 : row.nCheckId2;
  // A negative stored value starts at 0, and one above a positive target is cut back to it: 12 of
  // 10 becomes 10.
  _progress = std::max(0, progress);
  if (_maxRequire > 0 && _progress > _maxRequire) {
    platform::Log::Warning("achievement " + std::to_string(row.iAchieveID) + ": stored progress " +
                           std::to_string(_progress) + " is above its target " + std::to_string(_maxRequire));
    _progress = _maxRequire;
  }
  // A complete task has nothing left to count.
  if (!IsComplete()) _token = _manager.AddListener(_type, [this](const std::any& v) { UpdateInfo(v); });
}

// The listener captures this task, so it has to leave the manager's table before the task goes.
// The table must therefore outlive the tasks.
AchievementTask::~AchievementTask() { StopListening(); }

void AchievementTask::StopListening() {
  // Token 0 means not listening, so the destructor can call this again after completion already
  // did.
  if (_token == 0) return;
  _manager.RemoveListener(_type, _token);
  _token = 0;
}

void AchievementTask::UpdateInfo(const std::any& value) {
  const int v = AnyArg<int>(value, 0);
  if (_type.checkType == AchievementCheckType::ModeClear) {
    // Another tier changes nothing: a row with nCheckId2 3 ignores a clear sent as 2.
    if (v == _template.nCheckId2) _progress = 1;
  } else {
    // Added in 64 bits, because the int sum could overflow before the clamp: INT_MAX - 1 plus 5
    // ends at INT_MAX.
    const long long sum = static_cast<long long>(_progress) + v;
    _progress = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
  }
  if (IsComplete()) {
    // Cuts off the overshoot: 9 of 10 plus 3 is stored as 10, not 12.
    _progress = _maxRequire;
    // Usually reached from within Send, so the event table has to bear losing the listener it is
    // calling.
    StopListening();
    // Sorted before the progress event, so a list refreshing on it shows the new order.
    _manager.SortList();
  }
  // Runs for every event, so a ModeClear row that met another tier writes its old progress once
  // more.
  AchieveModel::Inst().UpdateProgress(_template.iAchieveID, _progress);
}

// ---- manager

AchievementManager& AchievementManager::Inst() {
  auto& s = Slot();
  // The constructor is private, out of reach of std::make_unique.
  if (!s) s.reset(new AchievementManager());
  return *s;
}

void AchievementManager::ResetInstance() {
  auto& s = Slot();
  if (s) s->RemoveSourceListeners();
  s.reset();
}

AchievementManager::AchievementManager() = default;

// At exit the models may be gone already: only ResetInstance unsubscribes.
AchievementManager::~AchievementManager() { _taskList.clear(); }

void AchievementManager::RemoveSourceListeners() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

void AchievementManager::Init() {
  if (_initialized) return;
  _initialized = true;
  _achievementCount = AchievementTemplateData::GetAchievementCount();
  _tipCntTemp = 0;
  // Today's balance is the baseline, so coins owned before Init do not count as earned.
  _goldTemp = CharModel::inst().gold;
  InitListenerList();
  InitTaskList();
}

void AchievementManager::InitListenerList() {
  // A repeated call would otherwise subscribe twice and count each event double.
  RemoveSourceListeners();
  CharModel& profile = CharModel::inst();
  const auto gold = profile.AddListener(CharEvent::GOLDEN_UPDATE, [this](const std::any& a) { GoldenChange(a); });
  const auto tips = profile.AddListener(CharEvent::TIPS_CNT_UPDATE, [this](const std::any& a) { TipUsed(a); });
  // The models outlive the manager in a run; ResetInstance (tests) must run before
  // the models are dropped.
  _unsubscribe.push_back([gold, tips] {
    CharModel& p = CharModel::inst();
    p.RemoveListener(CharEvent::GOLDEN_UPDATE, gold);
    p.RemoveListener(CharEvent::TIPS_CNT_UPDATE, tips);
  });
  const auto points = AchieveModel::Inst().AddListener(AchievementEvent::ACHIEVEMENT_POINT_UPDATE,
                                                       [this](const std::any& a) { GetAchievementPoint(a); });
  _unsubscribe.push_back(
      [points] { AchieveModel::Inst().RemoveListener(AchievementEvent::ACHIEVEMENT_POINT_UPDATE, points); });
  const auto login = DailyDataModel::inst().AddListener(DailyEvent::DAILY_LOGIN, [this](const std::any& a) { GameLogin(a); });
  _unsubscribe.push_back([login] { DailyDataModel::inst().RemoveListener(DailyEvent::DAILY_LOGIN, login); });
  const auto pass = Message::AddListener(MsgType::STAGE_PASS, [this] { StagePass(); });
  const auto clear = Message::AddListener(MsgType::MODE_CLEAR, [this] { ModeClear(); });
  _unsubscribe.push_back([pass, clear] {
    Message::RemoveListener(MsgType::STAGE_PASS, pass);
    Message::RemoveListener(MsgType::MODE_CLEAR, clear);
  });
}

void AchievementManager::InitTaskList() {
  // The old tasks leave the event table here, before new ones join it under the same keys.
  _taskList.clear();
  AchieveModel& model = AchieveModel::Inst();
  for (int id = 1; id <= _achievementCount; ++id) {
    const AchievementTemplate* row = AchievementTemplateData::GetData(id);
    if (!row) continue;  // logged by the table; the rows must carry the ids 1 to N
    _taskList[id] = std::make_unique<AchievementTask>(*row, model.GetProgress(id), *this);
  }
  SortList();
}

ListenerToken AchievementManager::AddListener(AchievementTaskType eventType, Listener listener) {
  return _eventList.AddCallable(eventType, OwnerKey{}, std::move(listener));
}

void AchievementManager::RemoveListener(AchievementTaskType eventType, ListenerToken token) {
  _eventList.RemoveToken(eventType, token);
}

void AchievementManager::Send(AchievementTaskType eventType, const std::any& param) { _eventList.Send(eventType, param); }

size_t AchievementManager::ListenerCount(AchievementTaskType eventType) const { return _eventList.Count(eventType); }

void AchievementManager::Classify(int id) {
  auto it = _taskList.find(id);
  if (it == _taskList.end()) return;
  // Asked first: a received row is normally complete as well and would otherwise be listed as
  // still to be paid.
  if (AchieveModel::Inst().IsAchievementCompleted(it->second->row().iAchieveID))
    _received.push_back(id);
  else if (it->second->IsComplete())
    _complete.push_back(id);
  else
    _underway.push_back(id);
}

void AchievementManager::SortList() {
  _received.clear();
  _underway.clear();
  _complete.clear();
  _sortedTaskList.clear();
  // An empty index means no filter, so all ids are taken.
  if (_sortedIndex.empty()) {
    for (int id = 1; id <= _achievementCount; ++id) Classify(id);
  } else {
    // The first element is the filter's marker; a filter matching nothing is the marker alone.
    for (size_t i = 1; i < _sortedIndex.size(); ++i) Classify(_sortedIndex[i]);
  }
  // Within a group the ids keep rising. With rows 1 to 5, 2 complete and 4 received, the order is
  // 2, 1, 3, 5, 4.
  _sortedTaskList = _complete;
  _sortedTaskList.insert(_sortedTaskList.end(), _underway.begin(), _underway.end());
  _sortedTaskList.insert(_sortedTaskList.end(), _received.begin(), _received.end());
  _received.clear();
  _underway.clear();
  _complete.clear();
}

void AchievementManager::SortByAchievementType(AchievementSort type) {
  _sortedIndex.clear();
  if (type != AchievementSort::All) {
    // Without the marker, a filter that matches no row would look like no filter to SortList, and
    // the list would show everything.
    _sortedIndex.push_back(-1);
    for (const auto& [id, task] : _taskList)
      if (task->row().nAchieveType == static_cast<int>(type)) _sortedIndex.push_back(id);
  }
  SortList();
}

// An index holds only until the next SortList, as a completion or a taken reward can move the
// rows.
AchievementTask* AchievementManager::GetAchievementTask(int index, bool& isReceive) {
  isReceive = false;
  if (index < 0 || index >= GetAchievementListCount()) return nullptr;
  AchievementTask* task = TaskById(_sortedTaskList[static_cast<size_t>(index)]);
  if (task) isReceive = AchieveModel::Inst().IsAchievementCompleted(task->row().iAchieveID);
  return task;
}

// The manager keeps ownership; the pointer ends with the next InitTaskList or ResetInstance.
AchievementTask* AchievementManager::TaskById(int id) {
  auto it = _taskList.find(id);
  return it == _taskList.end() ? nullptr : it->second.get();
}

bool AchievementManager::GetReward(int id) {
  AchievementTask* task = TaskById(id);
  AchieveModel& model = AchieveModel::Inst();
  // The last test stops a second payment for the same row.
  if (!task || !task->IsComplete() || model.IsAchievementCompleted(id)) {
    platform::Log::Warning("achievement " + std::to_string(id) + ": no reward to take");
    return false;
  }
  const AchievementTemplate& row = task->row();
  // Marked as received before anything is paid, so a call for the same id made during the payment
  // is refused.
  model.AddReceivedAchievement(row.iAchieveID, row.nCheckId2);
  CharModel::inst().AddGold(row.nRewardGolden);
  model.AddAchievementPoint(row.nRewardAchieve);
  // Sorted after both payments, since coins and points can complete other rows through
  // GoldenChange and GetAchievementPoint.
  SortList();
  // Taking a reward sends no event of its own; the list must still show the new order.
  model.SendEvent(AchievementEvent::PROGRESS_UPDATE);
  WindowManager::Open(WindowId::ACHIEVEMENT_REWARD_MOVE);
  return true;
}

// ---- event handlers

void AchievementManager::StagePass() {
  // The tier is also the amount the PassStage tasks add: a pass in mode 2 adds 3. A game without a
  // counter of its own still feeds the Common one.
  const int tier = SelectedTierNumber();
  AchievementCheckID1 id{};
  if (GameCheckId(GameSltInfo::name, id)) Send({AchievementCheckType::PassStage, id}, tier);
  Send({AchievementCheckType::PassStage, AchievementCheckID1::Common}, tier);
}

void AchievementManager::ModeClear() {
  AchievementCheckID1 id{};
  // Unlike StagePass this sends nothing under Common, so a ModeClear row is reached only through a
  // game's own check id.
  if (GameCheckId(GameSltInfo::name, id)) Send({AchievementCheckType::ModeClear, id}, SelectedTierNumber());
}

void AchievementManager::GameLogin(const std::any& param) {
  Send({AchievementCheckType::Login, AchievementCheckID1::TotalLogin}, 1);
  // Only the presence of an argument matters here, not its value: with one, the login counts for
  // both keys, without one for the total alone.
  if (param.has_value()) Send({AchievementCheckType::Login, AchievementCheckID1::ConsecutiveLogin}, 1);
}

void AchievementManager::TipUsed(const std::any& param) {
  // The argument is the count of hints used so far: the counter gains what it grew by.
  const int count = AnyArg<int>(param, _tipCntTemp);
  if (count - _tipCntTemp > 0) {
    Send({AchievementCheckType::TipUsed, AchievementCheckID1::Common}, count - _tipCntTemp);
    _tipCntTemp = count;
  }
}

void AchievementManager::GetAchievementPoint(const std::any& param) {
  // Passed on as it came, while hints and coins are first turned into a difference from a
  // baseline.
  Send({AchievementCheckType::AchievementPointTotal, AchievementCheckID1::Common}, AnyArg<int>(param, 0));
}

void AchievementManager::GoldenChange(const std::any& param) {
  const int balance = AnyArg<int>(param, _goldTemp);
  if (balance - _goldTemp > 0) {
    // The tasks add what they get, so they are sent the gain and not the balance: from 500 to 520
    // sends 20.
    Send({AchievementCheckType::CoinTotal, AchievementCheckID1::Common}, balance - _goldTemp);
    _goldTemp = balance;
  }
}

}  // namespace game
