// The program itself, started as a shell starts it: how a run ends from outside.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lobby/prefs_def.h"
#include "platform/core/preferences.h"

// POSIX leaves it to the program to declare this; it hands the test's own environment on to the
// child.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A pid of -1 means that nothing was started. Whoever receives a Child has to wait for the pid and
// close the descriptor.
struct Child {
  pid_t pid = -1;
  int out = -1;  // the child's standard output
};

// Starts the game with its standard output tied to a pipe and returns the reading end. The argv
// entries point into exe and copy, so both strings must stay unchanged until posix_spawn returns.
Child Spawn(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  std::string exe = PC_GAME_EXE;
  argv.push_back(exe.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  Child c;
  if (posix_spawn(&c.pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its writing end. While it stays open, reading never reports the end of
  // output, even after the child has exited.
  close(fds[1]);
  c.out = fds[0];
  return c;
}

// Reads the child's output until `marker` shows (true) or it closes or `limit` passes.
bool ReadUntil(const Child& c, std::string& seen, std::string_view marker, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  // An empty marker means "wait until the output closes". It needs its own test, since find("")
  // succeeds at once.
  while (marker.empty() || seen.find(marker) == std::string::npos) {
    // The time left is worked out anew each round, so a child that keeps printing cannot stretch
    // the limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{c.out, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(c.out, buf, sizeof buf);
    if (n <= 0) return marker.empty();  // closed: the child is gone
    seen.append(buf, static_cast<size_t>(n));
  }
  return true;
}

TEST(ProcessTest, TermSignalEndsAHeadlessRunCleanlyWithItsPreferencesWritten) {
  const fs::path dir = fs::temp_directory_path() / ("pc-process-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path prefs = dir / "prefs.sqlite";

  // So many frames that the run cannot end by itself within the test; only the signal can stop it.
  Child c = Spawn({"--headless", "--frames", "2000000000", "--prefs", prefs.string(), "--report-startup"});
  ASSERT_GT(c.pid, 0);
  std::string out;
  ASSERT_TRUE(ReadUntil(c, out, "lobby-ns", std::chrono::seconds(90))) << out;

  const auto sent = Clock::now();
  ASSERT_EQ(kill(c.pid, SIGTERM), 0);
  const bool closed = ReadUntil(c, out, "", std::chrono::seconds(20));
  // Without the kill, waitpid below would block for as long as the child hangs.
  if (!closed) kill(c.pid, SIGKILL);
  int status = 0;
  waitpid(c.pid, &status, 0);
  close(c.out);
  ASSERT_TRUE(closed) << "still running 20 s after SIGTERM";
  EXPECT_LT(Clock::now() - sent, std::chrono::seconds(20));
  // SIGTERM must lead to an ordinary exit with code 0. A process killed by the signal itself would
  // fail here.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // The start-up counter was stored during the run; the reminder time only on the way out.
  platform::Preferences stored;
  ASSERT_TRUE(stored.Open(prefs));
  EXPECT_EQ(stored.GetInt("COUT_TIMETOPLAYZZZ"), 1);
  EXPECT_TRUE(stored.HasKey(game::PrefsDef::LAST_NOTI_NEW_GAME_UTC));
  stored.Close();
  fs::remove_all(dir);
}

}  // namespace
