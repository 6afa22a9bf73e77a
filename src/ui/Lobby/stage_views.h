#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/time/time_manager.h"
#include "lobby/lobby_defs.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"
#include "ui/Lobby/mode_views.h"

namespace gui {
class GImage;
class GList;
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

// Pages of a stage cell's ctrlState.
enum class StageState : int { LOCK = 0, FIRST = 1, PASS = 2, ADD_BRAIN = 3 };

// One stage cell. A tap on a cell of the selected tier plays the click and joins
// the stage 0.1 s later; the toolkit's own click sound is off so it plays once.
class UIStageRender : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/StageRender";
  static constexpr float kJoinDelaySec = 0.1f;
  static std::shared_ptr<UIStageRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageRender>(URL);
  }
  static const ViewBindings<UIStageRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  void InitStage(GameMode mode, int stage);
  void UpdateState();
  void OnStageClick();
  // A locked cell takes no taps itself; its page hands it the tap: the click and a
  // short shake, so the player sees the stage is not open yet.
  void OnLockedTap();
  void JoinGame();

  int stage() const { return _stage; }
  GameMode mode() const { return _mode; }
  bool joinPending() const { return joinTimer_ != 0; }

  gui::Controller* ctrlState = nullptr;
  gui::Controller* ctrlColor = nullptr;
  gui::GImage* imgShadow = nullptr;
  gui::GImage* imgBg = nullptr;
  gui::GTextField* lblStage = nullptr;
  gui::Transition* t0 = nullptr;
  gui::Transition* t1 = nullptr;
  gui::Transition* t2 = nullptr;
  gui::Transition* t3 = nullptr;

 protected:
  void HandleDispose() override;

 private:
  int _stage = 1;
  GameMode _mode = GameMode::EASY;
  TimerId joinTimer_ = 0;
  uint64_t clickToken_ = 0;
};

// One page of the grid: the unlocked stages of one tier and, while stages stay
// locked, the unlock button.
class UIStageListRender : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/StageListRender";
  // The delay between the entries of two neighbouring cells.
  static constexpr float kCellEntryStepSec = 0.02f;
  static std::shared_ptr<UIStageListRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageListRender>(URL);
  }
  static const ViewBindings<UIStageListRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  void InitInfo(GameMode mode);
  void RefreshView();
  void OnStageRender(int index, gui::GObject* cell);
  void OnUnlockBtnClick();
  // A tap on the page at a stage-space point: a locked cell there answers it.
  void OnPageTap(platform::Vec2 stagePoint);

  GameMode _mode = GameMode::EASY;
  gui::Controller* ctrlShowUnlock = nullptr;
  gui::GList* lstStage = nullptr;
  UIBtnCommon* btnUnlock = nullptr;

 protected:
  void HandleDispose() override;

 private:
  uint64_t clickToken_ = 0;
  uint64_t listClickToken_ = 0;
};

// Holds the pages of the grid; one page is built, on the tier the window opened on.
class UIStageListHolder : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StageListHolder";
  static std::shared_ptr<UIStageListHolder> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageListHolder>(URL);
  }
  static const ViewBindings<UIStageListHolder>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // `count` tiers; the page opens on the selected tier, clamped to them (DEF and
  // values past the last tier are not tier indices).
  void InitLevels(int count, std::function<void(int)> onChange);
  void TurnPage(int index, bool animated);
  void OnRenderStages(int index, gui::GObject* page);

  int curIndex() const { return _curIndex; }
  int maxIndex() const { return _maxIndex; }
  int initIndex() const { return _initIdx; }
  // The built page, or null.
  UIStageListRender* page() const;

  gui::GList* lstStage = nullptr;
  std::function<void(int)> OnSelectChange;

 protected:
  void HandleDispose() override;

 private:
  int _curIndex = 0;
  int _maxIndex = 0;
  int _initIdx = 0;
};

class UIGameStageFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/GameStageFrame";
  static std::shared_ptr<UIGameStageFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameStageFrame>(URL);
  }
  static const ViewBindings<UIGameStageFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  UIStageListHolder* holderStages = nullptr;
  UILobbyTitleCom* comTitle = nullptr;
};

// ---- stage views without behaviour of their own

class UIStageLevelIcon : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StageLevelIcon";
  static std::shared_ptr<UIStageLevelIcon> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageLevelIcon>(URL);
  }
  static const ViewBindings<UIStageLevelIcon>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
};

class UIStageLevelTipCom : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StageLevelTipCom";
  static std::shared_ptr<UIStageLevelTipCom> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageLevelTipCom>(URL);
  }
  static const ViewBindings<UIStageLevelTipCom>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlSltLv = nullptr;
  UIStageLevelIcon* comGameName = nullptr;
};

class UIStageLevelTipComHolder : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StageLevelTipComHolder";
  static std::shared_ptr<UIStageLevelTipComHolder> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageLevelTipComHolder>(URL);
  }
  static const ViewBindings<UIStageLevelTipComHolder>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Out-of-range values are clamped to the pages.
  void InitCom(int maxLevel, int name);
  void SltLevel(int lv);
  gui::Controller* ctrlState = nullptr;
  UIStageLevelTipCom* comLv = nullptr;
};

class UIStageRenderAniTmp : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StageRenderAniTmp";
  static std::shared_ptr<UIStageRenderAniTmp> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageRenderAniTmp>(URL);
  }
  static const ViewBindings<UIStageRenderAniTmp>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
  gui::Controller* ctrlFirst = nullptr;
  gui::GLoader* bgFirst = nullptr;
  gui::GLoader* imgBg = nullptr;
  gui::GTextField* lblStage = nullptr;
  gui::Transition* aniIn1 = nullptr;
  gui::Transition* aniIn2 = nullptr;
  gui::Transition* aniIn3 = nullptr;
  gui::Transition* aniOut = nullptr;
};

class UIStarBar : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StarBar";
  static std::shared_ptr<UIStarBar> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIStarBar>(URL); }
  static const ViewBindings<UIStarBar>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlState = nullptr;
  gui::GImage* imgStar1 = nullptr;
  gui::GImage* imgStar2 = nullptr;
  gui::GImage* imgStar3 = nullptr;
};

class UIStarCom : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StarCom";
  static std::shared_ptr<UIStarCom> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIStarCom>(URL); }
  static const ViewBindings<UIStarCom>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GTextField* lblStar = nullptr;
};

namespace detail {
void BindStageViews();
void DeclareStageViewBindings();
}  // namespace detail

}  // namespace game
