// Moonie level files are packaged texts: any bytes give no level, or a level whose board
// builds, whose stored solution replays to its end through the hints, and which reads
// back as it was written; the solver's answer on it is a sequence of whole slides.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/rules/moonie_solver.h"
#include "platform/core/log.h"

using namespace game::moonie;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ParseColorTable(text);
  const MoonieParsed parsed = ParseLevel(text);
  if (!parsed) {
    if (parsed.error.empty()) std::abort();
    return 0;
  }
  const MoonieLevelData& level = *parsed.value;
  if (!ValidateLayout(level).empty() || !CheckSolution(level).empty()) std::abort();
  if (!parsed.warning.empty() && !level.pathInfo.empty()) std::abort();
  const MoonieParsed again = ParseLevel(level.ToJson());
  if (!again || !(*again.value == level) || !again.warning.empty()) std::abort();

  auto board = MoonieBoard::FromLevel(level);
  if (!board || board->PaintedCount() != 1 || board->WalkableCount() != level.WalkableCount()) std::abort();
  // The hints walk the whole stored solution, five turns at a time.
  MoonieHints hints(level.Solution());
  size_t guard = 0;
  while (hints.HasMore()) {
    const MoonieReplay r = hints.Next(*board);
    if (r.steps.empty() || board->Player() != hints.Shown().back() || ++guard > level.pathInfo.size()) std::abort();
  }
  if (!level.pathInfo.empty() && hints.Shown().size() + 1 != level.pathInfo.size()) std::abort();
  (void)ReplaySolution(level);
  // Swipes drawn from the input's bytes never leave the walkable cells.
  board->Reset();
  for (size_t i = 0; i < size && i < 256; i += 5) {
    const MoonieSlide s = board->Swipe(static_cast<MoveDirection>(1 + data[i] % 4));
    if (!board->IsWalkable(board->Player()) || s.full != board->IsFull()) std::abort();
  }
  if (level.WalkableCount() <= 18) {
    const MoonieSolveResult r = FindPath(level);
    if (!r.error.empty() || r.path.empty() || r.path.front() != *level.Start()) std::abort();
    MoonieLevelData answered = level;
    answered.SetSolution(r.path);
    const MoonieSolutionReplay replay = ReplaySolution(answered);
    if (!replay.legal || replay.full != r.solved) std::abort();
  }
  return 0;
}
