#pragma once
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/listener_identity.h"
#include "framework/time/time_manager.h"
#include "lobby/game_cfg.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GList;
class Transition;
}  // namespace gui

namespace game {

class LobbyModel;
class UIBtnLangueSelect;

// What the home views ask of the missions and the brain profile: their real owners
// by default; a test may put its own in, and Clear puts the owners back. Emptied: no
// reward mission, a brain total of 0.
struct HomeServices {
  static std::function<bool()> hasRewardMission;
  static std::function<int()> totalBrainValue;
  static bool HasRewardMission() { return hasRewardMission ? hasRewardMission() : false; }
  static int TotalBrainValue() { return totalBrainValue ? totalBrainValue() : 0; }
  static void Clear();
};

// ---- small buttons of the home page

class UIComTipBtn : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Lobby/ComTipBtn";
  static std::shared_ptr<UIComTipBtn> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIComTipBtn>(URL); }
  static const ViewBindings<UIComTipBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GImage* imgTips = nullptr;
};

class UIBtnMain : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnMain";
  static std::shared_ptr<UIBtnMain> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnMain>(URL); }
  static const ViewBindings<UIBtnMain>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlSelect = nullptr;
};

class UIBtnSetting : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnSetting";
  static std::shared_ptr<UIBtnSetting> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnSetting>(URL);
  }
  static const ViewBindings<UIBtnSetting>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlSelect = nullptr;
};

class UIBtnBrain : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnBrain";
  static std::shared_ptr<UIBtnBrain> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnBrain>(URL); }
  static const ViewBindings<UIBtnBrain>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlSelect = nullptr;
  gui::GImage* imgTip = nullptr;
};

class UIMissionBtn : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/MissionBtn";
  static std::shared_ptr<UIMissionBtn> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMissionBtn>(URL);
  }
  static const ViewBindings<UIMissionBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlSelect = nullptr;
  gui::GImage* imgReward = nullptr;
};

class UIBtnLogin : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnLogin";
  static std::shared_ptr<UIBtnLogin> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnLogin>(URL); }
  static const ViewBindings<UIBtnLogin>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GImage* imgTip = nullptr;
};

// The lobby's pages, in the order of the state buttons (and of ctrlLobbyState's pages).
enum class LobbyState { MAIN = 0, BRAIN = 1, MISSION = 2, SETTING = 3 };

// The bottom bar: main, brain, mission and settings. A tap on a state that is not the
// current one closes the other state windows and opens its own.
class UILobbyStateBtnFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/LobbyStateBtnFrame";

  // What a state button does, for every copy of the buttons (the shell's menu has
  // one): the brain, mission and settings pages close, then `state`'s page opens (the
  // brain page also marks its tip as seen). The current state does nothing.
  static void SwitchTo(LobbyState state);
  // The page open now: brain, missions, settings, else the home page.
  static LobbyState Current();
  // The marks of the buttons: a mission reward to claim; brain points not looked at yet.
  static bool ShowsMissionMark();
  static bool ShowsBrainMark();
  static std::shared_ptr<UILobbyStateBtnFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UILobbyStateBtnFrame>(URL);
  }
  static const ViewBindings<UILobbyStateBtnFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlLobbyState = nullptr;
  UIBtnLogin* btnLogin = nullptr;
  UIBtnBrain* btnBrain = nullptr;
  UIMissionBtn* btnMission = nullptr;
  UIBtnSetting* btnSetting = nullptr;
  UIBtnMain* btnMain = nullptr;

  // btnMain, btnBrain, btnMission, btnSetting (those the item has).
  const std::vector<gui::GButton*>& stateButtons() const { return _lstLobbyStateBtn; }
  void RefreshMission();
  void RefreshBrain();
  void OnLobbyStateBtnClick(gui::GButton* pressed);
  ~UILobbyStateBtnFrame() override { Release(); }

 protected:
  void HandleDispose() override;

 private:
  void Release();
  std::vector<gui::GButton*> _lstLobbyStateBtn;
  std::vector<std::pair<gui::GButton*, gui::EventListener::Token>> clickTokens_;
  ListenerToken missionCountToken_ = 0;
  ListenerToken missionStageToken_ = 0;
};

class UIExpBar : public ThemedView<gui::GProgressBar> {
 public:
  static constexpr const char* URL = "ui://Lobby/ExpBar";
  static std::shared_ptr<UIExpBar> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIExpBar>(URL); }
  static const ViewBindings<UIExpBar>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GObject* bar = nullptr;
};

// The player's level badge with the experience bar.
class UILevelCom : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/LevelCom";
  static std::shared_ptr<UILevelCom> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UILevelCom>(URL); }
  static const ViewBindings<UILevelCom>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UIExpBar* pgExp = nullptr;
  gui::GLoader* imgLvBg = nullptr;
  gui::GTextField* lblLv = nullptr;

  void UpdateInfo();
  ~UILevelCom() override { Release(); }

 protected:
  void HandleDispose() override;

 private:
  void Release();
  ListenerToken expToken_ = 0;
  ListenerToken levelToken_ = 0;
};

// ---- the game card

class UIGameRenderBg : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/GameRenderBg";
  static std::shared_ptr<UIGameRenderBg> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameRenderBg>(URL);
  }
  static const ViewBindings<UIGameRenderBg>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlColor = nullptr;
  gui::GLoader* imgBg = nullptr;
};

class UIGameImg : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/GameImg";
  static std::shared_ptr<UIGameImg> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIGameImg>(URL); }
  static const ViewBindings<UIGameImg>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlGame = nullptr;
  gui::GLoader* iconGame = nullptr;
};

// One game of the catalogue: name, passed and medal counts (summed with its
// extension game), lock state; a tap leads into the game.
class UIGameRender : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/GameRender";
  static constexpr int kComingSoonPage = 23;
  static std::shared_ptr<UIGameRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameRender>(URL);
  }
  static const ViewBindings<UIGameRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlStatus = nullptr;
  gui::Controller* ctrlLockState = nullptr;
  UIGameRenderBg* imgBg = nullptr;
  gui::GImage* imgLv = nullptr;
  gui::GTextField* lblPassed = nullptr;
  gui::GTextField* lblLevels = nullptr;
  gui::GTextField* lblName = nullptr;
  gui::GLoader* imgIcon = nullptr;
  gui::GTextField* txtMedal = nullptr;
  gui::GGroup* lastPlayLabel = nullptr;
  gui::GImage* imgAchieve = nullptr;
  gui::GImage* imgChristmasHat = nullptr;
  gui::GGroup* groupHolder = nullptr;
  gui::Transition* aniIn = nullptr;
  gui::Transition* aniOut = nullptr;

  // The game shown; none until UpdateInfo.
  const GameBrief* curBrief() const { return hasBrief_ ? &curBrief_ : nullptr; }
  void UpdateInfo(const GameBrief& brief);
  void UpdateUnlockState();
  void OnStageClick();
  void StageClickHandle();
  void PlayFadeIn();
  void PlayFadeOut();
  void StopFade();
  void ComingSoon();
  ~UIGameRender() override { Release(); }

 protected:
  void HandleDispose() override;

 private:
  void Release();
  void OnGameInfoUpdate(const std::any&);
  GameBrief curBrief_;
  bool hasBrief_ = false;
  TimerId clickTimer_ = 0;
};

// ---- the lobby frame and its home page

// The home page. Its lists and buttons stay as designed: the player's lobby is the
// shell's menu. The background follows the theme.
class UIHomePageFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/HomePageFrame";
  static std::shared_ptr<UIHomePageFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIHomePageFrame>(URL);
  }
  static const ViewBindings<UIHomePageFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* imgBangs = nullptr;
  gui::GList* lstGames = nullptr;
  gui::GComponent* comCoin = nullptr;
  UILevelCom* comLevel = nullptr;
  UIComTipBtn* btnSync = nullptr;
  UIComTipBtn* btnMail = nullptr;
  UIComTipBtn* btnNews = nullptr;
  UIComTipBtn* btnAch = nullptr;
  UILobbyStateBtnFrame* frmLobbyState = nullptr;
  UIBtnLangueSelect* btnLangue = nullptr;
  gui::Transition* qiqiu_FX = nullptr;

  void OnAchClick();
  // Stops the fade of every card of lstGames.
  void StopAllAni();
  void OnGamePause(bool paused);

 private:
  LobbyModel* _model = nullptr;
};

// The collection's lobby frame, shown untouchable under the shell's menu. It tells the
// start-up cover that the lobby's services are ready.
class UIGameLobbyFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/GameLobbyFrame";
  static constexpr double CLOSE_IVT = 0.3;
  static std::shared_ptr<UIGameLobbyFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameLobbyFrame>(URL);
  }
  static const ViewBindings<UIGameLobbyFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlState = nullptr;
  UIHomePageFrame* frmHome = nullptr;

  // The state and back-key handlers, for a host that lets the frame take input.
  void InitControl();
  void ReleaseControl();
  void OnStageChange(const std::any& state);
  // Quits on a second back press within CLOSE_IVT seconds (`now`: real time since start-up).
  void OnBackMenuClick(double now);
  void OnDependencesOver();

  // The quit of a double back press and of the lobby window's quit question; unset:
  // the running application quits.
  static inline std::function<void()> quitApplication;
  ~UIGameLobbyFrame() override { Release(); }

 protected:
  void HandleDispose() override;

 private:
  void Release();
  double _backIvt = -1e9;
  bool controlled_ = false;
};

// Registers the home views' item classes with the toolkit.
void BindHomeViews();
// Declares what the home views bind, for the package checks.
void DeclareHomeBindings();

}  // namespace game
