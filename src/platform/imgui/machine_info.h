#pragma once
#include <string>

namespace platform {

class Application;

// What this machine and its window system can tell about themselves, for the
// developer console. Fields the platform cannot answer read "n/a".
struct MachineInfo {
  std::string operatingSystem;
  int systemMemoryMB = 0;
  std::string processor;
  int processorCount = 0;
  std::string graphicsDevice;      // the renderer in use
  std::string graphicsDeviceType;  // "accelerated" or "software"
  std::string graphicsMemory = "n/a";
  std::string graphicsDeviceId = "n/a";
  std::string graphicsVendor;      // the video driver
  std::string graphicsVendorId = "n/a";
  std::string deviceModel;
  std::string deviceName;
  std::string deviceType;          // "Desktop" or "Handheld"
  std::string deviceId = "n/a";
  std::string engineVersion;       // SDL and Dear ImGui versions
};

// `app` may be null (then nothing is known of the renderer).
MachineInfo QueryMachineInfo(Application* app);

// The screen's resolution as "W x H" in pixels, with the refresh rate when known.
std::string ResolutionText();

}  // namespace platform
