/*
 * Builds the views of the finish screen and runs the experience bar with its level-up. Fields are
 * filled from static tables after the base class has read the xml. ShowAddExpEffect shows the old
 * state, asks PlanAddExp how to divide the time and queues the fills in one sequence. On a level
 * change that sequence calls SwitchLevel between the two fills, which also stores the coins that a
 * later click on the reward button passes to onReward. HandleDispose stops the sequence first,
 * because its steps use the view and its bar.
 */
#include "ui/Common/finish_views.h"

#include <algorithm>
#include <string>

#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {

using detail::ThemePages;

// The graph "bar" is only expected, not stored: ShowAddExpEffect moves the bar through the
// progress bar's value and never touches the graph.
const ViewBindings<UIFinishLevelPgb>& UIFinishLevelPgb::Bindings() {
  static const auto b = ViewBindings<UIFinishLevelPgb>()
                            .Controller(&UIFinishLevelPgb::ctrlTheme, "ctrlTheme", ThemePages())
                            .Expect<gui::GGraph>("bar");
  return b;
}

void UIFinishLevelPgb::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GProgressBar::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The two controllers are independent: the font state has pages of its own and does not change
// with the theme.
const ViewBindings<UIFinishBtn2>& UIFinishBtn2::Bindings() {
  static const auto b = ViewBindings<UIFinishBtn2>()
                            .Controller(&UIFinishBtn2::ctrlFontState, "ctrlFontState", {"0", "1"})
                            .Controller(&UIFinishBtn2::ctrlTheme, "ctrlTheme", ThemePages())
                            .Expect<gui::GTextField>("title");
  return b;
}

void UIFinishBtn2::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIFinishVideoBtn>& UIFinishVideoBtn::Bindings() {
  static const auto b = ViewBindings<UIFinishVideoBtn>()
                            .Controller(&UIFinishVideoBtn::ctrlTheme, "ctrlTheme", ThemePages());
  return b;
}

void UIFinishVideoBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// This button has no theme controller in its table, unlike the video button above.
const ViewBindings<UIFinishRouletteBtn>& UIFinishRouletteBtn::Bindings() {
  static const auto b = ViewBindings<UIFinishRouletteBtn>()
                            .Transition(&UIFinishRouletteBtn::t0, "t0");
  return b;
}

void UIFinishRouletteBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The digit ties the parts together: scaleStar1, flyStar1 and starEffect1 belong to the same star.
// Keep the digits equal within a line, since the compiler does not compare the name with the
// member.
const ViewBindings<UIStarFrame>& UIStarFrame::Bindings() {
  static const auto b = ViewBindings<UIStarFrame>()
                            .Child(&UIStarFrame::scaleStar1, "scaleStar1")
                            .Child(&UIStarFrame::scaleStar2, "scaleStar2")
                            .Child(&UIStarFrame::scaleStar3, "scaleStar3")
                            .Child(&UIStarFrame::flyStar1, "flyStar1")
                            .Child(&UIStarFrame::flyStar2, "flyStar2")
                            .Child(&UIStarFrame::flyStar3, "flyStar3")
                            .Transition(&UIStarFrame::starEffect1, "starEffect1")
                            .Transition(&UIStarFrame::starEffect2, "starEffect2")
                            .Transition(&UIStarFrame::starEffect3, "starEffect3");
  return b;
}

void UIStarFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Pure calculation without any view, so it can be tested by itself. For example, with 80 of 100
// before and 60 on the next level, 20 is left to fill and then 60, 80 in all. The first part gets
// 20/80, a quarter of kSeconds, and the second gets three quarters.
AddExpPlan PlanAddExp(const ExpChange& c) {
  AddExpPlan plan;
  // Nothing changed, so the plan keeps its defaults, which the caller reads as no movement.
  if (c.newExp == c.oldExp && c.newLevel == c.oldLevel) return plan;
  plan.moves = true;
  // On the same level there is one fill, so it gets the whole time: going from 30 to 50 takes
  // kSeconds, just as 30 to 90 does.
  if (c.newLevel == c.oldLevel) {
    plan.firstSeconds = AddExpPlan::kSeconds;
    return plan;
  }
  plan.levelUp = true;
  // The coins come from the row of the level being left, the one whose bar is filled up.
  plan.rewardCoin = c.oldRowRewardCoin;
  // The time is shared by how far each part fills; with nothing to fill on either
  // side (a full bar and no experience after) the switch comes at once.
  const double rest = std::max(0, c.oldRowExp - c.oldExp);
  const double after = std::max(0, c.newExp);
  const double total = rest + after;
  plan.firstSeconds = total > 0 ? static_cast<float>(AddExpPlan::kSeconds * rest / total) : 0.0f;
  // Taken as the remainder, so the two parts add up to kSeconds. The pause at the switch is not
  // included and comes on top.
  plan.secondSeconds = AddExpPlan::kSeconds - plan.firstSeconds;
  return plan;
}

const ViewBindings<UIFinishLevelFrame>& UIFinishLevelFrame::Bindings() {
  static const auto b = ViewBindings<UIFinishLevelFrame>()
                            .Controller(&UIFinishLevelFrame::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIFinishLevelFrame::pgbLevel, "pgbLevel")
                            .Child(&UIFinishLevelFrame::txtLevel, "txtLevel")
                            .Child(&UIFinishLevelFrame::txtRewardCoin, "txtRewardCoin")
                            .Child(&UIFinishLevelFrame::btnDoubleReward, "btnDoubleReward")
                            .Child(&UIFinishLevelFrame::btnReward, "btnReward")
                            .Transition(&UIFinishLevelFrame::Upgrade_wy1, "Upgrade_wy1")
                            .Transition(&UIFinishLevelFrame::Upgrade_wy2, "Upgrade_wy2")
                            .Transition(&UIFinishLevelFrame::Upgrade_wy3, "Upgrade_wy3")
                            .Transition(&UIFinishLevelFrame::tAddExp, "tAddExp")
                            .Transition(&UIFinishLevelFrame::tLevelUp, "tLevelUp");
  return b;
}

void UIFinishLevelFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // The button lives inside this view, so the handler cannot outlive it.
  if (btnReward) btnReward->onClick.Add([this] { OnRewardClick(); });
}

// Safe to call again while an earlier effect runs: the old sequence is killed first, so two fills
// never write to the bar together and a pending level switch does not fire.
void UIFinishLevelFrame::ShowAddExpEffect(const ExpChange& change) {
  _seqAddExp.Kill();
  if (!pgbLevel) return;
  if (txtLevel) txtLevel->SetText(std::to_string(change.oldLevel));
  // The limit is set before the value, so the old experience is measured against its own row and
  // not against what the bar held before.
  pgbLevel->SetMax(change.oldRowExp);
  pgbLevel->SetValue(change.oldExp);

  const AddExpPlan plan = PlanAddExp(change);
  // The label and bar already show the old state here, which equals the new one, so there is
  // nothing left to do.
  if (!plan.moves) return;
  UIFinishLevelPgb* bar = pgbLevel;
  // The start is a getter and not a number, because the second fill is to begin from the 0 that
  // SwitchLevel sets, a value not yet there when the sequence is put together. Linear easing keeps
  // the pace that PlanAddExp shares out: 20 points in a quarter of the time and 60 in the rest.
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
  // First fill up to the old row's limit, then switch, pause and fill again. The switch must sit
  // between the fills, since it changes the limit and empties the bar.
  _seqAddExp.Append(fill(change.oldRowExp, plan.firstSeconds));
  const int coins = plan.rewardCoin;
  // The change and the coins are captured by copy, as this function has returned by the time the
  // callback runs. The captured view is covered by the Kill in HandleDispose.
  _seqAddExp.AppendCallback([this, change, coins] { SwitchLevel(change, coins); });
  _seqAddExp.AppendInterval(AddExpPlan::kLevelUpPause);
  _seqAddExp.Append(fill(change.newExp, plan.secondSeconds));
}

// Uses pgbLevel without a test: it is called from the sequence, which is built only once the bar
// is known to exist. The label, the coin text and the transition are optional and are tested.
void UIFinishLevelFrame::SwitchLevel(const ExpChange& change, int rewardCoin) {
  if (txtLevel) txtLevel->SetText(std::to_string(change.newLevel));
  pgbLevel->SetMax(change.newRowExp);
  pgbLevel->SetValue(0);
  // Stored for OnRewardClick, which reads it at the time of the click and not when the handler was
  // added.
  _rewardCoin = rewardCoin;
  if (txtRewardCoin) txtRewardCoin->SetText("+" + std::to_string(rewardCoin));
  if (tLevelUp) tLevelUp->Play();
}

// Without an onReward callback the click does nothing.
void UIFinishLevelFrame::OnRewardClick() {
  if (onReward) onReward(_rewardCoin);
}

void UIFinishLevelFrame::HandleDispose() {
  _seqAddExp.Kill();
  // Dropping the callback also frees whatever it captured, and a click that still arrives finds it
  // empty.
  onReward = nullptr;
  gui::GComponent::HandleDispose();
}

// The state pages are named by their own index, "0" to "2", so adding a page in front would shift
// name and index apart.
const ViewBindings<UIFinishBottomFrame>& UIFinishBottomFrame::Bindings() {
  static const auto b = ViewBindings<UIFinishBottomFrame>()
                            .Controller(&UIFinishBottomFrame::ctrlState, "ctrlState", {"0", "1", "2"})
                            .Child(&UIFinishBottomFrame::btnNextStage, "btnNextStage")
                            .Child(&UIFinishBottomFrame::btnWatchVideo, "btnWatchVideo")
                            .Child(&UIFinishBottomFrame::btnRoulette, "btnRoulette")
                            .Transition(&UIFinishBottomFrame::tFadeIn, "tFadeIn");
  return b;
}

void UIFinishBottomFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Gathers the parts of the screen as nested views. Each part binds its own children, so this table
// names direct children only.
const ViewBindings<UIFinishContentFrame>& UIFinishContentFrame::Bindings() {
  static const auto b = ViewBindings<UIFinishContentFrame>()
                            .Controller(&UIFinishContentFrame::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIFinishContentFrame::imgBangs, "imgBangs")
                            .Child(&UIFinishContentFrame::frmAd, "frmAd")
                            .Child(&UIFinishContentFrame::frmBottom, "frmBottom")
                            .Child(&UIFinishContentFrame::btnHome, "btnHome")
                            .Child(&UIFinishContentFrame::btnReplay, "btnReplay")
                            .Child(&UIFinishContentFrame::frmLevel, "frmLevel")
                            .Transition(&UIFinishContentFrame::bottomFade1, "bottomFade1")
                            .Transition(&UIFinishContentFrame::bottomFadeout, "bottomFadeout");
  return b;
}

void UIFinishContentFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIFinishFrame>& UIFinishFrame::Bindings() {
  static const auto b = ViewBindings<UIFinishFrame>()
                            .Child(&UIFinishFrame::frmContent, "frmContent");
  return b;
}

void UIFinishFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// CommonBinder::BindAll does not call this, so it has to be called separately before a finish view
// is created.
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

// Must list the same views as BindCommonFinishViews; a new finish view needs a line in both.
void DeclareCommonFinishBindings() {
  using detail::DeclareView;
  DeclareView<UIFinishLevelPgb>();
  DeclareView<UIFinishBtn2>();
  DeclareView<UIFinishVideoBtn>();
  DeclareView<UIFinishRouletteBtn>();
  DeclareView<UIAdaptiveAdFrame>();
  DeclareView<UIStarFrame>();
  DeclareView<UIFinishLevelFrame>();
  DeclareView<UIFinishBottomFrame>();
  DeclareView<UIFinishContentFrame>();
  DeclareView<UIFinishFrame>();
}

}  // namespace game
