// Start-up time: from just before the program is spawned to its first presented
// frame and to the lobby scene (headless; the frame clock is fixed, so no frame
// waits for real time), over several runs.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "spawn.h"


namespace {
long long MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Run {
  double firstFrame = -1, lobby = -1;  // milliseconds from the spawn
};

// One run to the lobby; negative times on failure.
Run RunOnce(const std::string& exe, const std::string& prefs) {
  Run r;
  std::string text;
  long long begin = MonotonicNs();
  bench::RunCapture({exe, "--headless", "--frames", "120", "--report-startup", "--prefs", prefs}, text);
  auto at = text.find("first-frame-ns ");
  if (at != std::string::npos) r.firstFrame = (std::atoll(text.c_str() + at + 15) - begin) / 1e6;
  at = text.find("lobby-ns ");
  if (at != std::string::npos) r.lobby = (std::atoll(text.c_str() + at + 9) - begin) / 1e6;
  return r;
}

void Report(const char* what, std::vector<double> ms, const char* goal) {
  std::sort(ms.begin(), ms.end());
  std::printf("%s (headless, %zu runs): median %.1f ms, min %.1f ms, max %.1f ms (goal < %s)\n", what, ms.size(),
              ms[ms.size() / 2], ms.front(), ms.back(), goal);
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
  std::vector<double> first, lobby;
  for (int i = 0; i < runs; ++i) {
    Run t = RunOnce(exe, (dir / "prefs.sqlite").string());
    if (t.firstFrame < 0 || t.lobby < 0) {
      std::fprintf(stderr, "run %d failed\n", i);
      std::filesystem::remove_all(dir);
      return 1;
    }
    first.push_back(t.firstFrame);
    lobby.push_back(t.lobby);
  }
  std::filesystem::remove_all(dir);
  Report("startup to first frame", first, "150 ms");
  Report("startup to the lobby scene", lobby, "300 ms");
  return 0;
}
