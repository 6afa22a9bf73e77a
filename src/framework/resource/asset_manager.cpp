/*
 * Loads assets from the resource store and hands them to callbacks. The typed loaders are
 * synchronous: they log a miss and still call back, with null, so the caller can react.
 * LoadResource can also run asynchronously, as a routine on the registered host or, without a
 * host, through the store's own completion. Both asynchronous paths end in Finish, which logs a
 * miss and then does not call back.
 */
#include "framework/resource/asset_manager.h"

#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/gfx/renderer.h"

namespace game {

namespace {

platform::Ref<platform::Component> g_host;

constexpr std::string_view kResourceFailed = "Failed to load resource   ";

// The shared end of asynchronous loads. A caller that waits for its callback gets no signal on
// failure beyond the log line.
void Finish(const std::string& url, std::shared_ptr<platform::Asset> asset,
            const std::function<void(std::shared_ptr<platform::Asset>)>& callback) {
  if (!asset) {
    platform::Log::Warning(std::string(kResourceFailed) + url);
    return;
  }
  if (callback) callback(std::move(asset));
}

// Takes url and callback by value because the coroutine is suspended while the load runs and must
// not refer to the caller's arguments by then.
platform::Routine LoadRoutine(std::type_index type, std::string url,
                              std::function<void(std::shared_ptr<platform::Asset>)> callback) {
  // No completion callback is passed, since the routine itself waits for the load and then calls
  // Finish.
  auto load = platform::Resources::Instance().LoadAsync(type, url, nullptr);
  if (load) co_await platform::WaitFor(load);
  // A null load skips the wait and is reported like a missing asset.
  Finish(url, load ? load->asset() : nullptr, callback);
}

}  // namespace

void AssetManager::Init(bool editor) { editor_ = editor; }

void AssetManager::SetRoutineHost(platform::Component* host) { g_host = host; }

platform::Component* AssetManager::routineHost() { return g_host.get(); }

void AssetManager::LoadPrefab(
    const std::string& abPath,
    std::function<void(std::shared_ptr<platform::ObjectTemplate>, const std::string&)> callback) {
  auto prefab = platform::Resources::Instance().Load<platform::ObjectTemplate>(abPath);
  if (!prefab) platform::Log::Error("load prefab error: " + abPath);
  // Called on failure too, with a null prefab; the path tells the receiver which request this
  // answers.
  if (callback) callback(std::move(prefab), abPath);
}

// Joins the two parts without a separator, so filePath must end in "/": "Prefabs/Common/" and
// "Star" give "Prefabs/Common/Star".
void AssetManager::LoadPrefab(const std::string& filePath, const std::string& prefabName,
                              Callback<platform::ObjectTemplate> callback) {
  // Capturing callback by reference works only because the other overload calls back before it
  // returns. If that load became asynchronous, the reference would dangle.
  LoadPrefab(filePath + prefabName, [&callback](std::shared_ptr<platform::ObjectTemplate> p, const std::string&) {
    if (callback) callback(std::move(p));
  });
}

void AssetManager::LoadAtlas(const std::string& imgPath, Callback<gfx::Sprite> callback,
                             const std::string& imageName) {
  auto& res = platform::Resources::Instance();
  std::shared_ptr<gfx::Sprite> sprite;
  if (imageName.empty()) {
    sprite = res.Load<gfx::Sprite>(imgPath);
  } else {
    // Loads every sprite of the sheet and compares names exactly; with duplicate names the first
    // one in the store's order is used.
    for (auto& s : res.LoadAll<gfx::Sprite>(imgPath))
      if (s->name == imageName) {
        sprite = s;
        break;
      }
  }
  if (!sprite) {
    platform::Log::Error("load atlas error" + imgPath);
    if (!imageName.empty()) platform::Log::Error("error imageName " + imageName);
  }
  // MyGLoader relies on this call with null to report a failed load to the toolkit.
  if (callback) callback(std::move(sprite));
}

void AssetManager::LoadAudioClip(const std::string& path, Callback<audio::AudioClip> callback) {
  auto clip = platform::Resources::Instance().Load<audio::AudioClip>(path);
  if (!clip) platform::Log::Error("load AudioClip error:" + path);
  if (callback) callback(std::move(clip));
}

void AssetManager::LoadTextAsset(const std::string& txtPath, Callback<platform::TextAsset> callback) {
  auto text = platform::Resources::Instance().Load<platform::TextAsset>(txtPath);
  if (!text) platform::Log::Info("load atlas error:" + txtPath);
  if (callback) callback(std::move(text));
}

void AssetManager::LoadResource(std::type_index type, const std::string& url,
                                std::function<void(std::shared_ptr<platform::Asset>)> callback, bool isAysnc) {
  // The synchronous path calls back even with null, unlike the asynchronous ones, so a callback
  // used with both must handle null.
  if (!isAysnc) {
    auto asset = platform::Resources::Instance().Load(type, url);
    if (!asset) platform::Log::Info(std::string(kResourceFailed) + url);
    if (callback) callback(std::move(asset));
    return;
  }
  if (auto* host = g_host.get()) {
    // The callback moves into the routine, which belongs to the host: if the host's routines are
    // stopped first, the callback does not run.
    host->StartRoutine(LoadRoutine(type, url, std::move(callback)));
    return;
  }
  // No host yet (early start-up, tools): the store's own completion, same rules.
  platform::Resources::Instance().LoadAsync(
      type, url, [url, callback = std::move(callback)](std::shared_ptr<platform::Asset> a) {
        // The lambda holds its own copy of url, because the caller's string may be gone when the
        // load completes.
        Finish(url, std::move(a), callback);
      });
}

}  // namespace game
