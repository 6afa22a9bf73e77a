#include "ui/Lobby/finish_views.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {

using gui::Binding;

bool ShowGamePicture(gui::GComponent* gameImg, GameName game) {
  gui::Controller* pages = gameImg ? gameImg->GetController("ctrlGame") : nullptr;
  if (!pages) return false;
  const int page = static_cast<int>(game);
  if (page < 0 || page >= pages->pageCount()) {
    platform::Log::Warning("No game picture for game " + std::to_string(page));
    return false;
  }
  pages->SetSelectedIndex(page);
  return true;
}

void UIUnlockBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlType = GetController("ctrlType");
  txtUnlockDesc = GetChild<gui::GTextField>("txtUnlockDesc");
  txtCoinCount = GetChild<gui::GTextField>("txtCoinCount");
  BindTheme();
}

void UIThemePageButton::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
}

void UIGameUnlockFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlFrameState = GetController("ctrlFrameState");
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  imgGame = GetChild<gui::GComponent>("imgGame");
  txtGameName = GetChild<gui::GTextField>("txtGameName");
  txtUnlockLevel = GetChild<gui::GTextField>("txtUnlockLevel");
  btnCoinUnlock = GetChild<UIUnlockBtn>("btnCoinUnlock");
  btnFreeUnlock = GetChild<UIUnlockBtn>("btnFreeUnlock");
  btnTry = GetChild<UIBtnCommon>("btnTry");
}

void UIGameModeUnlockFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlFrameState = GetController("ctrlFrameState");
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  btnCoinUnlock = GetChild<UIUnlockBtn>("btnCoinUnlock");
  btnFreeUnlock = GetChild<UIUnlockBtn>("btnFreeUnlock");
  t0 = GetTransition("t0");
  t1 = GetTransition("t1");
}

void UIGameOpenFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  imgGame = GetChild<gui::GComponent>("imgGame");
  txtGame = GetChild<gui::GTextField>("txtGame");
  btnPlayRightNow = GetChild<UIBtnPlayRightNow>("btnPlayRightNow");
  btnPlayNextTime = GetChild<UIBtnPlayNextTime>("btnPlayNextTime");
}

void UIExtendGameActiveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlIsExtend = GetController("ctrlIsExtend");
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  imgGame = GetChild<gui::GComponent>("imgGame");
  txtGameName = GetChild<gui::GTextField>("txtGameName");
  btnPlayRightNow = GetChild<UIBtnPlayRightNow>("btnPlayRightNow");
  btnPlayNextTime = GetChild<UIBtnPlayNextTime>("btnPlayNextTime");
}

void UIGameModeAllPassFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  btnShare = GetChild<UIBtnCommon>("btnShare");
  btnNext = GetChild<UIBtnCommon>("btnNext");
  t0 = GetTransition("t0");
  t1 = GetTransition("t1");
  t2 = GetTransition("t2");
}

void UIContinueGameFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  imgGame = GetChild<gui::GComponent>("imgGame");
  txtContent = GetChild<gui::GTextField>("txtContent");
  btnOK = GetChild<UIBtnOk>("btnOK");
  btnNah = GetChild<UIBtnNah>("btnNah");
}

void BindLobbyFinishViews() {
  using detail::BindView;
  BindView<UIUnlockBtn>();
  BindView<UIBtnPlayRightNow>();
  BindView<UIBtnPlayNextTime>();
  BindView<UIBtnOk>();
  BindView<UIBtnNah>();
  BindView<UIGameUnlockFrame>();
  BindView<UIGameModeUnlockFrame>();
  BindView<UIGameOpenFrame>();
  BindView<UIExtendGameActiveFrame>();
  BindView<UIGameModeAllPassFrame>();
  BindView<UIContinueGameFrame>();
}

void DeclareLobbyFinishBindings() {
  using detail::DeclareView;
  using detail::ThemeController;
  const std::vector<std::string> frameStates{"0", "1", "2"};
  auto dialog = [](std::vector<Binding> b) {
    b.push_back(ThemeController());
    b.push_back(Binding::Child<UIWindowBase>("frame"));
    b.push_back(Binding::Child<UIBtnClose>("frame.btnClose"));
    return b;
  };
  DeclareView<UIUnlockBtn>({ThemeController(), Binding::Controller("ctrlType", {"coin", "free"}),
                            Binding::Child<gui::GTextField>("txtUnlockDesc"),
                            Binding::Child<gui::GTextField>("txtCoinCount")});
  DeclareView<UIBtnPlayRightNow>({ThemeController()});
  DeclareView<UIBtnPlayNextTime>({ThemeController()});
  DeclareView<UIBtnOk>({ThemeController()});
  DeclareView<UIBtnNah>({ThemeController()});
  DeclareView<UIGameUnlockFrame>(dialog(
      {Binding::Controller("ctrlFrameState", frameStates), Binding::Child<gui::GComponent>("imgGame"), Binding::Child<gui::GLoader>("imgGame.iconGame"),
       Binding::Child<gui::GTextField>("txtGameName"), Binding::Child<gui::GTextField>("txtUnlockLevel"),
       Binding::Child<UIUnlockBtn>("btnCoinUnlock"), Binding::Child<UIUnlockBtn>("btnFreeUnlock"),
       Binding::Child<UIBtnCommon>("btnTry")}));
  DeclareView<UIGameModeUnlockFrame>(dialog({Binding::Controller("ctrlFrameState", frameStates),
                                             Binding::Child<UIUnlockBtn>("btnCoinUnlock"),
                                             Binding::Child<UIUnlockBtn>("btnFreeUnlock"), Binding::Transition("t0"),
                                             Binding::Transition("t1")}));
  DeclareView<UIGameOpenFrame>(dialog({Binding::Child<gui::GComponent>("imgGame"), Binding::Child<gui::GLoader>("imgGame.iconGame"), Binding::Child<gui::GTextField>("txtGame"),
                                       Binding::Child<UIBtnPlayRightNow>("btnPlayRightNow"),
                                       Binding::Child<UIBtnPlayNextTime>("btnPlayNextTime")}));
  DeclareView<UIExtendGameActiveFrame>(
      dialog({Binding::Controller("ctrlIsExtend", {"0", "1"}), Binding::Child<gui::GComponent>("imgGame"), Binding::Child<gui::GLoader>("imgGame.iconGame"),
              Binding::Child<gui::GTextField>("txtGameName"), Binding::Child<UIBtnPlayRightNow>("btnPlayRightNow"),
              Binding::Child<UIBtnPlayNextTime>("btnPlayNextTime")}));
  DeclareView<UIGameModeAllPassFrame>(dialog({Binding::Child<UIBtnCommon>("btnShare"),
                                              Binding::Child<UIBtnCommon>("btnNext"), Binding::Transition("t0"),
                                              Binding::Transition("t1"), Binding::Transition("t2")}));
  DeclareView<UIContinueGameFrame>(dialog({Binding::Child<gui::GComponent>("imgGame"), Binding::Child<gui::GLoader>("imgGame.iconGame"),
                                           Binding::Child<gui::GTextField>("txtContent"),
                                           Binding::Child<UIBtnOk>("btnOK"), Binding::Child<UIBtnNah>("btnNah")}));
}

}  // namespace game
