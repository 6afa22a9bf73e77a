#include "ui/Common/finish_views.h"

#include <algorithm>
#include <string>

#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {

using gui::Binding;

void UIFinishLevelPgb::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GProgressBar::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
}

void UIFinishBtn2::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlFontState = GetController("ctrlFontState");
  ctrlTheme = GetController("ctrlTheme");
}

void UIFinishVideoBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
}

void UIFinishRouletteBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  t0 = GetTransition("t0");
}

void UIStarFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  scaleStar1 = GetChild<gui::GGraph>("scaleStar1");
  scaleStar2 = GetChild<gui::GGraph>("scaleStar2");
  scaleStar3 = GetChild<gui::GGraph>("scaleStar3");
  flyStar1 = GetChild<gui::GGraph>("flyStar1");
  flyStar2 = GetChild<gui::GGraph>("flyStar2");
  flyStar3 = GetChild<gui::GGraph>("flyStar3");
  starEffect1 = GetTransition("starEffect1");
  starEffect2 = GetTransition("starEffect2");
  starEffect3 = GetTransition("starEffect3");
}

AddExpPlan PlanAddExp(const ExpChange& c) {
  AddExpPlan plan;
  if (c.newExp == c.oldExp && c.newLevel == c.oldLevel) return plan;
  plan.moves = true;
  if (c.newLevel == c.oldLevel) {
    plan.firstSeconds = AddExpPlan::kSeconds;
    return plan;
  }
  plan.levelUp = true;
  plan.rewardCoin = c.oldRowRewardCoin;
  // The time is shared by how far each part fills; with nothing to fill on either
  // side (a full bar and no experience after) the switch comes at once.
  const double rest = std::max(0, c.oldRowExp - c.oldExp);
  const double after = std::max(0, c.newExp);
  const double total = rest + after;
  plan.firstSeconds = total > 0 ? static_cast<float>(AddExpPlan::kSeconds * rest / total) : 0.0f;
  plan.secondSeconds = AddExpPlan::kSeconds - plan.firstSeconds;
  return plan;
}

void UIFinishLevelFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  pgbLevel = GetChild<UIFinishLevelPgb>("pgbLevel");
  txtLevel = GetChild<gui::GTextField>("txtLevel");
  txtRewardCoin = GetChild<gui::GTextField>("txtRewardCoin");
  btnDoubleReward = GetChild<gui::GButton>("btnDoubleReward");
  btnReward = GetChild<gui::GButton>("btnReward");
  Upgrade_wy1 = GetTransition("Upgrade_wy1");
  Upgrade_wy2 = GetTransition("Upgrade_wy2");
  Upgrade_wy3 = GetTransition("Upgrade_wy3");
  tAddExp = GetTransition("tAddExp");
  tLevelUp = GetTransition("tLevelUp");
  // The button lives inside this view, so the handler cannot outlive it.
  if (btnReward) btnReward->onClick.Add([this] { OnRewardClick(); });
}

void UIFinishLevelFrame::ShowAddExpEffect(const ExpChange& change) {
  _seqAddExp.Kill();
  if (!pgbLevel) return;
  if (txtLevel) txtLevel->SetText(std::to_string(change.oldLevel));
  pgbLevel->SetMax(change.oldRowExp);
  pgbLevel->SetValue(change.oldExp);

  const AddExpPlan plan = PlanAddExp(change);
  if (!plan.moves) return;
  UIFinishLevelPgb* bar = pgbLevel;
  auto fill = [bar](int to, float seconds) {
    return tween::To<float>([bar] { return static_cast<float>(bar->value()); },
                            [bar](float v) { bar->SetValue(v); }, static_cast<float>(to), seconds)
        .SetEase(tween::Ease::Linear);
  };
  _seqAddExp = tween::NewSequence();
  _seqAddExp.SetOwner(this);
  if (!plan.levelUp) {
    _seqAddExp.Append(fill(change.newExp, plan.firstSeconds));
    return;
  }
  _seqAddExp.Append(fill(change.oldRowExp, plan.firstSeconds));
  const int coins = plan.rewardCoin;
  _seqAddExp.AppendCallback([this, change, coins] { SwitchLevel(change, coins); });
  _seqAddExp.AppendInterval(AddExpPlan::kLevelUpPause);
  _seqAddExp.Append(fill(change.newExp, plan.secondSeconds));
}

void UIFinishLevelFrame::SwitchLevel(const ExpChange& change, int rewardCoin) {
  if (txtLevel) txtLevel->SetText(std::to_string(change.newLevel));
  pgbLevel->SetMax(change.newRowExp);
  pgbLevel->SetValue(0);
  _rewardCoin = rewardCoin;
  if (txtRewardCoin) txtRewardCoin->SetText("+" + std::to_string(rewardCoin));
  if (tLevelUp) tLevelUp->Play();
}

void UIFinishLevelFrame::OnRewardClick() {
  if (onReward) onReward(_rewardCoin);
}

void UIFinishLevelFrame::HandleDispose() {
  _seqAddExp.Kill();
  onReward = nullptr;
  gui::GComponent::HandleDispose();
}

void UIFinishBottomFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  btnNextStage = GetChild<UIFinishBtn2>("btnNextStage");
  btnWatchVideo = GetChild<UIFinishVideoBtn>("btnWatchVideo");
  btnRoulette = GetChild<UIFinishRouletteBtn>("btnRoulette");
  tFadeIn = GetTransition("tFadeIn");
}

void UIFinishContentFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  imgBangs = GetChild<gui::GGraph>("imgBangs");
  frmAd = GetChild<UIAdaptiveAdFrame>("frmAd");
  frmBottom = GetChild<UIFinishBottomFrame>("frmBottom");
  btnHome = GetChild<gui::GButton>("btnHome");
  btnReplay = GetChild<gui::GButton>("btnReplay");
  frmLevel = GetChild<UIFinishLevelFrame>("frmLevel");
  bottomFade1 = GetTransition("bottomFade1");
  bottomFadeout = GetTransition("bottomFadeout");
}

void UIFinishFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  frmContent = GetChild<UIFinishContentFrame>("frmContent");
}

void BindCommonFinishViews() {
  using detail::BindView;
  BindView<UIFinishLevelPgb>();
  BindView<UIFinishBtn2>();
  BindView<UIFinishVideoBtn>();
  BindView<UIFinishRouletteBtn>();
  BindView<UIAdaptiveAdFrame>();
  BindView<UIStarFrame>();
  BindView<UIFinishLevelFrame>();
  BindView<UIFinishBottomFrame>();
  BindView<UIFinishContentFrame>();
  BindView<UIFinishFrame>();
}

void DeclareCommonFinishBindings() {
  using detail::DeclareView;
  using detail::ThemeController;
  DeclareView<UIFinishLevelPgb>({ThemeController(), Binding::Child<gui::GGraph>("bar")});
  DeclareView<UIFinishBtn2>({ThemeController(), Binding::Controller("ctrlFontState", {"0", "1"}),
                             Binding::Child<gui::GTextField>("title")});
  DeclareView<UIFinishVideoBtn>({ThemeController()});
  DeclareView<UIFinishRouletteBtn>({Binding::Transition("t0")});
  DeclareView<UIAdaptiveAdFrame>({});
  DeclareView<UIStarFrame>({Binding::Child<gui::GGraph>("scaleStar1"), Binding::Child<gui::GGraph>("scaleStar2"),
                            Binding::Child<gui::GGraph>("scaleStar3"), Binding::Child<gui::GGraph>("flyStar1"),
                            Binding::Child<gui::GGraph>("flyStar2"), Binding::Child<gui::GGraph>("flyStar3"),
                            Binding::Transition("starEffect1"), Binding::Transition("starEffect2"),
                            Binding::Transition("starEffect3")});
  DeclareView<UIFinishLevelFrame>(
      {ThemeController(), Binding::Child<UIFinishLevelPgb>("pgbLevel"), Binding::Child<gui::GTextField>("txtLevel"),
       Binding::Child<gui::GTextField>("txtRewardCoin"), Binding::Child<gui::GButton>("btnDoubleReward"),
       Binding::Child<gui::GButton>("btnReward"), Binding::Transition("Upgrade_wy1"), Binding::Transition("Upgrade_wy2"),
       Binding::Transition("Upgrade_wy3"), Binding::Transition("tAddExp"), Binding::Transition("tLevelUp")});
  DeclareView<UIFinishBottomFrame>(
      {Binding::Controller("ctrlState", {"0", "1", "2"}), Binding::Child<UIFinishBtn2>("btnNextStage"),
       Binding::Child<UIFinishVideoBtn>("btnWatchVideo"), Binding::Child<UIFinishRouletteBtn>("btnRoulette"),
       Binding::Transition("tFadeIn")});
  DeclareView<UIFinishContentFrame>(
      {ThemeController(), Binding::Child<gui::GGraph>("imgBangs"), Binding::Child<UIAdaptiveAdFrame>("frmAd"),
       Binding::Child<UIFinishBottomFrame>("frmBottom"), Binding::Child<gui::GButton>("btnHome"),
       Binding::Child<gui::GButton>("btnReplay"), Binding::Child<UIFinishLevelFrame>("frmLevel"),
       Binding::Transition("bottomFade1"), Binding::Transition("bottomFadeout")});
  DeclareView<UIFinishFrame>({Binding::Child<UIFinishContentFrame>("frmContent")});
}

}  // namespace game
