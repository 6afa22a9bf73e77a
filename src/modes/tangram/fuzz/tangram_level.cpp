// Tangram level files are packaged texts: any bytes give no level (with a reason), or a
// level that passes the checks, reads back as it was written, and can be played: drags
// at offsets drawn from the input never place a piece the rules refuse, tips place every
// piece, and a reset leaves only the tips' pieces.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/rules/tangram_model.h"
#include "platform/core/log.h"

using namespace game::tangram;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TangramParsed parsed = ParseLevel(text);
  if (!parsed) {
    if (parsed.error.empty()) std::abort();
    return 0;
  }
  const TangramLevelData& level = *parsed.value;
  if (!ValidateLevel(level).empty()) std::abort();
  const TangramParsed again = ParseLevel(level.ToJson());
  if (!again || !(*again.value == level)) std::abort();

  TangramModel model;
  TangramModelProxy proxy(model);
  model.levelData = level;
  model.Init();
  const int n = level.ShapeCount();
  // Drags of the pieces in turn, each ending at an offset taken from the input.
  for (size_t i = 0; i + 1 < size && i < 96; i += 2) {
    const int index = static_cast<int>(i / 2) % n;
    if (!model.CanPick(index)) continue;
    model.selectIndex = index;
    const geom::Polygon& piece = level.lstPolygon[static_cast<size_t>(index)].vertices;
    const geom::Bounds b = geom::GetBounds(piece);
    const geom::Point raw{(data[i] % 200) * 0.05 - 2, (data[i + 1] % 200) * 0.05 - 2};
    const auto candidates =
        GetAroundPos(raw, piece, b.width, b.height, level.basePoint ? &*level.basePoint : nullptr, level.columnCount,
                     level.lineCount);
    if (candidates.size() < 9) std::abort();
    if (auto landing = proxy.FindLanding(candidates, piece)) {
      const geom::Polygon at = geom::Translate(piece, *landing);
      if (!proxy.CanPlaceShape(at)) std::abort();
      model.PlaceShape(index, at);
    }
    model.selectIndex = -1;
  }
  // Tips place the rest. When no two answers overlap, no tip sends a tip's piece back,
  // so n tips at most finish the level; otherwise two tips may take turns for good.
  bool answersApart = true;
  for (int i = 0; i < n && answersApart; ++i)
    for (int j = i + 1; j < n && answersApart; ++j)
      answersApart = !TangramModelProxy::IsShapeOverlap(level.AnswerPolygon(i), level.AnswerPolygon(j)) &&
                     !TangramModelProxy::IsShapeOverlap(level.AnswerPolygon(j), level.AnswerPolygon(i));
  int tips = 0;
  while (tips <= 2 * n && model.TipHandle().index >= 0) ++tips;
  if (answersApart && (tips > n || !proxy.IsGameFinish() || model.currGuideIndex != n)) std::abort();
  if (model.currGuideIndex != model.FirstUnplacedShape()) std::abort();
  const std::vector<int> back = model.ResetHandle();
  if (model.dicPlacedPolygon.size() != model.lstTipPlacedShape.size()) std::abort();
  for (int index : back)
    if (model.IsTipPlaced(index)) std::abort();
  if (model.currGuideIndex != model.FirstUnplacedShape()) std::abort();
  return 0;
}
