#include "ui/Lobby/cloud_views.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/view_binding.h"

namespace game {

using gui::Binding;

void UIStageInfoListRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlGameName = GetController("ctrlGameName");
  passNum = GetChild<gui::GTextField>("passNum");
  icon = GetChild<gui::GLoader>("icon");
  lblName = GetChild<gui::GTextField>("lblName");
}

void UIStageInfoListRender::Show(GameName game, int passCount) {
  const int page = static_cast<int>(game);
  if (ctrlGameName && page >= 0 && page < ctrlGameName->pageCount())
    ctrlGameName->SetSelectedIndex(page);
  else
    platform::Log::Warning("StageInfoListRender: no page for game " + std::to_string(page));
  if (passNum) passNum->SetText(std::to_string(passCount));
}

void UIStageInfoList::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  stageInfoList = GetChild<gui::GList>("stageInfoList");
}

void UIChooseSaveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  localGold = GetChild<gui::GComponent>("localGold");
  remoteGold = GetChild<gui::GComponent>("remoteGold");
  btnChooseLocal = GetChild<UIBtnCommon>("btnChooseLocal");
  btnChooseRemote = GetChild<UIBtnCommon>("btnChooseRemote");
  btnClose = GetChild<UIBtnClose>("btnClose");
  localStageInfo = GetChild<UIStageInfoList>("localStageInfo");
  remoteStageInfo = GetChild<UIStageInfoList>("remoteStageInfo");
}

void ShowCoinCount(gui::GComponent* coinCom, int coins) {
  auto* label = coinCom ? coinCom->GetChild<gui::GTextField>("lblCoin") : nullptr;
  if (label) label->SetText(std::to_string(coins));
}

void UIBtnSignIn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
}

void UISignInFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  btnSignInFacebook = GetChild<UIBtnSignIn>("btnSignInFacebook");
  btnSignInGoogle = GetChild<UIBtnSignIn>("btnSignInGoogle");
}

void BindCloudViews() {
  detail::BindView<UIStageInfoListRender>();
  detail::BindView<UIStageInfoList>();
  detail::BindView<UIChooseSaveFrame>();
  detail::BindView<UIBtnSignIn>();
  detail::BindView<UISignInFrame>();
}

void DeclareCloudBindings() {
  const std::vector<std::string> games{
      "UNNAMED_0",      "ONE_LINE",    "COLOR_FILL", "PLUMBER",       "MAZE_DASH",      "TANGRAM",
      "TANGRAM_SHAPES", "TANGRAM_CLASSIC", "ONE_LINE_EXTEND", "FLOW",   "BLOCK",          "FLOW_EXTEND",
      "SUDOKU",         "FILL_ONE_LINE", "ESCAPE",   "WEAVE_LINE",    "ONE_LINE_CURVE", "UNNAMED_17",
      "MOONIE",         "UNNAMED_19",  "UNNAMED_20", "UNNAMED_21",    "FOLDING_BLOCKS"};
  detail::DeclareView<UIStageInfoListRender>({Binding::Controller("ctrlGameName", games),
                                              Binding::Child<gui::GTextField>("passNum"),
                                              Binding::Child<gui::GLoader>("icon"),
                                              Binding::Child<gui::GTextField>("lblName")});
  detail::DeclareView<UIStageInfoList>({Binding::Child<gui::GList>("stageInfoList")});
  detail::DeclareView<UIChooseSaveFrame>(
      {Binding::Child<gui::GComponent>("localGold"), Binding::Child<gui::GTextField>("localGold.lblCoin"),
       Binding::Child<gui::GComponent>("remoteGold"), Binding::Child<gui::GTextField>("remoteGold.lblCoin"),
       Binding::Child<UIBtnCommon>("btnChooseLocal"), Binding::Child<UIBtnCommon>("btnChooseRemote"),
       Binding::Child<UIBtnClose>("btnClose"), Binding::Child<UIStageInfoList>("localStageInfo"),
       Binding::Child<UIStageInfoList>("remoteStageInfo")});
  detail::DeclareView<UIBtnSignIn>({detail::ThemeController()});
  detail::DeclareView<UISignInFrame>({detail::ThemeController(), Binding::Child<UIWindowBase>("frame"),
                                      Binding::Child<UIBtnSignIn>("btnSignInFacebook"),
                                      Binding::Child<UIBtnSignIn>("btnSignInGoogle")});
}

}  // namespace game
