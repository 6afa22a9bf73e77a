/*
 * Wires the top bar once when it is built: named children are bound to fields, clicks go to
 * TopBar's static handlers, and two mission messages lead to one refresh. What depends on the
 * current level waits until the bar reaches the stage. The tokens of the two listeners are kept so
 * that disposal can take them off again.
 */
#include "ui/Lobby/top_bar_views.h"

#include "framework/core/message.h"
#include "framework/window/win_tool.h"
#include "lobby/top_bar.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/view_binding.h"

namespace game {

const ViewBindings<UITopAreaFrame>& UITopAreaFrame::Bindings() {
  // Built on the first call and shared by all bars: the table holds member pointers and names, and
  // Bind gets the instance.
  static const auto b = ViewBindings<UITopAreaFrame>()
                            .Controller(&UITopAreaFrame::ctrlShowRoulette, "ctrlShowRoulette")
                            .Child(&UITopAreaFrame::imgBangs, "imgBangs")
                            .Child(&UITopAreaFrame::txtLevel, "txtLevel")
                            .Child(&UITopAreaFrame::btnMenu, "btnMenu")
                            .Child(&UITopAreaFrame::btnBack, "btnBack")
                            .Child(&UITopAreaFrame::btnRoulette, "btnRoulette")
                            .Child(&UITopAreaFrame::btnNextLevel, "btnNextLevel")
                            .Child(&UITopAreaFrame::btnMission, "btnMission")
                            // Followed once the buttons are wired and the mission one hidden (BindTheme below).
                            .ExpectController("ctrlTheme", detail::ThemePages());
  return b;
}

void UITopAreaFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  // Bind fills the child pointers, so it has to come before the null checks below.
  Bindings().Bind(*this);

  // Being a one-time handler, it does not run again if the bar leaves the stage and returns.
  onAddedToStage.AddOnce([this] { OnAddedToStage(); });
  if (btnMenu) btnMenu->onClick.Add([] { TopBar::OnMenuClick(); });
  if (btnBack) btnBack->onClick.Add([] { TopBar::OnBackClick(); });
  if (btnNextLevel) btnNextLevel->onClick.Add([] { TopBar::OnNextLevelClick(); });
  if (btnMission) {
    btnMission->onClick.Add([] { TopBar::OnMissionBtnClick(); });
    btnMission->SetVisible(false);
  }
  // Both listeners capture this, so they must be removed before the bar goes away.
  missionCount_ = Message::AddListener(MsgType::MISSION_CHECK_COUNT_UPDATE, [this] { RefreshMission(); }, this);
  missionStage_ = Message::AddListener(MsgType::MISSION_STAGE_UPDATE, [this] { RefreshMission(); }, this);
  BindTheme();
}

void UITopAreaFrame::OnAddedToStage() {
  if (imgBangs) imgBangs->SetHeight(TopBar::BangsHeight());
  if (txtLevel) txtLevel->SetText(TopBar::LevelText());
  // Next shows whether it leads anywhere: not past a stage that is still to be solved.
  if (btnNextLevel) btnNextLevel->SetEnabled(TopBar::CanGoNext());
  RefreshMission();
}

void UITopAreaFrame::RefreshMission() {
  // Messages can arrive while the button is missing or hidden; they then change nothing.
  if (!btnMission || !btnMission->visible()) return;
  ++missionRefreshes_;
}

// Takes the listeners off before the base class disposes the component, so no later message
// reaches a disposed bar.
void UITopAreaFrame::HandleDispose() {
  Message::RemoveListener(MsgType::MISSION_CHECK_COUNT_UPDATE, missionCount_);
  Message::RemoveListener(MsgType::MISSION_STAGE_UPDATE, missionStage_);
  missionCount_ = missionStage_ = 0;
  ThemedView<gui::GComponent>::HandleDispose();
}

void BindTopBarViews() { detail::BindView<UITopAreaFrame>(); }

void DeclareTopBarBindings() { detail::DeclareView<UITopAreaFrame>(); }

void RegisterTopBarWindows() { WinTool::AddToPackage("Lobby", BindTopBarViews, {}); }

}  // namespace game
