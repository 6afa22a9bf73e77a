// Every puzzle kind the game registers is whole: its package and windows are there, its
// views are declared and match the package, its catalogue entry exists and every level
// the catalogue lists for it loads. A new kind is checked by registering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "lobby/game_cfg.h"
#include "lobby/game_info.h"
#include "lobby/game_kind.h"
#include "lobby/game_manager.h"
#include "platform/core/log.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"

namespace {

using game::GameKind;
using game::WinTool;

bool Declared(const std::string& package, const std::string& url) {
  for (const auto& d : gui::PackageChecker::declarations())
    if (d.package == package && url == "ui://" + d.package + "/" + d.item) return true;
  return false;
}

TEST(KindRegistrationTest, EveryKindIsWholeAndEveryLevelItsCatalogueListsLoads) {
  e2e::GameSession game;
  ASSERT_TRUE(game.BootToLobby());
  ASSERT_FALSE(game::Kinds().empty());
  const std::vector<WinTool::Package> table = WinTool::PackageTable();
  const game::GameCfg& cfg = game::LobbyModel::inst().cfgGame;
  for (const GameKind& kind : game::Kinds()) {
    SCOPED_TRACE(kind.key);
    auto pkg = std::find_if(table.begin(), table.end(), [&](const auto& p) { return p.name == kind.package; });
    // Fatal, because `pkg` is dereferenced from here on.
    ASSERT_NE(pkg, table.end());
    EXPECT_TRUE(pkg->bindAll);
    EXPECT_FALSE(pkg->windows.empty());
    for (const WinTool::Window& w : pkg->windows) EXPECT_TRUE(game::WindowManager::IsRegistered(w.windowId));

    // Each view class bound to an item of the package says what it binds, and the
    // package holds it: the checker loads the package and builds every declared item.
    gui::PackageChecker::ClearDeclarations();
    // Runs on a list that has just been emptied, so the checks below see this kind's declarations
    // alone.
    kind.declareViews();
    int bound = 0;
    for (const std::string& url : gui::UIObjectFactory::PackageItemExtensionUrls()) {
      // rfind with position 0 is a "starts with" test. The closing slash keeps a package from
      // matching another whose name merely begins with its own.
      if (url.rfind("ui://" + kind.package + "/", 0) != 0) continue;
      ++bound;
      EXPECT_TRUE(Declared(kind.package, url)) << url << " has a view class but declares nothing";
    }
    // With no bound item the loop above would pass without checking anything.
    EXPECT_GT(bound, 0);
    EXPECT_DECLARED_PACKAGES_BIND();
    gui::PackageChecker::ClearDeclarations();

    for (const game::GameInfo& info : kind.games) {
      const game::GameName g = info.game;
      SCOPED_TRACE(game::GameNameKey(g));
      // The catalogue is indexed by the game's enum value, so the range is checked before the
      // access, and the entry's own name then proves that it sits in the right place.
      const size_t index = static_cast<size_t>(g);
      ASSERT_LT(index, cfg.arrGameBrief.size());
      const game::GameBrief& brief = cfg.arrGameBrief[index];
      EXPECT_EQ(brief.name, g);
      ASSERT_FALSE(brief.arrInfos.empty());
      int levels = 0;
      for (const game::LevelInfo& tier : brief.arrInfos)
        for (int stage = 1; stage <= tier.stageNum; ++stage, ++levels) {
          // A new capture for each level ties the logged lines to that level. One that loads but
          // logs an error fails too.
          platform::LogCapture log;
          EXPECT_TRUE(kind.checkLevel(g, tier.mode, stage)) << game::GameModeKey(tier.mode) << " " << stage;
          for (const auto& line : log.lines())
            EXPECT_LT(line.level, platform::LogLevel::Error) << game::GameModeKey(tier.mode) << " " << stage << ": " << line.text;
        }
      // Sums the stages over all tiers: tiers of 10 and 20 stages must be listed as 30.
      EXPECT_EQ(levels, brief.totalNum);
      EXPECT_GT(levels, 0);
    }
  }
}

// The cards, dialogs and save lists show a game by its record's picture.
TEST(KindRegistrationTest, EveryNamedGameHasAPictureThePackagesHold) {
  e2e::GameSession game;
  ASSERT_TRUE(game.BootToLobby());
  ASSERT_NE(gui::UIPackage::GetItemByURL(game::kComingSoonIcon), nullptr);
  const std::vector<const game::GameInfo*> games = game::AllGames();
  ASSERT_FALSE(games.empty());
  for (const game::GameInfo* info : games) {
    SCOPED_TRACE(game::GameNameKey(info->game));
    // Fatal, since the pointer is used as an address and printed just below.
    ASSERT_NE(info->icon, nullptr);
    EXPECT_NE(gui::UIPackage::GetItemByURL(info->icon), nullptr) << info->icon;
    EXPECT_EQ(game::GameIcon(info->game), info->icon);
  }
  // 17 names no game, so the lookup must fall back to the "coming soon" picture.
  EXPECT_EQ(game::GameIcon(static_cast<game::GameName>(17)), game::kComingSoonIcon);
}

TEST(KindRegistrationTest, EveryNamedGameIsDescribedOnceAndTheKindsOwnRecordIsFound) {
  // Not booted: the constructor has already registered the kinds, and nothing more is needed here.
  e2e::GameSession game;
  ASSERT_FALSE(game::Kinds().empty());
  // Walks the whole numeric range and skips the values that name no game.
  for (int v = 0; v < game::kGameCount; ++v) {
    if (!game::IsNamedGame(v)) continue;
    const auto g = static_cast<game::GameName>(v);
    SCOPED_TRACE(game::GameNameKey(g));
    std::vector<const game::GameInfo*> described;
    for (const GameKind& kind : game::Kinds())
      for (const game::GameInfo& info : kind.games)
        if (info.game == g) described.push_back(&info);
    for (const game::GameInfo& info : game::GamesOfKindsNotBuilt())
      if (info.game == g) described.push_back(&info);
    // Catches both a game that nobody describes and one described twice, and must hold before
    // front() is read.
    ASSERT_EQ(described.size(), 1u);
    // Compares addresses: the lookup has to return the registered record itself, not an equal
    // copy.
    EXPECT_EQ(game::FindGame(g), described.front());
  }
}

TEST(KindRegistrationTest, AKindLackingAPieceOrTakingAnotherKindsGameIsRefused) {
  // This test builds no session, so it empties the registries itself, here and again at the end.
  game::ClearKinds();
  // Trivial callables that every record can share, so each case below is wrong in one respect
  // only.
  auto check = [](game::GameName, game::GameMode, int) { return true; };
  auto declare = [] {};
  // Takes FLOW, which the case "another kind's game" then tries to claim.
  game::RegisterKind({"first", "First", {{game::GameName::FLOW}}, check, declare});
  struct Case {
    const char* why;
    GameKind kind;
  } cases[] = {
      {"no key", {"", "P", {{game::GameName::BLOCK}}, check, declare}},
      {"no package", {"k", "", {{game::GameName::BLOCK}}, check, declare}},
      {"no game", {"k", "P", {}, check, declare}},
      {"no level check", {"k", "P", {{game::GameName::BLOCK}}, nullptr, declare}},
      {"no declarations", {"k", "P", {{game::GameName::BLOCK}}, check, nullptr}},
      {"another kind's game", {"k", "P", {{game::GameName::BLOCK}, {game::GameName::FLOW}}, check, declare}},
      {"no named game", {"k", "P", {{game::GameName::BLOCK}, {static_cast<game::GameName>(17)}}, check, declare}},
  };
  game::GameDispatch::Clear();
  for (Case& c : cases) {
    SCOPED_TRACE(c.why);
    platform::LogCapture log;
    // Every case gets a start function, so a refused kind does have something that could wrongly
    // be registered.
    c.kind.start = [](game::GameName) {};
    game::RegisterKind(std::move(c.kind));
    // Only "first" may remain. In the last two cases BLOCK stands before the offending game, so a
    // kind entered in part before its refusal would show up in the lookups below.
    EXPECT_EQ(game::Kinds().size(), 1u);
    EXPECT_EQ(game::FindKind(game::GameName::BLOCK), nullptr);
    EXPECT_FALSE(game::GameDispatch::IsRegistered(game::GameName::BLOCK)) << "a refused kind starts nothing";
    EXPECT_TRUE(log.Contains("Puzzle kind", platform::LogLevel::Error));
  }
  // The same key again replaces its record; its start serves each of its games.
  game::RegisterKind({.key = "first",
                      .package = "Other",
                      .games = {{game::GameName::FLOW}, {game::GameName::FLOW_EXTEND}},
                      .checkLevel = check,
                      .declareViews = declare,
                      .start = [](game::GameName) {}});
  // Still one record: the matching key replaces the old one, and FLOW does not count as another
  // kind's game.
  ASSERT_EQ(game::Kinds().size(), 1u);
  EXPECT_EQ(game::FindKind(game::GameName::FLOW)->package, "Other");
  EXPECT_TRUE(game::GameDispatch::IsRegistered(game::GameName::FLOW));
  EXPECT_TRUE(game::GameDispatch::IsRegistered(game::GameName::FLOW_EXTEND));
  // Leaves both registries empty for whatever test runs next in the process.
  game::GameDispatch::Clear();
  game::ClearKinds();
}

}  // namespace
