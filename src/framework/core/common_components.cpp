/*
 * Implements three small components and registers them under the type names that object templates
 * use. CommonAssets publishes itself through the static `inst`, while its two templates are loaded
 * by its factory function at the end of the file.
 */
#include "framework/core/common_components.h"

#include "framework/core/message.h"
#include "platform/core/json.h"
#include "platform/core/prefab.h"

namespace game {

void CommonAssets::Awake() { inst = this; }

void CommonAssets::OnDestroy() {
  // A newer instance may have replaced `inst` in its own Awake; destroying the older one must not
  // clear it.
  if (inst == this) inst = nullptr;
}

void AnimationController::OnAnimationExit(const std::string& effectName) {
  Message::Send(MsgType::ANIMATION_PLAY_COMPLETE, std::any(effectName));
}

void DontDestroyOnload::Awake() { platform::GameObject::DontDestroyOnLoad(gameObject()); }

namespace {

std::shared_ptr<platform::ObjectTemplate> LoadTemplate(const platform::Json& fields, std::string_view key) {
  std::string path = platform::JsonString(fields, key);
  // An empty path gives null without a load, so users of these fields must allow for null.
  if (path.empty()) return nullptr;
  return platform::Resources::Instance().Load<platform::ObjectTemplate>(path);  // logs when missing
}

}  // namespace

void RegisterCommonComponentTypes() {
  platform::ComponentTypes::Register(
      "CommonAssets", [](platform::GameObject& obj, const platform::Json& fields) -> platform::Component* {
        auto* c = obj.AddComponent<CommonAssets>();
        // Set after AddComponent returns, so code running inside that call still sees null
        // templates.
        c->gameBgPrefab = LoadTemplate(fields, "gameBgPrefab");
        c->guideFinger = LoadTemplate(fields, "guideFinger");
        return c;
      });
  platform::ComponentTypes::Register<AnimationController>("AnimationController");
  platform::ComponentTypes::Register<DontDestroyOnload>("DontDestroyOnload");
}

}  // namespace game
