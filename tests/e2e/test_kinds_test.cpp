// The kinds built for the checks alone (tests/kinds, pc_kind ... TEST_ONLY) join the
// test executables' registry by that one line and never the game's: the program's own
// list, the meta tests' list of built kinds and the shipped catalogue stay without them.
// The probe is then played through the lobby like any kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/registry.h"
#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "kinds/probe/probe_kind.h"
#include "kinds/probe/probe_window.h"
#include "kinds/probe/views/probe_views.h"
#include "lobby/game_cfg.h"
#include "lobby/game_kind.h"
#include "lobby/test_game.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gui/gbutton.h"
#include "support/built_kinds.h"

namespace {

using game::probe::kProbeGame;
using game::probe::kProbeWindow;

bool Registered(const std::string& key) {
  const auto& kinds = game::Kinds();
  return std::any_of(kinds.begin(), kinds.end(), [&](const game::GameKind& k) { return k.key == key; });
}

TEST(TestKindsTest, TheTestsRegisterTheProbeAndTheGameNever) {
  ASSERT_FALSE(test_support::TestKindKeys().empty());
  // The program's own registration.
  e2e::GameSession::ForgetProcessState();
  game::ClearKinds();
  app::RegisterKinds();
  ASSERT_FALSE(game::Kinds().empty());
  for (const std::string& key : test_support::TestKindKeys()) {
    EXPECT_FALSE(Registered(key)) << key << " is in the game's list";
    for (const auto& built : test_support::BuiltKinds()) EXPECT_NE(built.key, key);
  }
  EXPECT_EQ(game::FindKind(kProbeGame), nullptr);
  EXPECT_FALSE(game::IsNamedGame(static_cast<int>(kProbeGame)));
  // The shipped catalogue keeps the value's placeholder.
  auto text = platform::Resources::Instance().Load<platform::TextAsset>(game::LobbyModel::CFG_PATH);
  ASSERT_NE(text, nullptr);
  auto shipped = game::ParseGameCfg(text->text, "catalogue");
  ASSERT_TRUE(shipped.has_value());
  EXPECT_TRUE(shipped->arrGameBrief.at(static_cast<size_t>(kProbeGame)).arrInfos.empty());
  game::ClearKinds();

  // The test executables' registration.
  e2e::GameSession game;
  ASSERT_TRUE(game.BootToLobby());
  for (const std::string& key : test_support::TestKindKeys()) EXPECT_TRUE(Registered(key)) << key;
  ASSERT_NE(game::FindKind(kProbeGame), nullptr);
  EXPECT_EQ(game::FindKind(kProbeGame)->key, "probe");
  EXPECT_TRUE(game::IsNamedGame(static_cast<int>(kProbeGame)));
  // Its keys and pages stay those of an unnamed value.
  EXPECT_EQ(game::GameNameKey(kProbeGame), "21");
  EXPECT_EQ(game::GamePageNames().at(static_cast<size_t>(kProbeGame)), "UNNAMED_21");
  const game::GameBrief* brief = game::LobbyModel::inst().GetGameBrief(kProbeGame);
  ASSERT_NE(brief, nullptr);
  EXPECT_EQ(brief->totalNum, 2);
}

TEST(TestKindsTest, OnlyAnUnnamedCatalogueValueBecomesATestGame) {
  struct Case {
    int value;
    bool added;
  } cases[] = {{21, true}, {0, true}, {static_cast<int>(game::GameName::PLUMBER), false},
               {static_cast<int>(game::GameName::DEF), false}, {-1, false}, {40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    game::ClearTestGames();
    game::GameBrief brief;
    brief.name = static_cast<game::GameName>(c.value);
    platform::LogCapture log;
    EXPECT_EQ(game::AddTestGame(brief), c.added);
    EXPECT_EQ(game::FindTestGame(brief.name) != nullptr, c.added);
    EXPECT_EQ(log.Contains("Test game", platform::LogLevel::Error), !c.added);
  }
  game::ClearTestGames();
  EXPECT_FALSE(game::IsNamedGame(21));
}

// The probe's stage 1 from the lobby: its button, pressed as a finger would, records the
// pass under the value's own key and brings the finish window.
TEST(TestKindsTest, TheProbePlaysThroughTheLobbyLikeAnyKind) {
  e2e::GameSession game;
  ASSERT_TRUE(game.BootToLobby());
  platform::LogCapture log;
  game::LobbyUtils::JoinGame(1, game::GameMode::EASY, kProbeGame, false);
  auto window = [] { return dynamic_cast<game::probe::ProbeWindow*>(game::WindowManager::Get(kProbeWindow)); };
  ASSERT_TRUE(game.StepUntil([&] { return window() && window()->frame(); }, 120));
  game.driver().Step(2);
  EXPECT_EQ(window()->pressesLeft(), 1);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, window()->frame()->btnDone));
  game.driver().Step(2);
  EXPECT_EQ(window()->pressesLeft(), 0);
  ASSERT_TRUE(game.StepUntil([] { return game::WindowManager::Opened(game::WindowId::FINISH); }, 150));
  EXPECT_EQ(game::LobbyModel::inst().GetPassStageNum(kProbeGame, game::GameMode::EASY), 1);
  EXPECT_TRUE(game::StageModel::inst().GetRecord(kProbeGame, 1, 1).has_value());
  EXPECT_EQ(game::StageModel::GetGameRecordKey(kProbeGame), "21");
  for (const auto& line : log.lines()) EXPECT_LT(line.level, platform::LogLevel::Error) << line.text;
}

}  // namespace
