/*
 * Turns the command line into one run of the game and an exit status. main answers bad options and
 * the help request itself; RunGame starts the engine, registers the game, boots the first scene,
 * steps frames and shuts down. Registration has to come before the editor lookup and the boot, and
 * once the engine has started, each way out releases the application before StopEngine.
 */
#include <time.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "app/registry.h"
#include "app/scenes.h"
#include "framework/debug/debugger.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/runtime/engine.h"
#include "platform/testing/driver.h"

namespace {

// The clock's starting point is arbitrary, so a reading only has meaning next to another from the
// same clock. 2 s and 5 ns give 2000000005.
long long MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

int RunGame(const app::Options& o) {
  platform::EngineOptions eo;
  eo.headless = o.headless;
  eo.prefsFile = o.prefs;
  eo.seed = o.seed;
  auto application = platform::StartEngine(eo);
  if (!application) return 1;
  // After the engine: ours replace the handlers SDL installs while it starts.
  platform::Application::QuitOnSignals();
  app::RegisterGame();
  app::RegisterScenes(application->world());
  // A copy, because ResolveEditor overwrites the scene and the caller's options are const.
  app::Options first = o;
  if (std::string error; !app::ResolveEditor(first, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    application.reset();
    platform::StopEngine();
    return 2;
  }
  if (!application->Boot(first.scene)) {
    application.reset();
    platform::StopEngine();
    return 1;
  }
  if (o.debugConsole) {
    platform::GameObject* console = platform::GameObject::Create("Debugger");
    console->AddComponent<game::Debugger>();
    platform::GameObject::DontDestroyOnLoad(console);
  }

  int status = 0;
  if (o.reportStartup) {
    application->world().OnActiveSceneChanged([](const std::string&, const std::string& to) {
      if (to != "Lobby") return;
      std::printf("lobby-ns %lld\n", MonotonicNs());
      std::fflush(stdout);
    });
  }
  {
    // The driver holds on to the application, so its scope closes before Shutdown and the reset.
    platform::Driver driver(*application);
    driver.Step();
    if (o.reportStartup) {
      std::printf("first-frame-ns %lld\n", MonotonicNs());
      std::fflush(stdout);
    }
    if (!o.script.empty()) {
      std::ifstream in(o.script, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      auto commands = in ? platform::ParseScript(text.str()) : std::nullopt;
      if (!in) platform::Log::Error("Cannot read script " + o.script.string());
      // A failed script only marks the status; the run still goes on to the shutdown.
      if (!commands || !driver.Run(*commands, o.script.parent_path())) status = 1;
    }
    // -1 means run until quit. The first step above counts as frame one, so --frames 3 adds two
    // more and 0 or 1 adds none.
    int64_t frames = o.frames.value_or(o.headless || !o.script.empty() ? 1 : -1);
    if (frames >= 0) {
      // A signal or the window's close request ends the run early, as a normal quit.
      for (int64_t i = 1; i < frames && !application->quitting(); ++i) driver.Step();
    } else {
      application->Run();
    }
    if (!o.screenshot.empty() && !application->quitting() && !driver.Screenshot(o.screenshot)) status = 1;
  }
  application->Shutdown();
  // An earlier failure keeps its 1; otherwise the application's own exit code decides.
  if (status == 0) status = application->exitCode();
  application.reset();
  platform::StopEngine();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage());
    return 2;
  }
  if (options->help) {
    std::printf("%s", app::Usage());
    return 0;
  }
  return RunGame(*options);
}
