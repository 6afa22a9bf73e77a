// Block level files are packaged texts: any bytes give no level, or a level that passes
// the checks and reads back as it was written. On it, drops drawn from the input's
// bytes, tips and resets never leave two placed pieces on one cell or a piece off the
// figure, and a tip always puts its piece on its answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "modes/block/rules/block_level.h"
#include "modes/block/rules/block_model.h"
#include "platform/core/log.h"

using namespace game::block;

namespace {

// Every placed piece inside the board, on figure cells, and no cell taken twice; the
// tipped pieces are left out (their answer is not checked against the figure).
void CheckBoard(const BlockModel& model, const BlockModelProxy& proxy) {
  const BlockLevelData& l = model.levelData;
  std::set<int> taken;
  for (const auto& [i, at] : model.dicPlacedShape) {
    if (i < 0 || static_cast<size_t>(i) >= l.lstShape.size()) std::abort();
    const BlockShapeData& s = l.lstShape[i];
    const BlockGridPos pos = proxy.GetColumnAndLine(at);
    if (!proxy.IsShapeInRange(pos.column, pos.line, s.width, s.height)) std::abort();
    bool tipped = false;
    for (int t : model.lstTipPlacedShape) tipped |= t == i;
    for (int cell : proxy.GetShapeCells(i, at)) {
      if (!tipped && l.lstMapGrid[cell] != 1) std::abort();
      if (!taken.insert(cell).second) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const BlockParsed parsed = ParseLevel(text);
  if (!parsed) {
    if (parsed.error.empty()) std::abort();
    return 0;
  }
  const BlockLevelData& level = *parsed.value;
  if (!ValidateLevel(level).empty()) std::abort();
  const BlockParsed again = ParseLevel(level.ToJson());
  if (!again || !(*again.value == level)) std::abort();

  const int pieces = static_cast<int>(level.lstShape.size());
  // The guide level takes a piece at its answer only.
  BlockModel guide;
  guide.Enter(1, 1, level);
  BlockModelProxy guideProxy(guide);
  for (int i = 0; i < pieces; ++i) {
    const BlockGridPos at = guideProxy.GetColumnAndLine(level.lstShape[i].tipPos);
    if (!guideProxy.CanPlaceShape(at, i)) std::abort();
    const BlockGridPos near = guideProxy.GetNearestCanPlacePos(at.column + 0.3f, at.line - 0.4f, i);
    if (!(near == at)) std::abort();
  }

  BlockModel model;
  model.Enter(2, 1, level);
  BlockModelProxy proxy(model);
  for (size_t k = 0; k + 2 < size && k < 3 * 256; k += 3) {
    const int piece = data[k] % (pieces + 2);  // the two values past the pieces ask for a tip and a reset
    if (piece == pieces) {
      const BlockTipResult tip = proxy.TipShape();
      if (tip.shapeIndex >= 0 && model.dicPlacedShape.at(tip.shapeIndex) != level.lstShape[tip.shapeIndex].tipPos)
        std::abort();
    } else if (piece == pieces + 1) {
      (void)proxy.ResetShapes();
      for (const auto& [i, at] : model.dicPlacedShape) {
        bool tipped = false;
        for (int t : model.lstTipPlacedShape) tipped |= t == i;
        if (!tipped) std::abort();
      }
    } else {
      proxy.SelectShape(piece);
      const float x = (data[k + 1] % 80) / 8.0f - 1.0f, y = (data[k + 2] % 80) / 8.0f - 1.0f;
      const BlockGridPos at = proxy.GetNearestCanPlacePos(x, y, piece);
      if (at.Found()) {
        if (!proxy.CanPlaceShape(at, piece)) std::abort();
        proxy.PlaceShape(piece, at);
      }
      model.selectShapeIndex = -1;
    }
    CheckBoard(model, proxy);
    if (proxy.IsGameFinish() != (model.dicPlacedShape.size() == static_cast<size_t>(pieces))) std::abort();
  }
  return 0;
}
