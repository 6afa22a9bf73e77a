// FoldingBlocks level files are packaged texts: any bytes give no level (with a reason),
// or a level that reads back as it was written. On one that passes the checks, folds,
// undos, resets and tips drawn from the input's bytes keep the board sound: start cells
// keep their colour, a colour stays inside its range, an undo gives back the board from
// before its fold, and a tip is refused exactly when the board is full.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"
#include "platform/core/log.h"

using game::Position2;
using namespace game::foldingblocks;

namespace {

std::vector<int> Colors(const FoldingBlocksGameModel& m) {
  std::vector<int> out;
  for (const auto& column : m.lstGridModel)
    for (const auto& cell : column) out.push_back(cell ? cell->color : -2);
  return out;
}

void CheckBoard(const FoldingBlocksGameModel& m) {
  const FoldingBlocksLevelData& l = *m.levelData;
  for (int x = 0; x < l.width; ++x)
    for (int y = 0; y < l.height; ++y) {
      const FoldingBlocksGridModel* c = m.Cell(x, y);
      if (!c) continue;
      if (c->gridPos.x != x || c->gridPos.y != y) std::abort();
      if (c->color < -1 || c->color >= m.ColorCount()) std::abort();
      if (c->isStart && c->color < 0) std::abort();
      if (c->color < 0 || m.lstIsTipColor[static_cast<size_t>(c->color)]) continue;
      const FoldingBlocksRange& r = m.lstBlocksRange[static_cast<size_t>(c->color)];
      if (x < r.xMin || x > r.xMax() || y < r.yMin || y > r.yMax()) std::abort();
    }
  for (const FoldingBlocksOperationModel& op : m.lstOperation)
    if (m.lstIsTipColor[static_cast<size_t>(op.operationColor)]) std::abort();
  if (m.currGuideIndex != m.GetCurrGuideIndex()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto level = ParseLevel(text, &why);
  if (!level) {
    if (why.empty()) std::abort();
    return 0;
  }
  if (ParseLevel(WriteLevel(*level)) != level) std::abort();
  if (!ValidateLevel(*level, &why)) {
    if (why.empty()) std::abort();
    return 0;
  }

  FoldingBlocksGameModel m;
  m.levelData = *level;
  m.Init();
  if (!m.levelData) std::abort();
  CheckBoard(m);
  const std::vector<int> start = Colors(m);
  // The board under each fold of the stack; unknown for folds made before a tip.
  std::vector<std::optional<std::vector<int>>> before;
  const int colors = m.ColorCount();
  for (size_t k = 0; k + 1 < size && k < 2 * 512; k += 2) {
    const int pick = data[k] % (colors + 3);
    if (pick == colors) {  // undo
      if (m.lstOperation.empty()) continue;
      std::vector<Position2<int>> removed;
      FoldingBlocksRange old;
      m.Undo(removed, old);
      if (before.back() && Colors(m) != *before.back()) std::abort();
      before.pop_back();
    } else if (pick == colors + 1) {  // reset
      m.Reset();
      before.clear();
      if (!m.lstOperation.empty()) std::abort();
    } else if (pick == colors + 2) {  // tip
      const bool full = m.CheckGameComplete();
      const std::vector<bool> flags = m.lstIsTipColor;
      if (m.Tip() == full) std::abort();
      before.assign(m.lstOperation.size(), std::nullopt);
      int flipped = -1;
      for (int c = 0; c < colors; ++c)
        if (flags[static_cast<size_t>(c)] != m.lstIsTipColor[static_cast<size_t>(c)]) {
          if (flipped >= 0 || flags[static_cast<size_t>(c)]) std::abort();
          flipped = c;
        }
      if ((flipped >= 0) == full) std::abort();
      if (flipped >= 0)
        for (Position2<int> p : level->lstTipGrids[static_cast<size_t>(flipped)])
          if (m.Cell(p.x, p.y)->color != flipped) std::abort();
    } else {
      const Direction d = static_cast<Direction>(data[k + 1] % 6);
      std::vector<Position2<int>> added;
      const std::vector<int> now = Colors(m);
      if (!m.CanFoldBlocks(pick, d, added)) {
        if (Colors(m) != now) std::abort();
        continue;
      }
      if (m.lstIsTipColor[static_cast<size_t>(pick)]) std::abort();
      m.FoldBlocks(pick, d, added);
      before.push_back(now);
    }
    if (before.size() != m.lstOperation.size()) std::abort();
    CheckBoard(m);
  }
  m.Reset();
  bool tipped = false;
  for (bool t : m.lstIsTipColor) tipped |= t;
  if (!tipped && Colors(m) != start) std::abort();
  return 0;
}
