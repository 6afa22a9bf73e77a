// Sudoku level files come from the packaged resources; the reader must survive any
// bytes, and a board it accepts must be one the game can play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "modes/sudoku/rules/sudoku.h"
#include "modes/sudoku/rules/sudoku_level.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);

  // The board alone takes any code: refused ones leave no cells.
  game::sudoku::Sudoku raw(text);
  if (raw.HasCells() && raw.nodes().size() != 81) std::abort();

  auto level = game::sudoku::ParseSudokuLevel(text, "bundle/Sudoku/fuzz");
  if (!level) return 0;
  game::sudoku::Sudoku board(level->code);
  if (!board.HasCells()) std::abort();
  for (const auto& node : board.nodes()) {
    const int answer = level->answer[node.index];
    if (answer < 1 || answer > 9) std::abort();
    if (node.num < 0 || node.num > 9 || node.isRaw != (node.num != 0)) std::abort();
    if (node.isRaw && node.num != answer) std::abort();
  }
  return 0;
}
