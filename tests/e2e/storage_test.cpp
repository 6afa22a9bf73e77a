// Progress on storage that will not take it: a save the game can read but not write
// shows the player's progress and says once that changes will not be kept; a disk
// that fills up during play is told once, and the game saves again when it can.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/langue/game_text.h"
#include "framework/startup/privacy_popup.h"
#include "framework/window/confirm_window.h"
#include "modes/sudoku/sudoku_model.h"
#include "modes/sudoku/sudoku_window.h"
#include "platform/core/preferences.h"
#include "progress/char_model.h"
#include "shell/hub/my_main_all.h"
#include "support/file_faults.h"

namespace {

namespace fs = std::filesystem;
using game::WindowId;
using game::WindowManager;

constexpr int kFixtureCoins = 4321;  // what fixtures/saved_progress.sqlite holds

fs::path FixtureFile() { return fs::path(__FILE__).parent_path() / "fixtures" / "saved_progress.sqlite"; }

game::ConfirmWindow* Message() { return dynamic_cast<game::ConfirmWindow*>(WindowManager::Get(WindowId::CONFIRM)); }

bool PrivacyNoteShown() {
  for (auto* popup : platform::GameObject::FindObjectsOfType<game::PrivacyPopup>())
    if (popup->panel()) return true;
  return false;
}

void Dismiss(e2e::GameSession& game) {
  game::ConfirmWindow* box = Message();
  ASSERT_NE(box, nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(box->contentPane(), "btnConfirm")));
  game.driver().Step(2);
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
}

struct Fault {
  const char* name;
  enum { FileMode, FolderMode, FullDisk } kind;
};

class UnwritableSaveTest : public ::testing::TestWithParam<Fault> {};

TEST_P(UnwritableSaveTest, ShowsTheProgressAndSaysOnceThatChangesAreNotKept) {
  const fs::path dir = fs::path(::testing::TempDir()) / (std::string("unwritable_") + GetParam().name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path prefs = dir / "prefs.sqlite";
  ASSERT_TRUE(fs::copy_file(FixtureFile(), prefs));
  {
    // The fixture's writer never counted a start; a player's save has.
    platform::Preferences store;
    ASSERT_TRUE(store.Open(prefs));
    store.SetInt("COUT_TIMETOPLAYZZZ", 12);
  }
  const std::string stored = [&] {
    std::ifstream in(prefs, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();

  std::optional<e2e::GameSession> session;
  {
    // The fault holds while the game opens its save; play goes on without it.
    std::optional<test_support::ObeyFileModes> modes;
    std::optional<test_support::NoFileWrites> full;
    if (GetParam().kind == Fault::FileMode) fs::permissions(prefs, fs::perms::owner_read);
    if (GetParam().kind == Fault::FolderMode) fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (GetParam().kind == Fault::FullDisk) {
      full.emplace();
      ASSERT_TRUE(full->ok());
    } else {
      modes.emplace();
      ASSERT_TRUE(modes->ok());
    }
    session.emplace(platform::HeadlessDriver::Options{.prefsFile = prefs});
  }
  fs::permissions(dir, fs::perms::owner_all);
  fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_write);
  e2e::GameSession& game = *session;
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.StepUntil([] { return platform::SceneManager::ActiveSceneName() == "Lobby"; }));
  EXPECT_TRUE(platform::Preferences::Current().readOnly());
  EXPECT_FALSE(PrivacyNoteShown()) << "an older player is not greeted as a new one";
  EXPECT_EQ(game::CharModel::inst().gold, kFixtureCoins);
  // Not under the start-up cover: after it.
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  game.driver().StepSeconds(1.5f);
  ASSERT_TRUE(game.StepUntil([] { return Message() != nullptr; }, 30));
  EXPECT_EQ(Message()->ubbContent, game::GameText::COMMON_24());
  game::MyMainAll* hub = game::MyMainAll::Instance();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->_GOLD, nullptr);
  EXPECT_EQ(hub->_GOLD->text(), std::to_string(kFixtureCoins));
  ASSERT_NO_FATAL_FAILURE(Dismiss(game));

  // Play goes on in memory, without a second word.
  game::CharModel::inst().AddGold(100);
  EXPECT_EQ(game::CharModel::inst().gold, kFixtureCoins + 100);
  game.driver().StepSeconds(1.0f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  session.reset();

  std::ifstream in(prefs, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored) << "the save is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Storage, UnwritableSaveTest,
                         ::testing::Values(Fault{"ReadOnlyFile", Fault::FileMode},
                                           Fault{"ReadOnlyFolder", Fault::FolderMode},
                                           Fault{"FullDiskAtStart", Fault::FullDisk}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StorageTest, NoUsableSaveAtAllStartsAfreshAndSaysSoOnce) {
  const fs::path dir = fs::path(::testing::TempDir()) / "no_save";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A regular file where the save's folder should be: nothing can be read or written.
  std::ofstream(dir / "blocker") << "x";
  e2e::GameSession game({.prefsFile = dir / "blocker" / "prefs.sqlite"});
  ASSERT_TRUE(game.BootToLobby());
  EXPECT_TRUE(platform::Preferences::Current().notKept());
  EXPECT_FALSE(platform::Preferences::Current().readOnly());
  ASSERT_TRUE(game.StepUntil([] { return Message() != nullptr; }, 30));
  EXPECT_EQ(Message()->ubbContent, game::GameText::COMMON_26());
  ASSERT_NO_FATAL_FAILURE(Dismiss(game));
  game.driver().StepSeconds(1.0f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
}

using game::sudoku::SudokuModel;
using game::sudoku::SudokuWindow;

SudokuWindow* Sudoku() { return dynamic_cast<SudokuWindow*>(WindowManager::Get(WindowId::SUDOKU)); }

TEST(StorageTest, ADiskFullDuringPlayIsToldOnceAndTheGameSavesWhenItCan) {
  e2e::GameSession game;
  ASSERT_TRUE(game.BootToLobby());
  game::LobbyUtils::JoinGame(1, game::GameMode::NORMAL, game::GameName::SUDOKU, false);
  ASSERT_TRUE(game.StepUntil([] { return Sudoku() != nullptr; }, 120));
  const std::string key = SudokuModel::GetPlayRecordKey(2, 1);
  {
    test_support::NoFileWrites full;
    ASSERT_TRUE(full.ok());
    // From 15 seconds on the game saves every second; none of it reaches the disk.
    game.driver().StepSeconds(SudokuWindow::SAVE_START_TIME + 1.5f);
    EXPECT_TRUE(platform::Preferences::Current().writesFailing());
    ASSERT_TRUE(game.StepUntil([] { return Message() != nullptr; }, 30));
    EXPECT_EQ(Message()->ubbContent, game::GameText::COMMON_25());
    ASSERT_NO_FATAL_FAILURE(Dismiss(game));
    game.driver().StepSeconds(3.0f);
    EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM)) << "told once";
  }
  // Space is back: the next save catches up.
  game.driver().StepSeconds(1.5f);
  EXPECT_FALSE(platform::Preferences::Current().writesFailing());
  const fs::path file = platform::Preferences::Current().file();
  ASSERT_FALSE(file.empty());
  platform::Preferences reader;
  ASSERT_TRUE(reader.Open(file));
  EXPECT_TRUE(reader.HasKey(key));
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
}

}  // namespace
