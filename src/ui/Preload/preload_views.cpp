/*
 * Binds the Preload package's views and registers them together with the preload window. The
 * waiting cover ties its subscriptions to its time on the stage: coming on adds a game start
 * listener and a scene listener, and leaving or being disposed removes them. Either event closes
 * the modal wait, and one flag keeps adding and removing paired.
 */
#include "ui/Preload/preload_views.h"

#include "framework/core/message.h"
#include "framework/startup/preload_window.h"
#include "framework/window/win_tool.h"
#include "platform/core/world.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"
#include "ui/Common/view_binding.h"

namespace game {

std::shared_ptr<UIPreloadFrame> UIPreloadFrame::CreateInstance() {
  return gui::UIPackage::CreateObject<UIPreloadFrame>("Preload", "PreloadFrame");
}

const ViewBindings<UIPreloadFrame>& UIPreloadFrame::Bindings() {
  static const auto b = ViewBindings<UIPreloadFrame>()
                            .Child(&UIPreloadFrame::imgBG, "imgBG");
  return b;
}

void UIPreloadFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

std::shared_ptr<UIModalWaitingFrame> UIModalWaitingFrame::CreateInstance() {
  return gui::UIPackage::CreateObject<UIModalWaitingFrame>("Preload", "ModalWaitingFrame");
}

const ViewBindings<UIModalWaitingFrame>& UIModalWaitingFrame::Bindings() {
  static const auto b = ViewBindings<UIModalWaitingFrame>()
                            .Child(&UIModalWaitingFrame::imgTop, "imgTop")
                            .Child(&UIModalWaitingFrame::imgBottom, "imgBottom")
                            .Transition(&UIModalWaitingFrame::tShow, "tShow");
  return b;
}

void UIModalWaitingFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // Unlike a one-time handler, these run at each showing, so the cover can come and go repeatedly.
  onAddedToStage.Add([this] { OnAdded(); });
  onRemovedFromStage.Add([this] { OnRemoved(); });
}

void UIModalWaitingFrame::OnAdded() {
  // Resets only the vertical scale to 1 and keeps the horizontal one, so each showing starts at
  // full height.
  if (imgTop) imgTop->SetScale(imgTop->scaleX(), 1);
  if (imgBottom) imgBottom->SetScale(imgBottom->scaleX(), 1);
  // A second add without a removal between would register twice and overwrite sceneToken_, leaving
  // the first scene listener with no token to remove it by.
  if (listening_) return;
  listening_ = true;
  Message::AddListener(MsgType::GAME_START, this, &UIModalWaitingFrame::OnGameStart);
  // Without a current world there is no scene to follow, and only the game start closes the wait.
  if (platform::World* world = platform::World::Current())
    sceneToken_ = world->OnActiveSceneChanged([](const std::string&, const std::string& to) {
      if (to == "Preload" || to == "Lobby") gui::GRoot::inst().CloseModalWait();
    });
}

void UIModalWaitingFrame::OnRemoved() {
  if (!listening_) return;
  listening_ = false;
  // This listener is removed by object and method, so it needs no token, unlike the scene
  // listener.
  Message::RemoveListener(MsgType::GAME_START, this, &UIModalWaitingFrame::OnGameStart);
  if (platform::World* world = platform::World::Current()) world->RemoveActiveSceneChanged(sceneToken_);
  sceneToken_ = 0;
}

void UIModalWaitingFrame::OnGameStart() { gui::GRoot::inst().CloseModalWait(); }

void UIModalWaitingFrame::HandleDispose() {
  // Disposal can come while the cover is still on the stage. If it has already left, the flag
  // makes this call return at once.
  OnRemoved();
  gui::GComponent::HandleDispose();
}

void PreloadBinder::BindAll() {
  gui::UIObjectFactory::SetPackageItemExtension<UIPreloadFrame>(UIPreloadFrame::URL);
  gui::UIObjectFactory::SetPackageItemExtension<UIModalWaitingFrame>(UIModalWaitingFrame::URL);
}

void PreloadBinder::DeclareBindings() {
  // The static's initializer runs a single time, so repeated calls declare the views once.
  static const bool once = [] {
    detail::DeclareView<UIPreloadFrame>();
    detail::DeclareView<UIModalWaitingFrame>();
    return true;
  }();
  (void)once;
}

void RegisterPreloadWindows() {
  WinTool::AddToPackage("Preload", &PreloadBinder::BindAll,
                        {{WindowId::PRELOAD, WindowClass<PreloadWindow>(), ViewClass<UIPreloadFrame>(), true}});
}

}  // namespace game
