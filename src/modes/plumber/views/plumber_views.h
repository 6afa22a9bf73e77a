#pragma once
#include <array>
#include <memory>
#include <vector>

#include "framework/core/listener_identity.h"
#include "framework/core/theme_source.h"
#include "platform/core/math.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "platform/tween/tween.h"
#include "playkit/bottom_area.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"
#include "modes/plumber/views/pipe_views.h"

namespace gui {
class GGroup;
class GImage;
class GList;
class Transition;
}  // namespace gui

namespace game {
class UIAdGameTipsCom;
class UITopAreaFrame;
}  // namespace game

namespace game::plumber {

// The board: a grid of cell views sized to the level, and on the first level of the
// first tier the guide, whose pointer leads the player over three cells in turn.
class UIPlumberPlayFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Plumber/PlumberPlayFrame";
  static constexpr float kPointerMoveSec = 0.5f;
  // Where the guide pointer's fingertip is in its frame.
  static constexpr platform::Vec2 kFingerTip{78, 35};
  static std::shared_ptr<UIPlumberPlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIPlumberPlayFrame>(URL);
  }
  static const ViewBindings<UIPlumberPlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Lays the grid out for the current level and starts the guide on its first level.
  void InitInfo();
  void OnItemRender(int index, gui::GObject* item);

  // The cell view of `index`, or null.
  UIPipeNode* NodeAt(int index) const;
  // Every cell view in cell order.
  std::vector<UIPipeNode*> AllNodes() const;

  void StartGuide();
  void StopGuide();
  void ResetGuide();
  void OnPipe1Click();
  void OnPipe2Click();
  void OnPipe3Click();
  void GuideState1();
  void GuideState2();
  void GuideState3();
  // Each shown turn end: the guide step the taps have reached.
  void OnRotateOver();
  void OnWin();

  bool guiding() const { return _finger != nullptr; }
  UICommonGuideFrame* finger() const { return _finger.get(); }
  // Where the pointer stands to point at `node`, in this frame's space.
  platform::Vec2 PointerSpotFor(const UIPipeNode* node) const;
  const std::array<UIPipeNode*, 3>& guidePipes() const { return guide_; }

  gui::Controller* ctrlMapScale = nullptr;
  gui::GList* lstMap = nullptr;

 protected:
  void HandleDispose() override;

 private:
  void OnlyTouchable(int which);
  void MovePointerTo(const UIPipeNode* node);

  std::shared_ptr<UICommonGuideFrame> _finger;
  tween::Tweener _t;
  std::array<UIPipeNode*, 3> guide_{};
  std::array<uint64_t, 3> guideClicks_{};
  int next_ = 0;  // the guide cell the next shown turn end unlocks
  uint64_t winToken_ = 0;
};

// The bar under the board: reset, hint and home. Its controls sit higher by the
// screen offset.
class UIBottomAreaFrame : public playkit::BottomArea<UIBottomAreaFrame> {
 public:
  static constexpr const char* URL = "ui://Plumber/BottomAreaFrame";
};

// One mixing rule shown beside a board with blended colours; its page is designed.
class UIColorTip : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Plumber/ColorTip";
  static std::shared_ptr<UIColorTip> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIColorTip>(URL); }
  static const ViewBindings<UIColorTip>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlRule = nullptr;
};

// The content of the Plumber window.
class UIPlumberWindow : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Plumber/PlumberWindow";
  static std::shared_ptr<UIPlumberWindow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIPlumberWindow>(URL);
  }
  static const ViewBindings<UIPlumberWindow>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UIPlumberPlayFrame* playFrame = nullptr;
  UIBottomAreaFrame* bottomAreaFrame = nullptr;
  gui::GGroup* groupColorTip = nullptr;
  gui::GImage* imgFinishEffect1 = nullptr;
  gui::GImage* imgFinishEffect2 = nullptr;
  UITopAreaFrame* topAreaFrame = nullptr;
  UIColorTip* colorTip1 = nullptr;
  UIColorTip* colorTip2 = nullptr;
  UIColorTip* colorTip3 = nullptr;
  gui::Transition* liuguang = nullptr;
};

namespace detail {
void BindPlumberViews();
void DeclarePlumberViewBindings();
}  // namespace detail

}  // namespace game::plumber
