#include "ui/Lobby/top_bar_views.h"

#include "framework/core/message.h"
#include "framework/window/win_tool.h"
#include "lobby/top_bar.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/view_binding.h"

namespace game {

void UITopAreaFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlShowRoulette = GetController("ctrlShowRoulette");
  imgBangs = GetChild<gui::GGraph>("imgBangs");
  txtLevel = GetChild<gui::GTextField>("txtLevel");
  btnMenu = GetChild<gui::GButton>("btnMenu");
  btnBack = GetChild<UIBtnBack>("btnBack");
  btnRoulette = GetChild<gui::GButton>("btnRoulette");
  btnNextLevel = GetChild<UIBtnCommon>("btnNextLevel");
  btnMission = GetChild<gui::GButton>("btnMission");

  onAddedToStage.AddOnce([this] { OnAddedToStage(); });
  if (btnMenu) btnMenu->onClick.Add([] { TopBar::OnMenuClick(); });
  if (btnBack) btnBack->onClick.Add([] { TopBar::OnBackClick(); });
  if (btnNextLevel) btnNextLevel->onClick.Add([] { TopBar::OnNextLevelClick(); });
  if (btnMission) {
    btnMission->onClick.Add([] { TopBar::OnMissionBtnClick(); });
    btnMission->SetVisible(false);
  }
  missionCount_ = Message::AddListener(MsgType::MISSION_CHECK_COUNT_UPDATE, [this] { RefreshMission(); }, this);
  missionStage_ = Message::AddListener(MsgType::MISSION_STAGE_UPDATE, [this] { RefreshMission(); }, this);
  BindTheme();
}

void UITopAreaFrame::OnAddedToStage() {
  if (imgBangs) imgBangs->SetHeight(TopBar::BangsHeight());
  if (txtLevel) txtLevel->SetText(TopBar::LevelText());
  RefreshMission();
}

void UITopAreaFrame::RefreshMission() {
  if (!btnMission || !btnMission->visible()) return;
  ++missionRefreshes_;
}

void UITopAreaFrame::HandleDispose() {
  Message::RemoveListener(MsgType::MISSION_CHECK_COUNT_UPDATE, missionCount_);
  Message::RemoveListener(MsgType::MISSION_STAGE_UPDATE, missionStage_);
  missionCount_ = missionStage_ = 0;
  ThemedView<gui::GComponent>::HandleDispose();
}

void BindTopBarViews() { detail::BindView<UITopAreaFrame>(); }

void DeclareTopBarBindings() {
  using gui::Binding;
  detail::DeclareView<UITopAreaFrame>({detail::ThemeController(), Binding::Controller("ctrlShowRoulette"),
                                       Binding::Child<gui::GGraph>("imgBangs"),
                                       Binding::Child<gui::GTextField>("txtLevel"),
                                       Binding::Child<gui::GButton>("btnMenu"), Binding::Child<UIBtnBack>("btnBack"),
                                       Binding::Child<gui::GButton>("btnRoulette"),
                                       Binding::Child<UIBtnCommon>("btnNextLevel"),
                                       Binding::Child<gui::GButton>("btnMission")});
}

void RegisterTopBarWindows() { WinTool::AddToPackage("Lobby", BindTopBarViews, {}); }

}  // namespace game
