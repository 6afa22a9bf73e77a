// The mission table is read at the first lobby start: any bytes must give either
// nothing or missions the rules can use as they are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "platform/core/log.h"
#include "progress/mission_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto missions = game::ParseMissionTable(text);
  if (!missions) return 0;
  std::set<std::string> ids;
  for (const game::MissionData& m : *missions) {
    if (!ids.insert(m.id).second) std::abort();
    if (!game::IsMissionCheckType(static_cast<int>(m.checkType))) std::abort();
    if (m.missionType != game::MissionType::ONCE && m.missionType != game::MissionType::DAILY) std::abort();
    if (m.lstStage.empty() || m.lstSpecifiedGame.empty()) std::abort();
    for (const auto& s : m.lstStage)
      if (s.checkCount < 1 || s.rewardCoin < 0) std::abort();
    // The derived lists are what the texts say.
    auto stages = game::ParseStageList(m.stageList);
    auto games = game::ParseGameFilter(m.specifiedGame);
    if (!stages || *stages != m.lstStage || !games || *games != m.lstSpecifiedGame) std::abort();
  }
  return 0;
}
