/*
 * Fills the member pointers of the lobby's finish windows from the components that the UI package
 * builds. For each view, Bindings() holds one table that pairs members with the names of children,
 * controllers and transitions, and ConstructFromXML runs that table over the new instance once the
 * gui base class has done its part. UIThemePageButton carries the table for the four plain buttons
 * that derive from it. ShowGamePicture works apart from the tables and looks its parts up by name
 * at each call. BindLobbyFinishViews and DeclareLobbyFinishBindings go through the same eleven
 * views, so a new view needs a line in both.
 */
#include "ui/Lobby/finish_views.h"

#include <string>
#include <vector>

#include "lobby/game_info.h"
#include "platform/core/log.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {


bool ShowGamePicture(gui::GComponent* gameImg, GameName game) {
  // The null test lets a window pass its imgGame pointer as it is, bound or not. A null picture
  // and a component without ctrlGame both end in false with no log line.
  gui::Controller* pages = gameImg ? gameImg->GetController("ctrlGame") : nullptr;
  if (!pages) return false;
  const int page = static_cast<int>(game);
  // Both ends are tested because the enum value becomes a page index: with 10 pages, 0 to 9 pass,
  // while -1 and 10 are refused. The return comes before page and icon are touched, so the two go
  // on showing the same game.
  if (page < 0 || page >= pages->pageCount()) {
    platform::Log::Warning("No game picture for game " + std::to_string(page));
    return false;
  }
  pages->SetSelectedIndex(page);
  // The icon is optional: if iconGame is absent or is not a loader, the cast gives null, only the
  // page changes and the result is still true.
  if (auto* icon = dynamic_cast<gui::GLoader*>(gameImg->GetChild("iconGame"))) icon->SetURL(GameIcon(game));
  return true;
}

// The table is a function-local static: it is built once, at the first call, and later calls
// return the same object. It stores pointers to members and no addresses inside an instance, so
// one table serves every UIUnlockBtn. The other Bindings() methods follow the same pattern.
const ViewBindings<UIUnlockBtn>& UIUnlockBtn::Bindings() {
  static const auto b = ViewBindings<UIUnlockBtn>()
                            .Controller(&UIUnlockBtn::ctrlType, "ctrlType", {"coin", "free"})
                            .Child(&UIUnlockBtn::txtUnlockDesc, "txtUnlockDesc")
                            .Child(&UIUnlockBtn::txtCoinCount, "txtCoinCount")
                            .Theme();
  return b;
}

void UIUnlockBtn::ConstructFromXML(const pugi::xml_node& xml) {
  // The base class has to finish its own set-up before Bind fills the members. Code that uses the
  // members belongs after both calls.
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The table is typed on UIThemePageButton, so it can only fill members declared in that class. A
// derived button that gains a part of its own needs its own Bindings and ConstructFromXML. There
// is no Theme() entry here, unlike in UIUnlockBtn.
const ViewBindings<UIThemePageButton>& UIThemePageButton::Bindings() {
  static const auto b =
      ViewBindings<UIThemePageButton>().Controller(&UIThemePageButton::ctrlTheme, "ctrlTheme", detail::ThemePages());
  return b;
}

// Runs for the derived buttons too, as none of them overrides it. Bindings() is static and
// resolves to this class's table even when the object is a UIBtnOk.
void UIThemePageButton::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The frames below sit in a window frame with its close button; imgGame is a game
// picture (GameImg) with its icon.
const ViewBindings<UIGameUnlockFrame>& UIGameUnlockFrame::Bindings() {
  // A Child entry fills a member of this class. An Expect entry names a part by a dotted path,
  // such as btnCoinUnlock.txtCoinCount for the text inside the button, and has no member to fill;
  // such a part is reached through the child's own members, or by name as ShowGamePicture does
  // with iconGame.
  static const auto b = ViewBindings<UIGameUnlockFrame>()
                            .Controller(&UIGameUnlockFrame::ctrlFrameState, "ctrlFrameState", {"0", "1", "2"})
                            .Controller(&UIGameUnlockFrame::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UIGameUnlockFrame::frame, "frame")
                            .Child(&UIGameUnlockFrame::imgGame, "imgGame")
                            .Child(&UIGameUnlockFrame::txtGameName, "txtGameName")
                            .Child(&UIGameUnlockFrame::txtUnlockLevel, "txtUnlockLevel")
                            .Child(&UIGameUnlockFrame::txtTrialOver, "txtTrialOver")
                            .Child(&UIGameUnlockFrame::btnCoinUnlock, "btnCoinUnlock")
                            .Child(&UIGameUnlockFrame::btnFreeUnlock, "btnFreeUnlock")
                            .Child(&UIGameUnlockFrame::btnTry, "btnTry")
                            .Expect<UIBtnClose>("frame.btnClose")
                            .Expect<gui::GLoader>("imgGame.iconGame")
                            .Expect<gui::GTextField>("btnCoinUnlock.txtCoinCount");
  return b;
}

void UIGameUnlockFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  // Until this call the frame's pointers hold the nullptr given in the class.
  Bindings().Bind(*this);
}

const ViewBindings<UIGameModeUnlockFrame>& UIGameModeUnlockFrame::Bindings() {
  // This frame binds no imgGame, so its table has no imgGame.iconGame path and ShowGamePicture has
  // nothing to work on here.
  static const auto b = ViewBindings<UIGameModeUnlockFrame>()
                            .Controller(&UIGameModeUnlockFrame::ctrlFrameState, "ctrlFrameState", {"0", "1", "2"})
                            .Controller(&UIGameModeUnlockFrame::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UIGameModeUnlockFrame::frame, "frame")
                            .Child(&UIGameModeUnlockFrame::btnCoinUnlock, "btnCoinUnlock")
                            .Child(&UIGameModeUnlockFrame::btnFreeUnlock, "btnFreeUnlock")
                            .Transition(&UIGameModeUnlockFrame::t0, "t0")
                            .Transition(&UIGameModeUnlockFrame::t1, "t1")
                            .Expect<UIBtnClose>("frame.btnClose")
                            .Expect<gui::GTextField>("btnCoinUnlock.txtCoinCount");
  return b;
}

void UIGameModeUnlockFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIGameOpenFrame>& UIGameOpenFrame::Bindings() {
  // The game's text is txtGame here but txtGameName in UIGameUnlockFrame and
  // UIExtendGameActiveFrame. Check such names before copying entries from one table to another.
  static const auto b = ViewBindings<UIGameOpenFrame>()
                            .Controller(&UIGameOpenFrame::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UIGameOpenFrame::frame, "frame")
                            .Child(&UIGameOpenFrame::imgGame, "imgGame")
                            .Child(&UIGameOpenFrame::txtGame, "txtGame")
                            .Child(&UIGameOpenFrame::btnPlayRightNow, "btnPlayRightNow")
                            .Child(&UIGameOpenFrame::btnPlayNextTime, "btnPlayNextTime")
                            .Expect<UIBtnClose>("frame.btnClose")
                            .Expect<gui::GLoader>("imgGame.iconGame");
  return b;
}

void UIGameOpenFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIExtendGameActiveFrame>& UIExtendGameActiveFrame::Bindings() {
  // The pages of ctrlIsExtend are named after their place in the list: "0" comes first and "1"
  // second.
  static const auto b = ViewBindings<UIExtendGameActiveFrame>()
                            .Controller(&UIExtendGameActiveFrame::ctrlIsExtend, "ctrlIsExtend", {"0", "1"})
                            .Controller(&UIExtendGameActiveFrame::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UIExtendGameActiveFrame::frame, "frame")
                            .Child(&UIExtendGameActiveFrame::imgGame, "imgGame")
                            .Child(&UIExtendGameActiveFrame::txtGameName, "txtGameName")
                            .Child(&UIExtendGameActiveFrame::btnPlayRightNow, "btnPlayRightNow")
                            .Child(&UIExtendGameActiveFrame::btnPlayNextTime, "btnPlayNextTime")
                            .Expect<UIBtnClose>("frame.btnClose")
                            .Expect<gui::GLoader>("imgGame.iconGame");
  return b;
}

void UIExtendGameActiveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIGameModeAllPassFrame>& UIGameModeAllPassFrame::Bindings() {
  // Both buttons are UIBtnCommon and follow the theme by themselves, which leaves the window only
  // this frame's ctrlTheme to set.
  static const auto b = ViewBindings<UIGameModeAllPassFrame>()
                            .Controller(&UIGameModeAllPassFrame::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UIGameModeAllPassFrame::frame, "frame")
                            .Child(&UIGameModeAllPassFrame::btnShare, "btnShare")
                            .Child(&UIGameModeAllPassFrame::btnNext, "btnNext")
                            .Transition(&UIGameModeAllPassFrame::t0, "t0")
                            .Transition(&UIGameModeAllPassFrame::t1, "t1")
                            .Transition(&UIGameModeAllPassFrame::t2, "t2")
                            .Expect<UIBtnClose>("frame.btnClose");
  return b;
}

void UIGameModeAllPassFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIContinueGameFrame>& UIContinueGameFrame::Bindings() {
  // The member and the child are spelled btnOK, while the class and its package item end in Ok.
  // These are separate names, so changing one does not change the other.
  static const auto b = ViewBindings<UIContinueGameFrame>()
                            .Controller(&UIContinueGameFrame::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UIContinueGameFrame::frame, "frame")
                            .Child(&UIContinueGameFrame::imgGame, "imgGame")
                            .Child(&UIContinueGameFrame::txtContent, "txtContent")
                            .Child(&UIContinueGameFrame::btnOK, "btnOK")
                            .Child(&UIContinueGameFrame::btnNah, "btnNah")
                            .Expect<UIBtnClose>("frame.btnClose")
                            .Expect<gui::GLoader>("imgGame.iconGame");
  return b;
}

void UIContinueGameFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// UIThemePageButton is not listed because it has no URL of its own; its four derived buttons stand
// in the list instead. Run this before the first CreateInstance, as an item built while its class
// is not bound cannot come out as that class.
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

// UIBtnPlayRightNow, UIBtnPlayNextTime, UIBtnOk and UIBtnNah inherit Bindings(), so these four
// entries lead to one and the same table.
void DeclareLobbyFinishBindings() {
  using detail::DeclareView;
  DeclareView<UIUnlockBtn>();
  DeclareView<UIBtnPlayRightNow>();
  DeclareView<UIBtnPlayNextTime>();
  DeclareView<UIBtnOk>();
  DeclareView<UIBtnNah>();
  DeclareView<UIGameUnlockFrame>();
  DeclareView<UIGameModeUnlockFrame>();
  DeclareView<UIGameOpenFrame>();
  DeclareView<UIExtendGameActiveFrame>();
  DeclareView<UIGameModeAllPassFrame>();
  DeclareView<UIContinueGameFrame>();
}

}  // namespace game
