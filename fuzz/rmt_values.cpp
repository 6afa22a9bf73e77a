// Remote configuration values are downloaded text: the type checks and the game
// order split must survive any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "platform/core/log.h"
#include "shell/rmt_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto values = game::ParseRemoteValues(text)) {
    // Only known keys, each with its own type.
    for (const auto& [key, value] : *values) {
      const game::RmtKeyDef* def = game::FindRmtKey(key);
      if (!def || value.index() != def->def.index()) std::abort();
    }
  }
  if (auto order = game::ParseGameOrder(text))
    if (order->empty()) std::abort();
  return 0;
}
