/*
 * Takes each window from a registration through two lists: opening while its UI package loads,
 * then opened once it has been shown. Open builds the window and starts the load, which ends in
 * OpenWindowHandler or OpenFailed; Close takes the window off its list, brings back the window
 * hidden for it, then hides and disposes it. The state is static and shared by all methods, and
 * showing, hiding or disposing a window can call back into them. For that reason the code passes
 * ids around, looks entries up again and holds its own shared pointer during such calls.
 */
#include "framework/window/window_manager.h"

#include <algorithm>

#include "framework/core/message.h"
#include "framework/window/ui_tool.h"
#include "platform/core/log.h"
#include "platform/gui/groot.h"

namespace game {

using platform::Log;

namespace {
void LogDropped(WindowId id, const char* why) {
  Log::Info(std::string("Open ") + ToString(id) + " refused (" + why + "): its completion callback is dropped");
}
}  // namespace

// A linear search that gives list.end() when the id is absent. Adding to or erasing from the list
// can invalidate the iterator, so it must not be kept across a call that may open or close
// windows.
std::vector<WindowManager::Entry>::iterator WindowManager::Find(std::vector<Entry>& list, WindowId id) {
  return std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.first == id; });
}

void WindowManager::Add(WindowId id, const std::string& packageName, WindowFactory windowType, ViewFactory skinType,
                        bool canClose) {
  // The first registration of an id wins; a later one is logged and ignored.
  if (_datas.contains(id)) {
    Log::Warning("Registed " + ToString(id));
    return;
  }
  _datas[id] = WindowData{id, packageName, std::move(windowType), std::move(skinType), canClose};
}

void WindowManager::Remove(WindowId id) {
  if (Opened(id)) Close(id);
  _datas.erase(id);
}

bool WindowManager::Opened(WindowId id) { return Find(_openedList, id) != _openedList.end(); }
bool WindowManager::Opening(WindowId id) { return Find(_openingList, id) != _openingList.end(); }

WindowExtend* WindowManager::Get(WindowId id) {
  if (auto it = Find(_openedList, id); it != _openedList.end()) return it->second.get();
  if (auto it = Find(_openingList, id); it != _openingList.end()) return it->second.get();
  return nullptr;
}

void WindowManager::Open(WindowId id, Callback onComplete, WindowArgs args) {
  Log::Info("XXXXXXXXXXXXXXXXXXXXXXXXx Open windwold = " + ToString(id));
  if (Opened(id) || Opening(id)) {
    if (onComplete) LogDropped(id, Opened(id) ? "already open" : "already opening");
    return;
  }
  auto dataIt = _datas.find(id);
  if (dataIt == _datas.end()) {
    Log::Warning("Window not regist\xEF\xBC\x9A" + ToString(id));
    if (onComplete) LogDropped(id, "not registered");
    return;
  }
  const WindowData& data = dataIt->second;
  // The factory compares the argument types exactly. FINISH, for example, takes int64_t as its
  // third argument, so a plain int there yields null and the open ends below, before either list
  // has changed.
  std::shared_ptr<WindowExtend> win = data.WindowType ? data.WindowType(args) : nullptr;
  if (!win) {
    Log::Error("Window " + ToString(id) + ": no constructor takes the " + std::to_string(args.size()) +
               " given argument(s); open dropped");
    return;
  }
  win->skinType = data.SkinType;
  win->windowId = id;
  // Both load callbacks find the window through this list, so the entry has to exist before the
  // load starts. It also makes a second Open of the same id stop at the check above.
  _openingList.emplace_back(id, win);
  // A copy, because data points into _datas and Remove or Clear can erase that registration before
  // the load ends.
  const std::string packageName = data.PackageName;
  UITool::LoadUIPackage(
      packageName, [id, onComplete] { OpenWindowHandler(id, onComplete); }, true,
      [id, packageName] { OpenFailed(id, packageName); });
}

void WindowManager::OpenFailed(WindowId id, const std::string& packageName) {
  auto it = Find(_openingList, id);
  // Clear may have emptied the list during the load; then there is nothing left to dispose.
  if (it == _openingList.end()) return;
  std::shared_ptr<WindowExtend> win = std::move(it->second);
  _openingList.erase(it);
  Log::Error("Window " + ToString(id) + " not opened: its UI package \"" + packageName + "\" failed to load");
  win->Dispose();
}

void WindowManager::OpenWindowHandler(WindowId id, const Callback& onComplete) {
  auto it = Find(_openingList, id);
  if (it == _openingList.end()) return;
  std::shared_ptr<WindowExtend> win = it->second;
  gui::GRoot::inst().ShowWindow(win.get());
  // OnInit and OnShown ran above with the id still opening.
  if (auto again = Find(_openingList, id); again != _openingList.end()) _openingList.erase(again);
  // Code run by the show can dispose the window, for instance through Clear; such a window must
  // not enter the opened list.
  if (win->disposed()) {
    if (onComplete) LogDropped(id, "disposed while opening");
    return;
  }
  // Only from here does Opened(id) hold. A WindowManager::Close made during the show is refused as
  // still opening, which is why the next check catches up on it.
  _openedList.emplace_back(id, win);
  if (win->closeRequested() && !win->isShowing()) {
    // It closed itself during its own show: finish that close now.
    Close(id);
    if (onComplete) LogDropped(id, "closed while opening");
    return;
  }
  // Runs last, when the window is already in the opened list, so the callback may look it up or
  // close it.
  if (onComplete) onComplete();
}

void WindowManager::Close(WindowId id) {
  if (Opening(id)) {
    Log::Warning("正在打开的窗口不能关闭，需要停止加载:" + ToString(id));
    return;
  }
  auto it = Find(_openedList, id);
  if (it == _openedList.end()) return;
  // Forget it first: the hide below reaches OnHide, which calls back here.
  std::shared_ptr<WindowExtend> win = std::move(it->second);
  _openedList.erase(it);
  // From here closing() is true, so handlers made through Listen stay silent while the steps below
  // run.
  win->BeginClosing();
  // The key is the window being closed and the value the one hidden for it. With SUDOKU opened
  // over LOBBY the entry is SUDOKU to LOBBY, and closing SUDOKU shows LOBBY again. If LOBBY was
  // closed in between, HideWindow finds nothing and returns.
  if (auto h = _hideWindowList.find(id); h != _hideWindowList.end()) {
    WindowId hidden = h->second;
    _hideWindowList.erase(h);
    HideWindow(hidden, false);
  }
  win->HideImmediately();
  win->Dispose();
}

void WindowManager::CloseAllWindow() {
  // The ids are gathered first because Close erases from _openedList, which would break a loop
  // running over it.
  std::vector<WindowId> ids;
  for (const auto& [id, win] : _openedList) {
    auto d = _datas.find(id);
    if (d != _datas.end() && d->second.CanClose) ids.push_back(id);
  }
  for (WindowId id : ids) Close(id);
}

void WindowManager::OpenAndHideOther(WindowId openID, WindowId hideID, Callback onComplete, WindowArgs args) {
  if (Opened(hideID)) {
    _hideWindowList[openID] = hideID;
    HideWindow(hideID, true);
  }
  Open(openID, std::move(onComplete), std::move(args));
}

void WindowManager::HideWindow(WindowId id, bool isHide) {
  auto it = Find(_openedList, id);
  if (it == _openedList.end()) return;
  std::shared_ptr<WindowExtend> win = it->second;
  if (isHide)
    win->HideImmediately();
  else
    gui::GRoot::inst().ShowWindow(win.get());
}

WindowExtend* WindowManager::BackKeyDialog() {
  const std::vector<gui::Window*> shown = gui::GRoot::inst().windows();  // bottom to top
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    auto* win = dynamic_cast<WindowExtend*>(*it);
    // Only windows this manager holds; one already closing has had its answer.
    if (!win || Get(win->windowId) != win || !Opened(win->windowId) || win->closing()) continue;
    // Tested before modal(), so a dialog that is itself modal still takes the back key.
    if (win->closeOnBack) return win;
    // A modal screen (the finish window, a reward page) covers what lies below it.
    if (win->modal()) return nullptr;
  }
  return nullptr;
}

void WindowManager::OnBackKey() {
  if (WindowExtend* dialog = BackKeyDialog()) {
    // OnBackKey may close the dialog and drop the manager's pointer; this one keeps the object
    // alive until its method returns.
    auto keep = dialog->shared_from_this();
    dialog->OnBackKey();
    return;
  }
  Message::Send(MsgType::BACK_MENU_CLICK);
}

bool WindowManager::HasWindowOpened() { return !_openedList.empty() || !_openingList.empty(); }

void WindowManager::Clear() {
  // The windows are moved to a local list and the shared state is emptied before any Dispose, so a
  // call back from a window finds no entries, and an Open made there is refused as not registered.
  std::vector<Entry> all = std::move(_openedList);
  for (auto& e : _openingList) all.push_back(std::move(e));
  _openedList.clear();
  _openingList.clear();
  _hideWindowList.clear();
  _datas.clear();
  for (auto& [id, win] : all)
    if (win) win->Dispose();
}

}  // namespace game
