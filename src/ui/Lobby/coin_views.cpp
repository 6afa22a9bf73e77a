/*
 * Implements the hint button, the coin counter, the coin animation and pay-out frames, the
 * buy-hints menu and the level bar. Most views only bind their parts; the hint button, the counter
 * and the menu also react to events. For coins, a gold event from CharModel passes through
 * OnGoldUpdate and UpdateCoin to RefreshLabels, which writes the labels and the shell's hub. The
 * hint button and the counter drop their listeners and theme following in HandleDispose before the
 * base class is torn down.
 */
#include "ui/Lobby/coin_views.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "framework/core/char_event.h"
#include "framework/core/global_data.h"
#include "lobby/game_slt_info.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "shell/hub/my_main_all.h"
#include "ui/Common/view_binding.h"

namespace game {


namespace {

// The number a label shows, 0 when it shows none.
int ShownNumber(const gui::GTextField* label) {
  if (!label) return 0;
  const std::string text = label->text();
  int value = 0;
  // from_chars reads digits without regard to locale, and the end check demands that the whole
  // text was used. "120" gives 120, but "1,200" stops at the comma and gives 0, as do an empty
  // text and a number too large for int.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// One page per game value.
void ShowGame(gui::Controller* pages) {
  // The zero-page test has to come before the clamp: an upper bound of -1 below the lower bound 0
  // is undefined behaviour for std::clamp.
  if (!pages || pages->pageCount() == 0) return;
  // Out-of-range values go to the nearest page: with 5 pages, 7 shows page 4 and -1 shows page 0.
  // UIStageInfoListRender::Show keeps its old page instead.
  const int game = std::clamp(static_cast<int>(GameSltInfo::name), 0, pages->pageCount() - 1);
  pages->SetSelectedIndex(game);
}

}  // namespace

// ---- the hint button

const ViewBindings<UIAdGameTipsCom>& UIAdGameTipsCom::Bindings() {
  // The page order of ctrlState matters, because OnStateChanged selects by index.
  static const auto b = ViewBindings<UIAdGameTipsCom>()
                            .Controller(&UIAdGameTipsCom::ctrlState, "ctrlState", {"0", "1"})
                            .Controller(&UIAdGameTipsCom::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Controller(&UIAdGameTipsCom::textState, "textState", {"0"})
                            .Child(&UIAdGameTipsCom::mcEffect, "mcEffect")
                            .Child(&UIAdGameTipsCom::lblCostCnt, "lblCostCnt")
                            .Child(&UIAdGameTipsCom::lblFree1, "lblFree1")
                            .Child(&UIAdGameTipsCom::lblFree2, "lblFree2");
  return b;
}

void UIAdGameTipsCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // Needs Bind to have run, since ctrlTheme is null before it.
  theme_.Follow(ctrlTheme);
  // Wiring waits until the button is first put on the stage. AddOnce keeps a button that is
  // removed and added again from getting a second click listener.
  onAddedToStage.AddOnce([this] { OnFirstShown(); });
}

void UIAdGameTipsCom::OnFirstShown() {
  // A click listener added after disposal would stay, because HandleDispose has already done its
  // removal.
  if (disposed()) return;
  HintButton::UpdateState();
  theme_.Refresh();
  if (textState) textState->SetSelectedIndex(0);
  // The token is also the flag behind wired(), which turns true here. The reminder is offered
  // last, when the button already reacts to clicks.
  clickToken_ = onClick.Add([this] { OnTipClick(); });
  OfferReminderTip();
}

void UIAdGameTipsCom::OnStateChanged(bool isFree) {
  // Page 1 is the free hint and page 0 the paid one.
  if (ctrlState) ctrlState->SetSelectedIndex(isFree ? 1 : 0);
}

void UIAdGameTipsCom::HandleDispose() {
  // A zero token means the button was never shown, so there is no listener to remove.
  if (clickToken_) onClick.Remove(clickToken_);
  clickToken_ = 0;
  theme_.Stop();
  // Hint and theme are let go while the button is still whole; the base disposal comes last.
  DetachHint();
  gui::GButton::HandleDispose();
}

// ---- the coin counter

const ViewBindings<UICoinCom>& UICoinCom::Bindings() {
  static const auto b = ViewBindings<UICoinCom>()
                            .Controller(&UICoinCom::ctrlState, "ctrlState")
                            .Controller(&UICoinCom::ctrlStyle, "ctrlStyle")
                            .Controller(&UICoinCom::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UICoinCom::imgBg1, "imgBg1")
                            .Child(&UICoinCom::imgBg2, "imgBg2")
                            .Child(&UICoinCom::lblCoin, "lblCoin")
                            .Child(&UICoinCom::lblCoin2, "lblCoin2");
  return b;
}

void UICoinCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  // Has to precede UpdateCoin and the Follow calls below, which use the bound labels and
  // controllers.
  Bindings().Bind(*this);

  _model = &CharModel::inst();
  // The lambda captures this, so the token must be kept and the listener removed on disposal. The
  // pointer form of any_cast returns null for another payload type instead of throwing, and the
  // balance is then read from the model.
  goldToken_ = _model->AddListener(CharEvent::GOLDEN_UPDATE, [this](const std::any& arg) {
    const int* gold = std::any_cast<int>(&arg);
    OnGoldUpdate(gold ? *gold : _model->gold);
  });
  // The first value appears without counting and also reaches the hub at once.
  UpdateCoin(_model->gold, false);
  theme_.Follow(ctrlTheme);
  // Each background has a theme controller of its own. All of them hang on the same follower, so
  // one Stop ends them together.
  if (imgBg1) theme_.Follow(imgBg1->ctrlTheme);
  if (imgBg2) theme_.Follow(imgBg2->ctrlTheme);
}

void UICoinCom::StopCount() {
  _tweenGold.Kill();
  // Replaces the killed handle with an empty one, so counting() no longer asks about the old
  // tween.
  _tweenGold = tween::Tweener();
}

void UICoinCom::UpdateCoin(int gold, bool tween) {
  // Comes first on both paths; a count still running would go on overwriting _curGold with its own
  // steps.
  StopCount();
  if (!tween) {
    _curGold = gold;
    RefreshLabels();
    return;
  }
  // Counting starts from _curGold, so an interrupted count goes on from the number last shown.
  // From 100 to 150 the label stays at 100 for 1 s, then climbs evenly over 0.5 s and passes about
  // 125 halfway. The callbacks capture this, so the tween must not outlive the counter.
  _tweenGold = tween::To<int>([this] { return _curGold; },
                              [this](int v) {
                                // Every step goes through RefreshLabels, so curGold(), both labels
                                // and the hub move together.
                                _curGold = v;
                                RefreshLabels();
                              },
                              gold, kCountDuration)
                   .SetDelay(kCountDelay)
                   .SetEase(tween::Ease::Linear)
                   .SetUpdate(true)
                   .SetOwner(this);
}

// The choice rests on the number in the label, not on _curGold. With 100 shown, an update to 150
// counts up, while 80 or another 100 is set at once. An unreadable or missing label counts as 0,
// so a positive balance then counts up.
void UICoinCom::OnGoldUpdate(int gold) {
  // Earning counts up, spending shows at once.
  UpdateCoin(gold, ShownNumber(lblCoin) < gold);
}

void UICoinCom::RefreshLabels() {
  const std::string text = std::to_string(_curGold);
  if (lblCoin) lblCoin->SetText(text);
  if (lblCoin2) lblCoin2->SetText(text);
  // The hub can be absent, so it is asked for on each refresh and not stored.
  if (MyMainAll* hub = MyMainAll::Instance()) hub->UpdateCoint(_curGold);
}

void UICoinCom::HandleDispose() {
  // The tween goes first because its callbacks write to this object and its labels.
  StopCount();
  // A counter disposed before its construction has no model and no token, so nothing is removed.
  // Clearing both afterwards makes a repeated pass skip the removal.
  if (_model && goldToken_) _model->RemoveListener(CharEvent::GOLDEN_UPDATE, goldToken_);
  goldToken_ = 0;
  _model = nullptr;
  theme_.Stop();
  gui::GComponent::HandleDispose();
}

// ---- the coin windows' views

const ViewBindings<UICoinIconFrame>& UICoinIconFrame::Bindings() {
  // This class derives from ThemedView and declares no ctrlTheme, so its theme part is entered
  // through Theme() and not as a Controller line.
  static const auto b = ViewBindings<UICoinIconFrame>()
                            .Controller(&UICoinIconFrame::ctrlCoinState, "ctrlCoinState")
                            .Child(&UICoinIconFrame::imgShadow, "imgShadow")
                            .Child(&UICoinIconFrame::imgIcon, "imgIcon")
                            .Child(&UICoinIconFrame::imgMask, "imgMask")
                            .Theme();
  return b;
}

void UICoinIconFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UICoinAchieveFrame>& UICoinAchieveFrame::Bindings() {
  // Unlike UICoinCom, this frame does not follow the theme after binding; its window does that.
  static const auto b = ViewBindings<UICoinAchieveFrame>()
                            .Controller(&UICoinAchieveFrame::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UICoinAchieveFrame::frame, "frame")
                            .Child(&UICoinAchieveFrame::txtContent, "txtContent")
                            .Child(&UICoinAchieveFrame::btnReceive, "btnReceive");
  return b;
}

void UICoinAchieveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UICoinMoveFrame>& UICoinMoveFrame::Bindings() {
  // The three icons are typed as UICoinIconFrame, so that class has to be registered by
  // BindCoinViews before this frame is built.
  static const auto b = ViewBindings<UICoinMoveFrame>()
                            .Child(&UICoinMoveFrame::icon1, "icon1")
                            .Child(&UICoinMoveFrame::icon2, "icon2")
                            .Child(&UICoinMoveFrame::icon3, "icon3")
                            .Transition(&UICoinMoveFrame::coin_anim, "coin_anim")
                            .Transition(&UICoinMoveFrame::coin_anim_2, "coin_anim_2");
  return b;
}

void UICoinMoveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIUseTipEffectFrame>& UIUseTipEffectFrame::Bindings() {
  // The transition is only bound here; whoever shows the effect has to play it.
  static const auto b = ViewBindings<UIUseTipEffectFrame>()
                            .Child(&UIUseTipEffectFrame::imgTip1, "imgTip1")
                            .Child(&UIUseTipEffectFrame::imgTip, "imgTip")
                            .Transition(&UIUseTipEffectFrame::tUseTip, "tUseTip");
  return b;
}

void UIUseTipEffectFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- the buy-hints menu

const ViewBindings<UIBtnBuyTipsTop>& UIBtnBuyTipsTop::Bindings() {
  // The pages are named per game, which lets ShowGame use the game value as the index.
  static const auto b = ViewBindings<UIBtnBuyTipsTop>()
                            .Controller(&UIBtnBuyTipsTop::ctrlGameType, "ctrlGameType", GamePageNames())
                            .Child(&UIBtnBuyTipsTop::txtCnt, "txtCnt")
                            .Child(&UIBtnBuyTipsTop::txtAdToTipsCnt, "txtAdToTipsCnt");
  return b;
}

void UIBtnBuyTipsTop::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnBuyTipsMid>& UIBtnBuyTipsMid::Bindings() {
  // Same parts as UIBtnBuyTipsDown, but a separate class because each is tied to its own package
  // item.
  static const auto b = ViewBindings<UIBtnBuyTipsMid>()
                            .Controller(&UIBtnBuyTipsMid::ctrlGameType, "ctrlGameType", GamePageNames())
                            .Child(&UIBtnBuyTipsMid::txtCnt, "txtCnt");
  return b;
}

void UIBtnBuyTipsMid::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnBuyTipsDown>& UIBtnBuyTipsDown::Bindings() {
  static const auto b = ViewBindings<UIBtnBuyTipsDown>()
                            .Controller(&UIBtnBuyTipsDown::ctrlGameType, "ctrlGameType", GamePageNames())
                            .Child(&UIBtnBuyTipsDown::txtCnt, "txtCnt");
  return b;
}

void UIBtnBuyTipsDown::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBuyTipsMenu>& UIBuyTipsMenu::Bindings() {
  static const auto b = ViewBindings<UIBuyTipsMenu>()
                            .Child(&UIBuyTipsMenu::btnViewAd, "btnViewAd")
                            .Child(&UIBuyTipsMenu::btnBuy10Hints, "btnBuy10Hints")
                            .Child(&UIBuyTipsMenu::btnBuy30Hints, "btnBuy30Hints")
                            .Transition(&UIBuyTipsMenu::tShow, "tShow");
  return b;
}

void UIBuyTipsMenu::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  // The set-up below reads the bound buttons, and each is tested because a missing child leaves
  // its pointer null.
  Bindings().Bind(*this);
  charModel = &CharModel::inst();
  if (btnBuy10Hints) {
    // The price on the button comes from the shared constant, so a change there replaces whatever
    // title the design holds.
    btnBuy10Hints->SetTitle(std::to_string(CommonDefine::BUY_10_HINTS_COST));
    ShowGame(btnBuy10Hints->ctrlGameType);
    // A click spends nothing and does not hide the menu by itself: it calls the onHide listeners,
    // which are not told which button was pressed.
    btnBuy10Hints->onClick.Add([this] { onHide.Call(); });
  }
  if (btnBuy30Hints) {
    btnBuy30Hints->SetTitle(std::to_string(CommonDefine::BUY_30_HINTS_COST));
    ShowGame(btnBuy30Hints->ctrlGameType);
    btnBuy30Hints->onClick.Add([this] { onHide.Call(); });
  }
  if (btnViewAd) ShowGame(btnViewAd->ctrlGameType);
  // Add and not AddOnce, so the show animation plays each time the menu enters the stage.
  onAddedToStage.Add([this] {
    if (tShow) tShow->Play();
  });
}

void UIBuyTipsMenu::HandleDispose() {
  // Drops the outside listeners first, so a click arriving during teardown no longer reaches their
  // owners.
  onHide.Clear();
  charModel = nullptr;
  gui::GComponent::HandleDispose();
}

// ---- the level bar

const ViewBindings<UICharLevelFrame>& UICharLevelFrame::Bindings() {
  // The two backgrounds are bound as GObject, so the design may use any kind of element for them.
  static const auto b = ViewBindings<UICharLevelFrame>()
                            .Child(&UICharLevelFrame::imgBg, "imgBg")
                            .Child(&UICharLevelFrame::imgLvBg, "imgLvBg")
                            .Child(&UICharLevelFrame::lblLv, "lblLv");
  return b;
}

void UICharLevelFrame::ConstructFromXML(const pugi::xml_node& xml) {
  // GProgressBar's own construction has to run, or the bar would lack the set-up its base class
  // does.
  gui::GProgressBar::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- binding

void BindCoinViews() {
  using detail::BindView;
  // The nested views are listed along with their parents: UIBuyTipsMenu, for example, needs its
  // three button classes registered before it is built.
  BindView<UIAdGameTipsCom>();
  BindView<UICoinCom>();
  BindView<UICoinIconFrame>();
  BindView<UICoinAchieveFrame>();
  BindView<UICoinMoveFrame>();
  BindView<UIUseTipEffectFrame>();
  BindView<UIBtnBuyTipsTop>();
  BindView<UIBtnBuyTipsMid>();
  BindView<UIBtnBuyTipsDown>();
  BindView<UIBuyTipsMenu>();
  BindView<UICharLevelFrame>();
}

void DeclareCoinBindings() {
  using detail::DeclareView;
  // Keep this list equal to the eleven views in BindCoinViews; a view left out here is not
  // declared for the package checks.
  DeclareView<UIAdGameTipsCom>();
  DeclareView<UICoinCom>();
  DeclareView<UICoinIconFrame>();
  DeclareView<UICoinAchieveFrame>();
  DeclareView<UICoinMoveFrame>();
  DeclareView<UIUseTipEffectFrame>();
  DeclareView<UIBtnBuyTipsTop>();
  DeclareView<UIBtnBuyTipsMid>();
  DeclareView<UIBtnBuyTipsDown>();
  DeclareView<UIBuyTipsMenu>();
  DeclareView<UICharLevelFrame>();
}

}  // namespace game
