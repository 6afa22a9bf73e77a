#pragma once
#include "support/meta_models_reset.h"
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_services.h"
#include "lobby/stage_model.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "progress/char_model.h"

namespace lobby_test {

using platform::Json;

// A tier of a test catalogue.
inline Json Tier(int mode, int stageNum, int unlockCoin = 0, int freeUnlock = 0) {
  Json t = Json::object();
  t["mode"] = mode;
  t["stageNum"] = stageNum;
  t["name"] = "Tier " + std::to_string(mode + 1);
  t["unlockCoin"] = unlockCoin;
  t["freeUnlock"] = freeUnlock;
  return t;
}

// A well-formed catalogue: one brief per value 0..22, each with two free 10-stage
// tiers, free games, and a default and an en_US order. Tests bend it as they need.
inline Json Catalogue() {
  Json briefs = Json::array();
  for (int v = 0; v < game::kGameCount; ++v) {
    Json b = Json::object();
    b["strName"] = "Game " + std::to_string(v);
    b["name"] = v;
    b["extendGame"] = v;
    b["arrInfos"] = Json::array({Tier(0, 10), Tier(1, 10)});
    b["expPerLevel"] = 5;
    b["unlockLevel"] = 1;
    b["unlockCoin"] = 0;
    b["brainType"] = 1;
    briefs.push_back(b);
  }
  Json root = Json::object();
  root["arrGameBrief"] = briefs;
  root["dicGameOrder"] = Json::object();
  root["dicGameOrder"]["default"] = Json::array({1, 2, 3});
  root["dicGameOrder"]["en_US"] = Json::array({12, 3, 2});
  return root;
}

inline Json& BriefOf(Json& cfg, game::GameName g) { return cfg["arrGameBrief"][static_cast<size_t>(g)]; }

// Fresh in-memory preferences, models, hooks and selection for every test.
class LobbyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Preferences::Current().Close();
    platform::Preferences::Current().OpenInMemory();
    Fresh();
  }
  void TearDown() override {
    Fresh();
    platform::Preferences::Current().Close();
  }
  static void Fresh() { test_support::ResetMetaModels(); }
  static game::LobbyModel& Load(const Json& cfg) {
    auto& m = game::LobbyModel::inst();
    EXPECT_TRUE(m.InitGameCfg(platform::DumpJson(cfg)));
    return m;
  }
};

}  // namespace lobby_test
