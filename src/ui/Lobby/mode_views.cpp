/*
 * Connects the Lobby package's mode-list items to their view classes. Each view keeps one table
 * that names the controllers, children and transitions it needs, and its ConstructFromXML lets the
 * toolkit base run first, then has the table fill the member pointers. The title bar goes further:
 * it listens for its back button and for its first appearance on stage, and gives both listeners
 * up on dispose. Two functions at the end register the views and declare their tables to the
 * package checker.
 */
#include "ui/Lobby/mode_views.h"

#include <string>
#include <vector>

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

namespace {
// Page names of the two-page controllers that act as flags: index 0 is off, index 1 is on.
std::vector<std::string> OnOff() { return {"0", "1"}; }
}  // namespace

int WrappedPage(const gui::Controller* ctrl, int value) {
  // Besides null, this keeps a page count of 0 out of the modulo below; callers must test for -1
  // before selecting a page.
  if (!ctrl || ctrl->pageCount() <= 0) return -1;
  const int n = ctrl->pageCount();
  // C++ keeps the sign of the dividend in %, so n is added before the second modulo. With 15
  // pages, 17 gives 2, and -1 gives (-1 + 15) % 15 = 14.
  return ((value % n) + n) % n;
}

// ---- title bar

const ViewBindings<UILobbyTitleCom>& UILobbyTitleCom::Bindings() {
  // Built on the first call and shared by every instance, which is why a reference can be
  // returned.
  static const auto b = ViewBindings<UILobbyTitleCom>()
                            .Child(&UILobbyTitleCom::imgBangs, "imgBangs")
                            .Child(&UILobbyTitleCom::lblTitle, "lblTitle")
                            .Child(&UILobbyTitleCom::btnBack, "btnBack")
                            // Followed once the bar is set up (BindTheme below).
                            .ExpectController("ctrlTheme", detail::ThemePages());
  return b;
}

void UILobbyTitleCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  // The title stays at its designed size: a ribbon scaled to nothing reads as blank.
  Bindings().Bind(*this);
  if (btnBack) {
    // The owner's back handler plays the click and acts a moment later.
    btnBack->SetNoSound();
    // The handler captures a bare `this`, so the token is kept for HandleDispose to remove it.
    clickToken_ = btnBack->onClick.Add([this] { OnBackClick(); });
  }
  // Runs once, when the bar first reaches the stage. The token is zeroed first because a one-time
  // listener is already spent, and HandleDispose must not remove it again.
  addedToken_ = onAddedToStage.AddOnce([this] {
    addedToken_ = 0;
    // The spacer is 60 high when the device reports a notch, and 0 when it reports none or the
    // hook is not set.
    if (imgBangs) imgBangs->SetHeight(WindowDeviceHooks::hasBangs && WindowDeviceHooks::hasBangs() ? 60.0f : 0.0f);
    if (ctrlTheme) ctrlTheme->SetSelectedPage(ThemeSource::CurrentName());
  });
  BindTheme();
}

void UILobbyTitleCom::InitTitle(const std::string& name, int) {
  if (lblTitle) lblTitle->SetText(name);
}

// Calling an empty std::function throws, so a tap without an owner's handler does nothing.
void UILobbyTitleCom::OnBackClick() {
  if (calleeBack) calleeBack();
}

// Listeners go before the base disposes the component. A token of 0 means nothing is registered,
// so zeroing them makes a second pass skip the removals. Clearing calleeBack also frees whatever
// the owner's handler captured.
void UILobbyTitleCom::HandleDispose() {
  if (btnBack && clickToken_) btnBack->onClick.Remove(clickToken_);
  if (addedToken_) onAddedToStage.Remove(addedToken_);
  clickToken_ = addedToken_ = 0;
  calleeBack = nullptr;
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- tabs and rows

const ViewBindings<UITitlePageBtn>& UITitlePageBtn::Bindings() {
  static const auto b = ViewBindings<UITitlePageBtn>()
                            .Controller(&UITitlePageBtn::ctrlFlip, "ctrlFlip", OnOff())
                            .Child(&UITitlePageBtn::title2, "title2")
                            .Theme();
  return b;
}

void UITitlePageBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIGameModeRender>& UIGameModeRender::Bindings() {
  // The strings must match the package's own names, odd spellings such as "comPorgress" included.
  // The order of the ctrlLockState pages must also match the LockState enum, because SetLockState
  // selects by number.
  static const auto b =
      ViewBindings<UIGameModeRender>()
          .Controller(&UIGameModeRender::ctrlMode, "ctrlMode",
                      {"EASY", "NORMAL", "HARD", "ELITE", "ELITE2", "EXPERT", "EXPERT2", "MASTER", "MASTER2",
                       "MODE10", "MODE11", "MODE12", "MODE13", "MODE14", "MODE15"})
          .Controller(&UIGameModeRender::ctrlLockState, "ctrlLockState", {"Unlock", "Lock", "CanTry"})
          .Controller(&UIGameModeRender::ctrlAllPassed, "ctrlAllPassed", OnOff())
          .Child(&UIGameModeRender::imgBg, "imgBg")
          .Child(&UIGameModeRender::imgPgBg, "imgPgBg")
          .Child(&UIGameModeRender::comPorgress, "comPorgress")
          .Child(&UIGameModeRender::txtMode, "txtMode")
          .Child(&UIGameModeRender::txtProgress, "txtProgress")
          .Child(&UIGameModeRender::txtUnlockCoin, "txtUnlockCoin")
          .Child(&UIGameModeRender::txtProgressDown, "txtProgressDown")
          .Child(&UIGameModeRender::imgMask, "imgMask")
          .Transition(&UIGameModeRender::jiesuo, "jiesuo")
          .Transition(&UIGameModeRender::xingzhang, "xingzhang")
          .Transition(&UIGameModeRender::jinru, "jinru")
          .Transition(&UIGameModeRender::tuichu, "tuichu")
          // The bar of comPorgress, which the toolkit sizes to the value.
          .Expect<gui::GGraph>("comPorgress.bar")
          .Theme();
  return b;
}

void UIGameModeRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  SetNoSound();
  Bindings().Bind(*this);
}

void UIGameModeRender::SetLockState(LockState state) {
  // A controller with too few pages keeps its current one: CanTry is 2, so it needs at least three
  // pages.
  if (ctrlLockState && ctrlLockState->pageCount() > static_cast<int>(state))
    ctrlLockState->SetSelectedIndex(static_cast<int>(state));
}

const ViewBindings<UIGameModeFrame>& UIGameModeFrame::Bindings() {
  // The tabs and the title bar are bound as view classes, so their items must be created as those
  // classes; BindModeViews registers them.
  static const auto b = ViewBindings<UIGameModeFrame>()
                            .Controller(&UIGameModeFrame::ctrlShowExtend, "ctrlShowExtend", OnOff())
                            .Child(&UIGameModeFrame::lstGameMode, "lstGameMode")
                            .Child(&UIGameModeFrame::btnBasic, "btnBasic")
                            .Child(&UIGameModeFrame::btnExtend, "btnExtend")
                            .Child(&UIGameModeFrame::frmTitle, "frmTitle")
                            .Transition(&UIGameModeFrame::xiahua1, "xiahua1")
                            .Transition(&UIGameModeFrame::xiahua2, "xiahua2")
                            // The window copies each tab's title there.
                            .Expect<gui::GTextField>("btnBasic.title2")
                            .Expect<gui::GTextField>("btnExtend.title2");
  return b;
}

void UIGameModeFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// Needed before any of these views is created, since CreateInstance asks the toolkit for the
// registered class.
void BindModeViews() {
  BindView<UILobbyTitleCom>();
  BindView<UIGameModeFrame>();
  BindView<UIGameModeRender>();
  BindView<UITitlePageBtn>();
}

// Covers the same four views as BindModeViews; a view added to one belongs in the other too.
void DeclareModeViewBindings() {
  DeclareView<UILobbyTitleCom>();
  DeclareView<UITitlePageBtn>();
  DeclareView<UIGameModeRender>();
  DeclareView<UIGameModeFrame>();
  // The tier row's progress bar: the toolkit's own bar, no view class.
  gui::PackageChecker::Declare("Lobby", "ModeProgress",
                               {Binding::Self<gui::GProgressBar>(), Binding::Child<gui::GGraph>("bar")});
}

}  // namespace detail
}  // namespace game
