/*
 * Keeps achievement progress, taken rewards and the point total in memory after one load from the
 * preference store. The constructor fills both maps and the total, replacing negative stored
 * numbers with 0; from then on reads and changes touch memory only, and nothing here writes to the
 * store. Inst() builds the object on first use in the slot that ResetInstance() empties.
 */
#include "progress/achievement_model.h"

#include <memory>
#include <string>

#include "framework/config/template_tables.h"
#include "framework/core/text_tool.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace game {
namespace {

using platform::Prefs;

std::unique_ptr<AchieveModel>& Slot() {
  static std::unique_ptr<AchieveModel> s;
  return s;
}

std::string PrefKey(const char* pattern, int id) { return TextTool::Format(pattern, {std::to_string(id)}); }

}  // namespace

AchieveModel& AchieveModel::Inst() {
  auto& s = Slot();
  if (!s) s.reset(new AchieveModel());
  return *s;
}

void AchieveModel::ResetInstance() { Slot().reset(); }

AchieveModel::AchieveModel() {
  _achievementCount = AchievementTemplateData::GetAchievementCount();
  for (int id = 1; id <= _achievementCount; ++id) {
    const std::string received = PrefKey(PrefsDef::IS_ACHIEVEMENT_RECEIVED, id);
    // An absent key makes no entry, which matters because IsAchievementCompleted looks for the
    // entry itself.
    if (Prefs::HasKey(received)) _achievementReceivedList[id] = Prefs::GetInt(received, 0) != 0;
    int progress = Prefs::GetInt(PrefKey(PrefsDef::ACHIEVEMENT_PROGRESS, id), 0);
    if (progress < 0) {
      platform::Log::Warning("achievement " + std::to_string(id) + ": stored progress " + std::to_string(progress) +
                             " is negative, using 0");
      progress = 0;
    }
    _achievementProgressList[id] = progress;
  }
  _achievementPoint = Prefs::GetInt(PrefsDef::ACHIEVEMENT_POINT, 0);
  if (_achievementPoint < 0) {
    platform::Log::Warning("achievement points: stored total " + std::to_string(_achievementPoint) +
                           " is negative, using 0");
    _achievementPoint = 0;
  }
}

bool AchieveModel::IsAchievementCompleted(int index) const { return _achievementReceivedList.contains(index); }

int AchieveModel::GetProgress(int index) const {
  auto it = _achievementProgressList.find(index);
  if (it == _achievementProgressList.end()) {
    platform::Log::Error("获取任务进度时出错，任务索引不存在");
    return -1;
  }
  return it->second;
}

// Assigning through the index creates an entry for an unknown id, so GetProgress finds it
// afterwards. The value is stored as given, without the constructor's check for negatives.
void AchieveModel::UpdateProgress(int index, int progress) {
  _achievementProgressList[index] = progress;
  SendEvent(AchievementEvent::PROGRESS_UPDATE);
}

void AchieveModel::AddReceivedAchievement(int id, int progress) {
  _achievementProgressList[id] = progress;
  _achievementReceivedList[id] = true;
}

void AchieveModel::AddAchievementPoint(int num) {
  // The total changes before the event goes out, so a listener that reads achievementPoint() sees
  // the new sum.
  _achievementPoint += num;
  SendEvent(AchievementEvent::ACHIEVEMENT_POINT_UPDATE, num);
}

}  // namespace game
