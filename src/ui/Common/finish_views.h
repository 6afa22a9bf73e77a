#pragma once
#include <functional>
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/package.h"
#include "platform/tween/tween.h"

namespace gui {
class GGraph;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

template <class V>
class ViewBindings;

// The views of the level-complete page ("Common" package). None follows the theme
// by itself: the finish window sets their ctrlTheme pages, all at once.

// The experience bar; a progress bar whose owner sets the theme page.
class UIFinishLevelPgb : public gui::GProgressBar {
 public:
  static constexpr const char* URL = "ui://Common/FinishLevelPgb";
  static std::shared_ptr<UIFinishLevelPgb> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFinishLevelPgb>(URL);
  }
  static const ViewBindings<UIFinishLevelPgb>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
};

class UIFinishBtn2 : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/FinishBtn2";
  static std::shared_ptr<UIFinishBtn2> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIFinishBtn2>(URL); }
  static const ViewBindings<UIFinishBtn2>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlFontState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
};

class UIFinishVideoBtn : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/FinishVideoBtn";
  static std::shared_ptr<UIFinishVideoBtn> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFinishVideoBtn>(URL);
  }
  static const ViewBindings<UIFinishVideoBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
};

class UIFinishRouletteBtn : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/FinishRouletteBtn";
  static std::shared_ptr<UIFinishRouletteBtn> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFinishRouletteBtn>(URL);
  }
  static const ViewBindings<UIFinishRouletteBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Transition* t0 = nullptr;
};

// The strip an advert would fill. No ad network is connected, so Init only marks it.
class UIAdaptiveAdFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/AdaptiveAdFrame";
  static std::shared_ptr<UIAdaptiveAdFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIAdaptiveAdFrame>(URL);
  }
  void Init() { initialised_ = true; }
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

class UIStarFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/StarFrame";
  static std::shared_ptr<UIStarFrame> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIStarFrame>(URL); }
  static const ViewBindings<UIStarFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GGraph* scaleStar1 = nullptr;
  gui::GGraph* scaleStar2 = nullptr;
  gui::GGraph* scaleStar3 = nullptr;
  gui::GGraph* flyStar1 = nullptr;
  gui::GGraph* flyStar2 = nullptr;
  gui::GGraph* flyStar3 = nullptr;
  gui::Transition* starEffect1 = nullptr;
  gui::Transition* starEffect2 = nullptr;
  gui::Transition* starEffect3 = nullptr;
};

// The player's experience before and after a solved level, with the rows of the
// level table that the bar needs (this layer does not read the table itself).
struct ExpChange {
  int oldLevel = 1;
  int oldExp = 0;
  int newLevel = 1;
  int newExp = 0;
  int oldRowExp = 0;         // experience to leave the old level
  int newRowExp = 0;         // experience to leave the new level
  int oldRowRewardCoin = 0;  // coins paid for leaving the old level
};

// How the bar moves: same level, one fill to the new experience; a level-up, a fill
// to the old row's end, the level switch, then a fill from 0 to the new experience,
// all in kSeconds.
struct AddExpPlan {
  static constexpr float kSeconds = 0.5f;
  static constexpr float kLevelUpPause = 0.001f;
  bool moves = false;
  bool levelUp = false;
  float firstSeconds = 0;   // until the level switch (or the whole fill)
  float secondSeconds = 0;  // after the switch
  int rewardCoin = 0;       // shown on a level-up
};
AddExpPlan PlanAddExp(const ExpChange& change);

class UIFinishLevelFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/FinishLevelFrame";
  static std::shared_ptr<UIFinishLevelFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFinishLevelFrame>(URL);
  }
  static const ViewBindings<UIFinishLevelFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Shows the old level and experience, then animates to the new ones (see AddExpPlan).
  void ShowAddExpEffect(const ExpChange& change);
  // btnReward: hands the coins of the level-up shown to onReward. The finish page
  // keeps the button hidden and sets no onReward: the coins come with the pass.
  void OnRewardClick();

  std::function<void(int coins)> onReward;
  int rewardCoin() const { return _rewardCoin; }
  bool animating() const { return _seqAddExp.IsPlaying(); }

  gui::Controller* ctrlTheme = nullptr;
  UIFinishLevelPgb* pgbLevel = nullptr;
  gui::GTextField* txtLevel = nullptr;
  gui::GTextField* txtRewardCoin = nullptr;
  gui::GButton* btnDoubleReward = nullptr;
  gui::GButton* btnReward = nullptr;
  gui::Transition* Upgrade_wy1 = nullptr;
  gui::Transition* Upgrade_wy2 = nullptr;
  gui::Transition* Upgrade_wy3 = nullptr;
  gui::Transition* tAddExp = nullptr;
  gui::Transition* tLevelUp = nullptr;

 protected:
  void HandleDispose() override;

 private:
  void SwitchLevel(const ExpChange& change, int rewardCoin);
  int _rewardCoin = 0;
  tween::Sequence _seqAddExp;
};

class UIFinishBottomFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/FinishBottomFrame";
  static std::shared_ptr<UIFinishBottomFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFinishBottomFrame>(URL);
  }
  static const ViewBindings<UIFinishBottomFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
  UIFinishBtn2* btnNextStage = nullptr;
  UIFinishVideoBtn* btnWatchVideo = nullptr;
  UIFinishRouletteBtn* btnRoulette = nullptr;
  gui::Transition* tFadeIn = nullptr;
};

class UIFinishContentFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/FinishContentFrame";
  static std::shared_ptr<UIFinishContentFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFinishContentFrame>(URL);
  }
  static const ViewBindings<UIFinishContentFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  gui::GGraph* imgBangs = nullptr;
  UIAdaptiveAdFrame* frmAd = nullptr;
  UIFinishBottomFrame* frmBottom = nullptr;
  gui::GButton* btnHome = nullptr;
  gui::GButton* btnReplay = nullptr;
  UIFinishLevelFrame* frmLevel = nullptr;
  gui::Transition* bottomFade1 = nullptr;
  gui::Transition* bottomFadeout = nullptr;
};

class UIFinishFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/FinishFrame";
  static std::shared_ptr<UIFinishFrame> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIFinishFrame>(URL); }
  static const ViewBindings<UIFinishFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  UIFinishContentFrame* frmContent = nullptr;
};

// Binds the finish page's views to their "Common" items (a binder for
// WinTool::AddToPackage), and declares what they bind for the package checks.
void BindCommonFinishViews();
void DeclareCommonFinishBindings();

}  // namespace game
