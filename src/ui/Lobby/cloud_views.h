#pragma once
#include <memory>

#include "lobby/lobby_defs.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GList;
class GLoader;
class GTextField;
}  // namespace gui

namespace game {

// Views of the account screens: the choose-save window (Lobby) and the sign-in
// window (Common). Neither frame follows the theme by itself: the windows do.

// One game of a save: its picture and name (ctrlGameName page = the game's value)
// and how many of its stages that save has passed.
class UIStageInfoListRender : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StageInfoListRender";
  static std::shared_ptr<UIStageInfoListRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageInfoListRender>(URL);
  }
  static const ViewBindings<UIStageInfoListRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // A value without a page keeps the page shown (Warning) but still shows the count.
  void Show(GameName game, int passCount);

  gui::Controller* ctrlGameName = nullptr;
  gui::GTextField* passNum = nullptr;
  gui::GLoader* icon = nullptr;
  gui::GTextField* lblName = nullptr;
};

class UIStageInfoList : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/StageInfoList";
  static std::shared_ptr<UIStageInfoList> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIStageInfoList>(URL);
  }
  static const ViewBindings<UIStageInfoList>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GList* stageInfoList = nullptr;
};

class UIChooseSaveFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/ChooseSaveFrame";
  static std::shared_ptr<UIChooseSaveFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIChooseSaveFrame>(URL);
  }
  static const ViewBindings<UIChooseSaveFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GComponent* localGold = nullptr;  // coin counters (ui://Common/CoinCom)
  gui::GComponent* remoteGold = nullptr;
  UIBtnCommon* btnChooseLocal = nullptr;
  UIBtnCommon* btnChooseRemote = nullptr;
  UIBtnClose* btnClose = nullptr;
  UIStageInfoList* localStageInfo = nullptr;
  UIStageInfoList* remoteStageInfo = nullptr;
};

// Writes a count into a coin counter's label. The counter's own view shows the
// player's coins; the cloud column must show the other save's instead.
void ShowCoinCount(gui::GComponent* coinCom, int coins);

class UIBtnSignIn : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Common/BtnSignIn";
  static std::shared_ptr<UIBtnSignIn> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnSignIn>(URL); }
  static const ViewBindings<UIBtnSignIn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
};

class UISignInFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Common/SignInFrame";
  static std::shared_ptr<UISignInFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UISignInFrame>(URL);
  }
  static const ViewBindings<UISignInFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  UIBtnSignIn* btnSignInFacebook = nullptr;
  UIBtnSignIn* btnSignInGoogle = nullptr;
};

// Makes the toolkit build the items above as these views.
void BindCloudViews();
// Declares what they bind, for the package checks.
void DeclareCloudBindings();

}  // namespace game
