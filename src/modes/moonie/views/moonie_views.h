#pragma once
#include <memory>

#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_area.h"
#include "playkit/bottom_bar.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class Controller;
class GButton;
class GGraph;
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game {
class UIAdGameTipsCom;
}  // namespace game

namespace game::moonie {

// One cell of the board: a wall (type 1) or a walkable cell (type 2, the start cell's
// too), painted or not.
class UIMapLattice : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Moonie/MapLattice";
  static std::shared_ptr<UIMapLattice> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMapLattice>(URL);
  }
  static const ViewBindings<UIMapLattice>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  int X = 0, Y = 0;
  int type = 0;
  bool onShow = false;
  gui::GGraph* shadow = nullptr;
  gui::GGraph* image = nullptr;
};

// The piece: a skin per page of imageType, the trail host shdow and the squash played
// when a slide ends against a wall above (up), below (bwlow), left or right of it.
class UIimaPlayer : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Moonie/imaPlayer";
  static std::shared_ptr<UIimaPlayer> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIimaPlayer>(URL); }
  static const ViewBindings<UIimaPlayer>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* imageType = nullptr;
  gui::GGraph* shdow = nullptr;
  gui::GLoader* ima = nullptr;
  gui::Transition* up = nullptr;
  gui::Transition* bwlow = nullptr;
  gui::Transition* left = nullptr;
  gui::Transition* right = nullptr;
};

// The "solving" overlay.
class UIEscapeSolving : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Moonie/EscapeSolving";
  static std::shared_ptr<UIEscapeSolving> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIEscapeSolving>(URL);
  }
  static const ViewBindings<UIEscapeSolving>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* imgBG = nullptr;
  gui::Transition* tWait = nullptr;
};

// The bar under the board: reset, hint and home, lifted by the screen offset.
class UIBottomAreaFrame : public playkit::BottomArea<UIBottomAreaFrame> {
 public:
  static constexpr const char* URL = "ui://Moonie/BottomAreaFrame";
};

// The content of the Moonie window.
class UIMooniePlayFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Moonie/MooniePlayFrame";
  static std::shared_ptr<UIMooniePlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMooniePlayFrame>(URL);
  }
  static const ViewBindings<UIMooniePlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GComponent* frmTop = nullptr;
  UIBottomAreaFrame* frmBottomArea = nullptr;
  gui::GComponent* frmPlayArea = nullptr;
  UIFinishEffectFrame* frmFinish = nullptr;
  gui::GComponent* frmPlayAreaNoMove = nullptr;
  gui::GComponent* frmGuide2 = nullptr;
  gui::GTextField* txtGuideTip = nullptr;
  gui::GGraph* graphFinishEffectHolder = nullptr;
  UIEscapeSolving* solving = nullptr;
  gui::Transition* tResetGuide = nullptr;
  gui::Transition* tTipFGuide = nullptr;
  gui::Transition* tReset = nullptr;
  gui::Transition* tStartGame = nullptr;
};

namespace detail {
void BindMoonieViews();
void DeclareMoonieViewBindings();
}  // namespace detail

}  // namespace game::moonie
