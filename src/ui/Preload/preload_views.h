#pragma once
#include <cstdint>
#include <memory>

#include "platform/gui/gcomponent.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/transition.h"

namespace game {

template <class V>
class ViewBindings;

// The full-screen preload picture.
class UIPreloadFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Preload/PreloadFrame";
  static std::shared_ptr<UIPreloadFrame> CreateInstance();
  static const ViewBindings<UIPreloadFrame>& Bindings();

  gui::GLoader* imgBG = nullptr;

 protected:
  void ConstructFromXML(const pugi::xml_node& xml) override;
};

// The cover the toolkit shows during a modal wait. While on the stage it closes the
// wait when a game starts or when the active scene becomes "Preload" or "Lobby".
class UIModalWaitingFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Preload/ModalWaitingFrame";
  static std::shared_ptr<UIModalWaitingFrame> CreateInstance();
  static const ViewBindings<UIModalWaitingFrame>& Bindings();

  gui::GGraph* imgTop = nullptr;
  gui::GGraph* imgBottom = nullptr;
  gui::Transition* tShow = nullptr;

 protected:
  void ConstructFromXML(const pugi::xml_node& xml) override;
  void HandleDispose() override;

 private:
  void OnAdded();
  void OnRemoved();
  void OnGameStart();
  uint64_t sceneToken_ = 0;
  bool listening_ = false;
};

class PreloadBinder {
 public:
  static void BindAll();
  // What the views bind, for the package checker.
  static void DeclareBindings();
};

// Adds the "Preload" package's binder and the preload window to the registry.
void RegisterPreloadWindows();

}  // namespace game
