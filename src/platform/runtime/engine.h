#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/application.h"

namespace platform {

struct EngineOptions {
  bool headless = false;
  std::filesystem::path prefsFile;  // empty: the user's data folder
  std::optional<uint64_t> seed;
  // Frame time for headless runs (windowed runs measure it).
  float headlessFrameTime = 1.0f / 45.0f;
  bool silentAudio = false;  // headless runs are always silent
  int windowWidth = 0, windowHeight = 0;  // 0: fit the desktop (headless: the design size)
};

// Everything the frame loop stands on: log, random seed, preferences, the resource
// store and its loaders, audio and the window (or the headless canvas). Returns
// the application with no scene loaded, or null when no window could be made.
std::unique_ptr<Application> StartEngine(const EngineOptions& options);
// Closes what StartEngine opened (audio device, preferences); the application must be gone.
void StopEngine();

}  // namespace platform
