#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "modes/colorfill/rules/colorfill_level.h"

namespace game::colorfill {

// The level being played, shared by ColorFill and FillOneLine: the solution board and
// paths, the play board (one node per cell, position = cell index) and the player's
// paths. Copyable: the links are positions, not pointers.
class GridPathModel {
 public:
  // Loads a level for play. With no level logs "没有关卡数据", changes nothing and
  // returns false; a level that fails ValidateLevel is refused the same way (with an
  // Error line naming it).
  bool SetLevelData(const std::optional<LevelData>& _levelData);
  // Empties the boards and paths and the tip order; tipStep 0, touch allowed.
  virtual void InitData();
  // The play node with that cell index, or null.
  PointStruct* GetPointStruct(int index);
  const PointStruct* GetPointStruct(int index) const;
  // The solution node with that cell index, or null.
  const PointStruct* GetTipPoint(int index) const;
  bool loaded() const { return levelData.has_value(); }
  int cellCount() const { return levelData ? levelData->cellCount() : 0; }

  virtual ~GridPathModel() = default;

  bool isCanTouch = true;
  float listScale = 1.0f;
  std::optional<LevelData> levelData;
  GridBoard lstGridPoint;           // the play board
  ColorPathMap lstColorPoint;       // the player's paths
  GridBoard lstGridPointTip;        // the solution board
  ColorPathMap lstColorPointTip;    // the solution paths
  std::vector<ColorType> lstTipOrder;
  std::map<int32_t, Arrow> lstArrow;  // rebuilt by SetArrowTip
  int32_t tipStep = 0;
};

class ColorFillModel : public GridPathModel {
 public:
  static ColorFillModel& inst();
};

class FillOneLineModel : public GridPathModel {
 public:
  static FillOneLineModel& inst();
  void InitData() override;

  // Solution cells after the start that hints have revealed for the hinted colour;
  // a reset keeps it, loading a level clears it.
  int32_t tipGridCount = 0;
};

}  // namespace game::colorfill
