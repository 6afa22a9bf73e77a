#include "ui/Lobby/coin_views.h"

#include <algorithm>
#include <charconv>
#include <string>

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

using gui::Binding;

namespace {

// The number a label shows, 0 when it shows none.
int ShownNumber(const gui::GTextField* label) {
  if (!label) return 0;
  const std::string text = label->text();
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void ShowGame(gui::Controller* pages) {
  if (!pages || pages->pageCount() == 0) return;
  const int game = std::clamp(static_cast<int>(GameSltInfo::name), 0, pages->pageCount() - 1);
  pages->SetSelectedIndex(game);
}

}  // namespace

// ---- the hint button

void UIAdGameTipsCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  ctrlTheme = GetController("ctrlTheme");
  textState = GetController("textState");
  mcEffect = GetChild<gui::GImage>("mcEffect");
  lblCostCnt = GetChild<gui::GTextField>("lblCostCnt");
  lblFree1 = GetChild<gui::GTextField>("lblFree1");
  lblFree2 = GetChild<gui::GTextField>("lblFree2");
  theme_.Follow(ctrlTheme);
  onAddedToStage.AddOnce([this] { OnFirstShown(); });
}

void UIAdGameTipsCom::OnFirstShown() {
  if (disposed()) return;
  HintButton::UpdateState();
  theme_.Refresh();
  if (textState) textState->SetSelectedIndex(0);
  clickToken_ = onClick.Add([this] { OnTipClick(); });
  OfferReminderTip();
}

void UIAdGameTipsCom::OnStateChanged(bool isFree) {
  if (ctrlState) ctrlState->SetSelectedIndex(isFree ? 1 : 0);
}

void UIAdGameTipsCom::HandleDispose() {
  if (clickToken_) onClick.Remove(clickToken_);
  clickToken_ = 0;
  theme_.Stop();
  DetachHint();
  gui::GButton::HandleDispose();
}

// ---- the coin counter

void UICoinCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  ctrlStyle = GetController("ctrlStyle");
  ctrlTheme = GetController("ctrlTheme");
  imgBg1 = GetChild<UICoinComBgImg1>("imgBg1");
  imgBg2 = GetChild<UICoinComBgImg2>("imgBg2");
  lblCoin = GetChild<gui::GTextField>("lblCoin");
  lblCoin2 = GetChild<gui::GTextField>("lblCoin2");

  _model = &CharModel::inst();
  goldToken_ = _model->AddListener(CharEvent::GOLDEN_UPDATE, [this](const std::any& arg) {
    const int* gold = std::any_cast<int>(&arg);
    OnGoldUpdate(gold ? *gold : _model->gold);
  });
  UpdateCoin(_model->gold, false);
  theme_.Follow(ctrlTheme);
  if (imgBg1) theme_.Follow(imgBg1->ctrlTheme);
  if (imgBg2) theme_.Follow(imgBg2->ctrlTheme);
}

void UICoinCom::StopCount() {
  _tweenGold.Kill();
  _tweenGold = tween::Tweener();
}

void UICoinCom::UpdateCoin(int gold, bool tween) {
  StopCount();
  if (!tween) {
    _curGold = gold;
    RefreshLabels();
    return;
  }
  _tweenGold = tween::To<int>([this] { return _curGold; },
                              [this](int v) {
                                _curGold = v;
                                RefreshLabels();
                              },
                              gold, kCountDuration)
                   .SetDelay(kCountDelay)
                   .SetEase(tween::Ease::Linear)
                   .SetUpdate(true)
                   .SetOwner(this);
}

void UICoinCom::OnGoldUpdate(int gold) {
  // Earning counts up, spending shows at once.
  UpdateCoin(gold, ShownNumber(lblCoin) < gold);
}

void UICoinCom::RefreshLabels() {
  const std::string text = std::to_string(_curGold);
  if (lblCoin) lblCoin->SetText(text);
  if (lblCoin2) lblCoin2->SetText(text);
  if (MyMainAll* hub = MyMainAll::Instance()) hub->UpdateCoint(_curGold);
}

void UICoinCom::HandleDispose() {
  StopCount();
  if (_model && goldToken_) _model->RemoveListener(CharEvent::GOLDEN_UPDATE, goldToken_);
  goldToken_ = 0;
  _model = nullptr;
  theme_.Stop();
  gui::GComponent::HandleDispose();
}

// ---- the coin windows' views

void UICoinIconFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlCoinState = GetController("ctrlCoinState");
  imgShadow = GetChild<gui::GLoader>("imgShadow");
  imgIcon = GetChild<gui::GLoader>("imgIcon");
  imgMask = GetChild<gui::GLoader>("imgMask");
  BindTheme();
}

void UICoinAchieveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  txtContent = GetChild<gui::GTextField>("txtContent");
  btnReceive = GetChild<gui::GButton>("btnReceive");
}

void UICoinMoveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  icon1 = GetChild<UICoinIconFrame>("icon1");
  icon2 = GetChild<UICoinIconFrame>("icon2");
  icon3 = GetChild<UICoinIconFrame>("icon3");
  coin_anim = GetTransition("coin_anim");
  coin_anim_2 = GetTransition("coin_anim_2");
}

void UIUseTipEffectFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgTip1 = GetChild<gui::GImage>("imgTip1");
  imgTip = GetChild<gui::GImage>("imgTip");
  tUseTip = GetTransition("tUseTip");
}

// ---- the buy-hints menu

void UIBtnBuyTipsTop::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlGameType = GetController("ctrlGameType");
  txtCnt = GetChild<gui::GTextField>("txtCnt");
  txtAdToTipsCnt = GetChild<gui::GTextField>("txtAdToTipsCnt");
}

void UIBtnBuyTipsMid::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlGameType = GetController("ctrlGameType");
  txtCnt = GetChild<gui::GTextField>("txtCnt");
}

void UIBtnBuyTipsDown::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlGameType = GetController("ctrlGameType");
  txtCnt = GetChild<gui::GTextField>("txtCnt");
}

void UIBuyTipsMenu::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  btnViewAd = GetChild<UIBtnBuyTipsTop>("btnViewAd");
  btnBuy10Hints = GetChild<UIBtnBuyTipsMid>("btnBuy10Hints");
  btnBuy30Hints = GetChild<UIBtnBuyTipsDown>("btnBuy30Hints");
  tShow = GetTransition("tShow");
  charModel = &CharModel::inst();
  if (btnBuy10Hints) {
    btnBuy10Hints->SetTitle(std::to_string(CommonDefine::BUY_10_HINTS_COST));
    ShowGame(btnBuy10Hints->ctrlGameType);
    btnBuy10Hints->onClick.Add([this] { onHide.Call(); });
  }
  if (btnBuy30Hints) {
    btnBuy30Hints->SetTitle(std::to_string(CommonDefine::BUY_30_HINTS_COST));
    ShowGame(btnBuy30Hints->ctrlGameType);
    btnBuy30Hints->onClick.Add([this] { onHide.Call(); });
  }
  if (btnViewAd) ShowGame(btnViewAd->ctrlGameType);
  onAddedToStage.Add([this] {
    if (tShow) tShow->Play();
  });
}

void UIBuyTipsMenu::HandleDispose() {
  onHide.Clear();
  charModel = nullptr;
  gui::GComponent::HandleDispose();
}

// ---- the level bar

void UICharLevelFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GProgressBar::ConstructFromXML(xml);
  imgBg = GetChild("imgBg");
  imgLvBg = GetChild("imgLvBg");
  lblLv = GetChild<gui::GTextField>("lblLv");
}

// ---- binding

void BindCoinViews() {
  using detail::BindView;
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
  using detail::ThemeController;
  const std::vector<std::string> games = [] {
    std::vector<std::string> pages;
    for (int g = 0; g < kGameCount; ++g) pages.push_back(std::to_string(g));
    return pages;
  }();
  DeclareView<UIAdGameTipsCom>(
      {Binding::Controller("ctrlState", {"0", "1"}), ThemeController(), Binding::Controller("textState", {"0"}),
       Binding::Child<gui::GImage>("mcEffect"), Binding::Child<gui::GTextField>("lblCostCnt"),
       Binding::Child<gui::GTextField>("lblFree1"), Binding::Child<gui::GTextField>("lblFree2")});
  DeclareView<UICoinCom>({Binding::Controller("ctrlState", {}), Binding::Controller("ctrlStyle", {}),
                          ThemeController(), Binding::Child<UICoinComBgImg1>("imgBg1"),
                          Binding::Child<UICoinComBgImg2>("imgBg2"), Binding::Child<gui::GTextField>("lblCoin"),
                          Binding::Child<gui::GTextField>("lblCoin2")});
  DeclareView<UICoinIconFrame>({Binding::Controller("ctrlCoinState", {}), ThemeController(),
                                Binding::Child<gui::GLoader>("imgShadow"), Binding::Child<gui::GLoader>("imgIcon"),
                                Binding::Child<gui::GLoader>("imgMask")});
  DeclareView<UICoinAchieveFrame>({ThemeController(), Binding::Child<UIWindowBase>("frame"),
                                   Binding::Child<gui::GTextField>("txtContent"),
                                   Binding::Child<gui::GButton>("btnReceive")});
  DeclareView<UICoinMoveFrame>({Binding::Child<UICoinIconFrame>("icon1"), Binding::Child<UICoinIconFrame>("icon2"),
                                Binding::Child<UICoinIconFrame>("icon3"), Binding::Transition("coin_anim"),
                                Binding::Transition("coin_anim_2")});
  DeclareView<UIUseTipEffectFrame>({Binding::Child<gui::GImage>("imgTip1"), Binding::Child<gui::GImage>("imgTip"),
                                    Binding::Transition("tUseTip")});
  DeclareView<UIBtnBuyTipsTop>({Binding::Controller("ctrlGameType", games), Binding::Child<gui::GTextField>("txtCnt"),
                                Binding::Child<gui::GTextField>("txtAdToTipsCnt")});
  DeclareView<UIBtnBuyTipsMid>({Binding::Controller("ctrlGameType", games), Binding::Child<gui::GTextField>("txtCnt")});
  DeclareView<UIBtnBuyTipsDown>(
      {Binding::Controller("ctrlGameType", games), Binding::Child<gui::GTextField>("txtCnt")});
  DeclareView<UIBuyTipsMenu>({Binding::Child<UIBtnBuyTipsTop>("btnViewAd"),
                              Binding::Child<UIBtnBuyTipsMid>("btnBuy10Hints"),
                              Binding::Child<UIBtnBuyTipsDown>("btnBuy30Hints"), Binding::Transition("tShow")});
  DeclareView<UICharLevelFrame>({Binding::Child<gui::GObject>("imgBg"), Binding::Child<gui::GObject>("imgLvBg"),
                                 Binding::Child<gui::GTextField>("lblLv")});
}

}  // namespace game
