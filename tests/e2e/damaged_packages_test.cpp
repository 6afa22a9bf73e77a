// The game run on a copy of its resources with one UI package cut short (or gone), as
// after a broken update: a puzzle kind's package keeps the player in the lobby with a
// message; a package the start cannot do without ends the run on a plain error screen.
#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/startup/startup_failure.h"
#include "framework/window/confirm_window.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using game::GameName;
using game::WindowId;
using game::WindowManager;

// A copy of res/ in a temporary folder, with one package file damaged.
class DamagedResources {
 public:
  DamagedResources() {
    dir_ = fs::temp_directory_path() / ("pc-damaged-res-" + std::to_string(getpid()) + "-" + std::to_string(++count_));
    fs::remove_all(dir_);
    fs::copy(PC_RES_DIR, dir_, fs::copy_options::recursive);
  }
  ~DamagedResources() {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Replaces the first `from` in the file by `to`.
  void Edit(const std::string& relative, const std::string& from, const std::string& to) {
    const fs::path file = dir_ / relative;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  // Cuts the file to its first third, as an interrupted copy leaves it.
  void Truncate(const std::string& relative) {
    const fs::path file = dir_ / relative;
    fs::resize_file(file, fs::file_size(file) / 3);
  }
  void Remove(const std::string& relative) { fs::remove(dir_ / relative); }
  void Use() { platform::Resources::Instance().SetRoots({dir_, PC_GEN_RES_DIR}); }
  std::string RootList() const { return dir_.string() + ":" + PC_GEN_RES_DIR; }

 private:
  static inline int count_ = 0;
  fs::path dir_;
};

size_t Errors(const platform::LogCapture& log) {
  size_t n = 0;
  for (const auto& line : log.lines()) n += line.level >= platform::LogLevel::Error;
  return n;
}

// Share of pixels whose channels add up to more than `floor`.
double LitShare(const gfx::Image& shot, int floor) {
  size_t lit = 0;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) {
      gfx::Rgba8 p = shot.At(x, y);
      lit += p.r + p.g + p.b > floor;
    }
  return static_cast<double>(lit) / ((shot.width() / 4) * (shot.height() / 4));
}

TEST(DamagedPackagesTest, AKindWhosePackageIsCutShortIsNotEnteredAndThePlayerStaysInTheLobby) {
  DamagedResources res;
  res.Truncate("Ui/Sudoku.xml");
  e2e::GameSession game;
  res.Use();
  ASSERT_TRUE(game.BootToLobby());

  platform::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::SUDOKU)));
  game.driver().StepSeconds(0.5f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::SUDOKU));
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY)) << "the lobby stays under the message";
  EXPECT_EQ(Errors(log), 1u) << "one Error line: the package that did not load";
  EXPECT_TRUE(log.Contains("Ui/Sudoku", platform::LogLevel::Error));
  auto* message = dynamic_cast<game::ConfirmWindow*>(WindowManager::Get(WindowId::CONFIRM));
  ASSERT_NE(message, nullptr) << "the player is told";
  EXPECT_NE(message->ubbContent.find("Sudoku"), std::string::npos) << message->ubbContent;
  EXPECT_NE(game::LobbyModel::inst().GetLastPlayGame(), GameName::SUDOKU) << "a kind not entered is not the last played";

  // Dismissed, the lobby is there to play on; the screen is no black one.
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(message->contentPane(), "btnConfirm")));
  game.driver().StepSeconds(0.5f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  auto shot = game.driver().Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(LitShare(*shot, 60), 0.5);  // not near-black
  EXPECT_FALSE(game.driver().app().quitting());
}

// Bad values inside a package that loads, and a picture cut short: the lobby still
// shows, and each fault is one Warning naming where it is.
TEST(DamagedPackagesTest, BadAttributeValuesAndACutPictureInTheLobbyAreNamedAndTheLobbyShows) {
  DamagedResources res;
  ASSERT_NO_FATAL_FAILURE(res.Edit("Ui/Lobby.xml", R"(<text name="lblLv" xy="0,6" size="64,56" align="center" valign="middle" fontSize="24")",
                                   R"(<text name="lblLv" xy="1e39,-nan" size="64,56" align="center" valign="middle" fontSize="-5")"));
  res.Truncate("Ui/Lobby/balloon.svg");
  e2e::GameSession game;
  res.Use();
  platform::LogCapture log;
  ASSERT_TRUE(game.BootToLobby());
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  for (const char* line : {R"(UIPackage Lobby: item "LevelCom", object "LevelCom/lblLv": xy="1e39,-nan")",
                           R"(UIPackage Lobby: item "LevelCom", object "LevelCom/lblLv": fontSize="-5")",
                           R"(UIPackage Lobby: item "balloon": src="Ui/Lobby/balloon")"})
    EXPECT_TRUE(log.Contains(line, platform::LogLevel::Warning)) << line;
  EXPECT_TRUE(log.Contains("LoadError：Ui/Lobby/balloon", platform::LogLevel::Error));
  auto shot = game.driver().Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(LitShare(*shot, 60), 0.5);
}

struct CorePackage {
  const char* file;
  bool remove;  // else cut short
};

void PrintTo(const CorePackage& c, std::ostream* os) { *os << c.file << (c.remove ? " removed" : " cut"); }

class CorePackageTest : public ::testing::TestWithParam<CorePackage> {};

// In-process: the error screen is what shows, and the run is asked to end with code 1.
TEST_P(CorePackageTest, EndsTheStartOnAPlainErrorScreen) {
  DamagedResources res;
  if (GetParam().remove) res.Remove(GetParam().file);
  else res.Truncate(GetParam().file);
  e2e::GameSession game;
  res.Use();
  platform::LogCapture log;
  ASSERT_TRUE(game.Boot());
  game.driver().Step(3);
  EXPECT_TRUE(game::StartupFailure::shown());
  EXPECT_TRUE(game.driver().app().quitting());
  EXPECT_EQ(game.driver().app().exitCode(), 1);
  EXPECT_TRUE(log.Contains("cannot start", platform::LogLevel::Fatal));
  auto screens = platform::GameObject::FindObjectsOfType<game::StartupFailure>();
  ASSERT_EQ(screens.size(), 1u);
  const std::string package = fs::path(GetParam().file).stem().string();
  EXPECT_NE(screens[0]->lines.at(1).find("\"" + package + "\""), std::string::npos);
  // Dark gray with light text: not black, not the splash.
  auto shot = game.driver().Capture();
  ASSERT_NE(shot, nullptr);
  if (const char* dir = std::getenv("PC_TEST_SHOTS")) shot->SavePng(fs::path(dir) / (package + ".png"));
  EXPECT_EQ(shot->At(2, 2), (gfx::Rgba8{0x20, 0x20, 0x20, 255}));
  const double lit = LitShare(*shot, 300);  // the text, above the ground
  EXPECT_GT(lit, 0.002);
  EXPECT_LT(lit, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Packages, CorePackageTest,
                         ::testing::Values(CorePackage{"Ui/Preload.xml", false}, CorePackage{"Ui/Preload.xml", true},
                                           CorePackage{"Ui/Common.xml", false}, CorePackage{"Ui/Lobby.xml", false}),
                         [](const auto& info) {
                           return fs::path(info.param.file).stem().string() + (info.param.remove ? "Missing" : "Cut");
                         });

// The program itself: a headless run on the damaged copy ends by itself, with code 1.
TEST(DamagedPackagesTest, AHeadlessRunWithACutLobbyPackageQuitsWithExitCodeOne) {
  DamagedResources res;
  res.Truncate("Ui/Lobby.xml");
  const fs::path prefs = fs::temp_directory_path() / ("pc-damaged-prefs-" + std::to_string(getpid()) + ".sqlite");
  std::string exe = PC_GAME_EXE, headless = "--headless", framesFlag = "--frames", frames = "2000000000",
              prefsFlag = "--prefs", prefsFile = prefs.string();
  char* argv[] = {exe.data(), headless.data(), framesFlag.data(), frames.data(), prefsFlag.data(), prefsFile.data(),
                  nullptr};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (!std::string(*e).starts_with("PC_RES_PATH=")) env.emplace_back(*e);
  env.push_back("PC_RES_PATH=" + res.RootList());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  // Its output closes when it ends; a run that hangs is stopped after a minute.
  bool ended = false;
  for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60); !ended;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buf[4096];
    ended = read(fds[0], buf, sizeof buf) <= 0;
  }
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  fs::remove(prefs);
  ASSERT_TRUE(ended) << "the run did not end by itself";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
