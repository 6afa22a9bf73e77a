/*
 * Loads each UI package at most once and runs the callbacks that wait for it. A name sits in the
 * loading map while its load runs and moves to the loaded map on success; on failure it leaves
 * both. The loaded map's value tells RemoveAllUiPackage whether a scene change unloads the
 * package.
 */
#include "framework/window/ui_tool.h"

#include "platform/core/log.h"
#include "platform/gui/package.h"

namespace game {

using platform::Log;

void UITool::LoadUIPackage(const std::string& packageName, Callback onComplete, bool isChangeSceneAutoDispose,
                           Callback onFailed) {
  // The dispose flag of the first successful load stays; a later request with another value does
  // not change it.
  if (_lstLoadedUIPackage.contains(packageName)) {
    if (onComplete) onComplete();
    return;
  }
  if (auto it = _lstLoadingUIPackage.find(packageName); it != _lstLoadingUIPackage.end()) {
    // Only a call from inside the package's own load gets here (loads are synchronous).
    it->second.push_back({std::move(onComplete), std::move(onFailed)});
    return;
  }
  _lstLoadingUIPackage[packageName].push_back({std::move(onComplete), std::move(onFailed)});
  const std::string path = std::string(kUiRoot) + packageName;
  if (!gui::UIPackage::AddPackage(path)) {
    // Not recorded as loaded: the next request tries again.
    auto waiting = std::move(_lstLoadingUIPackage[packageName]);
    // Erased before the onFailed handlers run, so one that asks for the package again starts a
    // fresh load instead of joining the failed one.
    _lstLoadingUIPackage.erase(packageName);
    Log::Error("UI package failed to load: " + path + " (" + std::to_string(waiting.size()) +
               " completion callback(s) dropped)");
    for (auto& w : waiting)
      if (w.onFailed) w.onFailed();
    return;
  }
  // Recorded before the callbacks run, so a callback that requests the same package gets its
  // completion at once.
  _lstLoadedUIPackage[packageName] = isChangeSceneAutoDispose;
  AddUiPackageCompleted(packageName);
}

void UITool::AddUiPackageCompleted(const std::string& packageName) {
  auto it = _lstLoadingUIPackage.find(packageName);
  if (it == _lstLoadingUIPackage.end()) return;
  // Callbacks may queue more while they run; take them one by one by index.
  for (size_t i = 0; i < it->second.size(); ++i) {
    // Copied out, because the queue may grow or be cleared while the callback runs and the stored
    // function could move or vanish.
    Callback cb = it->second[i].onComplete;
    if (cb) cb();
    // Looked up again for the same reason: Clear called from a callback removes the entry and
    // would leave the iterator dangling.
    it = _lstLoadingUIPackage.find(packageName);
    if (it == _lstLoadingUIPackage.end()) return;
  }
  _lstLoadingUIPackage.erase(it);
}

void UITool::RemovePackage(const std::string& packageName) {
  _lstLoadedUIPackage.erase(packageName);
  gui::UIPackage::RemovePackage(packageName);
}

void UITool::RemoveAllUiPackage() {
  // Names are collected first, since RemovePackage erases from the map this loop walks.
  std::vector<std::string> names;
  for (const auto& [name, autoDispose] : _lstLoadedUIPackage)
    if (autoDispose) names.push_back(name);
  for (const auto& n : names) RemovePackage(n);
}

bool UITool::IsLoaded(const std::string& packageName) { return _lstLoadedUIPackage.contains(packageName); }

void UITool::Clear() {
  _lstLoadedUIPackage.clear();
  _lstLoadingUIPackage.clear();
}

}  // namespace game
