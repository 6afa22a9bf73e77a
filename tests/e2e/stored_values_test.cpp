// Stored counts and coins the game did not write as they are (an older build, a hand
// edit, a damaged save): each is read for what it means, clamped into its range with
// a Warning that names the key and the value, and the counters fit the largest value
// they may show.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_mode_window.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/gtextfield.h"
#include "platform/scene/graphics.h"
#include "progress/char_model.h"
#include "shell/hub/my_main_all.h"
#include "ui/Lobby/mode_views.h"

namespace {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;

namespace fs = std::filesystem;

// An older player's save, as the game finds it at start: counted starts, nothing to
// greet or unlock, and what `fill` stores.
fs::path OlderPlayersSave(const std::string& name, const std::function<void(platform::Preferences&)>& fill) {
  const fs::path dir = fs::path(::testing::TempDir()) / "stored_values";
  fs::create_directories(dir);
  const fs::path file = dir / (name + ".sqlite");
  // The folder outlives a run, so an earlier run's database and its SQLite side files go first;
  // otherwise old keys could turn up in this save.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
  platform::Preferences store;
  EXPECT_TRUE(store.Open(file));
  store.SetString("FirstAwakeTime", "1700000000");
  store.SetInt("COUT_TIMETOPLAYZZZ", 7);
  store.SetInt("OldPlayerGameFreeUnlock", 1);
  store.SetInt("IsPassStageInit", 1);
  // Runs after the defaults, so a test can overwrite any of them as well as add its own keys.
  fill(store);
  return file;
}

// Key and value must stand in the same Warning line. The key is matched with its quotes, so "gold"
// does not match a longer key that merely contains it; the value is matched bare, as any
// substring.
bool WarnedAbout(const platform::LogCapture& log, const std::string& key, const std::string& value) {
  for (const auto& line : log.lines())
    if (line.level == platform::LogLevel::Warning && line.text.find("\"" + key + "\"") != std::string::npos &&
        line.text.find(value) != std::string::npos)
      return true;
  return false;
}

// The whole text on one line inside the label's box.
void ExpectFits(platform::ui::Text* label) {
  // A failed ASSERT leaves only this helper, so the caller wraps the call in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  ASSERT_NE(label, nullptr);
  const gui::TextLayout& layout = label->layout();
  const platform::Vec2 box = label->rectTransform()->size();
  // Wrapped text could pass the width check below, so the line count is checked too.
  EXPECT_EQ(layout.lines.size(), 1u) << label->text();
  // Half a unit of slack absorbs rounding in the measured width.
  EXPECT_LE(layout.textWidth, box.x + 0.5f) << label->text();
}

TEST(StoredValuesTest, OutOfRangeCountsAndCoinsAreClampedNamedAndShownWithinTheirCounters) {
  const fs::path save = OlderPlayersSave("out_of_range", [](platform::Preferences& p) {
    p.SetInt("gold", 2147483647);
    p.SetInt("PassSUDOKU_EASY", -7);
    p.SetInt("PassSUDOKU_NORMAL", 9999);
  });
  // Declared before the session, so that warnings logged while the game boots are captured too.
  platform::LogCapture log;
  e2e::GameSession game({.prefsFile = save});
  ASSERT_TRUE(game.BootToLobby());

  EXPECT_EQ(game::CharModel::inst().gold, game::CharModel::MAX_BALANCE);
  EXPECT_TRUE(WarnedAbout(log, "gold", "2147483647"));
  game::MyMainAll* hub = game::MyMainAll::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->_GOLD->text(), std::to_string(game::CharModel::MAX_BALANCE));
  // The clamped balance is the largest the counter has to show, which makes this the widest case
  // by value.
  ASSERT_NO_FATAL_FAILURE(ExpectFits(hub->_GOLD));

  game::LobbyUtils::OpenGameMode(GameName::SUDOKU, GameMode::DEF);
  game.driver().StepSeconds(1.5f);
  auto* modes = dynamic_cast<game::GameModeWindow*>(WindowManager::Get(WindowId::LB_GAME_MODE));
  ASSERT_NE(modes, nullptr);
  const game::LobbyModel& lobby = game::LobbyModel::inst();
  struct Row {
    GameMode mode;
    int shown;
    const char* stored;
  };
  // A shown count of -1 stands for the tier's own stageNum, which is known only at run time: 9999
  // comes down to it, while -7 comes up to 0.
  for (const Row& r : {Row{GameMode::EASY, 0, "-7"}, Row{GameMode::NORMAL, -1, "9999"}}) {
    SCOPED_TRACE(game::GameModeKey(r.mode));
    const game::LevelInfo* tier = lobby.GetLevelInfo(r.mode, GameName::SUDOKU);
    ASSERT_NE(tier, nullptr);
    const int passed = r.shown < 0 ? tier->stageNum : r.shown;
    EXPECT_EQ(lobby.GetPassStageNum(GameName::SUDOKU, r.mode), passed);
    EXPECT_TRUE(WarnedAbout(log, std::string("PassSUDOKU_") + game::GameModeKey(r.mode), r.stored));
    game::UIGameModeRender* row = e2e::ModeRowOf(modes, r.mode);
    ASSERT_NE(row, nullptr);
    // With N stages in the tier, EASY reads "0/N" and NORMAL "N/N".
    EXPECT_EQ(row->txtProgressDown->text(), std::to_string(passed) + "/" + std::to_string(tier->stageNum));
    // A completed tier leaves the percentage empty; one with nothing passed shows "0%".
    EXPECT_EQ(row->txtProgress->text(), passed == tier->stageNum ? "" : "0%");
  }
  // Once each, though the rows are drawn again and again.
  int warnings = 0;
  for (const auto& line : log.lines())
    if (line.level == platform::LogLevel::Warning && line.text.find("PassSUDOKU_EASY") != std::string::npos) ++warnings;
  // The direct GetPassStageNum call in the loop above read the same key again, and must not have
  // added a warning either.
  EXPECT_EQ(warnings, 1);
}

TEST(StoredValuesTest, CoinsStoredAsTextOrAsAFloatCountForTheirValue) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing; it converts to the
    // std::function that OlderPlayersSave takes.
    void (*store)(platform::Preferences&);
    int gold;
    // Text is expected in the warning with its quotes and a float without, so the "text" case also
    // checks that the stored type can be told from the message.
    const char* shownInWarning;
  };
  const Case cases[] = {
      {"text", [](platform::Preferences& p) { p.SetString("gold", "120"); }, 120, "\"120\""},
      {"float", [](platform::Preferences& p) { p.SetFloat("gold", 120.0f); }, 120, "120"},
      {"no number", [](platform::Preferences& p) { p.SetString("gold", "lots"); }, 0, "\"lots\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a file of its own, named after it. The session and then the log are destroyed
    // at the end of each pass, so no warning carries over to the next case.
    const fs::path save = OlderPlayersSave(c.name, c.store);
    platform::LogCapture log;
    e2e::GameSession game({.prefsFile = save});
    ASSERT_TRUE(game.BootToLobby());
    EXPECT_EQ(game::CharModel::inst().gold, c.gold);
    // A warning is expected even where the value is usable: the text "120" still counts as 120
    // coins, while "lots" counts as 0.
    EXPECT_TRUE(WarnedAbout(log, "gold", c.shownInWarning));
    EXPECT_EQ(game::MyMainAll::Instance()->_GOLD->text(), std::to_string(c.gold));
  }
}

}  // namespace
