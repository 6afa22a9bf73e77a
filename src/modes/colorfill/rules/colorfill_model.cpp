/*
 * Holds two boards for the current level, the solution with its colours and links and a blank one
 * with the same cells. SetLevelData validates before it clears anything, so a refused level leaves
 * the previous state in place.
 */
#include "modes/colorfill/rules/colorfill_model.h"

#include <string>

#include "platform/core/log.h"

namespace game::colorfill {

bool GridPathModel::SetLevelData(const std::optional<LevelData>& _levelData) {
  if (!_levelData) {
    platform::Log::Warning("没有关卡数据");
    return false;
  }
  // Play relies on a well-formed board (cell i at position i); a parsed level already is one.
  if (auto why = ValidateLevel(*_levelData)) {
    platform::Log::Error("Grid path level " + std::to_string(_levelData->level) + "_" +
                         std::to_string(_levelData->stage) + " refused: " + *why);
    return false;
  }
  // The reset has to come first, because CreatePointList appends to the containers it is given.
  InitData();
  levelData = _levelData;
  ColorFillLoadTool::CreatePointList(*levelData, lstGridPointTip, lstColorPointTip);
  lstGridPoint.reserve(lstGridPointTip.size());
  for (const PointStruct& tip : lstGridPointTip) {
    PointStruct p;
    p.idx = tip.idx;
    p.row = tip.row;
    p.col = tip.col;
    // Colour, shape and links keep their defaults. The order is the same, so one position names
    // the same cell on both boards.
    lstGridPoint.push_back(p);
  }
  return true;
}

void GridPathModel::InitData() {
  lstGridPoint.clear();
  lstColorPoint.Clear();
  lstGridPointTip.clear();
  lstColorPointTip.Clear();
  lstTipOrder.clear();
  tipStep = 0;
  isCanTouch = true;
}

namespace {
template <class Board>
auto* FindNode(Board& board, int index) {
  // A loaded level keeps cell i at position i; look there first.
  if (index >= 0 && index < static_cast<int>(board.size()) && board[index].idx == index) return &board[index];
  for (auto& p : board)
    if (p.idx == index) return &p;
  // The operand of decltype is not evaluated, so an empty board is fine here; the cast gives the
  // null the same pointer type as the other returns.
  return static_cast<decltype(&board[0])>(nullptr);
}
}  // namespace

PointStruct* GridPathModel::GetPointStruct(int index) { return FindNode(lstGridPoint, index); }
const PointStruct* GridPathModel::GetPointStruct(int index) const { return FindNode(lstGridPoint, index); }
const PointStruct* GridPathModel::GetTipPoint(int index) const { return FindNode(lstGridPointTip, index); }

ColorFillModel& ColorFillModel::inst() {
  static ColorFillModel model;
  return model;
}

FillOneLineModel& FillOneLineModel::inst() {
  static FillOneLineModel model;
  return model;
}

void FillOneLineModel::InitData() {
  // The base reset does not touch tipGridCount, so it is cleared here.
  GridPathModel::InitData();
  tipGridCount = 0;
}

}  // namespace game::colorfill
