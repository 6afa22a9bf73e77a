#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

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

// The catalogue lists `tiers` tiers of `stages` stages each for the game (at least that
// many unless `exact`), and nothing ships past them: neither the stage after a tier's
// last nor stage 1 of the tier after the last. `levelPath(tier, stage)` names a level's
// resource by tier (0 is EASY) and stage. The tiers' stage counts, for further checks.
inline std::map<int, int> ExpectCataloguedPack(int gameName, int tiers, int stages, bool exact,
                                               const std::function<std::string(int, int)>& levelPath) {
  const std::map<int, int> listed = CatalogueStages(gameName);
  EXPECT_EQ(static_cast<int>(listed.size()), tiers) << "tiers of game " << gameName;
  auto& resources = platform::Resources::Instance();
  for (const auto& [tier, count] : listed) {
    if (exact)
      EXPECT_EQ(count, stages) << "tier " << tier;
    else
      EXPECT_GE(count, stages) << "tier " << tier;
    const std::string next = levelPath(tier, count + 1);
    EXPECT_TRUE(resources.Resolve(next, {".json"}).empty()) << next << " ships unlisted";
  }
  const std::string extraTier = levelPath(tiers, 1);
  EXPECT_TRUE(resources.Resolve(extraTier, {".json"}).empty()) << extraTier << " ships unlisted";
  return listed;
}

}  // namespace test_support
