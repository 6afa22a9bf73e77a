#pragma once
#include <map>

#include "framework/core/model_base.h"

namespace game {

enum class AchievementEvent : int {
  PROGRESS_UPDATE = 0,           // no argument
  ACHIEVEMENT_POINT_UPDATE = 1,  // the points added (int)
};

// Progress, taken rewards and the point total of the achievements. Read from the
// stored keys "achievementProgress{id}", "achievementReceived{id}" and
// "achievementPoint" when first used (ids 1 to the table's row count); changes live
// for the run only.
class AchieveModel : public ModelBase {
 public:
  static AchieveModel& Inst();
  // Drops the model (listeners too); the next Inst() reads the store again. Tests.
  static void ResetInstance();

  // The reward of `index` was taken.
  bool IsAchievementCompleted(int index) const;
  // The progress of `index`, or -1 (logged) when the id has no entry.
  int GetProgress(int index) const;
  // Stores the progress and sends PROGRESS_UPDATE.
  void UpdateProgress(int index, int progress);
  // Stores the progress and marks the reward taken; no event.
  void AddReceivedAchievement(int id, int progress);
  // Adds to the point total and sends ACHIEVEMENT_POINT_UPDATE with `num`.
  void AddAchievementPoint(int num);

  int achievementPoint() const { return _achievementPoint; }
  int achievementCount() const { return _achievementCount; }

 private:
  AchieveModel();

  int _achievementCount = 0;
  std::map<int, bool> _achievementReceivedList;
  std::map<int, int> _achievementProgressList;
  int _achievementPoint = 0;
};

}  // namespace game
