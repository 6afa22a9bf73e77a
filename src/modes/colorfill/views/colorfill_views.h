#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_area.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class Controller;
class GImage;
class GList;
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game {
class UIAdGameTipsCom;
class UITopAreaFrame;
}  // namespace game

namespace game::colorfill {

// The path image of a cell; code turns and mirrors the whole icon about its centre.
class UIColorIcon : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://ColorFill/ColorIcon";
  static std::shared_ptr<UIColorIcon> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIColorIcon>(URL); }
  static const ViewBindings<UIColorIcon>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GLoader* imgColor = nullptr;
};

// One board cell: plate, path image, state icon (key, lock, arrow), count, blink ring,
// and the reset, shake and fade-in animations.
class UIColorGridRender : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://ColorFill/ColorGridRender";
  static std::shared_ptr<UIColorGridRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIColorGridRender>(URL);
  }
  static const ViewBindings<UIColorGridRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* color = nullptr;
  UIColorIcon* colorLoader = nullptr;
  gui::GLoader* icon_bg = nullptr;
  gui::GLoader* icon_state = nullptr;
  gui::GTextField* lblCount = nullptr;
  gui::GLoader* icon_effect = nullptr;
  gui::Transition* chongzhi = nullptr;
  gui::Transition* zhengdong = nullptr;
  gui::Transition* tFadeIn = nullptr;
};

// The board list and the guide animations the levels name.
class UIColorFillPlayFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://ColorFill/ColorFillPlayFrame";
  static constexpr std::array<std::string_view, 4> kGuideNames{"tzhiying1", "tzhiying2", "tzhiying3", "tzhiying4"};
  static std::shared_ptr<UIColorFillPlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIColorFillPlayFrame>(URL);
  }
  static const ViewBindings<UIColorFillPlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // The guide transition of that name; null for any other name.
  gui::Transition* Guide(std::string_view name) const;

  gui::GList* ListGrid = nullptr;
  std::array<gui::Transition*, 4> tzhiying{};
};

// The bar under the board: reset, hint and home, lifted by the screen offset. The
// Plumber and FillOneLine packages have bars of their own; this one is ColorFill's.
class UIBottomAreaFrame : public playkit::BottomArea<UIBottomAreaFrame> {
 public:
  static constexpr const char* URL = "ui://ColorFill/BottomAreaFrame";
};

class UIGuideFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://ColorFill/GuideFrame";
  static std::shared_ptr<UIGuideFrame> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIGuideFrame>(URL); }
  static const ViewBindings<UIGuideFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GImage* imgIcon = nullptr;
};

// The content of the ColorFill window.
class UIColorFillFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://ColorFill/ColorFillFrame";
  static std::shared_ptr<UIColorFillFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIColorFillFrame>(URL);
  }
  static const ViewBindings<UIColorFillFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UIColorFillPlayFrame* frmPlay = nullptr;
  gui::GComponent* frmTopArea = nullptr;
  UIBottomAreaFrame* bottomAreaFrame = nullptr;
};

namespace detail {
void BindColorFillViews();
void DeclareColorFillViewBindings();
}  // namespace detail

}  // namespace game::colorfill
