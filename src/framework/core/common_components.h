#pragma once
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace game {

// The component of the common asset template ("Prefabs/Common/CommonAssets"):
// object templates several windows instantiate. Template fields name the
// templates by resource path: {"type": "CommonAssets", "gameBgPrefab": "...",
// "guideFinger": "..."}.
class CommonAssets : public platform::Component {
 public:
  // The live instance, null before the template is instantiated and after it is destroyed.
  static inline CommonAssets* inst = nullptr;

  std::shared_ptr<platform::ObjectTemplate> gameBgPrefab;  // a game background
  std::shared_ptr<platform::ObjectTemplate> guideFinger;   // the guiding finger

  void Awake() override;
  void OnDestroy() override;
};

// Sits on animated objects: the end-of-effect animation event reports here and the
// bus hears ANIMATION_PLAY_COMPLETE with the effect name (a std::string).
class AnimationController : public platform::Component {
 public:
  void OnAnimationExit(const std::string& effectName);
};

// Keeps its object alive across scene loads.
class DontDestroyOnload : public platform::Component {
 public:
  void Awake() override;
};

// Makes "CommonAssets", "AnimationController" and "DontDestroyOnload" known to
// object templates. Safe to call more than once.
void RegisterCommonComponentTypes();

}  // namespace game
