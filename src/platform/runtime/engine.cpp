/*
 * Brings up the global services in order, then the window and the application that runs on them,
 * and takes the services down again. StartEngine registers the resource loaders and starts audio
 * before it creates the host, then attaches the audio, tween and GUI work to the application.
 * StopEngine waits for the resource store before it empties it.
 */
#include "platform/runtime/engine.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gfx/sdl_host.h"
#include "platform/gui/groot.h"
#include "platform/tween/tween.h"

namespace platform {

std::unique_ptr<Application> StartEngine(const EngineOptions& options) {
  if (options.seed) Random::Seed(*options.seed);

  std::filesystem::path prefs = options.prefsFile.empty() ? DefaultPrefsFile() : options.prefsFile;
  Preferences::Current().Open(prefs);

  Resources::Instance();  // default roots
  gfx::RegisterImageLoaders();
  audio::RegisterAudioLoaders();
  audio::AudioSystem::Instance().Init(options.headless || options.silentAudio);

  gfx::HostOptions hostOptions;
  hostOptions.headless = options.headless;
  hostOptions.width = options.windowWidth;
  hostOptions.height = options.windowHeight;
  auto host = gfx::SdlHost::Create(hostOptions);
  if (!host) {
    // Preferences and audio are already open here and stay open after the null return; StopEngine
    // closes them.
    Log::Fatal("No window could be created; try --headless");
    return nullptr;
  }

  AppConfig config;
  if (options.headless) config.fixedDeltaTime = options.headlessFrameTime;
  auto app = std::make_unique<Application>(std::move(host), config);
  // app is moved out to the caller on return, but the Application object keeps its address, so the
  // callback captures that instead of the local pointer.
  Application* raw = app.get();
  // Silent devices end their sounds by this clock; real ones ask the mixer.
  app->AddSystem([raw] { audio::AudioSystem::Instance().Update(raw->unscaledDeltaTime()); });
  tween::Tweens::Install(*app);
  gui::Stage::Install(*app);
  return app;
}

void StopEngine() {
  Resources::Instance().WaitIdle();
  // Cached textures and sounds go before their libraries shut down.
  Resources::Instance().ClearCache();
  audio::AudioSystem::Instance().Shutdown();
  Preferences::Current().Close();
}

}  // namespace platform
