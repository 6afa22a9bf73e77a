/*
 * Builds the choose-save and sign-in views and writes save data into them. Each view has a binding
 * table, made on first use, and a ConstructFromXML that runs the base class first and then fills
 * the member pointers from that table. UIStageInfoListRender::Show and ShowCoinCount are the two
 * places that put data on screen, and both skip parts that are missing. BindCloudViews and
 * DeclareCloudBindings walk the same five views, so a new view belongs in both.
 */
#include "ui/Lobby/cloud_views.h"

#include <string>
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/view_binding.h"

namespace game {
namespace {

}  // namespace

// The static local is built once, on the first call, and then shared. It stores pointers to
// members rather than addresses in an object, which is why one table serves every instance.
const ViewBindings<UIStageInfoListRender>& UIStageInfoListRender::Bindings() {
  static const auto b = ViewBindings<UIStageInfoListRender>()
                            .Controller(&UIStageInfoListRender::ctrlGameName, "ctrlGameName", GamePageNames())
                            .Child(&UIStageInfoListRender::passNum, "passNum")
                            .Child(&UIStageInfoListRender::icon, "icon")
                            .Child(&UIStageInfoListRender::lblName, "lblName");
  return b;
}

void UIStageInfoListRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  // Comes after the base call so that the lookup works on a component whose base part is finished.
  Bindings().Bind(*this);
}

void UIStageInfoListRender::Show(GameName game, int passCount) {
  // The enum value doubles as the page index. With 12 pages, values 0 to 11 select a page, while
  // 12 or a negative value only logs.
  const int page = static_cast<int>(game);
  // A missing controller also ends in the warning branch. Either way the icon, name and count
  // below are still written.
  if (ctrlGameName && page >= 0 && page < ctrlGameName->pageCount())
    ctrlGameName->SetSelectedIndex(page);
  else
    platform::Log::Warning("StageInfoListRender: no page for game " + std::to_string(page));
  if (icon) icon->SetURL(GameIcon(game));
  // The list runs over every catalogue value; one without a name of its own is "coming soon".
  const GameInfo* info = FindGame(game);
  // Both the entry and its nameText can be missing. The text is fetched now, so a row already on
  // screen keeps its wording until Show runs again.
  if (lblName) lblName->SetText(info && info->nameText ? info->nameText() : GameText::GAME_COMING_SOON());
  if (passNum) passNum->SetText(std::to_string(passCount));
}

const ViewBindings<UIStageInfoList>& UIStageInfoList::Bindings() {
  static const auto b = ViewBindings<UIStageInfoList>().Child(&UIStageInfoList::stageInfoList, "stageInfoList");
  return b;
}

void UIStageInfoList::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIChooseSaveFrame>& UIChooseSaveFrame::Bindings() {
  // Expect takes a dotted path and no member: localGold is bound as a plain GComponent, so its
  // lblCoin has no pointer here and ShowCoinCount finds it by name.
  static const auto b = ViewBindings<UIChooseSaveFrame>()
                            .Child(&UIChooseSaveFrame::localGold, "localGold")
                            .Child(&UIChooseSaveFrame::remoteGold, "remoteGold")
                            .Child(&UIChooseSaveFrame::btnChooseLocal, "btnChooseLocal")
                            .Child(&UIChooseSaveFrame::btnChooseRemote, "btnChooseRemote")
                            .Child(&UIChooseSaveFrame::btnClose, "btnClose")
                            .Child(&UIChooseSaveFrame::localStageInfo, "localStageInfo")
                            .Child(&UIChooseSaveFrame::remoteStageInfo, "remoteStageInfo")
                            // ShowCoinCount writes there; the window fills the save lists.
                            .Expect<gui::GTextField>("localGold.lblCoin")
                            .Expect<gui::GTextField>("remoteGold.lblCoin")
                            .Expect<gui::GList>("localStageInfo.stageInfoList")
                            .Expect<gui::GList>("remoteStageInfo.stageInfoList");
  return b;
}

void UIChooseSaveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void ShowCoinCount(gui::GComponent* coinCom, int coins) {
  // Looked up by name on each call; a null component or a missing label makes the call do nothing.
  // Only the label's text changes, so a UICoinCom keeps its own stored count.
  auto* label = coinCom ? coinCom->GetChild<gui::GTextField>("lblCoin") : nullptr;
  if (label) label->SetText(std::to_string(coins));
}

const ViewBindings<UIBtnSignIn>& UIBtnSignIn::Bindings() {
  static const auto b =
      ViewBindings<UIBtnSignIn>().Controller(&UIBtnSignIn::ctrlTheme, "ctrlTheme", detail::ThemePages());
  return b;
}

void UIBtnSignIn::ConstructFromXML(const pugi::xml_node& xml) {
  // The base here is GButton; calling GComponent's version instead would skip the button's own
  // construction.
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UISignInFrame>& UISignInFrame::Bindings() {
  // The theme controller is bound but not followed here, so the page changes only when the window
  // sets it.
  static const auto b = ViewBindings<UISignInFrame>()
                            .Controller(&UISignInFrame::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UISignInFrame::frame, "frame")
                            .Child(&UISignInFrame::btnSignInFacebook, "btnSignInFacebook")
                            .Child(&UISignInFrame::btnSignInGoogle, "btnSignInGoogle");
  return b;
}

void UISignInFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Run this before any of these items is created, because an item built earlier does not become one
// of these views.
void BindCloudViews() {
  detail::BindView<UIStageInfoListRender>();
  detail::BindView<UIStageInfoList>();
  detail::BindView<UIChooseSaveFrame>();
  detail::BindView<UIBtnSignIn>();
  detail::BindView<UISignInFrame>();
}

void DeclareCloudBindings() {
  // Uses the types alone and needs no instance, since each Bindings() is static.
  detail::DeclareView<UIStageInfoListRender>();
  detail::DeclareView<UIStageInfoList>();
  detail::DeclareView<UIChooseSaveFrame>();
  detail::DeclareView<UIBtnSignIn>();
  detail::DeclareView<UISignInFrame>();
}

}  // namespace game
