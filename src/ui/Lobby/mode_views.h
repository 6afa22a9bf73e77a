#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GGraph;
class GImage;
class GList;
class GLoader;
class GProgressBar;
class GTextField;
class Transition;
}  // namespace gui

namespace game {

// The title bar of the mode list and the stage grid. The title text is set but kept
// scaled to nothing: the bar shows the back button and the notch spacer.
class UILobbyTitleCom : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Lobby/LobbyTitleCom";
  static std::shared_ptr<UILobbyTitleCom> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UILobbyTitleCom>(URL);
  }
  static const ViewBindings<UILobbyTitleCom>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  void InitTitle(const std::string& name, int state = 0);
  void OnBackClick();

  std::function<void()> calleeBack;
  gui::GGraph* imgBangs = nullptr;
  gui::GTextField* lblTitle = nullptr;
  UIBtnBack* btnBack = nullptr;

 protected:
  void HandleDispose() override;

 private:
  uint64_t addedToken_ = 0;
  uint64_t clickToken_ = 0;
};

// A tab of the mode list (radio look; `title2` is the selected face's copy of the title).
class UITitlePageBtn : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Common/TitlePageBtn";
  static std::shared_ptr<UITitlePageBtn> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UITitlePageBtn>(URL);
  }
  static const ViewBindings<UITitlePageBtn>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlFlip = nullptr;
  gui::GTextField* title2 = nullptr;
};

// One tier row of the mode list. Its owner plays the click sound itself (the row
// starts a navigation after a short delay), so the toolkit's own click sound is off.
class UIGameModeRender : public ThemedView<gui::GButton> {
 public:
  static constexpr const char* URL = "ui://Lobby/GameModeRender";
  // Pages of ctrlLockState.
  enum class LockState : int { Unlock = 0, Lock = 1, CanTry = 2 };

  static std::shared_ptr<UIGameModeRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameModeRender>(URL);
  }
  static const ViewBindings<UIGameModeRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  void SetLockState(LockState state);

  gui::Controller* ctrlMode = nullptr;
  gui::Controller* ctrlLockState = nullptr;
  gui::Controller* ctrlAllPassed = nullptr;
  gui::GLoader* imgBg = nullptr;
  gui::GImage* imgPgBg = nullptr;
  gui::GProgressBar* comPorgress = nullptr;
  gui::GTextField* txtMode = nullptr;
  gui::GTextField* txtProgress = nullptr;
  gui::GTextField* txtUnlockCoin = nullptr;
  gui::GTextField* txtProgressDown = nullptr;
  gui::GLoader* imgMask = nullptr;
  gui::Transition* jiesuo = nullptr;
  gui::Transition* xingzhang = nullptr;
  gui::Transition* jinru = nullptr;
  gui::Transition* tuichu = nullptr;
};

class UIGameModeFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Lobby/GameModeFrame";
  static std::shared_ptr<UIGameModeFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIGameModeFrame>(URL);
  }
  static const ViewBindings<UIGameModeFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::Controller* ctrlShowExtend = nullptr;
  gui::GList* lstGameMode = nullptr;
  UITitlePageBtn* btnBasic = nullptr;
  UITitlePageBtn* btnExtend = nullptr;
  UILobbyTitleCom* frmTitle = nullptr;
  gui::Transition* xiahua1 = nullptr;
  gui::Transition* xiahua2 = nullptr;
};

// A page index for a value: `value` itself when the controller has that page, else
// taken modulo the page count; -1 when the controller is missing or has no pages.
int WrappedPage(const gui::Controller* ctrl, int value);

namespace detail {
void BindModeViews();
void DeclareModeViewBindings();
}  // namespace detail

}  // namespace game
