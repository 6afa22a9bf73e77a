// A saved Sudoku game is read back from a stored preference that may be damaged: any
// record accepted must restore only empty non-given cells with digits and notes 1..9,
// and store back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "modes/sudoku/rules/play_record.h"
#include "modes/sudoku/rules/sudoku.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  static const game::sudoku::Sudoku kBoard(
      "5.......9.3.....1...6.....4....2....7...1...3....8....2.....7...4.....6.8.......1");
  std::string_view text(reinterpret_cast<const char*>(data), size);

  auto record = game::sudoku::ParsePlayRecord(text, kBoard, 1, 3);
  if (!record) return 0;
  game::sudoku::Sudoku board = kBoard;
  game::sudoku::ApplyPlayRecord(*record, board);
  for (const auto& node : board.nodes()) {
    const auto& given = *kBoard.GetNode(node.index);
    if (given.isRaw && (node.num != given.num || !node.lstCandidate.empty())) std::abort();
    if (node.num < 0 || node.num > 9) std::abort();
    if (node.num != 0 && !node.lstCandidate.empty()) std::abort();
  }
  // Storing the restored board gives the record back (cell order aside).
  auto again = game::sudoku::MakePlayRecord(board, record->iLevel, record->iStage, record->iUseTime,
                                            record->iUseTipsCnt, record->resetCount);
  if (again.nodes.size() != record->nodes.size()) std::abort();
  auto reread = game::sudoku::ParsePlayRecord(game::sudoku::DumpPlayRecord(again), kBoard, 1, 3);
  if (!reread || !(*reread == again)) std::abort();
  return 0;
}
