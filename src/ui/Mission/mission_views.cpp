/*
 * Fills mission rows from the mission model and answers their buttons. A row stores only its
 * mission's id and looks the data up again at each use, so a reused row carries no pointer over
 * from its last mission. The one button has two roles: the render sets the page of its controller,
 * and a later click reads that page to decide between claiming the reward and going to complete
 * the mission.
 */
#include "ui/Mission/mission_views.h"

#include <algorithm>

#include "framework/core/text_tool.h"
#include "framework/window/window_id.h"
#include "framework/window/window_manager.h"
#include "lobby/lobby_utils.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/gtextfield.h"
#include "progress/mission_manager.h"
#include "progress/mission_window.h"
#include "ui/Common/view_binding.h"

namespace game {

const ViewBindings<UIOnceRewardBtn>& UIOnceRewardBtn::Bindings() {
  static const auto b = ViewBindings<UIOnceRewardBtn>()
                            .Controller(&UIOnceRewardBtn::ctrlReward, "ctrlReward", {"0", "1"});
  return b;
}

void UIOnceRewardBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The dotted name stands for the "bar" child inside the progress bar, which SetMissionData fetches
// by name when it needs it.
const ViewBindings<UIMissionRender>& UIMissionRender::Bindings() {
  static const auto b = ViewBindings<UIMissionRender>()
                            .Controller(&UIMissionRender::ctrlComplete, "ctrlComplete", {"0", "1"})
                            .Child(&UIMissionRender::txtMissionDesc, "txtMissionDesc")
                            .Child(&UIMissionRender::pgbMission, "pgbMission")
                            .Expect<gui::GObject>("pgbMission.bar")
                            .Child(&UIMissionRender::btnReward, "btnReward")
                            .Child(&UIMissionRender::txtRewardCoin, "txtRewardCoin")
                            .Theme();
  return b;
}

void UIMissionRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // The handler captures this, so its token is kept for removal in HandleDispose.
  if (btnReward) clickToken_ = btnReward->onClick.Add([this] { OnRewardBtnClick(); });
}

// The click handler goes first, while btnReward can still be used; the base class disposes the
// component after that. Clearing the token makes a second call skip the removal.
void UIMissionRender::HandleDispose() {
  if (btnReward && clickToken_) btnReward->onClick.Remove(clickToken_);
  clickToken_ = 0;
  ThemedView<gui::GComponent>::HandleDispose();
}

// Null for a row without an id and for an id the model does not find, so callers check the result.
const MissionData* UIMissionRender::missionData() const {
  return missionId_.empty() ? nullptr : MissionModel::inst().Find(missionId_);
}

void UIMissionRender::SetMissionData(const std::string& missionId) {
  missionId_ = missionId;
  const MissionData* m = missionData();
  const MissionInfo* info = m ? MissionModel::inst().Info(m->id) : nullptr;
  // Rows are reused: each render decides the visibility again.
  SetVisible(m && info && !m->lstStage.empty());
  // This return guards the dereferences of m and info below. It also keeps out an empty stage
  // list, for which the last stage's index would be -1.
  if (!visible()) return;

  const int stages = static_cast<int>(m->lstStage.size());
  // stageIndex counts from 0 and reaches the stage count when all are done. With 3 stages, 0 to 2
  // show that stage, while 3 marks the row complete and keeps showing the last one, index 2.
  const bool complete = info->stageIndex >= stages;
  if (ctrlComplete) ctrlComplete->SetSelectedIndex(complete ? 1 : 0);
  const MissionStageData& stage = m->lstStage[static_cast<size_t>(complete ? stages - 1 : info->stageIndex)];

  if (txtMissionDesc) {
    // Only the first listed game is named; an empty list or an id of 0 or less gives an empty
    // name.
    const int first = m->lstSpecifiedGame.empty() ? 0 : m->lstSpecifiedGame.front();
    const std::string game = first > 0 ? LobbyUtils::GetGameName(static_cast<GameName>(first)) : std::string();
    const std::string target = std::to_string(stage.checkCount);
    // The order of the arguments is fixed by the placeholders: {0} is the target count, {1} the
    // game's name and {2} the level.
    txtMissionDesc->SetText(TextTool::Format(m->desc(), {target, game, m->specifiedLevel}));
  }
  if (pgbMission) {
    pgbMission->SetMax(stage.checkCount);
    // Progress beyond the target is capped, so a count of 7 for a target of 5 shows 5 of 5. The
    // fill is hidden at a count of zero.
    pgbMission->SetValue(std::min(stage.checkCount, info->checkCount));
    if (gui::GObject* bar = pgbMission->GetChild("bar")) bar->SetVisible(info->checkCount > 0);
  }
  if (btnReward) {
    const bool ready = MissionManager::HasMissionReward(m->id);
    // An unfinished mission gets the go button only if it is checked by watching video ads; other
    // unfinished missions show no button.
    const bool go = !ready && m->checkType == MissionCheckType::WATCH_VIDEO_AD;
    btnReward->SetVisible(ready || go);
    btnReward->SetEnabled(ready || go);
    // OnRewardBtnClick reads this page back, so the two must agree on 1 for claim and 0 for go.
    if (btnReward->ctrlReward) btnReward->ctrlReward->SetSelectedIndex(ready ? 1 : 0);
  }
  if (txtRewardCoin) txtRewardCoin->SetText(TextTool::Format("+{0}", {std::to_string(stage.rewardCoin)}));
  if (ctrlTheme) ctrlTheme->SetSelectedPage(ThemeSource::CurrentName());
}

void UIMissionRender::OnRewardBtnClick() {
  const MissionData* m = missionData();
  // The id is looked up again at the click; if it no longer leads to a mission, the whole window
  // closes.
  if (!m) {
    WindowManager::Close(WindowId::MISSION);
    return;
  }
  if (btnReward && btnReward->ctrlReward && btnReward->ctrlReward->selectedIndex() == 1) {
    // The click is dropped before the claim, so the reward is not taken while the coin window is
    // busy.
    if (MissionWindow::CoinWindowBusy()) return;
    int coins = 0;
    // A claim that fails (claimed meanwhile) pays nothing, so nothing opens.
    if (MissionManager::TryGetMissionReward(m->id, coins)) MissionWindow::OpenCoinAchieve(coins);
    return;
  }
  // Reached on page 0, and also when the button has no controller.
  MissionManager::GoToCompleteMission(m->id);
}

const ViewBindings<UIMissionFrame>& UIMissionFrame::Bindings() {
  static const auto b = ViewBindings<UIMissionFrame>()
                            .Child(&UIMissionFrame::frame, "frame")
                            .Child(&UIMissionFrame::lstMission, "lstMission")
                            .Child(&UIMissionFrame::btnAllReward, "btnAllReward");
  return b;
}

void UIMissionFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void MissionBinder::BindAll() {
  using detail::BindView;
  BindView<UIMissionFrame>();
  BindView<UIMissionRender>();
  BindView<UIOnceRewardBtn>();
}

void MissionBinder::DeclareBindings() {
  using detail::DeclareView;
  DeclareView<UIOnceRewardBtn>();
  DeclareView<UIMissionRender>();
  DeclareView<UIMissionFrame>();
}

}  // namespace game
