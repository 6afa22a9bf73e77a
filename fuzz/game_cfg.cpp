// The catalogue is a packaged file, but a bad build or a patched bundle must only
// ever give an Error and an empty lobby.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lobby/game_cfg.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto cfg = game::ParseGameCfg(text, "fuzz/GameCfg");
  if (!cfg) return 0;
  if (cfg->arrGameBrief.size() != static_cast<size_t>(game::kGameCount)) std::abort();
  for (size_t i = 0; i < cfg->arrGameBrief.size(); ++i) {
    const auto& b = cfg->arrGameBrief[i];
    if (static_cast<size_t>(b.name) != i || !game::IsCatalogueGame(static_cast<int>(b.extendGame))) std::abort();
    if (b.arrInfos.size() > static_cast<size_t>(game::kModeCount)) std::abort();
    int total = 0;
    for (size_t m = 0; m < b.arrInfos.size(); ++m) {
      const auto& info = b.arrInfos[m];
      if (static_cast<size_t>(info.mode) != m || info.stageNum < 0 || info.stageNum > game::kMaxStageNum) std::abort();
      if (info.unlockCoin < 0 || info.freeUnlock < 0) std::abort();
      total += info.stageNum;
    }
    if (total != b.totalNum) std::abort();
  }
  return 0;
}
