// Start-up time: from just before the program is spawned to its first presented
// frame (headless), over several runs.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
long long MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// One run; returns milliseconds to the first frame, or a negative value on failure.
double RunOnce(const std::string& exe, const std::string& prefs) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  std::vector<std::string> args = {exe, "--headless", "--frames", "1", "--report-startup", "--prefs", prefs};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  long long begin = MonotonicNs();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return -1;
  }
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  auto at = text.find("first-frame-ns ");
  if (at == std::string::npos) return -1;
  long long first = std::atoll(text.c_str() + at + 15);
  return (first - begin) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  std::string exe;
  int runs = 15;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--exe" && i + 1 < argc) exe = argv[++i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
  }
  if (exe.empty()) {
    std::fprintf(stderr, "usage: %s --exe PATH/puzzle-collection [--runs N]\n", argv[0]);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto dir = std::filesystem::temp_directory_path() / ("pc-bench-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    double t = RunOnce(exe, (dir / "prefs.sqlite").string());
    if (t < 0) {
      std::fprintf(stderr, "run %d failed\n", i);
      std::filesystem::remove_all(dir);
      return 1;
    }
    ms.push_back(t);
  }
  std::filesystem::remove_all(dir);
  std::sort(ms.begin(), ms.end());
  std::printf("startup to first frame (headless, %d runs): median %.1f ms, min %.1f ms, max %.1f ms (goal < 150 ms)\n",
              runs, ms[ms.size() / 2], ms.front(), ms.back());
  return 0;
}
