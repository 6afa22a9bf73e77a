// Grid path level files are packaged texts: any bytes give no level, or a level that
// passes the checks, writes and reads back to itself, and survives drags, cuts, hints
// and resets of both games with every path still a chain of neighbours from its start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/rules/colorfill_play.h"
#include "platform/core/log.h"

using namespace game::colorfill;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Every player's path starts at its solution start, steps between neighbours, is
// linked both ways and is never longer than its solution.
void CheckPaths(const GridPathModel& m) {
  for (const auto& [color, path] : m.lstColorPoint) {
    const auto* tip = m.lstColorPointTip.Find(color);
    Check(tip && !path.empty() && path.size() <= tip->size());
    Check(path.front() == m.lstGridPointTip[tip->front()].idx);
    for (size_t i = 0; i < path.size(); ++i) {
      const PointStruct& p = m.lstGridPoint[path[i]];
      Check(p.colorType == color);
      Check(p.lastPoint == (i == 0 ? -1 : path[i - 1]));
      Check(p.nextPoint == (i + 1 == path.size() ? -1 : path[i + 1]));
      if (i > 0) Check(ColorFillPlay::GetDistTwoPoint(m.lstGridPoint[path[i - 1]], p) == 1);
    }
  }
}

void Play(ColorFillPlay& play, const uint8_t* data, size_t size) {
  GridPathModel& m = play.model();
  const int cells = m.cellCount();
  play.SetCellCentres(ColorFillPlay::GridCentres(m.levelData->maxCol, m.levelData->maxRow, 140));
  play.OnTouchBegin();
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = data[i];
    const int cell = b % cells;
    switch (b >> 6) {
      case 0:
        if (auto cut = play.OnGridTouchBegin(cell)) play.CutAll(*cut);
        break;
      case 1: {
        const int near = play.GetNearestGrid(play.cellCentres()[cell].x, play.cellCentres()[cell].y);
        if (near >= 0) {
          DragResult r = play.OnGridTouchOver(near, play.cellCentres()[cell].x + (b & 7), play.cellCentres()[cell].y);
          if (r.cutBack) play.CutTo(*r.cutBack, r.cutBack->to);
        }
        break;
      }
      case 2: play.OnClickHint(); break;
      default:
        if (b & 1) play.OnReset();
        else play.OnTouchEnd(), play.OnTouchBegin();
        m.isCanTouch = true;
        break;
    }
    (void)play.TakeChanges();
    CheckPaths(m);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  // The level text, then after a NUL the moves to play on it.
  const uint8_t* split = static_cast<const uint8_t*>(memchr(data, 0, size));
  const size_t textSize = split ? static_cast<size_t>(split - data) : size;
  std::string_view text(reinterpret_cast<const char*>(data), textSize);
  ParsedLevel parsed = ParseLevelData(text, 1, 1);
  if (!parsed.level) {
    Check(!parsed.error.empty());
    return 0;
  }
  const LevelData& level = *parsed.level;
  Check(!ValidateLevel(level));
  Check(level.maxCol >= 1 && level.maxCol <= 12 && level.maxRow >= 1 && level.maxRow <= 12);
  auto again = ParseLevelData(DumpLevelData(level), 1, 1);
  Check(again.level && *again.level == level);

  const uint8_t* moves = split ? split + 1 : data + size;
  const size_t moveCount = static_cast<size_t>(data + size - moves);
  ColorFillModel model;
  Check(model.SetLevelData(level));
  ColorFillPlay play(model);
  play.SetUpLevel();
  CheckPaths(model);
  Play(play, moves, moveCount);

  FillOneLineModel one;
  Check(one.SetLevelData(level));
  FillOneLinePlay onePlay(one);
  onePlay.SetUpLevel();
  Play(onePlay, moves, moveCount);
  for (int i = 0; i < 4; ++i) onePlay.OnClickHint();
  CheckPaths(one);
  (void)ReplayHints(level);
  return 0;
}
