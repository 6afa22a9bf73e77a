/*
 * Connects the portal frame to the load-progress message and to a closing click when the window is
 * set up, and undoes both on disposal through the tokens kept in between. It also registers the
 * window with its package.
 */
#include "lobby/scene_portal_window.h"

#include "framework/window/win_tool.h"
#include "platform/core/log.h"
#include "ui/Lobby/plain_views.h"

namespace game {

ScenePortalWindow::ScenePortalWindow() { fitType = FitScreen::FullScreen; }

void ScenePortalWindow::OnInit() {
  WindowExtend::OnInit();
  frmPortal = dynamic_cast<UIScenePortalFrame*>(contentPane());
  // Returning here leaves both tokens 0, so HandleDispose has nothing to remove.
  if (!frmPortal) {
    platform::Log::Error("ScenePortalWindow: its content is not a UIScenePortalFrame");
    return;
  }
  progressToken_ = Message::AddListener(MsgType::LB_SCENE_PROGRESS, [](const std::any&) {});
  clickToken_ = frmPortal->onClick.Add([this] { Close(); });
}

void ScenePortalWindow::HandleDispose() {
  if (progressToken_) Message::RemoveListener(MsgType::LB_SCENE_PROGRESS, progressToken_);
  progressToken_ = 0;
  // Detached before the base class tears down, while the frame is still in use.
  if (frmPortal && clickToken_) frmPortal->onClick.Remove(clickToken_);
  clickToken_ = 0;
  WindowExtend::HandleDispose();
}

void RegisterLobbyPlainWindows() {
  WinTool::AddToPackage("Lobby", [] { detail::BindPlainViews(); },
                        {{WindowId::LB_LOADING_SCENE, WindowClass<ScenePortalWindow>(),
                          ViewClass<UIScenePortalFrame>(), true}});
}

void DeclareLobbyPlainBindings() { detail::DeclarePlainViewBindings(); }

}  // namespace game
