// The name list is a packaged text: any bytes give nothing or only non-empty names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "progress/npc_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto names = game::ParseNpcNames(text))
    for (const auto& n : *names)
      if (n.empty()) std::abort();
  return 0;
}
