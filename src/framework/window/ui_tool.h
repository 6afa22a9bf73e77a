#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// Loads and unloads UI packages ("Ui/" + name) and runs the callbacks of a load.
class UITool {
 public:
  using Callback = std::function<void()>;

  // Loads the package and calls onComplete once it is loaded (at once when it
  // already is). A package that fails to load is not recorded, so the next call
  // tries again; its waiting callbacks are dropped with an Error line and their
  // onFailed (if any) runs instead.
  static void LoadUIPackage(const std::string& packageName, Callback onComplete, bool isChangeSceneAutoDispose,
                            Callback onFailed = nullptr);
  // Runs and clears the callbacks waiting for the package.
  static void AddUiPackageCompleted(const std::string& packageName);
  // Forgets the package and unloads it from the toolkit (also when not recorded).
  static void RemovePackage(const std::string& packageName);
  // Unloads every loaded package whose dispose-on-scene-change flag is set.
  static void RemoveAllUiPackage();

  static bool IsLoaded(const std::string& packageName);
  // Forgets every record without unloading (tests, full restart).
  static void Clear();

  static constexpr const char* kUiRoot = "Ui/";

 private:
  struct Waiting {
    Callback onComplete;
    Callback onFailed;
  };
  static inline std::map<std::string, bool> _lstLoadedUIPackage;
  static inline std::map<std::string, std::vector<Waiting>> _lstLoadingUIPackage;
};

}  // namespace game
