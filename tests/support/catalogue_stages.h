#pragma once
#include <map>

#include "platform/core/json.h"
#include "platform/core/resources.h"

namespace test_support {

// Stage counts of a game's tiers in the shipped catalogue, by tier number (0 is EASY);
// empty when the catalogue cannot be read.
inline std::map<int, int> CatalogueStages(int gameName) {
  std::map<int, int> out;
  auto cfg = platform::Resources::Instance().Load<platform::TextAsset>("cfg/GameCfg");
  if (!cfg) return out;
  const platform::Json root = platform::Json::parse(cfg->text, nullptr, false);
  if (!root.is_object() || !root.contains("arrGameBrief")) return out;
  for (const platform::Json& game : root["arrGameBrief"]) {
    if (game.value("name", -1) != gameName) continue;
    for (const platform::Json& info : game["arrInfos"]) out[info.value("mode", -1)] = info.value("stageNum", 0);
  }
  return out;
}

}  // namespace test_support
