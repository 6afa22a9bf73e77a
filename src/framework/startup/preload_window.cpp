/*
 * Counts two package loads, hands over to the lobby, then closes the cover on whichever of two
 * signals finishes first. LOBBY_SHOW starts a one-second timer and THIRD_INITILIZED a 0.1-second
 * routine, and both end in PreloadFinish. HandleDispose takes back the listeners and any pending
 * timer.
 */
#include "framework/startup/preload_window.h"

#include "framework/core/message.h"
#include "framework/startup/start_objects.h"
#include "framework/startup/startup_failure.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/ui_tool.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "ui/Preload/preload_views.h"

namespace game {

PreloadWindow::PreloadWindow() { fitType = FitScreen::FullScreen; }

void PreloadWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIPreloadFrame*>(contentPane());
  // Registered before the loads, so LOBBY_SHOW is not missed if the last load completes inside its
  // call.
  Message::AddListener(MsgType::LOBBY_SHOW, this, &PreloadWindow::OnLobbyShow);
  Message::AddListener(MsgType::THIRD_INITILIZED, this, &PreloadWindow::OnThirdInitialized);
  // Without either the lobby cannot be shown: a plain error screen instead of a cover forever.
  UITool::LoadUIPackage("Common", [this] { OnLoadUiResComplete(); }, true, [] { StartupFailure::Show("Common"); });
  if (StartupFailure::shown()) return;
  UITool::LoadUIPackage("Lobby", [this] { OnLoadUiResComplete(); }, true, [] { StartupFailure::Show("Lobby"); });
}

void PreloadWindow::OnLoadUiResComplete() {
  if (++loadCount == PRELOAD_COUNT) FlowHooks::GoToLobby();
}

void PreloadWindow::OnLobbyShow() {
  BringToFront();
  // A repeated LOBBY_SHOW raises the window again but does not restart the pending second.
  if (finishTimer_) return;
  finishTimer_ = gui::Timers::inst().Add(1.0f, 1, [this] {
    finishTimer_ = 0;
    PreloadFinish();
  }, this);
}

void PreloadWindow::OnThirdInitialized() {
  Core* core = Core::Inst;
  if (!core) return;
  // The routine outlives the window; it checks through a weak handle.
  std::weak_ptr<gui::GObject> self = weak_from_this();
  // The handle is a parameter, not a capture: the coroutine frame copies parameters, while
  // captures would die with this temporary lambda at the first suspension.
  core->StartRoutine([](std::weak_ptr<gui::GObject> self) -> platform::Routine {
    co_await platform::WaitSeconds(0.1f);
    auto win = std::dynamic_pointer_cast<PreloadWindow>(self.lock());
    if (win && win->_uiPanel && !win->disposed()) win->PreloadFinish();
  }(self));
}

void PreloadWindow::PreloadFinish() {
  // The 1 s timer and the ready report race: the first one closes, once.
  if (finished_) return;
  finished_ = true;
  Close();
  Message::Send(MsgType::PRELOAD_FINISH);
}

void PreloadWindow::HandleDispose() {
  // The timer callback holds a raw this, so it must not outlive the window.
  if (finishTimer_) gui::Timers::inst().Remove(finishTimer_);
  finishTimer_ = 0;
  Message::RemoveListener(MsgType::LOBBY_SHOW, this, &PreloadWindow::OnLobbyShow);
  Message::RemoveListener(MsgType::THIRD_INITILIZED, this, &PreloadWindow::OnThirdInitialized);
  _uiPanel = nullptr;
  WindowExtend::HandleDispose();
}

}  // namespace game
