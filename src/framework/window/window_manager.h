#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/window/window_extend.h"
#include "framework/window/window_id.h"

namespace game {

// One registration.
struct WindowData {
  WindowId Id = WindowId::PRELOAD;
  std::string PackageName;
  WindowFactory WindowType;
  ViewFactory SkinType;  // may be empty: the window builds its own content
  bool CanClose = true;
};

// Creates windows on request, keeps the opening and opened ones (at most one per
// id) and closes and disposes them. Main thread only; misuse logs a Warning.
class WindowManager {
 public:
  using Callback = std::function<void()>;

  static void Add(WindowId id, const std::string& packageName, WindowFactory windowType, ViewFactory skinType,
                  bool canClose);
  // Closes the window if opened, then forgets the registration.
  static void Remove(WindowId id);
  static bool IsRegistered(WindowId id) { return _datas.contains(id); }

  static bool Opened(WindowId id);
  static bool Opening(WindowId id);
  // The opened window, else the opening one, else null.
  static WindowExtend* Get(WindowId id);

  // Creates the window from `args`, loads its package and shows it; onComplete runs
  // after the show. Refused (and logged) when the id is open, opening or unknown.
  static void Open(WindowId id, Callback onComplete = nullptr, WindowArgs args = {});
  static void Close(WindowId id);
  // Closes every opened window registered as closable; opening ones stay.
  static void CloseAllWindow();
  // Hides hideID (when opened) until openID closes, then opens openID.
  static void OpenAndHideOther(WindowId openID, WindowId hideID, Callback onComplete = nullptr, WindowArgs args = {});
  // Hides an opened window at once (true) or shows it again (false); it stays opened.
  static void HideWindow(WindowId id, bool isHide);
  static bool HasWindowOpened();

  // The back key. The top-most shown dialog (closeOnBack) takes it, unless a modal
  // window that is no dialog lies above it; with no such dialog, BACK_MENU_CLICK goes
  // out and the screen below acts on it (the lobby's screens only when they are on top).
  static void OnBackKey();
  // The dialog that OnBackKey would close, or null.
  static WindowExtend* BackKeyDialog();

  // Disposes every window and forgets every registration (tests, full restart).
  static void Clear();

 private:
  using Entry = std::pair<WindowId, std::shared_ptr<WindowExtend>>;
  static void OpenWindowHandler(WindowId id, const Callback& onComplete);
  static void OpenFailed(WindowId id, const std::string& packageName);
  static std::vector<Entry>::iterator Find(std::vector<Entry>& list, WindowId id);

  static inline std::map<WindowId, WindowData> _datas;
  static inline std::vector<Entry> _openingList;  // created, not yet shown
  static inline std::vector<Entry> _openedList;   // shown (also while hidden by HideWindow)
  static inline std::map<WindowId, WindowId> _hideWindowList;
};

}  // namespace game
