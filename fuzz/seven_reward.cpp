// The stored date of the last seven-day claim is read at every check: any stored bytes
// must give either nothing or a real date that writes and reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "progress/seven_reward_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto date = game::ParseRewardDate(text);
  if (!date) return 0;
  if (!game::IsValidRewardDate(date->year, date->month, date->day)) std::abort();
  const int doy = date->DayOfYear();
  if (doy < 1 || doy > 366) std::abort();
  auto again = game::ParseRewardDate(game::DumpRewardDate(*date));
  if (!again || !(*again == *date)) std::abort();
  return 0;
}
