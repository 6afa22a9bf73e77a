#pragma once
#include <queue>
#include <string>
#include <thread>

#include "platform/core/object.h"

namespace game {

// The four start objects of the "Preload" scene. GameInit, Core and FGUIInit live
// for the whole run: a copy made by a later load of "Preload" destroys itself
// before doing anything. InitPreload belongs to its scene.

// Settings, tables, the window registry, the models; the back and console keys;
// pause and quit.
class GameInit : public platform::Component {
 public:
  static inline GameInit* _inst = nullptr;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  static constexpr const char* FIRST_AWAKE_TIME = "FirstAwakeTime";
  static constexpr const char* COMMON_ASSETS = "Prefabs/Common/CommonAssets";

 private:
  bool live_ = false;
};

// The main-thread record, the resource loader, the sound tool, the frame timers,
// and the host of every timed routine of the application.
class Core : public platform::Component {
 public:
  static inline Core* Inst = nullptr;
  static inline bool IsDebug = true;
  static inline bool Editor = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static bool IsMainThread() { return std::this_thread::get_id() == _mainThreadID; }

 private:
  static inline std::thread::id _mainThreadID;
  bool live_ = false;
};

// UI toolkit settings: loaders, markup, mute of the toolkit's sounds, the click sound.
class FGUIInit : public platform::Component {
 public:
  static inline FGUIInit* _inst = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool live_ = false;
};

// Language texts, the preload window and the launch counter.
class InitPreload : public platform::Component {
 public:
  static constexpr const char* __COUT_TO_PLAY = "COUT_TIMETOPLAYZZZ";
  static constexpr const char* PRIVACY_POPUP = "PopupPrivacyPolicy";

  static int CoutToPlayGame();
  static void SetCoutToPlayGame(int value);

  void Awake() override;
  void Start() override;

 private:
  bool initlized = false;
};

// Builds the "Preload" scene's objects: the four start objects and the privacy pop-up.
void BuildPreloadScene();

}  // namespace game
