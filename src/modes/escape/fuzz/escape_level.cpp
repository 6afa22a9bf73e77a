// Escape level files are packaged texts: any bytes give no level, or a level that reads
// back as it was written and that the board model plays without ever breaking a block,
// covering a cell twice or leaving the free span; a small board's solver answer replays.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "modes/escape/rules/escape_map.h"
#include "modes/escape/rules/escape_model.h"
#include "modes/escape/rules/escape_solver.h"
#include "platform/core/log.h"

using namespace game::escape;

namespace {

// Every block keeps its length and axis, lies on whole contiguous cells, and the cell
// list says exactly that.
void CheckBoard(const EscapeModel& model) {
  const EscapeMap& map = model.map;
  std::vector<int> cells(static_cast<size_t>(map.CellCount()), -1);
  for (const Escaper* e : model.GetEscapers()) {
    if (e->curBlockIdxs.size() != e->rawBlockIdxs.size()) std::abort();
    const int step = e->direction == MoveDirection::Horizontal ? 1 : map.width;
    for (size_t k = 0; k < e->curBlockIdxs.size(); ++k) {
      const int c = e->curBlockIdxs[k];
      if (c < 0 || c >= map.CellCount() || cells[c] != -1) std::abort();
      if (k && c != e->curBlockIdxs[k - 1] + step) std::abort();
      if (k && step == 1 && c / map.width != e->curBlockIdxs[k - 1] / map.width) std::abort();
      cells[c] = e->index;
    }
    const std::vector<int> span = model.GetRectIndxs(e->index);
    for (int c : e->curBlockIdxs)
      if (std::find(span.begin(), span.end(), c) == span.end()) std::abort();
  }
  if (cells != model.GetMapInfo()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const EscapeParsed parsed = ParseEscapeMap(text);
  if (!parsed) {
    if (parsed.error.empty()) std::abort();
    return 0;
  }
  const EscapeMap& map = *parsed.value;
  if (!ValidateEscapeMap(map).empty()) std::abort();
  const EscapeParsed again = ParseEscapeMap(map.ToJson());
  if (!again || !(*again.value == map)) std::abort();

  EscapeModel model;
  model.InitEscapeData(map, 1, 1);
  CheckBoard(model);
  if (model.CanEscape() || model.Reset()) std::abort();

  // Moves and releases drawn from the input's bytes.
  const int blocks = static_cast<int>(map.cellData.size());
  for (size_t i = 0; i + 1 < size && i < 256; i += 2) {
    const int index = data[i] % blocks;
    if (data[i + 1] & 0x80) {
      model.PlaceEscaper(index, data[i + 1] % kEscapeMaxSide);
    } else {
      model.MoveEscaper(index, static_cast<EscapeDirection>(data[i + 1] % 5));
    }
    CheckBoard(model);
  }
  model.Reset();
  if (model.RawMapKey() != EscapeTool::GetMapKey(model.GetMapInfo())) std::abort();

  if (map.CellCount() <= 16) {
    EscapeSolver solver(model.GetMapInfo(), map, {.workers = 2});
    int calls = 0;
    solver.TrySolve([&](EscapeSolver&) { ++calls; });
    solver.RunToCompletion();
    if (calls != 1) std::abort();
    if (solver.canEscape()) {
      for (const SolveStep& s : solver.GetSolveStep())
        for (int k = 0; k < s.moveStepCnt; ++k) {
          if (model.CanEscape() || !model.MoveEscaper(s.escaperIndex, s.direction)) std::abort();
        }
      if (!model.CanEscape()) std::abort();
    }
  }
  return 0;
}
