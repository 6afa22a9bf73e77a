// Stage records are JSON kept in the preferences (and copied in from the cloud
// save): any stored text must load to usable records, and what we write must read
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lobby/stage_record.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = game::ParseStageRecords(text, "fuzz/records");
  if (!parsed) return 0;
  for (const auto& [key, r] : parsed->records)
    if (!game::IsUsableStageRecord(r) || key != game::StageRecordKey(r.lv, r.stg)) std::abort();
  auto again = game::ParseStageRecords(game::DumpStageRecords(parsed->records), "fuzz/records again");
  if (!again || again->dropped != 0 || again->records != parsed->records) std::abort();
  return 0;
}
