/*
 * Collects what each layer contributes to a UI package, then registers it all with WindowManager
 * in a fixed order. AddToPackage merges contributions by name into provided_, PackageTable lays
 * them out in the built-in order, and RegisteWindows passes each package on to InitWindowPackage.
 * Contributions made after registration have no effect until Reset allows another run.
 */
#include "framework/window/win_tool.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "framework/window/window_manager.h"
#include "platform/core/log.h"

namespace game {

using platform::Log;

std::vector<WinTool::Package> WinTool::PackageTable() {
  // Registration order of the packages. Each package's binder and windows are
  // added here as its view and window classes are written.
  static const char* const kOrder[] = {"Preload",   "Common", "OneLine",    "ColorFill", "Plumber",
                                       "MazeDash",  "Tangram", "Flow",      "Block",     "Sudoku",
                                       "Escape",    "FillOneLine", "Lobby", "Mission",   "Brain",
                                       "WeaveLine", "OneLineCurve", "Moonie", "FoldingBlocks"};
  std::vector<Package> table;
  // If "Lobby" is given before "Common", the table still has Common second and Lobby thirteenth.
  // Names nobody filled stay as empty entries, which RegisteWindows skips.
  for (const char* name : kOrder) {
    Package p{name, nullptr, {}};
    for (const Package& given : provided_)
      if (given.name == p.name) p = given;
    table.push_back(std::move(p));
  }
  // Packages the table does not know yet come after it, in the order they were given.
  for (const Package& given : provided_)
    if (std::none_of(std::begin(kOrder), std::end(kOrder), [&](const char* n) { return given.name == n; }))
      table.push_back(given);
  return table;
}

void WinTool::AddToPackage(const std::string& packageName, Binder bindAll, std::vector<Window> windows) {
  Package* p = nullptr;
  // provided_ holds one entry per name, so a second call for "Common" extends the first entry
  // instead of adding another.
  for (Package& given : provided_)
    if (given.name == packageName) p = &given;
  if (!p) {
    provided_.push_back(Package{packageName, nullptr, {}});
    p = &provided_.back();
  }
  // Binders are chained: after calls with A, B and C the stored function runs A and B, then C. A
  // null binder leaves the chain as it is, so a layer can add windows alone.
  if (bindAll) {
    if (p->bindAll)
      p->bindAll = [first = std::move(p->bindAll), next = std::move(bindAll)] {
        first();
        next();
      };
    else
      p->bindAll = std::move(bindAll);
  }
  for (Window& w : windows) p->windows.push_back(std::move(w));
}

void WinTool::RegisteWindows() { RegisteWindows(PackageTable()); }

void WinTool::RegisteWindows(const std::vector<Package>& table) {
  if (isRegiste_) return;
  // Set before any binder runs, so a call made from inside one returns at once.
  isRegiste_ = true;
  std::set<WindowId> seen;
  for (const Package& p : table) {
    if (!p.bindAll && p.windows.empty()) continue;
    // Without a binder its windows would open on plain components, their views unbound.
    if (!p.bindAll) Log::Error("WinTool: package \"" + p.name + "\" has windows but no binder");
    // The set spans all packages, so an id repeated in another package is found too. The repeat is
    // only logged; it is still passed to WindowManager::Add.
    for (const Window& w : p.windows)
      if (!seen.insert(w.windowId).second)
        Log::Error("WinTool: window " + ToString(w.windowId) + " is given twice (again by \"" + p.name + "\")");
    InitWindowPackage(p.bindAll, p.name, p.windows);
  }
}

void WinTool::InitWindowPackage(const Binder& bindAll, const std::string& packageName,
                                const std::vector<Window>& windows) {
  // View classes are bound before the package's windows become known, so none can be opened on
  // unbound views.
  if (bindAll) bindAll();
  for (const Window& w : windows) WindowManager::Add(w.windowId, packageName, w.windowType, w.frameType, w.canClose);
}

}  // namespace game
