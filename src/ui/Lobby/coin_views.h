#pragma once
#include <memory>

#include "framework/core/model_base.h"
#include "framework/core/theme_source.h"
#include "platform/gui/events.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/package.h"
#include "platform/tween/tween.h"
#include "progress/hint_button.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GImage;
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

class CharModel;

// The "Common" views of the hint button, the coin windows and the coin counter.
// They need the player profile, so they are built into the meta-game library and
// bound by BindCoinViews (the counter also where the framework's own items place it,
// such as the coin bar of CoinBackWindow).

// The hint button of every game window (child "comAdTips" of its bottom bar).
// ctrlState: page 1 free hint, page 0 paid hint.
class UIAdGameTipsCom : public gui::GButton, public HintButton {
 public:
  static constexpr const char* URL = "ui://Common/AdGameTipsCom";
  static std::shared_ptr<UIAdGameTipsCom> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIAdGameTipsCom>(URL);
  }
  static const ViewBindings<UIAdGameTipsCom>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // The hint state, not the button's look state.
  using HintButton::UpdateState;

  gui::Controller* ctrlState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  gui::Controller* textState = nullptr;
  gui::GImage* mcEffect = nullptr;
  gui::GTextField* lblCostCnt = nullptr;
  gui::GTextField* lblFree1 = nullptr;
  gui::GTextField* lblFree2 = nullptr;

  // True once the button has been put on the stage and wired.
  bool wired() const { return clickToken_ != 0; }

 protected:
  void OnStateChanged(bool isFree) override;
  void HandleDispose() override;

 private:
  void OnFirstShown();
  gui::EventListener::Token clickToken_ = 0;
  ThemeFollower theme_;
};

// The coin counter. Shows the balance at once when built and follows the profile:
// a payment counts up (after 1 s, for 0.5 s, on unscaled time), spending shows at
// once. Every shown value goes to the shell's coin label too.
class UICoinCom : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/CoinCom";
  static constexpr float kCountDelay = 1.0f;
  static constexpr float kCountDuration = 0.5f;
  static std::shared_ptr<UICoinCom> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UICoinCom>(URL); }
  static const ViewBindings<UICoinCom>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Stops a running count, then shows `gold` at once or counts to it.
  void UpdateCoin(int gold, bool tween);
  // Counts up to `gold` (no caller in the game; the shell's restore may use it).
  void InitFromData(int gold) { UpdateCoin(gold, true); }

  int curGold() const { return _curGold; }
  bool counting() const { return _tweenGold.IsActive(); }

  gui::Controller* ctrlState = nullptr;
  gui::Controller* ctrlStyle = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  UICoinComBgImg1* imgBg1 = nullptr;
  UICoinComBgImg2* imgBg2 = nullptr;
  gui::GTextField* lblCoin = nullptr;
  gui::GTextField* lblCoin2 = nullptr;

 protected:
  void HandleDispose() override;

 private:
  void OnGoldUpdate(int gold);
  void RefreshLabels();
  void StopCount();

  CharModel* _model = nullptr;
  int _curGold = 0;
  tween::Tweener _tweenGold;
  ListenerToken goldToken_ = 0;
  ThemeFollower theme_;
};

// One coin of the coin-fly animation.
class UICoinIconFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Common/CoinIconFrame";
  static std::shared_ptr<UICoinIconFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICoinIconFrame>(URL);
  }
  static const ViewBindings<UICoinIconFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlCoinState = nullptr;
  gui::GLoader* imgShadow = nullptr;
  gui::GLoader* imgIcon = nullptr;
  gui::GLoader* imgMask = nullptr;
};

// The pay-out window's view; the window sets and follows its theme page.
class UICoinAchieveFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/CoinAchieveFrame";
  static std::shared_ptr<UICoinAchieveFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICoinAchieveFrame>(URL);
  }
  static const ViewBindings<UICoinAchieveFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  gui::GTextField* txtContent = nullptr;
  gui::GButton* btnReceive = nullptr;
};

class UICoinMoveFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/CoinMoveFrame";
  static std::shared_ptr<UICoinMoveFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICoinMoveFrame>(URL);
  }
  static const ViewBindings<UICoinMoveFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  UICoinIconFrame* icon1 = nullptr;
  UICoinIconFrame* icon2 = nullptr;
  UICoinIconFrame* icon3 = nullptr;
  gui::Transition* coin_anim = nullptr;
  gui::Transition* coin_anim_2 = nullptr;
};

class UIUseTipEffectFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/UseTipEffectFrame";
  static std::shared_ptr<UIUseTipEffectFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIUseTipEffectFrame>(URL);
  }
  static const ViewBindings<UIUseTipEffectFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GImage* imgTip1 = nullptr;
  gui::GImage* imgTip = nullptr;
  gui::Transition* tUseTip = nullptr;
};

// The three buttons of the buy-hints menu; ctrlGameType shows the current game.
class UIBtnBuyTipsTop : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/BtnBuyTipsTop";
  static std::shared_ptr<UIBtnBuyTipsTop> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnBuyTipsTop>(URL);
  }
  static const ViewBindings<UIBtnBuyTipsTop>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlGameType = nullptr;
  gui::GTextField* txtCnt = nullptr;
  gui::GTextField* txtAdToTipsCnt = nullptr;
};

class UIBtnBuyTipsMid : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/BtnBuyTipsMid";
  static std::shared_ptr<UIBtnBuyTipsMid> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnBuyTipsMid>(URL);
  }
  static const ViewBindings<UIBtnBuyTipsMid>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlGameType = nullptr;
  gui::GTextField* txtCnt = nullptr;
};

class UIBtnBuyTipsDown : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/BtnBuyTipsDown";
  static std::shared_ptr<UIBtnBuyTipsDown> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnBuyTipsDown>(URL);
  }
  static const ViewBindings<UIBtnBuyTipsDown>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlGameType = nullptr;
  gui::GTextField* txtCnt = nullptr;
};

// A menu that only a design places: buying is not offered, so its two price buttons
// only fire onHide and the video button does nothing.
class UIBuyTipsMenu : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/BuyTipsMenu";
  static std::shared_ptr<UIBuyTipsMenu> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBuyTipsMenu>(URL);
  }
  static const ViewBindings<UIBuyTipsMenu>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  void BuyTipsCnt(int /*cnt*/, int /*price*/) {}

  CharModel* charModel = nullptr;
  gui::EventListener onHide;
  UIBtnBuyTipsTop* btnViewAd = nullptr;
  UIBtnBuyTipsMid* btnBuy10Hints = nullptr;
  UIBtnBuyTipsDown* btnBuy30Hints = nullptr;
  gui::Transition* tShow = nullptr;

 protected:
  void HandleDispose() override;
};

// The player's level bar; no behaviour of its own.
class UICharLevelFrame : public gui::GProgressBar {
 public:
  static constexpr const char* URL = "ui://Common/CharLevelFrame";
  static std::shared_ptr<UICharLevelFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICharLevelFrame>(URL);
  }
  static const ViewBindings<UICharLevelFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GObject* imgBg = nullptr;
  gui::GObject* imgLvBg = nullptr;
  gui::GTextField* lblLv = nullptr;
};

// Makes the toolkit build these items as their view classes (the "Common" binder of
// the meta-game library).
void BindCoinViews();
// Declares what they bind to gui::PackageChecker (tests).
void DeclareCoinBindings();

}  // namespace game
