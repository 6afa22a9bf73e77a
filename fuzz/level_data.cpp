// The player level table is a packaged text: any bytes give nothing or a table whose
// rows are consistent with their names and the greatest level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "progress/exp_tool.h"
#include "progress/level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto table = game::ParseLevelTable(text);
  if (!table) return 0;
  int greatest = 0;
  for (const auto& [name, row] : table->rows) {
    if (name != std::to_string(row.level) || row.exp < 0 || row.rewardCoin < 0) std::abort();
    if (row.level > greatest) greatest = row.level;
  }
  if (greatest != table->maxLevel) std::abort();
  // Placing any total on the table stays within it.
  for (int total : {0, 1, 1000, 2147483647}) {
    const game::CharLevelStruct s = game::ExpTool::FromTotalExp(table->rows, table->maxLevel, total);
    if (s.level > table->maxLevel || s.currLevelExp < 0 || s.currLevelExp > s.allExp) std::abort();
  }
  return 0;
}
