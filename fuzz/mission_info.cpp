// A mission's stored progress is read back at every launch: any stored bytes must
// give either nothing or a record that writes and reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "progress/mission_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto info = game::ParseMissionInfo(text);
  if (!info) return 0;
  if (info->stageIndex < 0 || info->checkCount < 0) std::abort();
  const game::MissionStamp& t = info->checkCountLastUpdateTime;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
    std::abort();
  auto again = game::ParseMissionInfo(game::DumpMissionInfo(*info));
  if (!again || !(*again == *info)) std::abort();
  // The date alone reads back too.
  auto stamp = game::ParseMissionStamp(game::FormatMissionStamp(t));
  if (!stamp || !(*stamp == t)) std::abort();
  return 0;
}
