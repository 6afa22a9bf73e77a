/*
 * Gathers facts about the machine from SDL, uname, the host name and /proc/cpuinfo.
 * QueryMachineInfo fills in a fallback wherever a source gives no answer, so the caller can print
 * the texts without checks, and ResolutionText describes the screen separately.
 */
#include "platform/imgui/machine_info.h"

#include <SDL.h>
#include <imgui.h>

#include <fstream>
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#include <unistd.h>
#endif

#include "platform/core/application.h"
#include "platform/gfx/sdl_host.h"

namespace platform {
namespace {

// Chosen when the program is built, so it names the target it was compiled for rather than asking
// the running machine.
std::string Architecture() {
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "arm64";
#elif defined(__arm__)
  return "arm";
#elif defined(__i386__)
  return "x86";
#else
  return "unknown";
#endif
}

std::string ProcessorName() {
  // Linux (and Android) name the model here; elsewhere the architecture will do.
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    // rfind with position 0 tests only the start of the line. From "model name : Foo" the text
    // after the colon and its blanks is returned, "Foo"; the first processor with a name wins.
    if (line.rfind("model name", 0) != 0) continue;
    auto colon = line.find(':');
    if (colon == std::string::npos) break;
    auto start = line.find_first_not_of(" \t", colon + 1);
    if (start != std::string::npos) return line.substr(start);
  }
  return Architecture();
}

}  // namespace

MachineInfo QueryMachineInfo(Application* app) {
  MachineInfo m;
  std::string platformName = SDL_GetPlatform();
  m.operatingSystem = platformName;
#if defined(__unix__) || defined(__APPLE__)
  utsname u{};
  if (uname(&u) == 0) m.operatingSystem += std::string(" ") + u.release;
  // One byte is held back from gethostname, so the zeroed buffer stays terminated even if the name
  // is cut short.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) m.deviceName = host;
#endif
  if (m.deviceName.empty()) m.deviceName = "n/a";
  m.systemMemoryMB = SDL_GetSystemRAM();
  m.processor = ProcessorName();
  m.processorCount = SDL_GetCPUCount();
  m.deviceModel = platformName + " " + Architecture();
  m.deviceType = (platformName == "Android" || platformName == "iOS") ? "Handheld" : "Desktop";
  // Null while SDL's video part is not running.
  const char* driver = SDL_GetCurrentVideoDriver();
  m.graphicsVendor = driver ? driver : "n/a";
  m.graphicsDevice = "n/a";
  m.graphicsDeviceType = "n/a";
  // The cast gives null for a host that is not an SdlHost, and the graphics fields then keep the
  // "n/a" set above.
  if (auto* host = app ? dynamic_cast<gfx::SdlHost*>(app->host()) : nullptr) {
    SDL_RendererInfo info{};
    if (host->sdlRenderer() && SDL_GetRendererInfo(host->sdlRenderer()->sdl(), &info) == 0) {
      m.graphicsDevice = info.name ? info.name : "n/a";
      m.graphicsDeviceType = (info.flags & SDL_RENDERER_ACCELERATED) ? "accelerated" : "software";
    }
  }
  SDL_version v;
  SDL_GetVersion(&v);
  m.engineVersion = "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                    std::to_string(v.patch) + ", Dear ImGui " + ImGui::GetVersion();
  return m;
}

std::string ResolutionText() {
  std::string text = std::to_string(Screen::width()) + " x " + std::to_string(Screen::height());
  SDL_DisplayMode mode{};
  // SDL can report a refresh rate of 0 for unknown, and the suffix is then left out. A known one
  // gives text such as "1280 x 720 @ 60Hz".
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    text += " @ " + std::to_string(mode.refresh_rate) + "Hz";
  return text;
}

}  // namespace platform
