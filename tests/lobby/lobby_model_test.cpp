/*
 * Checks how the lobby model turns a JSON catalogue and stored preferences into pass counts,
 * unlock states, tier allowances and the lobby order. Most tests are tables: each row prepares the
 * store or the catalogue, calls the model and compares the answer with what was stored, sent or
 * logged. The model, the preferences and the current selection are shared state, so rows delete
 * their keys or start afresh before the next one. The catalogue has to be loaded before games and
 * tiers are asked for, and one test covers what the model answers when loading fails.
 */
#include <optional>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "lobby_test_support.h"

namespace {

using game::GameMode;
using game::GameName;
using game::LobbyModel;
using game::UnlockState;
using lobby_test::Json;
using lobby_test::Tier;
using platform::Prefs;

// Adds nothing to LobbyTest, from which Load and Fresh come; it only gives the suite its name.
class LobbyModelTest : public lobby_test::LobbyTest {};

// Counts LB_GAME_INFO_UPDATE while alive.
struct InfoUpdates {
  int count = 0;
  game::ListenerToken token;
  // The listener keeps the address of this object, so a counter must stay where it was created and
  // must not be copied.
  InfoUpdates() { token = game::Message::AddListener(game::MsgType::LB_GAME_INFO_UPDATE, [this] { ++count; }); }
  // Removing the listener here lets each table row have a counter of its own that starts at 0.
  ~InfoUpdates() { game::Message::RemoveListener(game::MsgType::LB_GAME_INFO_UPDATE, token); }
};

// The keys are written out in full instead of being built with the model's helpers. They are the
// names under which progress is stored, so a changed spelling would lose what players have saved,
// and this table would show it.
struct KeyCase {
  int game;
  GameMode mode;
  const char* pass;
  const char* unlock;
  const char* lastMode;
  const char* gameUnlock;
};

TEST_F(LobbyModelTest, CountersLandUnderTheirNamedKeys) {
  // Game 17 has no name of its own, so its number takes the place of the name. The key of a game's
  // unlock state uses the number for named games too: COLOR_FILL is GameUnlock2.
  const KeyCase cases[] = {
      {2, GameMode::EASY, "PassCOLOR_FILL_EASY", "unlockCOLOR_FILL_EASY", "gCOLOR_FILL", "GameUnlock2"},
      {12, GameMode::HARD, "PassSUDOKU_HARD", "unlockSUDOKU_HARD", "gSUDOKU", "GameUnlock12"},
      {17, GameMode::EASY, "Pass17_EASY", "unlock17_EASY", "g17", "GameUnlock17"},
      {22, GameMode::NORMAL, "PassFOLDING_BLOCKS_NORMAL", "unlockFOLDING_BLOCKS_NORMAL", "gFOLDING_BLOCKS",
       "GameUnlock22"},
  };
  auto& m = Load(lobby_test::Catalogue());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pass);
    const auto g = static_cast<GameName>(c.game);
    // Pass count 4 and unlock count 6 differ, so a value that lands under the other's key is
    // noticed.
    m.SavePassStageNum(g, c.mode, 4, false);
    m.SaveUnlockCount(g, c.mode, 6, false);
    m.SaveLastMode(c.mode, g);
    m.SaveUnlockState(g, UnlockState::CAN_TRY);
    // The default of -1 is never saved here, so it tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt(c.pass, -1), 4);
    EXPECT_EQ(Prefs::GetInt(c.unlock, -1), 6);
    EXPECT_EQ(Prefs::GetInt(c.lastMode, -1), static_cast<int>(c.mode));
    EXPECT_EQ(Prefs::GetInt(c.gameUnlock, -1), static_cast<int>(UnlockState::CAN_TRY));
    EXPECT_EQ(m.GetPassStageNum(g, c.mode), 4);
    EXPECT_EQ(m.GetLastMode(g), c.mode);
  }
}

// Without a stored value the key is absent, which differs from a stored 0. The last field is the
// number of update messages the save may send.
struct PassCase {
  std::optional<int> stored;
  int pass;
  bool force;
  int expected;
  int messages;
};

TEST_F(LobbyModelTest, PassCountNeverDropsUnlessForced) {
  // A lower count is ignored unless forced: 7 stays 7 for a 5, and becomes 5 with force. A message
  // goes out only when the value changes, so saving 7 over 7, or 0 over no key, sends none.
  const PassCase cases[] = {
      {7, 5, false, 7, 0}, {7, 5, true, 5, 1},      {7, 7, false, 7, 0},
      {7, 8, false, 8, 1}, {std::nullopt, 1, false, 1, 1}, {std::nullopt, 0, false, 0, 0},
  };
  auto& m = Load(lobby_test::Catalogue());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored.value_or(-1) << " pass " << c.pass << " force " << c.force);
    Prefs::DeleteKey("PassFLOW_NORMAL");
    // Written past the model, so preparing the row sends no message.
    if (c.stored) Prefs::SetInt("PassFLOW_NORMAL", *c.stored);
    // Created after the row is prepared and destroyed with it, so it counts this one save.
    InfoUpdates updates;
    m.SavePassStageNum(GameName::FLOW, GameMode::NORMAL, c.pass, c.force);
    EXPECT_EQ(m.GetPassStageNum(GameName::FLOW, GameMode::NORMAL), c.expected);
    EXPECT_EQ(updates.count, c.messages);
  }
}

// DEF as an argument means "the one currently selected", both for the game and for the mode.
TEST_F(LobbyModelTest, SelectionStandsInForDefAndTheShortPassCount) {
  auto cfg = lobby_test::Catalogue();
  // Three different stage counts, so the 16 found below can only come from the HARD tier.
  lobby_test::BriefOf(cfg, GameName::BLOCK)["arrInfos"] = Json::array({Tier(0, 4), Tier(1, 9), Tier(2, 16)});
  auto& m = Load(cfg);
  game::GameSltInfo::name = GameName::BLOCK;
  game::GameSltInfo::mode = GameMode::HARD;
  game::GameSltInfo::num = 3;

  // The short form takes game and mode from the selection, so the 3 lands under BLOCK and HARD.
  m.SavePassStageNum(3);
  EXPECT_EQ(Prefs::GetInt("PassBLOCK_HARD", 0), 3);
  ASSERT_NE(m.GetLevelInfo(GameMode::DEF, GameName::DEF), nullptr);
  EXPECT_EQ(m.GetLevelInfo(GameMode::DEF, GameName::DEF)->stageNum, 16);
  m.SaveLastGame(GameName::DEF);
  m.SaveLastPlayGame(GameName::DEF);
  m.SaveLastPlayMode(GameMode::DEF);
  // Only the game is left to the selection here. The mode is given, so BLOCK's last mode becomes
  // NORMAL although HARD is selected.
  m.SaveLastMode(GameMode::NORMAL, GameName::DEF);
  EXPECT_EQ(m.GetLastGame(), GameName::BLOCK);
  EXPECT_EQ(m.GetLastPlayGame(), GameName::BLOCK);
  EXPECT_EQ(m.GetLastPlayMode(), GameMode::HARD);
  EXPECT_EQ(m.GetLastMode(GameName::BLOCK), GameMode::NORMAL);
}

TEST_F(LobbyModelTest, PassTotalsOverTiersAndGames) {
  auto cfg = lobby_test::Catalogue();
  // The tiers hold 5, 8 and 3 stages. With 5, 2 and 3 passed the sum is 10, and two tiers are
  // complete.
  lobby_test::BriefOf(cfg, GameName::ESCAPE)["arrInfos"] = Json::array({Tier(0, 5), Tier(1, 8), Tier(2, 3)});
  auto& m = Load(cfg);
  m.SavePassStageNum(GameName::ESCAPE, GameMode::EASY, 5, false);
  m.SavePassStageNum(GameName::ESCAPE, GameMode::NORMAL, 2, false);
  m.SavePassStageNum(GameName::ESCAPE, GameMode::HARD, 3, false);
  // Game 20 has no name of its own but still counts in the total over all games: 10 + 4 = 14.
  m.SavePassStageNum(static_cast<GameName>(20), GameMode::EASY, 4, false);
  EXPECT_EQ(m.FetchPassCount(GameName::ESCAPE), 10);
  EXPECT_EQ(m.FetchPassModeCount(GameName::ESCAPE), 2);  // EASY and HARD are complete
  EXPECT_EQ(m.FetchPassCount(), 14);

  m.ClearAllPassStageNum();
  EXPECT_EQ(m.FetchPassCount(), 4);  // unnamed values keep theirs: only named keys are cleared
  // Clearing removes the key altogether instead of storing a 0.
  EXPECT_FALSE(Prefs::HasKey("PassESCAPE_HARD"));
}

// One read of a tier's unlock count. The last field tells whether that read also stores its answer
// and passes it to the remote copy.
struct UnlockCountCase {
  const char* what;
  bool priced;
  std::optional<int> stored;
  int expected;
  bool mirrored;
};

TEST_F(LobbyModelTest, TierUnlockCountFollowsPriceAndAllowance) {
  // The priced tier has 100 stages and an allowance of 3. Up to 3 the stored number is the answer;
  // 4 can only come from a paid tier and is raised to all 100. A free tier is always fully open,
  // so a stored 5 becomes 100. A negative number reads as 0 but is not written back.
  const UnlockCountCase cases[] = {
      {"priced, no key", true, std::nullopt, 0, true},
      {"priced, within the allowance", true, 3, 3, false},
      {"priced, below the allowance", true, 1, 1, false},
      {"priced, above the allowance", true, 4, 100, true},
      {"priced, paid", true, 100, 100, true},
      {"priced, negative stored", true, -2, 0, false},
      {"free, no key", false, std::nullopt, 100, true},
      {"free, smaller stored", false, 5, 100, true},
  };
  auto cfg = lobby_test::Catalogue();
  // The first tier is free, the second has a price of 300 and an allowance of 3.
  lobby_test::BriefOf(cfg, GameName::MOONIE)["arrInfos"] = Json::array({Tier(0, 100), Tier(1, 100, 300, 3)});
  auto& m = Load(cfg);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GameMode mode = c.priced ? GameMode::NORMAL : GameMode::EASY;
    const std::string key = LobbyModel::ModeUnlockKey(GameName::MOONIE, mode);
    Prefs::DeleteKey(key);
    if (c.stored) Prefs::SetInt(key, *c.stored);
    std::vector<int> mirror;
    // Replaced in each round, because it refers to that round's mode and vector.
    game::LobbyServices::saveModeUnlockCountRemote = [&](GameName g, GameMode md, int n) {
      EXPECT_EQ(g, GameName::MOONIE);
      EXPECT_EQ(md, mode);
      mirror.push_back(n);
    };
    // The read-only form answers the same and writes nothing.
    EXPECT_EQ(m.UnlockCountOf(GameName::MOONIE, mode), c.expected);
    // The order of the two reads matters: GetUnlockCount below may write the key, after which it
    // could no longer be seen that UnlockCountOf left the store alone.
    EXPECT_TRUE(mirror.empty());
    EXPECT_EQ(Prefs::HasKey(key), c.stored.has_value());
    EXPECT_EQ(m.GetUnlockCount(GameName::MOONIE, mode), c.expected);
    if (c.mirrored) {
      // The whole vector is compared, so a second remote call for the same read would fail too.
      EXPECT_EQ(mirror, std::vector<int>{c.expected});
      EXPECT_EQ(Prefs::GetInt(key, -1), c.expected);
    } else {
      EXPECT_TRUE(mirror.empty());
    }
  }
}

// The player's level and the stored state are the inputs; without a stored state the model has to
// work it out.
struct StateCase {
  const char* what;
  int game;
  int unlockLevel;
  int unlockCoin;
  int playerLevel;
  std::optional<int> stored;
  UnlockState expected;
};

TEST_F(LobbyModelTest, GameUnlockStateFromLevelPriceOrStore) {
  // PLUMBER needs level 5. At 4 it is locked if it has a price and open if it has none; level 5
  // itself is enough. A stored 1 is CAN_TRY and wins even at level 9, while 7 is no state, so it
  // is dropped and worked out anew as LOCK. DEF is open whatever the level.
  const StateCase cases[] = {
      {"below the level, priced", 3, 5, 500, 4, std::nullopt, UnlockState::LOCK},
      {"below the level, free", 3, 5, 0, 4, std::nullopt, UnlockState::UNLOCK},
      {"at the level, priced", 3, 5, 500, 5, std::nullopt, UnlockState::UNLOCK},
      {"stored state wins", 3, 5, 500, 9, 1, UnlockState::CAN_TRY},
      {"stored nonsense recomputed", 3, 5, 500, 4, 7, UnlockState::LOCK},
      {"DEF is always playable", 23, 5, 500, 1, std::nullopt, UnlockState::UNLOCK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    // Reading a state also stores it, so without emptying the store each row would find the answer
    // of the one before.
    Prefs::DeleteAll();
    auto cfg = lobby_test::Catalogue();
    lobby_test::BriefOf(cfg, GameName::PLUMBER)["unlockLevel"] = c.unlockLevel;
    lobby_test::BriefOf(cfg, GameName::PLUMBER)["unlockCoin"] = c.unlockCoin;
    auto& m = Load(cfg);
    game::CharModel::inst().level = c.playerLevel;
    const auto g = static_cast<GameName>(c.game);
    // Stored after loading and before the first read, which would otherwise fill the key itself.
    if (c.stored) Prefs::SetInt(LobbyModel::GameUnlockKey(g), *c.stored);
    EXPECT_EQ(m.GetUnlockState(g), c.expected);
    if (g != GameName::DEF) {
      // The answer ends up in the store in every case, the replaced 7 included. DEF is left out,
      // as it is no game with a state to keep.
      EXPECT_EQ(Prefs::GetInt(LobbyModel::GameUnlockKey(g), -1), static_cast<int>(c.expected));
    }
  }
}

TEST_F(LobbyModelTest, HasNextModeCountsTheGamesTiers) {
  auto cfg = lobby_test::Catalogue();
  Json seven = Json::array(), eight = Json::array();
  // Seven tiers have the indices 0 to 6, eight go up to 7. EXPERT2 is index 6: the last tier of
  // FLOW, but followed by one more in WEAVE_LINE.
  for (int i = 0; i < 7; ++i) seven.push_back(Tier(i, 10));
  for (int i = 0; i < 8; ++i) eight.push_back(Tier(i, 10));
  lobby_test::BriefOf(cfg, GameName::FLOW)["arrInfos"] = seven;
  lobby_test::BriefOf(cfg, GameName::WEAVE_LINE)["arrInfos"] = eight;
  auto& m = Load(cfg);
  EXPECT_FALSE(m.HasNextMode(GameMode::EXPERT2, GameName::FLOW));
  EXPECT_TRUE(m.HasNextMode(GameMode::EXPERT, GameName::FLOW));
  EXPECT_TRUE(m.HasNextMode(GameMode::EXPERT2, GameName::WEAVE_LINE));
  // With DEF the tiers of the selected game are counted; MASTER is the last of the eight.
  game::GameSltInfo::name = GameName::WEAVE_LINE;
  EXPECT_TRUE(m.HasNextMode(GameMode::EXPERT2, GameName::DEF));
  EXPECT_FALSE(m.HasNextMode(GameMode::MASTER, GameName::DEF));
}

// An absent remote order and one that holds nothing usable are different inputs, hence the
// optional.
struct OrderCase {
  const char* what;
  std::optional<std::vector<int>> remote;
  bool catalogueHasEnglish;
  std::vector<int> expected;
};

TEST_F(LobbyModelTest, LobbyOrderKeepsOnlyCatalogueGames) {
  // The remote order keeps its sequence and loses what is no catalogue game: -1, 40 and -23 lie
  // outside, and 23 is DEF, so 3, 12 and 0 remain. If nothing remains, as with -5 and 99, the
  // order of the language is used instead of an empty lobby.
  const OrderCase cases[] = {
      {"no remote order: the language's", std::nullopt, true, {12, 3, 2}},
      {"no remote order, no language entry: default", std::nullopt, false, {1, 2, 3}},
      {"remote order, invalid values dropped", std::vector<int>{3, -1, 12, 23, 40, 0, -23}, true, {3, 12, 0}},
      {"remote order with nothing usable", std::vector<int>{-5, 99}, true, {12, 3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    auto cfg = lobby_test::Catalogue();
    // Without an entry for the language the model falls back to "default".
    if (!c.catalogueHasEnglish) cfg["dicGameOrder"].erase("en_US");
    cfg["dicGameOrder"]["default"].push_back(-4);  // never reaches the lobby either
    auto& m = Load(cfg);
    // The list is copied into the function, which may be called after this row is done.
    if (c.remote) game::LobbyServices::remoteGameOrder = [r = *c.remote] { return std::optional(r); };
    int changes = 0;
    m.AddListener(game::LobbyEvent::GAME_ORDER_CHANGE, [&] { ++changes; });
    m.UpdateGameShowOrder();
    ASSERT_TRUE(m.arrGameShowOrder.has_value());
    std::vector<int> got;
    for (GameName g : *m.arrGameShowOrder) got.push_back(static_cast<int>(g));
    EXPECT_EQ(got, c.expected);
    // One notification for each update, however many values were dropped.
    EXPECT_EQ(changes, 1);
  }
}

// A stored number, the answer expected for it and whether a warning must be logged.
struct StoredValueCase {
  const char* key;
  int stored;
  int expected;
  bool warned;
};

TEST_F(LobbyModelTest, StoredGamesAndTiersAreChecked) {
  // A bad game reads as DEF, 23, and a bad last mode as DEF, 15. A game's own last mode falls back
  // to 0, its first tier, and the stage to 1. The values 23 for a game and 14 for a mode are still
  // valid and give no warning; 24 and 20 are not.
  const StoredValueCase cases[] = {
      {"LAST_PLAY_GAME", 12, 12, false}, {"LAST_PLAY_GAME", -3, 23, true}, {"LAST_PLAY_GAME", 99, 23, true},
      {"gameName", 23, 23, false},       {"gameName", 24, 23, true},       {"LAST_PLAY_MODE", 14, 14, false},
      {"LAST_PLAY_MODE", 20, 15, true},  {"LAST_PLAY_MODE", -1, 15, true}, {"gCOLOR_FILL", 16, 0, true},
      {"gCOLOR_FILL", 3, 3, false},      {"LAST_PLAY_STAGE", 0, 1, true},  {"LAST_PLAY_STAGE", 8, 8, false},
  };
  auto& m = Load(lobby_test::Catalogue());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << "=" << c.stored);
    Prefs::SetInt(c.key, c.stored);
    // A new capture for each row, so a warning from an earlier row cannot satisfy this one.
    platform::LogCapture log;
    const std::string key = c.key;
    // Lies outside all expected values, so a key that no line below handles fails its row.
    int got = -100;
    if (key == "LAST_PLAY_GAME") got = static_cast<int>(m.GetLastPlayGame());
    if (key == "gameName") got = static_cast<int>(m.GetLastGame());
    if (key == "LAST_PLAY_MODE") got = static_cast<int>(m.GetLastPlayMode());
    if (key == "gCOLOR_FILL") got = static_cast<int>(m.GetLastMode(GameName::COLOR_FILL));
    if (key == "LAST_PLAY_STAGE") got = m.GetLastPlayStage();
    EXPECT_EQ(got, c.expected);
    // The warning has to name the key, so the log tells which stored value was bad.
    EXPECT_EQ(log.Contains(c.key, platform::LogLevel::Warning), c.warned);
    // Also leaves the store without these keys for the default values checked after the loop.
    Prefs::DeleteKey(c.key);
  }
  EXPECT_EQ(m.GetLastPlayGame(), GameName::DEF);
  EXPECT_EQ(m.GetLastPlayMode(), GameMode::DEF);
  EXPECT_EQ(m.GetLastPlayStage(), 1);
  // With nothing stored the last play counts as complete.
  EXPECT_TRUE(m.IsLastPlayComplete());
  m.SetLastPlayComplete(false);
  EXPECT_FALSE(m.IsLastPlayComplete());
}

// Each function spoils a valid catalogue in one place, so a rejection can be traced to the rule
// that the row names.
struct BadCatalogueCase {
  const char* what;
  std::function<void(Json&)> bend;
};

TEST_F(LobbyModelTest, BadCatalogueIsAnErrorAndAnEmptyModel) {
  // A full catalogue has 23 briefs with the names 0 to 22, each once. Renaming brief 5 to 6
  // therefore breaks two rules: 6 appears twice and 5 is missing. The name 23 is DEF and no game.
  // A tier's mode must equal its position, so mode 0 at index 1 is refused.
  const BadCatalogueCase cases[] = {
      {"22 briefs", [](Json& c) { c["arrGameBrief"].erase(c["arrGameBrief"].size() - 1); }},
      {"a game listed twice", [](Json& c) { c["arrGameBrief"][5]["name"] = 6; }},
      {"a name past the catalogue", [](Json& c) { c["arrGameBrief"][22]["name"] = 23; }},
      {"a negative name", [](Json& c) { c["arrGameBrief"][0]["name"] = -1; }},
      {"tier mode not its index", [](Json& c) { c["arrGameBrief"][3]["arrInfos"][1]["mode"] = 0; }},
      {"negative stage count", [](Json& c) { c["arrGameBrief"][3]["arrInfos"][0]["stageNum"] = -1; }},
      {"stage count as text", [](Json& c) { c["arrGameBrief"][3]["arrInfos"][0]["stageNum"] = "10"; }},
      {"extension outside", [](Json& c) { c["arrGameBrief"][9]["extendGame"] = 40; }},
      {"no brain type", [](Json& c) { c["arrGameBrief"][9].erase("brainType"); }},
      {"sixteen tiers", [](Json& c) {
         Json tiers = Json::array();
         // Every tier has the mode of its index, so only the number of tiers is wrong: the
         // sixteenth would have mode 15, which is DEF.
         for (int i = 0; i < 16; ++i) tiers.push_back(lobby_test::Tier(i, 1));
         c["arrGameBrief"][4]["arrInfos"] = tiers;
       }},
      {"order holds text", [](Json& c) { c["dicGameOrder"]["default"].push_back("x"); }},
      {"no orders", [](Json& c) { c.erase("dicGameOrder"); }},
      {"briefs not an array", [](Json& c) { c["arrGameBrief"] = Json::object(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    auto cfg = lobby_test::Catalogue();
    c.bend(cfg);
    platform::LogCapture log;
    auto& m = LobbyModel::inst();
    EXPECT_FALSE(m.InitGameCfg(platform::DumpJson(cfg)));
    EXPECT_TRUE(log.Contains("catalogue", platform::LogLevel::Error));
    // A single bad entry discards the whole catalogue. The queries below must then answer with
    // null or 0 instead of reaching into a half-filled one.
    EXPECT_FALSE(m.HasCatalogue());
    EXPECT_EQ(m.GetGameBrief(GameName::SUDOKU), nullptr);
    EXPECT_EQ(m.GetLevelInfo(GameMode::EASY, GameName::SUDOKU), nullptr);
    EXPECT_EQ(m.GetUnlockCount(GameName::SUDOKU, GameMode::EASY), 0);
    EXPECT_EQ(m.FetchPassCount(), 0);
    m.UpdateGameShowOrder();
    // The order is set but empty, which tells "worked out, no games" from "not worked out yet".
    ASSERT_TRUE(m.arrGameShowOrder.has_value());
    EXPECT_TRUE(m.arrGameShowOrder->empty());
  }
  platform::LogCapture log;
  // Text that breaks off is a parse error and not a rule broken by valid JSON, but it ends in the
  // same way: false and a logged error.
  EXPECT_FALSE(LobbyModel::inst().InitGameCfg("{\"arrGameBrief\": ["));
  EXPECT_TRUE(log.Contains("catalogue", platform::LogLevel::Error));
}

TEST_F(LobbyModelTest, BriefsInAnyFileOrderAreSortedAndTotalled) {
  auto cfg = lobby_test::Catalogue();
  lobby_test::BriefOf(cfg, GameName::TANGRAM)["arrInfos"] = Json::array({Tier(0, 7), Tier(1, 11), Tier(2, 0)});
  Json reversed = Json::array();
  // Brief 22 now comes first. The model finds briefs by their name's number, so it must sort them
  // instead of trusting the file's order.
  for (auto it = cfg["arrGameBrief"].rbegin(); it != cfg["arrGameBrief"].rend(); ++it) reversed.push_back(*it);
  cfg["arrGameBrief"] = reversed;
  auto& m = Load(cfg);
  for (int v = 0; v < game::kGameCount; ++v) {
    ASSERT_NE(m.GetGameBrief(static_cast<GameName>(v)), nullptr);
    EXPECT_EQ(static_cast<int>(m.GetGameBrief(static_cast<GameName>(v))->name), v);
  }
  // The total is the sum over the tiers: 7 + 11 + 0 = 18. A tier with no stages is allowed.
  EXPECT_EQ(m.GetGameBrief(GameName::TANGRAM)->totalNum, 18);
  // Equal briefs compare equal, as a strict weak order must.
  EXPECT_EQ(game::SortGameBrief(*m.GetGameBrief(GameName::TANGRAM), *m.GetGameBrief(GameName::TANGRAM)), 0);
  // A game without a name of its own gets one made from its number.
  EXPECT_EQ(m.GetGameBrief(static_cast<GameName>(17))->strName, "Game 17");
  EXPECT_EQ(m.GetGameBrief(static_cast<GameName>(-1)), nullptr);
  // SUDOKU has fewer than three tiers in the test catalogue, so mode 2 has no tier and the answer
  // is null, not a neighbouring one.
  EXPECT_EQ(m.GetLevelInfo(static_cast<GameMode>(2), GameName::SUDOKU), nullptr);
}

TEST_F(LobbyModelTest, ShippedCatalogueLoadsWithItsLobbyOrder) {
  platform::LogCapture log;
  auto& m = LobbyModel::inst();
  // Reads the shipped catalogue instead of the test one and also works out the lobby order, which
  // is checked below without a call to UpdateGameShowOrder.
  m.Init4Dev();
  ASSERT_TRUE(m.HasCatalogue());
  EXPECT_FALSE(log.Contains("catalogue", platform::LogLevel::Error));
  // Asked without a level, so a message of any severity that mentions the model fails the test,
  // not just an error.
  EXPECT_FALSE(log.Contains("LobbyModel"));
  for (int v = 0; v < game::kGameCount; ++v) {
    SCOPED_TRACE(v);
    const auto* brief = m.GetGameBrief(static_cast<GameName>(v));
    ASSERT_NE(brief, nullptr);
    EXPECT_FALSE(brief->strName.empty());
    // Real games have tiers and a way to unlock; placeholders have neither.
    EXPECT_EQ(game::IsNamedGame(v), !brief->arrInfos.empty());
    for (const auto& tier : brief->arrInfos) EXPECT_FALSE(tier.name.empty());
    // A locked game's trial is played in its first tier, so that tier is never priced.
    if (!brief->arrInfos.empty()) {
      // A price on the first tier would limit its stages to the allowance, also for a player who
      // is only trying the game.
      EXPECT_EQ(brief->arrInfos.front().unlockCoin, 0);
    }
  }
  ASSERT_TRUE(m.arrGameShowOrder.has_value());
  EXPECT_FALSE(m.arrGameShowOrder->empty());
  // This is the order used when the player's language has no entry.
  EXPECT_TRUE(m.cfgGame.dicGameOrder.contains("default"));
  // Placeholders have no tiers to play, so none may appear in the lobby.
  for (GameName g : *m.arrGameShowOrder) EXPECT_TRUE(game::IsNamedGame(static_cast<int>(g))) << static_cast<int>(g);
}

}  // namespace
