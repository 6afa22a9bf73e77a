/*
 * Declares small gui components whose raw pointer members stay null until ConstructFromXML fills
 * them from the class's binding table. URL names the package item that belongs to the class, and
 * none of the classes deletes what its pointers refer to. UIModeRender alone keeps state besides
 * the bound pointers: the tier it was given and the token of its click listener.
 */
#pragma once
// Views of the "Lobby" package without behaviour of their own, and the one tier row
// whose behaviour nothing reaches.
#include <memory>

#include "lobby/game_cfg.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GGraph;
class GImage;
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

// The class binds ctrlState but never selects a page itself; that is done through the public
// pointer.
class UIBtnNextLevel : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnNextLevel";
  static const ViewBindings<UIBtnNextLevel>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
};

// Same shape as UIBtnNextLevel, yet a type of its own, because a binding table is tied to one
// class and its member pointers.
class UIBtnPreLevel : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnPreLevel";
  static const ViewBindings<UIBtnPreLevel>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
};

class UIBtnDoubleEffect : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnDoubleEffect";
  static const ViewBindings<UIBtnDoubleEffect>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Bound but not started by this class; the holder plays it.
  gui::Transition* liugaung = nullptr;
};

class UIColorBg : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/ColorBg";
  static const ViewBindings<UIColorBg>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlColor = nullptr;
  gui::GGraph* imgBG = nullptr;
};

class UIRadiusColorBg : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/RadiusColorBg";
  static const ViewBindings<UIRadiusColorBg>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlColor = nullptr;
  gui::GLoader* imgBg = nullptr;
};

class UICanvasGiftBox : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/CanvasGiftBox";
  static const ViewBindings<UICanvasGiftBox>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GGraph* canvas = nullptr;
};

class UIGetCoinTipFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/GetCoinTipFrame";
  static const ViewBindings<UIGetCoinTipFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GTextField* lblCoin = nullptr;
};

// Derives from GComponent, not GButton, despite its name, so a cast to GButton yields null.
class UISliderButton : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/SliderButton";
  static const ViewBindings<UISliderButton>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
};

// A tier row of an older stage screen: no code hands it a tier, so a click on it
// opens nothing until InitMode has been called.
class UIModeRender : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/ModeRender";
  static const ViewBindings<UIModeRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Shows the tier: its page, its pass count out of its stages; a tier without
  // stages takes no taps.
  void InitMode(const LevelInfo& info);
  // Turns true at the first InitMode and is never reset, even for a tier without stages.
  bool hasTier() const { return hasTier_; }
  // Reads EASY before InitMode as well, so ask hasTier() first to tell a real EASY from the
  // default.
  GameMode mode() const { return mode_; }

  gui::Controller* ctrlState = nullptr;
  // A view class of this header, so its own package item has to be bound to that class too;
  // BindPlainViews binds both.
  UIRadiusColorBg* bgColor = nullptr;
  gui::GTextField* lblMode = nullptr;
  gui::GTextField* lblStageInfo = nullptr;

 protected:
  void HandleDispose() override;

 private:
  void OnClick();
  bool hasTier_ = false;
  GameMode mode_ = GameMode::EASY;
  // Zero means no listener is attached.
  uint64_t clickToken_ = 0;
};

class UIScenePortalFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/ScenePortalFrame";
  // Hands back a shared_ptr, so the caller holds a share in the new frame's lifetime.
  static std::shared_ptr<UIScenePortalFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIScenePortalFrame>(URL);
  }
  static const ViewBindings<UIScenePortalFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GImage* lblTips = nullptr;
  gui::GTextField* lblPg = nullptr;
  gui::Transition* AminIn = nullptr;
};

namespace detail {
void BindPlainViews();
void DeclarePlainViewBindings();
}  // namespace detail

}  // namespace game
