#include "ui/Lobby/reward_views.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lobby/lobby_defs.h"
#include "lobby/lobby_utils.h"
#include "platform/core/log.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/achievement_manager.h"
#include "progress/achievement_model.h"
#include "ui/Common/view_binding.h"

namespace game {
namespace {

using gui::Binding;

// The game a per-game check id names, or DEF for the shared counters.
bool GameOfCheckId(int checkId, GameName& out) {
  switch (static_cast<AchievementCheckID1>(checkId)) {
    case AchievementCheckID1::Oneline: out = GameName::ONE_LINE; return true;
    case AchievementCheckID1::ColorFill: out = GameName::COLOR_FILL; return true;
    case AchievementCheckID1::Sudoku: out = GameName::SUDOKU; return true;
    default: return false;
  }
}

void SelectIndexClamped(gui::Controller* c, int index) {
  if (!c || c->pageCount() == 0) return;
  c->SetSelectedIndex(std::min(index, c->pageCount() - 1));
}

}  // namespace

// ---- seven-day reward

void UIBtnDayReward::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  rewardState = GetController("rewardState");
  ctrlTheme = GetController("ctrlTheme");
  txtDay = GetChild<gui::GTextField>("txtDay");
  txtRewardNum = GetChild<gui::GTextField>("txtRewardNum");
}

void UIBtnDouble::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  liugaung = GetTransition("liugaung");
}

void UISevenDayReward::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  for (int i = 0; i < kDays; ++i)
    btnDays[static_cast<size_t>(i)] = GetChild<UIBtnDayReward>("btnDay" + std::to_string(i + 1));
  btnObtain = GetChild<gui::GButton>("btnObtain");
  btnDouble = GetChild<UIBtnDouble>("btnDouble");
  frame = GetChild<gui::GComponent>("frame");
}

// ---- achievements

void UIBtnReceive::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
}

void UIComBoxAchievementSort_item::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  BindTheme();
}

void MarkSortRowEnds(int index, int count, gui::GObject* row) {
  auto* com = dynamic_cast<gui::GComponent*>(row);
  gui::Controller* state = com ? com->GetController("ctrlState") : nullptr;
  if (!state) return;
  if (index == 0) state->SetSelectedIndex(1);
  if (index == count - 1) state->SetSelectedIndex(2);
}

void UIComBoxAchievementSort_popup::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  list = GetChild<gui::GList>("list");
  BindTheme();
  if (!list) return;
  list->SetDraggable(false);
  list->itemRenderer = [](int i, gui::GObject* row) { MarkSortRowEnds(i, kAchievementSortCount, row); };
  list->SetNumItems(kAchievementSortCount);
}

void UIComBoxAchievementSort::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComboBox::ConstructFromXML(xml);
  BindTheme();
  imgBG = GetChild<gui::GObject>("imgBG");
  // The box installs its own renderer on the drop-down's list (the texts); the ends
  // are marked after it, with the box's item count.
  if (gui::GList* l = list()) {
    auto texts = l->itemRenderer;
    gui::GComboBox* box = this;
    l->itemRenderer = [texts, box](int i, gui::GObject* row) {
      if (texts) texts(i, row);
      MarkSortRowEnds(i, static_cast<int>(box->items().size()), row);
    };
  }
}

int UIAchievementRender::StateOf(const AchievementTask& task, bool isReceive) {
  if (isReceive) return 2;
  return task.IsComplete() ? 0 : 1;
}

void UIAchievementRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  txtAchName = GetChild<gui::GTextField>("txtAchName");
  txtAcheDesc = GetChild<gui::GTextField>("txtAcheDesc");
  txtCheck = GetChild<gui::GTextField>("txtCheck");
  txtGold = GetChild<gui::GTextField>("txtGold");
  txtAchPoint = GetChild<gui::GTextField>("txtAchPoint");
  btnReceive = GetChild<UIBtnReceive>("btnReceive");
  BindTheme();
  // Rows are reused for other tasks: the handler reads the task shown at the click.
  if (btnReceive) btnReceive->onClick.Add([this] { OnReceiveClick(); });
}

void UIAchievementRender::Show(AchievementTask* task, bool isReceive) {
  _task = task;
  _manager = &AchievementManager::Inst();
  SetTouchable(true);
  if (!task) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  const int state = StateOf(*task, isReceive);
  if (ctrlState) ctrlState->SetSelectedIndex(state);
  if (btnReceive) SelectIndexClamped(btnReceive->ctrlState, state);
  if (isReceive) SetTouchable(false);
  const AchievementTemplate& row = task->row();
  if (txtAchName) txtAchName->SetText(row.szName);
  if (txtAcheDesc) txtAcheDesc->SetText(row.szDesc);
  if (txtCheck) txtCheck->SetText(std::to_string(task->progress()) + "/" + std::to_string(task->maxRequire()));
  if (txtGold) txtGold->SetText(std::to_string(row.nRewardGolden));
  if (txtAchPoint) txtAchPoint->SetText(std::to_string(row.nRewardAchieve));
}

void UIAchievementRender::OnReceiveClick() {
  if (!_task || !_manager) return;
  const AchievementTemplate& row = _task->row();
  if (_task->IsComplete()) {
    _manager->GetReward(row.iAchieveID);
    return;
  }
  GameName game = GameName::DEF;
  switch (static_cast<AchievementCheckType>(row.nCheckType)) {
    case AchievementCheckType::PassStage:
    case AchievementCheckType::TipUsed:
      if (row.nCheckId == static_cast<int>(AchievementCheckID1::Common)) {
        GotoManager::Inst().GotoSelectStage(GameMode::DEF, GameName::DEF);
      } else if (GameOfCheckId(row.nCheckId, game)) {
        GotoManager::Inst().GotoSelectStage(GameMode::DEF, game);
      }
      break;
    case AchievementCheckType::ModeClear:
      if (GameOfCheckId(row.nCheckId, game) && row.nCheckId2 >= 1 && row.nCheckId2 <= static_cast<int>(GameMode::DEF))
        GotoManager::Inst().GotoSelectStage(static_cast<GameMode>(row.nCheckId2 - 1), game);
      break;
    default: break;
  }
}

void UIAchievementFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  lstAchievement = GetChild<gui::GList>("lstAchievement");
  comboxSort = GetChild<UIComBoxAchievementSort>("comboxSort");
  _comboBox = comboxSort;
  txtPoint = GetChild<gui::GTextField>("txtPoint");
  btnBack = GetChild<gui::GButton>("btnBack");
  btnShare = GetChild<gui::GButton>("btnShare");
  BindTheme();

  if (_comboBox) {
    std::vector<std::string> names;
    for (int i = 0; i < kAchievementSortCount; ++i) names.emplace_back(AchievementSortName(static_cast<AchievementSort>(i)));
    _comboBox->SetItems(names);
    _comboBox->SetValues(names);
    _comboBox->SetSelectedIndex(0);
    _comboBox->onChanged.Add([this] { OnSortChanged(); });
  }
  if (txtPoint) txtPoint->SetText(std::to_string(AchieveModel::Inst().achievementPoint()));
  if (lstAchievement) {
    lstAchievement->SetVirtual();
    lstAchievement->itemRenderer = [](int i, gui::GObject* obj) {
      auto* row = dynamic_cast<UIAchievementRender*>(obj);
      if (!row) return;
      bool isReceive = false;
      AchievementTask* task = AchievementManager::Inst().GetAchievementTask(i, isReceive);
      row->Show(task, isReceive);
    };
    lstAchievement->SetNumItems(AchievementManager::Inst().GetAchievementListCount());
  }
  AchieveModel& model = AchieveModel::Inst();
  progressToken_ = model.AddListener(AchievementEvent::PROGRESS_UPDATE, [this] { Refresh(); }, OwnerKey(this));
  pointToken_ = model.AddListener(AchievementEvent::ACHIEVEMENT_POINT_UPDATE, [this] { Refresh(); }, OwnerKey(this));
}

void UIAchievementFrame::Refresh() {
  if (txtPoint) txtPoint->SetText(std::to_string(AchieveModel::Inst().achievementPoint()));
  if (!lstAchievement) return;
  lstAchievement->SetNumItems(AchievementManager::Inst().GetAchievementListCount());
  lstAchievement->RefreshVirtualList();
}

void UIAchievementFrame::OnSortChanged() {
  if (!_comboBox) return;
  // The value is the member name; the shown title may be translated.
  std::string name = _comboBox->value();
  if (name.empty()) name = _comboBox->title();
  AchievementSort sort = AchievementSort::All;
  if (!AchievementSortFromName(name, sort)) {
    platform::Log::Warning("achievement filter: no group named \"" + name + "\"");
    return;
  }
  AchievementManager::Inst().SortByAchievementType(sort);
  Refresh();
}

void UIAchievementFrame::HandleDispose() {
  AchieveModel& model = AchieveModel::Inst();
  model.RemoveListener(AchievementEvent::PROGRESS_UPDATE, progressToken_);
  model.RemoveListener(AchievementEvent::ACHIEVEMENT_POINT_UPDATE, pointToken_);
  progressToken_ = pointToken_ = 0;
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- coin flight

void UIAchievementRewardMoveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  coin_anim = GetTransition("coin_anim");
  icon1 = GetChild<gui::GObject>("icon1");
  icon2 = GetChild<gui::GObject>("icon2");
  icon3 = GetChild<gui::GObject>("icon3");
}

// ---- binders

void BindSevenRewardViews() {
  using detail::BindView;
  BindView<UISevenDayReward>();
  BindView<UIBtnDayReward>();
  BindView<UIBtnDouble>();
}

void BindAchievementLobbyViews() {
  using detail::BindView;
  BindView<UIComBoxAchievementSort_item>();
  BindView<UIComBoxAchievementSort_popup>();
  BindView<UIComBoxAchievementSort>();
  BindView<UIAchievementFrame>();
  BindView<UIAchievementRender>();
  BindView<UIBtnReceive>();
}

void BindAchievementCommonViews() { detail::BindView<UIAchievementRewardMoveFrame>(); }

void DeclareRewardBindings() {
  using detail::DeclareView;
  using detail::ThemeController;
  DeclareView<UIBtnDayReward>({ThemeController(), Binding::Controller("rewardState", {"received", "unreceived"}),
                               Binding::Child<gui::GTextField>("txtDay"),
                               Binding::Child<gui::GTextField>("txtRewardNum")});
  DeclareView<UIBtnDouble>({ThemeController(), Binding::Transition("liugaung")});
  std::vector<Binding> seven{ThemeController(), Binding::Child<gui::GButton>("btnObtain"),
                             Binding::Child<UIBtnDouble>("btnDouble"), Binding::Child<gui::GComponent>("frame")};
  for (int i = 1; i <= UISevenDayReward::kDays; ++i)
    seven.push_back(Binding::Child<UIBtnDayReward>("btnDay" + std::to_string(i)));
  DeclareView<UISevenDayReward>(seven);

  DeclareView<UIBtnReceive>({Binding::Controller("ctrlState", {"0", "1"})});
  DeclareView<UIComBoxAchievementSort_item>({ThemeController(), Binding::Controller("ctrlState", {"0", "1", "2"})});
  DeclareView<UIComBoxAchievementSort_popup>({ThemeController(), Binding::Child<gui::GList>("list")});
  DeclareView<UIComBoxAchievementSort>({ThemeController(), Binding::Child<gui::GObject>("imgBG")});
  DeclareView<UIAchievementRender>(
      {ThemeController(), Binding::Controller("ctrlState", {"0", "1", "2"}),
       Binding::Child<gui::GTextField>("txtAchName"), Binding::Child<gui::GTextField>("txtAcheDesc"),
       Binding::Child<gui::GTextField>("txtCheck"), Binding::Child<gui::GTextField>("txtGold"),
       Binding::Child<gui::GTextField>("txtAchPoint"), Binding::Child<UIBtnReceive>("btnReceive")});
  DeclareView<UIAchievementFrame>({ThemeController(), Binding::Child<gui::GList>("lstAchievement"),
                                   Binding::Child<UIComBoxAchievementSort>("comboxSort"),
                                   Binding::Child<gui::GTextField>("txtPoint"), Binding::Child<gui::GButton>("btnBack"),
                                   Binding::Child<gui::GButton>("btnShare")});
  DeclareView<UIAchievementRewardMoveFrame>({Binding::Transition("coin_anim"), Binding::Child<gui::GObject>("icon1"),
                                             Binding::Child<gui::GObject>("icon2"),
                                             Binding::Child<gui::GObject>("icon3")});
}

}  // namespace game
