#include "ui/Lobby/mode_views.h"

#include "framework/window/window_extend.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {

using gui::Binding;

int WrappedPage(const gui::Controller* ctrl, int value) {
  if (!ctrl || ctrl->pageCount() <= 0) return -1;
  const int n = ctrl->pageCount();
  return ((value % n) + n) % n;
}

// ---- title bar

void UILobbyTitleCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgBangs = GetChild<gui::GGraph>("imgBangs");
  lblTitle = GetChild<gui::GTextField>("lblTitle");
  btnBack = GetChild<UIBtnBack>("btnBack");
  if (lblTitle) lblTitle->SetScale(0, 0);
  if (btnBack) {
    // The owner's back handler plays the click and acts a moment later.
    btnBack->SetNoSound();
    clickToken_ = btnBack->onClick.Add([this] { OnBackClick(); });
  }
  addedToken_ = onAddedToStage.AddOnce([this] {
    addedToken_ = 0;
    if (imgBangs) imgBangs->SetHeight(WindowDeviceHooks::hasBangs && WindowDeviceHooks::hasBangs() ? 60.0f : 0.0f);
    if (ctrlTheme) ctrlTheme->SetSelectedPage(ThemeSource::CurrentName());
  });
  BindTheme();
}

void UILobbyTitleCom::InitTitle(const std::string& name, int) {
  if (lblTitle) lblTitle->SetText(name);
}

void UILobbyTitleCom::OnBackClick() {
  if (calleeBack) calleeBack();
}

void UILobbyTitleCom::HandleDispose() {
  if (btnBack && clickToken_) btnBack->onClick.Remove(clickToken_);
  if (addedToken_) onAddedToStage.Remove(addedToken_);
  clickToken_ = addedToken_ = 0;
  calleeBack = nullptr;
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- tabs and rows

void UITitlePageBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlFlip = GetController("ctrlFlip");
  title2 = GetChild<gui::GTextField>("title2");
  BindTheme();
}

void UIGameModeRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  SetNoSound();
  ctrlMode = GetController("ctrlMode");
  ctrlLockState = GetController("ctrlLockState");
  ctrlAllPassed = GetController("ctrlAllPassed");
  imgBg = GetChild<gui::GLoader>("imgBg");
  imgPgBg = GetChild<gui::GImage>("imgPgBg");
  comPorgress = GetChild<gui::GProgressBar>("comPorgress");
  txtMode = GetChild<gui::GTextField>("txtMode");
  txtProgress = GetChild<gui::GTextField>("txtProgress");
  txtUnlockCoin = GetChild<gui::GTextField>("txtUnlockCoin");
  txtProgressDown = GetChild<gui::GTextField>("txtProgressDown");
  imgMask = GetChild<gui::GLoader>("imgMask");
  jiesuo = GetTransition("jiesuo");
  xingzhang = GetTransition("xingzhang");
  jinru = GetTransition("jinru");
  tuichu = GetTransition("tuichu");
  BindTheme();
}

void UIGameModeRender::SetLockState(LockState state) {
  if (ctrlLockState && ctrlLockState->pageCount() > static_cast<int>(state))
    ctrlLockState->SetSelectedIndex(static_cast<int>(state));
}

void UIGameModeFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlShowExtend = GetController("ctrlShowExtend");
  lstGameMode = GetChild<gui::GList>("lstGameMode");
  btnBasic = GetChild<UITitlePageBtn>("btnBasic");
  btnExtend = GetChild<UITitlePageBtn>("btnExtend");
  frmTitle = GetChild<UILobbyTitleCom>("frmTitle");
  xiahua1 = GetTransition("xiahua1");
  xiahua2 = GetTransition("xiahua2");
}

namespace detail {

void BindModeViews() {
  BindView<UILobbyTitleCom>();
  BindView<UIGameModeFrame>();
  BindView<UIGameModeRender>();
  BindView<UITitlePageBtn>();
}

void DeclareModeViewBindings() {
  const std::vector<std::string> onOff{"0", "1"};
  std::vector<std::string> tiers;
  for (const char* t : {"EASY", "NORMAL", "HARD", "ELITE", "ELITE2", "EXPERT", "EXPERT2", "MASTER", "MASTER2",
                        "MODE10", "MODE11", "MODE12", "MODE13", "MODE14", "MODE15"})
    tiers.emplace_back(t);
  DeclareView<UILobbyTitleCom>({ThemeController(), Binding::Child<gui::GGraph>("imgBangs"),
                                Binding::Child<gui::GTextField>("lblTitle"), Binding::Child<UIBtnBack>("btnBack")});
  const std::vector<Binding> tab{ThemeController(), Binding::Controller("ctrlFlip", onOff),
                                 Binding::Child<gui::GTextField>("title2")};
  DeclareView<UITitlePageBtn>(tab);
  DeclareView<UIGameModeRender>(
      {ThemeController(), Binding::Controller("ctrlMode", tiers),
       Binding::Controller("ctrlLockState", {"Unlock", "Lock", "CanTry"}), Binding::Controller("ctrlAllPassed", onOff),
       Binding::Child<gui::GLoader>("imgBg"), Binding::Child<gui::GImage>("imgPgBg"),
       Binding::Child<gui::GProgressBar>("comPorgress"), Binding::Child<gui::GTextField>("txtMode"),
       Binding::Child<gui::GTextField>("txtProgress"), Binding::Child<gui::GTextField>("txtUnlockCoin"),
       Binding::Child<gui::GTextField>("txtProgressDown"), Binding::Child<gui::GLoader>("imgMask"),
       Binding::Transition("jiesuo"), Binding::Transition("xingzhang"), Binding::Transition("jinru"),
       Binding::Transition("tuichu")});
  DeclareView<UIGameModeFrame>({Binding::Controller("ctrlShowExtend", onOff), Binding::Child<gui::GList>("lstGameMode"),
                                Binding::Child<UITitlePageBtn>("btnBasic"), Binding::Child<UITitlePageBtn>("btnExtend"),
                                Binding::Child<UILobbyTitleCom>("frmTitle"), Binding::Transition("xiahua1"),
                                Binding::Transition("xiahua2")});
}

}  // namespace detail
}  // namespace game
