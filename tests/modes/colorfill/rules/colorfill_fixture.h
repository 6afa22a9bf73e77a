#pragma once
// Small boards for the rules tests, drawn as each colour's solution cells in path order.
#include <vector>

#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/rules/colorfill_play.h"

namespace game::colorfill::testfix {

inline constexpr ColorType BK = ColorType::BLACK, BL = ColorType::BLUE, CY = ColorType::CYAN,
                           GR = ColorType::GREEN, RD = ColorType::RED, NO = ColorType::NONE;

struct PathSpec {
  ColorType color;
  std::vector<int> cells;
};

// Cells on no path are holes (and listed as such).
inline LevelData MakeLevel(int cols, int rows, const std::vector<PathSpec>& paths, int classId = 1, int stage = 1) {
  LevelData d;
  d.level = classId;
  d.stage = stage;
  d.maxCol = cols;
  d.maxRow = rows;
  for (int i = 0; i < cols * rows; ++i) d.lstGridData.push_back({i, ColorType::NONE, 0});
  for (const PathSpec& p : paths)
    for (size_t k = 0; k < p.cells.size(); ++k) d.lstGridData[p.cells[k]] = {p.cells[k], p.color, static_cast<int>(k)};
  d.lstUnusePoint.emplace();
  for (const Grid& g : d.lstGridData)
    if (g.colorType == ColorType::NONE) d.lstUnusePoint->push_back(g.idx);
  return d;
}

// A ColorFill board set up for play, as the window does when it opens.
struct PlayFixture {
  explicit PlayFixture(const LevelData& level, GridRules rules = GridRules::ColorFill) : play(model, rules) {
    loaded = model.SetLevelData(level);
    play.SetUpLevel();
    play.SetCellCentres(ColorFillPlay::GridCentres(level.maxCol, level.maxRow, ColorFillDefine::ColorFillSize));
  }
  std::vector<int32_t> Path(ColorType c) const {
    const auto* p = model.lstColorPoint.Find(c);
    return p ? *p : std::vector<int32_t>{};
  }
  CellCentre Centre(int cell) const { return play.cellCentres()[cell]; }
  // One touch: the colour's head is touched, then the finger passes over `cells`.
  void Drag(ColorType c, const std::vector<int>& cells) {
    play.OnTouchBegin();
    if (auto cut = play.OnGridTouchBegin(Path(c).back())) play.CutAll(*cut);
    for (int cell : cells) play.OnGridTouchOver(cell, Centre(cell).x, Centre(cell).y);
    play.OnTouchEnd();
  }

  ColorFillModel model;
  ColorFillPlay play;
  bool loaded = false;
};

}  // namespace game::colorfill::testfix
