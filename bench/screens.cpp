// CPU time per frame of every showcased screen of the game (the lobby's and each
// puzzle kind's busiest), headless on SDL's software renderer at 640x1136: the
// median and p95 over a run of frames with the screen idle, then with a finger
// moving across it. Each screen runs in a child process of its own, so every one
// starts like a fresh game.
//
//   bench_screens                    every screen, one line each
//   bench_screens --screen NAME      one screen (what the parent runs)
//   bench_screens --shots DIR        also writes DIR/NAME.png of each screen
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/registry.h"
#include "app/scenes.h"
#include "framework/startup/privacy_popup.h"
#include "framework/window/window_id.h"
#include "framework/window/window_manager.h"
#include "lobby/showcase.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/testing/driver.h"
#include "spawn.h"

namespace {

constexpr double kGoalMedianMs = 8;
constexpr double kGoalP95Ms = 12;

double ThreadMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Figures {
  double median = 0, p95 = 0;
};

Figures Of(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return {};
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

// Boots the game (or the showcase's scene), brings the screen up, measures it.
int RunOne(const std::string& name, int frames, const std::string& shots) {
  platform::Log::SetEchoLevel(platform::LogLevel::Error);
  auto driver = platform::HeadlessDriver::Create();
  if (!driver) return 1;
  app::RegisterGame();
  app::RegisterScenes(driver->app().world());
  const game::Showcase* show = nullptr;
  for (const auto& s : game::Showcases())
    if (s.name == name) show = &s;
  if (!show) {
    std::fprintf(stderr, "no screen \"%s\"\n", name.c_str());
    return 2;
  }
  if (!driver->Boot(show->scene)) return 1;
  auto until = [&](const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      driver->Step();
    }
    return done();
  };
  if (show->scene == "Preload") {
    if (!until([] { return platform::SceneManager::ActiveSceneName() == "Lobby"; }, 900)) return 1;
    driver->StepSeconds(1.1f);
    for (auto* popup : platform::GameObject::FindObjectsOfType<game::PrivacyPopup>()) popup->Accept();
    if (!until([] { return !game::WindowManager::Opened(game::WindowId::PRELOAD); }, 300)) return 1;
  } else {
    driver->StepSeconds(0.5f);
  }
  show->open();
  if (!until(show->ready, 45 * 300)) {
    std::fprintf(stderr, "%s: the screen did not come up\n", name.c_str());
    return 1;
  }
  driver->StepSeconds(2.0f);  // opening animations end
  if (!shots.empty()) driver->Screenshot(shots + "/" + name + ".png");

  driver->Step(30);  // caches warm
  std::vector<double> idle, touch;
  for (int i = 0; i < frames; ++i) {
    double t0 = ThreadMs();
    driver->Step();
    idle.push_back(ThreadMs() - t0);
  }
  // A finger pressed and moved across the screen in a slow figure, then lifted.
  auto at = [](int i) {
    float t = static_cast<float>(i) * 0.02f;
    return platform::Vec2{320 + 280 * std::sin(t), 568 + 500 * std::sin(t * 0.7f + 1)};
  };
  driver->PointerDown(at(0));
  for (int i = 0; i < frames; ++i) {
    driver->PointerMove(at(i + 1));
    double t0 = ThreadMs();
    driver->Step();
    touch.push_back(ThreadMs() - t0);
  }
  driver->PointerUp(at(frames));
  driver->Step();
  Figures a = Of(idle), b = Of(touch);
  std::printf("%s %.3f %.3f %.3f %.3f\n", name.c_str(), a.median, a.p95, b.median, b.p95);
  std::fflush(stdout);
  driver->app().Shutdown();
  return 0;
}

// Runs this program for one screen and reads its line.
bool RunChild(const std::string& self, const std::string& name, int frames, const std::string& shots,
              std::string& line) {
  std::vector<std::string> args = {self, "--screen", name, "--frames", std::to_string(frames)};
  if (!shots.empty()) {
    args.push_back("--shots");
    args.push_back(shots);
  }
  return bench::RunCapture(std::move(args), line);
}

}  // namespace

int main(int argc, char** argv) {
  std::string screen, shots;
  int frames = 300;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--screen" && i + 1 < argc) screen = argv[++i];
    else if (a == "--frames" && i + 1 < argc) frames = std::clamp(std::atoi(argv[++i]), 10, 100000);
    else if (a == "--shots" && i + 1 < argc) shots = argv[++i];
    else if (a == "--exe" && i + 1 < argc) ++i;  // the runner's common option; not needed here
  }
  if (!screen.empty()) return RunOne(screen, frames, shots);

  // The list of screens is what the game registers.
  app::RegisterGame();
  std::vector<std::string> names;
  for (const auto& s : game::Showcases()) names.push_back(s.name);
  char self[4096];
  ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
  if (len <= 0) return 1;
  self[len] = 0;
  std::printf("screen frame CPU time, software renderer 640x1136, %d frames each (goal: median < %.0f ms, p95 < %.0f ms)\n",
              frames, kGoalMedianMs, kGoalP95Ms);
  std::printf("%-22s %14s %14s %14s %14s\n", "screen", "idle median", "idle p95", "touch median", "touch p95");
  int failed = 0;
  for (const auto& name : names) {
    std::string line;
    if (!RunChild(self, name, frames, shots, line)) {
      std::printf("%-22s did not run\n", name.c_str());
      ++failed;
      continue;
    }
    char got[128];
    double v[4];
    if (std::sscanf(line.c_str(), "%127s %lf %lf %lf %lf", got, &v[0], &v[1], &v[2], &v[3]) != 5) {
      std::printf("%-22s no figures\n", name.c_str());
      ++failed;
      continue;
    }
    auto cell = [](double ms, double goal) {
      char b[32];
      std::snprintf(b, sizeof b, "%.2f ms%s", ms, ms < goal ? "" : " !");
      return std::string(b);
    };
    std::printf("%-22s %14s %14s %14s %14s\n", name.c_str(), cell(v[0], kGoalMedianMs).c_str(),
                cell(v[1], kGoalP95Ms).c_str(), cell(v[2], kGoalMedianMs).c_str(), cell(v[3], kGoalP95Ms).c_str());
  }
  std::printf("(\"!\": over the goal)\n");
  return failed ? 1 : 0;
}
