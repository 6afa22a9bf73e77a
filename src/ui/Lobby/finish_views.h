/*
 * Gives each "Lobby" package item of these windows a C++ class with typed pointers to its parts. A
 * class ties together the URL that names the item, CreateInstance, which builds it from that URL,
 * and a ConstructFromXML that fills the pointers through the table of Bindings(). The members are
 * raw pointers that own nothing: they are null before ConstructFromXML has run and must not be
 * used after the view is gone. The frames hold no logic, so texts, pages and click handlers are up
 * to the window that uses them.
 */
#pragma once
#include <memory>

#include "lobby/lobby_defs.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
// Forward declarations are enough because only pointers to these types appear here. A file that
// calls their methods has to include the full headers, as finish_views.cpp does.
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

// The "Lobby" views of the unlock, game-open, extension, continue and all-passed
// windows. The windows set the theme pages of the frames and their plain buttons;
// UIUnlockBtn and the Common parts inside follow the theme by themselves.

// Shows a game on a GameImg instance (its ctrlGame page index is the game's value);
// a value without a page (DEF) logs a Warning and keeps the page. False then.
bool ShowGamePicture(gui::GComponent* gameImg, GameName game);

// One class serves as both btnCoinUnlock and btnFreeUnlock in the unlock frames; ctrlType has a
// page for each use, coin and free.
class UIUnlockBtn : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/UnlockBtn";
  // The caller has to hold on to the returned shared_ptr, since raw members such as btnCoinUnlock
  // in the frames keep nothing alive.
  static std::shared_ptr<UIUnlockBtn> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIUnlockBtn>(URL); }
  static const ViewBindings<UIUnlockBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlType = nullptr;
  gui::GTextField* txtUnlockDesc = nullptr;
  // This child name stands in three tables: the button's own and, as btnCoinUnlock.txtCoinCount,
  // those of the two unlock frames. A rename in the package has to reach all three.
  gui::GTextField* txtCoinCount = nullptr;
};

// A plain themed button whose owner sets the theme page.
class UIThemePageButton : public gui::GButton {
 public:
  static const ViewBindings<UIThemePageButton>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // A window that changes the theme has to set this page together with the frame's own ctrlTheme,
  // or the button keeps the old look.
  gui::Controller* ctrlTheme = nullptr;
};

// Adds only a URL and a factory to its base. The separate type matters for the frames: a member
// typed UIBtnPlayRightNow cannot be made to point to a UIBtnPlayNextTime.
class UIBtnPlayRightNow : public UIThemePageButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnPlayRightNow";
  static std::shared_ptr<UIBtnPlayRightNow> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnPlayRightNow>(URL);
  }
};

class UIBtnPlayNextTime : public UIThemePageButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnPlayNextTime";
  static std::shared_ptr<UIBtnPlayNextTime> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnPlayNextTime>(URL);
  }
};

class UIBtnOk : public UIThemePageButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnOk";
  static std::shared_ptr<UIBtnOk> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnOk>(URL); }
};

class UIBtnNah : public UIThemePageButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnNah";
  static std::shared_ptr<UIBtnNah> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIBtnNah>(URL); }
};

class UIGameUnlockFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/GameUnlockFrame";
  static std::shared_ptr<UIGameUnlockFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameUnlockFrame>(URL);
  }
  static const ViewBindings<UIGameUnlockFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  // Three pages are bound, named 0, 1 and 2, so an index set here has to lie between 0 and 2.
  gui::Controller* ctrlFrameState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  // Typed as a plain GComponent, which is what ShowGamePicture takes; the page and the icon inside
  // are found there by name.
  gui::GComponent* imgGame = nullptr;
  gui::GTextField* txtGameName = nullptr;
  gui::GTextField* txtUnlockLevel = nullptr;
  // The note that the trial is over; the window shows it only when it is.
  gui::GTextField* txtTrialOver = nullptr;
  UIUnlockBtn* btnCoinUnlock = nullptr;
  UIUnlockBtn* btnFreeUnlock = nullptr;
  UIBtnCommon* btnTry = nullptr;
};

// Shares ctrlFrameState and the two unlock buttons with UIGameUnlockFrame, but not a base class
// beyond GComponent, so code for one frame does not accept the other.
class UIGameModeUnlockFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/GameModeUnlockFrame";
  static std::shared_ptr<UIGameModeUnlockFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameModeUnlockFrame>(URL);
  }
  static const ViewBindings<UIGameModeUnlockFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlFrameState = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  UIUnlockBtn* btnCoinUnlock = nullptr;
  UIUnlockBtn* btnFreeUnlock = nullptr;
  gui::Transition* t0 = nullptr;
  gui::Transition* t1 = nullptr;
};

// Both play buttons are UIThemePageButton, so the window has three theme controllers to keep in
// step: the frame's and one in each button.
class UIGameOpenFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/GameOpenFrame";
  static std::shared_ptr<UIGameOpenFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameOpenFrame>(URL);
  }
  static const ViewBindings<UIGameOpenFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  gui::GComponent* imgGame = nullptr;
  gui::GTextField* txtGame = nullptr;
  UIBtnPlayRightNow* btnPlayRightNow = nullptr;
  UIBtnPlayNextTime* btnPlayNextTime = nullptr;
};

// Has the members of UIGameOpenFrame plus ctrlIsExtend, with the text named txtGameName. The two
// are unrelated types, so a change meant for both has to be made twice.
class UIExtendGameActiveFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/ExtendGameActiveFrame";
  static std::shared_ptr<UIExtendGameActiveFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIExtendGameActiveFrame>(URL);
  }
  static const ViewBindings<UIExtendGameActiveFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlIsExtend = nullptr;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  gui::GComponent* imgGame = nullptr;
  gui::GTextField* txtGameName = nullptr;
  UIBtnPlayRightNow* btnPlayRightNow = nullptr;
  UIBtnPlayNextTime* btnPlayNextTime = nullptr;
};

class UIGameModeAllPassFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/GameModeAllPassFrame";
  static std::shared_ptr<UIGameModeAllPassFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameModeAllPassFrame>(URL);
  }
  static const ViewBindings<UIGameModeAllPassFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  UIBtnCommon* btnShare = nullptr;
  UIBtnCommon* btnNext = nullptr;
  gui::Transition* t0 = nullptr;
  gui::Transition* t1 = nullptr;
  gui::Transition* t2 = nullptr;
};

// As in UIGameOpenFrame, the two buttons have theme pages of their own that the window sets along
// with ctrlTheme.
class UIContinueGameFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/ContinueGameFrame";
  static std::shared_ptr<UIContinueGameFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIContinueGameFrame>(URL);
  }
  static const ViewBindings<UIContinueGameFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlTheme = nullptr;
  UIWindowBase* frame = nullptr;
  gui::GComponent* imgGame = nullptr;
  gui::GTextField* txtContent = nullptr;
  UIBtnOk* btnOK = nullptr;
  UIBtnNah* btnNah = nullptr;
};

// Binds these views to their "Lobby" items, and declares what they bind.
void BindLobbyFinishViews();
// Needs no view instance, because Bindings() is static in each class.
void DeclareLobbyFinishBindings();

}  // namespace game
