// The stored day record is read back at every launch: any stored bytes must give
// either nothing or a record that writes and reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "progress/daily_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto record = game::ParseDailyData(text);
  if (!record) return 0;
  if (record->dayOfYear < 1 || record->dayOfYear > 366) std::abort();
  if (record->dailyVideo < 0 || record->totalDay < 0 || record->consecutiveDay < 0) std::abort();
  auto again = game::ParseDailyData(game::DumpDailyData(*record));
  if (!again || !(*again == *record)) std::abort();
  // Day arithmetic on whatever was stored stays in range.
  (void)game::DaysSinceReset(*record, 2026, 365);
  (void)game::DaysSinceReset(*record, 1970, 1);
  return 0;
}
