// The design tables under "template/": the record list navigation and the three table
// readers must survive any bytes, and what they keep must obey their key rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/config/template_manager.h"
#include "framework/config/template_tables.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);

  game::TemplateManager::ParseRecords(text, "template/fuzz", [](const pugi::xml_node& records) {
    game::CharLevelTemplateData::Init(records);
    game::StageExpTemplateData::Init(records);
    game::AchievementTemplateData::Init(records);
  });

  for (const auto& [key, row] : game::CharLevelTemplateData::Data())
    if (key != row.iCharLevel || game::CharLevelTemplateData::GetData(key) != &row) std::abort();
  for (const auto& [key, row] : game::StageExpTemplateData::Data())
    if (!game::StageExpTemplateData::ValidKey(row.iGameType, row.iStageLevel) ||
        key != game::StageExpTemplateData::Key(row.iGameType, row.iStageLevel))
      std::abort();
  for (const auto& [key, row] : game::AchievementTemplateData::Data())
    if (key != row.iAchieveID) std::abort();
  if (game::AchievementTemplateData::GetAchievementCount() !=
      static_cast<int>(game::AchievementTemplateData::Data().size()))
    std::abort();

  // Lookups with any numbers, including ones whose key would overflow.
  if (size >= 8) {
    int a = static_cast<int>(data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24);
    int b = static_cast<int>(data[4] | data[5] << 8 | data[6] << 16 | static_cast<uint32_t>(data[7]) << 24);
    (void)game::StageExpTemplateData::GetData(a, b);
    (void)game::CharLevelTemplateData::GetData(a);
  }
  return 0;
}
