// MazeDash level files are packaged texts: any bytes give no level, or a level the
// rules can play to the end, whose slides keep every cell in one body and count the
// cells still to cover right, and which reads back as it was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/rules/mazedash_model.h"
#include "modes/mazedash/rules/mazedash_solver.h"
#include "platform/core/log.h"

using namespace game::mazedash;

namespace {

int Uncovered(const MazeDashModel& m) {
  const MazeDashBoard& b = m.board();
  std::vector<int> covered(b.cellCount(), 0);
  for (const auto& p : m.lstPlayerModel)
    for (int c : p.lstPlayerBody)
      if (++covered[c] > 1) std::abort();  // one cell in two bodies
  int n = 0;
  for (int c = 0; c < b.cellCount(); ++c)
    if (!b.IsHole(c) && !(b.ItemType(c) && b.ItemType(c)->IsPermanent()) && !covered[c]) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  static const MazeDashConfigData config = MakeStandardConfigData();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ParseLevel(text);
  auto parsed = ParseLevel(text, &config);
  if (!parsed) {
    if (parsed.error.empty()) std::abort();
    return 0;
  }
  const MazeDashLevelData& level = *parsed.value;
  if (!ValidateLevel(level, config).empty()) std::abort();
  auto again = ParseLevel(level.ToJson(), &config);
  if (!again || !(*again.value == level)) std::abort();

  MazeDashModel model;
  model.SetConfigData(config);
  model.SetLevelData(level);
  if (!model.Init()) std::abort();
  MazeDashModelTool tool(model);
  MazeDashTips tips(model);
  tool.BackUpModel();
  if (model.needFillCount != Uncovered(model)) std::abort();
  // The stored answer, then swipes drawn from the input's bytes, with a tip midway.
  std::vector<MazeDashDirection> moves = level.AnswerMoves();
  for (size_t i = 0; i < size && moves.size() < 64; i += 7) moves.push_back(static_cast<MazeDashDirection>(data[i] % 4));
  for (size_t i = 0; i < moves.size(); ++i) {
    if (i == moves.size() / 2) tips.BeginTip();
    const MazeDashDirection d = tips.NextAutoMove().value_or(moves[i]);
    tool.InputSwipe(d);
    tool.CommitAll();
    tips.OnSwipeFinished(d);
    if (model.needFillCount != Uncovered(model) || tool.IsAnimating()) std::abort();
  }
  (void)ReplayAnswer(config, level);
  if (level.CellCount() <= 16) {
    const MazeDashSolveResult r = SolveLevel(config, level, {.nodeBudget = 5000});
    if (r.solved) {
      MazeDashLevelData answered = level;
      answered.SetAnswer(r.moves);
      if (!ReplayAnswer(config, answered).wins) std::abort();
    }
  }
  return 0;
}
