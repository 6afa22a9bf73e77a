#include "framework/startup/start_objects.h"

#include <string>

#include "framework/config/template_load.h"
#include "framework/core/common_components.h"
#include "framework/core/global_data.h"
#include "framework/core/message.h"
#include "framework/langue/langue_model.h"
#include "framework/resource/asset_manager.h"
#include "framework/resource/game_path.h"
#include "framework/resource/my_gloader.h"
#include "framework/resource/my_ubb_parser.h"
#include "framework/sound/sound_tool.h"
#include "framework/startup/privacy_popup.h"
#include "framework/startup/startup_failure.h"
#include "framework/startup/startup_hooks.h"
#include "framework/startup/storage_notice.h"
#include "framework/time/time_manager.h"
#include "framework/time/time_tool.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/application.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/prefab.h"
#include "platform/gui/ui_config.h"
#include "platform/sdk/analytics.h"

namespace game {
namespace {

// A later copy of a persistent start object removes itself and does nothing else.
template <class T>
bool TakeSingleton(T*& slot, T* self) {
  if (slot && slot != self) {
    platform::GameObject::Destroy(self->gameObject());
    return false;
  }
  slot = self;
  platform::GameObject::DontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace

// ---- GameInit

void GameInit::Awake() {
  if (!TakeSingleton(_inst, this)) return;
  live_ = true;
  if (platform::Application* app = platform::Application::Current()) {
    app->SetTargetFrameRate(GlobalData::FRAME_RATE);
    app->SetKeepAwake(true);
  }
  GamePath::Init(false);
  TemplateLoad::inst().LoadTemplate();
  WinTool::RegisteWindows();
  StartupHooks::Run(StartupHooks::initDailyData);
  // The marker of a first start is written last, after every choice a first start
  // makes, so that a start killed on the way is read as a first start again, never
  // as an older player's. A marker without a counted start is such a killed start
  // (an older build wrote the marker first).
  const bool firstStart = !platform::Prefs::HasKey(FIRST_AWAKE_TIME) || InitPreload::CoutToPlayGame() <= 0;
  if (firstStart) StartupHooks::Run(StartupHooks::markFirstAwake);
  StartupHooks::Run(StartupHooks::initBetaUser);
  if (firstStart) {
    StartupHooks::Run(StartupHooks::settleFirstStart);
    if (!platform::Prefs::HasKey(FIRST_AWAKE_TIME))
      platform::Prefs::SetString(FIRST_AWAKE_TIME, std::to_string(TimeTool::UtcSecond()));
  }
  StartupHooks::Run(StartupHooks::payPendingRewards);
  StartupHooks::Run(StartupHooks::initNpc);
  if (platform::Application* app = platform::Application::Current()) app->SetMultiTouch(false);
  if (!CommonAssets::inst) {
    AssetManager::LoadPrefab(COMMON_ASSETS, [](std::shared_ptr<platform::ObjectTemplate> tpl, const std::string&) {
      if (!tpl) return;
      // The instance holds the shared templates for the whole run; it draws nothing.
      if (platform::GameObject* holder = platform::Instantiate(tpl.get()))
        platform::GameObject::DontDestroyOnLoad(holder);
    });
  }
  StartupHooks::Run(StartupHooks::notificationInit);
}

void GameInit::Update() {
  if (!live_) return;
  // The top-most dialog first; only with none does the screen's own back run.
  if (platform::Input::GetKeyDown(platform::Key::Escape)) WindowManager::OnBackKey();
  // The console id has no window: this only reports that.
  if (platform::Input::GetKeyDown(platform::Key::KeypadMinus)) WindowManager::Open(WindowId::GM_CONSOLE);
}

void GameInit::OnApplicationPause(bool paused) {
  if (!live_) return;
  Message::Send(MsgType::APPLICATION_PAUSE, paused);
  if (paused) StartupHooks::Run(StartupHooks::notificationCheck);
}

void GameInit::OnApplicationQuit() {
  if (live_) StartupHooks::Run(StartupHooks::notificationCheck);
}

void GameInit::OnDestroy() {
  if (_inst == this) _inst = nullptr;
}

// ---- Core

void Core::Awake() {
  if (!TakeSingleton(Inst, this)) return;
  live_ = true;
  StorageNotice::Reset();
  _mainThreadID = std::this_thread::get_id();
  AssetManager::Init(Editor);
  AssetManager::SetRoutineHost(this);
  SoundTool::inst();
}

void Core::Update() {
  if (!live_) return;
  TimeManager::Update(platform::Time::deltaTime());
  StorageNotice::Update();
}

void Core::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

// ---- FGUIInit

void FGUIInit::Awake() {
  if (!TakeSingleton(_inst, this)) return;
  live_ = true;
  MyGLoader::Install();
  SoundTool& sound = SoundTool::inst();
  sound.AddListener(SoundEvent::MUTE_UPDATE, [] { SoundTool::inst().ApplyMuteToToolkit(); }, this);
  // The stored switch holds from the first click on, not only after the next change.
  sound.ApplyMuteToToolkit();
  MyUBBParser::Install();
  gui::UIConfig::bringWindowToFrontOnClick = false;
  gui::UIConfig::modalWaitingURL = "ui://Preload/ModalWaitingFrame";
}

void FGUIInit::Start() {
  if (!live_) return;
  AssetManager::LoadResource<audio::AudioClip>(
      "Sound/button_click", [](std::shared_ptr<audio::AudioClip> clip) { gui::UIConfig::buttonSound = clip; }, true);
}

void FGUIInit::OnDestroy() {
  if (_inst != this) return;
  SoundTool::inst().RemoveOwner(this);
  _inst = nullptr;
}

// ---- InitPreload

int InitPreload::CoutToPlayGame() { return platform::Prefs::GetInt(__COUT_TO_PLAY, 0); }
void InitPreload::SetCoutToPlayGame(int value) { platform::Prefs::SetInt(__COUT_TO_PLAY, value); }

void InitPreload::Awake() {
  if (initlized) return;
  LangueModel::inst().LoadLangueText();
  LangueModel::inst().LoadUIText();
  initlized = true;
}

void InitPreload::Start() {
  // Loaded ahead of the window, so that a damaged package shows the error screen
  // rather than a black one.
  UITool::LoadUIPackage("Preload", nullptr, true, [] { StartupFailure::Show("Preload"); });
  if (!StartupFailure::shown()) WindowManager::Open(WindowId::PRELOAD);
  StartupHooks::Run(StartupHooks::hideAllAds);
  const int n = CoutToPlayGame();
  if (platform::GameObject* popup = platform::GameObject::Find(PRIVACY_POPUP)) {
    popup->SetActive(n == 0);
  } else {
    platform::Log::Error(std::string("Scene object missing: ") + PRIVACY_POPUP);
  }
  const int next = n + 1;
  SetCoutToPlayGame(next);
  if (next == 5 || next == 10 || next == 15 || next == 20 || next == 30)
    StartupHooks::Run(StartupHooks::resetRatePrompt);
  platform::Analytics::LogEvent("PLayGame", "Count", std::to_string(next));
}

void BuildPreloadScene() {
  // Creation order does not matter: every Awake runs before any Start.
  platform::GameObject::Create("GameInit")->AddComponent<GameInit>();
  platform::GameObject::Create("Core")->AddComponent<Core>();
  platform::GameObject::Create("FGUIInit")->AddComponent<FGUIInit>();
  platform::GameObject::Create("InitPreload")->AddComponent<InitPreload>();
  platform::GameObject::Create(InitPreload::PRIVACY_POPUP)->AddComponent<PrivacyPopup>();
}

}  // namespace game
