/*
 * Binds the seven-day reward, achievement and coin-flight views, and runs the achievement list.
 * The frame owns the flow: its list renderer asks AchievementManager for the task at an index and
 * hands it to a row, which paints one of three states and keeps the task for its button. A click
 * on that button either claims the reward or leads to a stage screen. Choosing a filter changes
 * what the manager lists, and model events report new progress or points; both paths end in
 * Refresh. The frame's model listeners capture the frame, so they have to be removed when it is
 * disposed.
 */
#include "ui/Lobby/reward_views.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lobby/game_info.h"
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


// The game a per-game check id names; none for the shared counters.
bool GameOfCheckId(int checkId, GameName& out) {
  const auto id = static_cast<AchievementCheckID1>(checkId);
  // Def stands for no game here; without this test, a game whose achievement field is Def would
  // match it.
  if (id == AchievementCheckID1::Def) return false;
  for (const GameInfo* info : AllGames())
    if (info->achievement == id) {
      // The first match wins. On a false return out keeps the caller's value.
      out = info->game;
      return true;
    }
  return false;
}

// Limits the index at the top only, so callers must not pass a negative one. State 2 on a
// controller with two pages becomes min(2, 1) = 1; a missing or empty controller is left alone.
void SelectIndexClamped(gui::Controller* c, int index) {
  if (!c || c->pageCount() == 0) return;
  c->SetSelectedIndex(std::min(index, c->pageCount() - 1));
}

}  // namespace

// ---- seven-day reward

const ViewBindings<UIBtnDayReward>& UIBtnDayReward::Bindings() {
  static const auto b = ViewBindings<UIBtnDayReward>()
                            .Controller(&UIBtnDayReward::rewardState, "rewardState", {"received", "unreceived"})
                            .Controller(&UIBtnDayReward::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UIBtnDayReward::txtDay, "txtDay")
                            .Child(&UIBtnDayReward::txtRewardNum, "txtRewardNum");
  return b;
}

void UIBtnDayReward::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnDouble>& UIBtnDouble::Bindings() {
  static const auto b = ViewBindings<UIBtnDouble>()
                            .Controller(&UIBtnDouble::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Transition(&UIBtnDouble::liugaung, "liugaung");
  return b;
}

void UIBtnDouble::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UISevenDayReward>& UISevenDayReward::Bindings() {
  // The seven day entries need a loop, so the table is built in a lambda that runs once, when b is
  // initialised.
  static const auto b = [] {
    auto days = ViewBindings<UISevenDayReward>().Controller(&UISevenDayReward::ctrlTheme, "ctrlTheme",
                                                            detail::ThemePages());
    // Slot i takes the child numbered i + 1: slot 0 is btnDay1 and slot 6 is btnDay7. The result
    // of Child is dropped, so the loop relies on Child adding the entry to days itself; std::move
    // is just a cast here.
    for (size_t i = 0; i < static_cast<size_t>(kDays); ++i)
      std::move(days).Child(&UISevenDayReward::btnDays, i, "btnDay" + std::to_string(i + 1));
    // The lambda's deduced return type is a value, so b does not end up referring to the local
    // days.
    return std::move(days)
        .Child(&UISevenDayReward::btnObtain, "btnObtain")
        .Child(&UISevenDayReward::btnDouble, "btnDouble")
        .Child(&UISevenDayReward::frame, "frame");
  }();
  return b;
}

void UISevenDayReward::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- achievements

const ViewBindings<UIBtnReceive>& UIBtnReceive::Bindings() {
  static const auto b = ViewBindings<UIBtnReceive>().Controller(&UIBtnReceive::ctrlState, "ctrlState", {"0", "1"});
  return b;
}

void UIBtnReceive::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIComBoxAchievementSort_item>& UIComBoxAchievementSort_item::Bindings() {
  static const auto b = ViewBindings<UIComBoxAchievementSort_item>()
                            .Controller(&UIComBoxAchievementSort_item::ctrlState, "ctrlState", {"0", "1", "2"})
                            .Theme();
  return b;
}

void UIComBoxAchievementSort_item::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Works on any row that has a ctrlState controller; a null row, another kind of object or a row
// without that controller is skipped. With four rows, index 0 gets page 1 and index 3 gets page 2,
// while 1 and 2 are not touched.
void MarkSortRowEnds(int index, int count, gui::GObject* row) {
  auto* com = dynamic_cast<gui::GComponent*>(row);
  gui::Controller* state = com ? com->GetController("ctrlState") : nullptr;
  if (!state) return;
  if (index == 0) state->SetSelectedIndex(1);
  // Not an else branch: a single row is both first and last, and ends on page 2.
  if (index == count - 1) state->SetSelectedIndex(2);
}

const ViewBindings<UIComBoxAchievementSort_popup>& UIComBoxAchievementSort_popup::Bindings() {
  static const auto b =
      ViewBindings<UIComBoxAchievementSort_popup>().Child(&UIComBoxAchievementSort_popup::list, "list").Theme();
  return b;
}

void UIComBoxAchievementSort_popup::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  if (!list) return;
  list->SetDraggable(false);
  // Set before SetNumItems, which makes the list fill its rows through this renderer.
  list->itemRenderer = [](int i, gui::GObject* row) { MarkSortRowEnds(i, kAchievementSortCount, row); };
  list->SetNumItems(kAchievementSortCount);
}

const ViewBindings<UIComBoxAchievementSort>& UIComBoxAchievementSort::Bindings() {
  static const auto b =
      ViewBindings<UIComBoxAchievementSort>().Theme().Child(&UIComBoxAchievementSort::imgBG, "imgBG");
  return b;
}

void UIComBoxAchievementSort::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComboBox::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // The box installs its own renderer on the drop-down's list (the texts); the ends
  // are marked after it, with the box's item count.
  if (gui::GList* l = list()) {
    // The old renderer is copied out before it is replaced; the new one calls that copy, so the
    // texts are still written.
    auto texts = l->itemRenderer;
    gui::GComboBox* box = this;
    l->itemRenderer = [texts, box](int i, gui::GObject* row) {
      if (texts) texts(i, row);
      // The count is read at each rendering, so a later SetItems with another number of entries
      // moves the end mark along.
      MarkSortRowEnds(i, static_cast<int>(box->items().size()), row);
    };
  }
}

// Received is tested first and wins whatever the task's progress says. The numbers are page
// indexes, not stages in order: a task goes from 1 to 0 and then to 2.
int UIAchievementRender::StateOf(const AchievementTask& task, bool isReceive) {
  if (isReceive) return 2;
  return task.IsComplete() ? 0 : 1;
}

const ViewBindings<UIAchievementRender>& UIAchievementRender::Bindings() {
  static const auto b = ViewBindings<UIAchievementRender>()
                            .Controller(&UIAchievementRender::ctrlState, "ctrlState", {"0", "1", "2"})
                            .Child(&UIAchievementRender::txtAchName, "txtAchName")
                            .Child(&UIAchievementRender::txtAcheDesc, "txtAcheDesc")
                            .Child(&UIAchievementRender::txtCheck, "txtCheck")
                            .Child(&UIAchievementRender::txtGold, "txtGold")
                            .Child(&UIAchievementRender::txtAchPoint, "txtAchPoint")
                            .Child(&UIAchievementRender::btnReceive, "btnReceive")
                            .Theme();
  return b;
}

void UIAchievementRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // Rows are reused for other tasks: the handler reads the task shown at the click.
  if (btnReceive) btnReceive->onClick.Add([this] { OnReceiveClick(); });
}

// Has to undo whatever the row showed before, since a reused row may come back hidden or
// untouchable.
void UIAchievementRender::Show(AchievementTask* task, bool isReceive) {
  // Stored even when null, so that a click on an empty row finds no task and does nothing.
  _task = task;
  _manager = &AchievementManager::Inst();
  // Lifts the block that a received task may have left on this row.
  SetTouchable(true);
  if (!task) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  const int state = StateOf(*task, isReceive);
  if (ctrlState) ctrlState->SetSelectedIndex(state);
  // The button's table names two pages against the row's three, so the index is clamped: a
  // received task puts a two-page button on page 1, the same as one under way.
  if (btnReceive) SelectIndexClamped(btnReceive->ctrlState, state);
  // Without this, a click on a received task that still counts as complete would ask for its
  // reward again.
  if (isReceive) SetTouchable(false);
  const AchievementTemplate& row = task->row();
  if (txtAchName) txtAchName->SetText(row.szName);
  if (txtAcheDesc) txtAcheDesc->SetText(row.szDesc);
  // Progress 3 of a required 10 reads "3/10".
  if (txtCheck) txtCheck->SetText(std::to_string(task->progress()) + "/" + std::to_string(task->maxRequire()));
  if (txtGold) txtGold->SetText(std::to_string(row.nRewardGolden));
  if (txtAchPoint) txtAchPoint->SetText(std::to_string(row.nRewardAchieve));
}

void UIAchievementRender::OnReceiveClick() {
  if (!_task || !_manager) return;
  const AchievementTemplate& row = _task->row();
  if (_task->IsComplete()) {
    // The row does not repaint itself after the claim; repainting comes from the frame's model
    // listeners.
    _manager->GetReward(row.iAchieveID);
    return;
  }
  GameName game = GameName::DEF;
  switch (static_cast<AchievementCheckType>(row.nCheckType)) {
    case AchievementCheckType::PassStage:
    case AchievementCheckType::TipUsed:
      // A common counter belongs to no single game, so both arguments are DEF. Otherwise the id
      // has to match a game, and a click on an unmatched one goes nowhere.
      if (row.nCheckId == static_cast<int>(AchievementCheckID1::Common)) {
        GotoManager::Inst().GotoSelectStage(GameMode::DEF, GameName::DEF);
      } else if (GameOfCheckId(row.nCheckId, game)) {
        GotoManager::Inst().GotoSelectStage(GameMode::DEF, game);
      }
      break;
    case AchievementCheckType::ModeClear:
      // nCheckId2 counts modes from 1, so 1 becomes the mode numbered 0, and a value equal to DEF
      // becomes the one just below DEF. Values outside that range are refused before the cast, so
      // DEF itself is not passed on from here.
      if (GameOfCheckId(row.nCheckId, game) && row.nCheckId2 >= 1 && row.nCheckId2 <= static_cast<int>(GameMode::DEF))
        GotoManager::Inst().GotoSelectStage(static_cast<GameMode>(row.nCheckId2 - 1), game);
      break;
    // Other kinds of check have no screen to lead to, so the click has no effect.
    default: break;
  }
}

const ViewBindings<UIAchievementFrame>& UIAchievementFrame::Bindings() {
  static const auto b = ViewBindings<UIAchievementFrame>()
                            .Child(&UIAchievementFrame::lstAchievement, "lstAchievement")
                            .Child(&UIAchievementFrame::comboxSort, "comboxSort")
                            .Child(&UIAchievementFrame::txtPoint, "txtPoint")
                            .Child(&UIAchievementFrame::btnBack, "btnBack")
                            .Child(&UIAchievementFrame::btnShare, "btnShare")
                            .Theme();
  return b;
}

void UIAchievementFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  _comboBox = comboxSort;

  if (_comboBox) {
    std::vector<std::string> names;
    // Entry i is the name of the enum value i, so the order of the box follows AchievementSort.
    for (int i = 0; i < kAchievementSortCount; ++i) names.emplace_back(AchievementSortName(static_cast<AchievementSort>(i)));
    _comboBox->SetItems(names);
    // Titles and values start out equal; OnSortChanged reads the value, so the titles can change
    // without breaking the filter.
    _comboBox->SetValues(names);
    _comboBox->SetSelectedIndex(0);
    // Added after the first selection, so that setting index 0 cannot run OnSortChanged while the
    // frame is still being built.
    _comboBox->onChanged.Add([this] { OnSortChanged(); });
  }
  if (txtPoint) txtPoint->SetText(std::to_string(AchieveModel::Inst().achievementPoint()));
  if (lstAchievement) {
    lstAchievement->SetVirtual();
    lstAchievement->itemRenderer = [](int i, gui::GObject* obj) {
      auto* row = dynamic_cast<UIAchievementRender*>(obj);
      if (!row) return;
      bool isReceive = false;
      // The index counts within the manager's current list, so the same i can mean another task
      // after the filter changes. isReceive is filled in by the call.
      AchievementTask* task = AchievementManager::Inst().GetAchievementTask(i, isReceive);
      row->Show(task, isReceive);
    };
    lstAchievement->SetNumItems(AchievementManager::Inst().GetAchievementListCount());
  }
  AchieveModel& model = AchieveModel::Inst();
  // Registered last, when the label and the list are ready for a Refresh. The tokens are kept for
  // HandleDispose.
  progressToken_ = model.AddListener(AchievementEvent::PROGRESS_UPDATE, [this] { Refresh(); }, OwnerKey(this));
  pointToken_ = model.AddListener(AchievementEvent::ACHIEVEMENT_POINT_UPDATE, [this] { Refresh(); }, OwnerKey(this));
}

void UIAchievementFrame::Refresh() {
  if (txtPoint) txtPoint->SetText(std::to_string(AchieveModel::Inst().achievementPoint()));
  if (!lstAchievement) return;
  lstAchievement->SetNumItems(AchievementManager::Inst().GetAchievementListCount());
  // Needed besides the count: if a filter swaps five tasks for five others, the number stays the
  // same but the rows have to be drawn again.
  lstAchievement->RefreshVirtualList();
}

void UIAchievementFrame::OnSortChanged() {
  if (!_comboBox) return;
  // The value is the member name; the shown title may be translated.
  std::string name = _comboBox->value();
  if (name.empty()) name = _comboBox->title();
  AchievementSort sort = AchievementSort::All;
  // An unknown name is logged and the current filter stays in force.
  if (!AchievementSortFromName(name, sort)) {
    platform::Log::Warning("achievement filter: no group named \"" + name + "\"");
    return;
  }
  // The manager regroups first, because Refresh reads the new count and tasks from it.
  AchievementManager::Inst().SortByAchievementType(sort);
  Refresh();
}

void UIAchievementFrame::HandleDispose() {
  AchieveModel& model = AchieveModel::Inst();
  // The model is reached through Inst() and may live longer than this frame; a listener left
  // behind would call Refresh on a dead object.
  model.RemoveListener(AchievementEvent::PROGRESS_UPDATE, progressToken_);
  model.RemoveListener(AchievementEvent::ACHIEVEMENT_POINT_UPDATE, pointToken_);
  progressToken_ = pointToken_ = 0;
  // Goes through ThemedView rather than straight to GComponent, so the themed base gets its turn
  // too.
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- coin flight

const ViewBindings<UIAchievementRewardMoveFrame>& UIAchievementRewardMoveFrame::Bindings() {
  static const auto b = ViewBindings<UIAchievementRewardMoveFrame>()
                            .Transition(&UIAchievementRewardMoveFrame::coin_anim, "coin_anim")
                            .Child(&UIAchievementRewardMoveFrame::icon1, "icon1")
                            .Child(&UIAchievementRewardMoveFrame::icon2, "icon2")
                            .Child(&UIAchievementRewardMoveFrame::icon3, "icon3");
  return b;
}

void UIAchievementRewardMoveFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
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

// Kept apart from the lobby binder because this view's URL lies in the "Common" package.
void BindAchievementCommonViews() { detail::BindView<UIAchievementRewardMoveFrame>(); }

// Covers the views of all three binders above, so a view added to one of them belongs here as
// well.
void DeclareRewardBindings() {
  using detail::DeclareView;
  DeclareView<UIBtnDayReward>();
  DeclareView<UIBtnDouble>();
  DeclareView<UISevenDayReward>();
  DeclareView<UIBtnReceive>();
  DeclareView<UIComBoxAchievementSort_item>();
  DeclareView<UIComBoxAchievementSort_popup>();
  DeclareView<UIComBoxAchievementSort>();
  DeclareView<UIAchievementRender>();
  DeclareView<UIAchievementFrame>();
  DeclareView<UIAchievementRewardMoveFrame>();
}

}  // namespace game
