// A fetched cloud save is outside data: the check must survive any bytes, and what
// it accepts must be safe to apply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "shell/remote_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto recordKey = [](game::GameName g) { return game::GameNameKey(g); };
  std::string why;
  auto save = game::ParseRemoteSave(text, recordKey, &why);
  if (!save) {
    if (why.empty()) std::abort();
    return 0;
  }
  if (save->gold && *save->gold < 0) std::abort();
  for (const auto& gr : save->games) {
    if (!game::IsNamedGame(static_cast<int>(gr.game))) std::abort();
    for (const auto& r : gr.records)
      if (r.lv < 1 || r.lv > game::kModeCount || r.stg < 1) std::abort();
  }
  for (const auto& u : save->unlocks)
    if (!game::IsCatalogueGame(u.gameName) || !game::IsTier(u.gameMode) || u.unlockCount < 0) std::abort();
  return 0;
}
