#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Anything the resource store hands out. `path` is the resource path without
// extension ("Sound/button_click"); `name` is the last path segment, or the
// sub-asset's own name for assets that come from one file (sprites of a sheet).
class Asset {
 public:
  virtual ~Asset() = default;
  std::string path;
  std::string name;
};

class TextAsset : public Asset {
 public:
  std::string text;  // the file's bytes as they are (UTF-8 for text files)
};

// A small object tree described by data (a JSON file with the extension ".prefab").
// The scene layer instantiates it; the store only parses and caches it.
class ObjectTemplate : public Asset {
 public:
  nlohmann::ordered_json root;
};

// Parses the text of a ".prefab" file (a JSON object, key order kept). On failure
// returns null and logs "LoadError：" + path with the parser's message, or, when
// `error` is given, stores the message there instead of logging. Never throws.
std::shared_ptr<ObjectTemplate> ParseObjectTemplate(std::string_view path, std::string_view text,
                                                    std::string* error = nullptr);

// Turns a file's bytes into assets of one type. `decode` and `decodeAll` may run
// on a worker thread, so they must not touch game state.
struct AssetLoader {
  std::vector<std::string> extensions;  // tried in this order, e.g. {".png", ".svg"}
  std::function<std::shared_ptr<Asset>(const std::string& path, const std::filesystem::path& file,
                                       std::vector<uint8_t>&& bytes)>
      decode;
  // Optional: every sub-asset stored at one path (the sprites of a sheet).
  // Without it, LoadAll yields the single asset of `decode`.
  std::function<std::vector<std::shared_ptr<Asset>>(const std::string& path, const std::filesystem::path& file,
                                                    std::vector<uint8_t>&& bytes)>
      decodeAll;
};

// The state of one asynchronous load; readable from the main thread.
class AsyncLoad {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }
  const std::shared_ptr<Asset>& asset() const { return asset_; }

 private:
  friend class Resources;
  bool done_ = false;
  std::shared_ptr<Asset> asset_;
};

// The packaged resources: several roots (res/ and the build's generated resources)
// searched in order, addressed by paths without extension. Loads are cached.
// Absolute paths and ".." are refused; a failed load logs "LoadError：" + path
// and yields null, never throws.
class Resources {
 public:
  static Resources& Instance();

  // Replaces the roots and drops the cache (cached assets may come from a root no longer searched).
  void SetRoots(std::vector<std::filesystem::path> roots);
  // PC_RES_PATH (colon-separated) when set, otherwise res/ then the generated resources.
  static std::vector<std::filesystem::path> DefaultRoots();
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  template <class T>
  void RegisterLoader(AssetLoader loader) { RegisterLoader(std::type_index(typeid(T)), std::move(loader)); }
  void RegisterLoader(std::type_index type, AssetLoader loader);

  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(std::type_index(typeid(T)), path));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAll(std::type_index(typeid(T)), path))
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    return out;
  }
  // Reads and decodes on a worker thread; `done` runs on the main thread (from the
  // main-thread queue) with the asset, or null when it is missing.
  template <class T>
  std::shared_ptr<AsyncLoad> LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> done) {
    return LoadAsync(std::type_index(typeid(T)), path, [done = std::move(done)](std::shared_ptr<Asset> a) {
      if (done) done(std::dynamic_pointer_cast<T>(a));
    });
  }

  std::shared_ptr<Asset> Load(std::type_index type, std::string_view path);
  std::vector<std::shared_ptr<Asset>> LoadAll(std::type_index type, std::string_view path);
  std::shared_ptr<AsyncLoad> LoadAsync(std::type_index type, std::string_view path,
                                       std::function<void(std::shared_ptr<Asset>)> done);

  // True when `path` is non-empty, relative (no "/x", no "C:") and free of "..", "."
  // and empty segments, backslashes and NULs.
  static bool IsSafePath(std::string_view path);
  // The file a path resolves to for these extensions (an exact file name first), or empty.
  std::filesystem::path Resolve(std::string_view path, const std::vector<std::string>& extensions) const;

  void ClearCache();
  // Finishes every pending asynchronous read (tests and shutdown).
  void WaitIdle();

 private:
  Resources();
  ~Resources();
  static void MarkDone(AsyncLoad& load, std::shared_ptr<Asset> asset);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::filesystem::path> roots_;
};

}  // namespace platform
