// The pay-outs left open are read back at start-up: any stored bytes must give either
// nothing or a list of positive amounts with distinct ids that writes and reads back
// to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "progress/coin_ledger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto ledger = game::ParseCoinLedger(text);
  if (!ledger) return 0;
  for (size_t i = 0; i < ledger->items.size(); ++i) {
    const auto& p = ledger->items[i];
    if (p.id <= 0 || p.coins <= 0 || p.id > ledger->seq) std::abort();
    for (size_t j = 0; j < i; ++j)
      if (ledger->items[j].id == p.id) std::abort();
  }
  auto again = game::ParseCoinLedger(game::DumpCoinLedger(*ledger));
  if (!again || !(*again == *ledger)) std::abort();
  return 0;
}
