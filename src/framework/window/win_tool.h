#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/window/window_extend.h"
#include "framework/window/window_id.h"

namespace game {

// The window registry: per UI package, its binder (item URL → view class) and its windows.
class WinTool {
 public:
  struct Window {
    WindowId windowId;
    WindowFactory windowType;
    ViewFactory frameType;
    bool canClose = true;
  };
  // A package's binder: registers its view classes with the toolkit.
  using Binder = std::function<void()>;
  struct Package {
    std::string name;
    Binder bindAll;
    std::vector<Window> windows;
  };

  // Registers every package of the table, once per run. A package with windows but no
  // binder, or a window given twice, logs an Error.
  static void RegisteWindows();
  // The same for a given table (in its order); also once per run.
  static void RegisteWindows(const std::vector<Package>& table);
  // Runs the binder, then registers the windows in list order.
  static void InitWindowPackage(const Binder& bindAll, const std::string& packageName,
                                const std::vector<Window>& windows);

  // The packages in registration order with their binders and windows: the built-in
  // order first, then packages it does not name in the order they were added.
  static std::vector<Package> PackageTable();
  // Adds a binder and windows to a package of the table; each layer adds what it owns
  // before RegisteWindows runs (one package's views may come from several layers).
  // Binders run in the order added, and the windows keep their order.
  static void AddToPackage(const std::string& packageName, Binder bindAll, std::vector<Window> windows);
  // Forgets what AddToPackage gave (tests).
  static void ClearPackages() { provided_.clear(); }

  static bool isRegiste() { return isRegiste_; }
  // Allows a new registration (tests, full restart after WindowManager::Clear).
  static void Reset() { isRegiste_ = false; }

 private:
  static inline bool isRegiste_ = false;
  static inline std::vector<Package> provided_;
};

}  // namespace game
