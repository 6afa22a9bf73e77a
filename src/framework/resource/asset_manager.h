#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/resources.h"

namespace audio {
class AudioClip;
}
namespace gfx {
class Sprite;
}
namespace platform {
class Component;
}

namespace game {

// Callback-style loading from the packaged resources (paths without extension).
// Synchronous forms call back before returning, with null (after a log line) when
// the asset is missing. The asynchronous LoadResource runs as a routine on the
// routine host (the persistent start object) and calls back only with an asset.
class AssetManager {
 public:
  template <class T>
  using Callback = std::function<void(std::shared_ptr<T>)>;

  static void Init(bool editor);
  static bool editor() { return editor_; }

  // The component that hosts asynchronous loads; stopping its routines stops them.
  // Held weakly: once it is destroyed, asynchronous loads fall back to no host.
  static void SetRoutineHost(platform::Component* host);
  static platform::Component* routineHost();

  static void LoadPrefab(const std::string& abPath,
                         std::function<void(std::shared_ptr<platform::ObjectTemplate>, const std::string&)> callback);
  static void LoadPrefab(const std::string& filePath, const std::string& prefabName,
                         Callback<platform::ObjectTemplate> callback);
  // Empty imageName: the sprite at imgPath. Otherwise the first sprite of the sheet
  // at imgPath with that name.
  static void LoadAtlas(const std::string& imgPath, Callback<gfx::Sprite> callback, const std::string& imageName = {});
  static void LoadAudioClip(const std::string& path, Callback<audio::AudioClip> callback);
  static void LoadTextAsset(const std::string& txtPath, Callback<platform::TextAsset> callback);

  template <class T>
  static void LoadResource(const std::string& url, Callback<T> callback, bool isAysnc = false) {
    LoadResource(std::type_index(typeid(T)), url,
                 [callback = std::move(callback)](std::shared_ptr<platform::Asset> a) {
                   if (callback) callback(std::dynamic_pointer_cast<T>(a));
                 },
                 isAysnc);
  }
  static void LoadResource(std::type_index type, const std::string& url,
                           std::function<void(std::shared_ptr<platform::Asset>)> callback, bool isAysnc);

 private:
  static inline bool editor_ = false;
};

}  // namespace game
