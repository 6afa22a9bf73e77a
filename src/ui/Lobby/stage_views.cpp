/*
 * Builds the stage selection grid and the small stage views around it. The holder creates one page
 * for the selected tier, the page asks StageLock how many cells to show, and each cell draws
 * itself from the lock and pass state. A tap on an open cell starts a short timer that joins the
 * stage and closes the window, while a tap on a locked cell reaches it through the page. The
 * current game and tier are read from the shared GameSltInfo, so a cell or page shows the state of
 * its last refresh. Timers and click handlers are released in HandleDispose.
 */
#include "ui/Lobby/stage_views.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/sound/sound_paths.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_lock.h"
#include "lobby/stage_model.h"
#include "platform/gui/controller.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {


namespace {

// A callback that reaches `obj` only while it is alive and not disposed: the unlock
// windows call back after they close, when the grid may be gone.
template <class T, class F>
std::function<void()> WhileAlive(T* obj, F fn) {
  // The weak pointer decides whether the call may happen; the raw `obj` only keeps the concrete
  // type for `fn` and is not touched before the check.
  std::weak_ptr<gui::GObject> weak = obj->weak_from_this();
  return [weak, obj, fn] {
    // The locked pointer lives until the end of the call, so the object cannot be freed while `fn`
    // is running.
    auto keep = weak.lock();
    if (keep && !keep->disposed()) fn(obj);
  };
}

// A missing controller or an index outside its pages is ignored and the current page stays.
// UpdateState relies on this: without ctrlColor its page count is 0 and it passes -2 or -1.
void SelectIndex(gui::Controller* ctrl, int index) {
  if (ctrl && index >= 0 && index < ctrl->pageCount()) ctrl->SetSelectedIndex(index);
}

// The order matters: level n is shown by page n - 1, so level 1 is "EASY" and level 4 is "ELITE".
std::vector<std::string> TierPages() {
  return {"EASY",    "NORMAL", "HARD",   "ELITE",  "ELITE2", "EXPERT", "EXPERT2", "MASTER",
          "MASTER2", "MODE10", "MODE11", "MODE12", "MODE13", "MODE14", "MODE15"};
}
// Same order as the StageState values, which are cast straight to page indices.
std::vector<std::string> CellStatePages() { return {"LOCK", "FIRST", "PASS", "ADD_BRAIN"}; }

}  // namespace

// ---- one cell

const ViewBindings<UIStageRender>& UIStageRender::Bindings() {
  static const auto b = [] {
    // The game pages, then the locked and the next stage's.
    std::vector<std::string> colours = GamePageNames();
    // These two must stay last and in this order, because UpdateState finds them from the end:
    // LOCKED at count - 2 and NEXT at count - 1.
    colours.insert(colours.end(), {"LOCKED", "NEXT"});
    return ViewBindings<UIStageRender>()
        .Controller(&UIStageRender::ctrlState, "ctrlState", CellStatePages())
        .Controller(&UIStageRender::ctrlColor, "ctrlColor", std::move(colours))
        .Child(&UIStageRender::imgShadow, "imgShadow")
        .Child(&UIStageRender::imgBg, "imgBg")
        .Child(&UIStageRender::lblStage, "lblStage")
        .Transition(&UIStageRender::t0, "t0")
        .Transition(&UIStageRender::t1, "t1")
        .Transition(&UIStageRender::t2, "t2")
        .Transition(&UIStageRender::t3, "t3")
        .Theme();
  }();
  return b;
}

void UIStageRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  SetNoSound();
  Bindings().Bind(*this);
  // The token is kept so that HandleDispose can remove this handler, which captures a bare `this`.
  clickToken_ = onClick.Add([this] { OnStageClick(); });
}

// Also called when a list cell is filled again, so it replaces the tier, number and state
// together. Stage numbers start at 1.
void UIStageRender::InitStage(GameMode mode, int stage) {
  _mode = mode;
  _stage = stage;
  if (lblStage) lblStage->SetText(std::to_string(stage));
  UpdateState();
}

// Picks one of three looks: locked, passed, or open but not yet passed. The lock is tested first,
// so a locked stage shows as locked even if it was passed before.
void UIStageRender::UpdateState() {
  const GameName game = GameSltInfo::name;
  const int colours = ctrlColor ? ctrlColor->pageCount() : 0;
  if (!StageLock::IsOpen(game, _mode, _stage)) {
    // Every tenth locked stage has its own page: stage 20 shows ADD_BRAIN, stage 21 shows LOCK.
    SelectIndex(ctrlState, static_cast<int>(_stage % 10 == 0 ? StageState::ADD_BRAIN : StageState::LOCK));
    SelectIndex(ctrlColor, colours - 2);
    // Besides blocking taps, this marks the cell as locked for OnPageTap and OnLockedTap, which
    // test touchable().
    SetTouchable(false);
    return;
  }
  if (StageModel::inst().HasPassed(game, _mode, _stage)) {
    SelectIndex(ctrlState, static_cast<int>(StageState::PASS));
    // The game pages come before LOCKED and NEXT; a value past them keeps to the games.
    SelectIndex(ctrlColor, std::clamp(static_cast<int>(game), 0, std::max(0, colours - 3)));
  } else {
    SelectIndex(ctrlState, static_cast<int>(StageState::FIRST));
    SelectIndex(ctrlColor, colours - 1);
  }
  SetTouchable(true);
}

void UIStageRender::OnStageClick() {
  // A tap is dropped when the cell belongs to another tier than the selected one, or when a join
  // is already waiting, so a double tap joins once.
  if (_mode != GameSltInfo::mode || joinTimer_) return;
  // What the cell shows is what the tap obeys: the lock may have changed since it was drawn.
  if (!StageLock::IsOpen(GameSltInfo::name, _mode, _stage)) {
    // Redraws the cell as locked, which also makes it untouchable, and no join is started.
    UpdateState();
    return;
  }
  SoundTool::inst().PlaySoundEffect(sound_paths::kButtonClick);
  std::weak_ptr<gui::GObject> weak = weak_from_this();
  joinTimer_ = TimeManager::Add(
      kJoinDelaySec,
      [this, weak] {
        // The weak pointer is tested before any member is used, since the cell may be gone when
        // the delay ends.
        auto keep = weak.lock();
        if (!keep || keep->disposed()) return;
        // Cleared before the join, so joinPending() is already false when JoinGame closes the
        // window.
        joinTimer_ = 0;
        JoinGame();
      },
      false, OwnerKey(this));
}

void UIStageRender::OnLockedTap() {
  // Open cells handle their own taps through OnStageClick; without this test they could answer
  // twice.
  if (touchable()) return;
  SoundTool::inst().PlaySoundEffect(sound_paths::kButtonClick);
  // Quick repeated taps play the click again but do not restart a shake that is still running.
  if (t2 && !t2->playing()) t2->Play();
}

void UIStageRender::JoinGame() {
  // The join comes before the close because it reads the cell's members, and closing the window
  // may dispose of the cell.
  LobbyUtils::JoinGame(_stage, _mode, GameName::DEF, false);
  WindowManager::Close(WindowId::LB_GAME_STAGE);
}

// Drops a pending join by its id, then whatever else is registered under this owner. The ids are
// zeroed, so a second call finds nothing left to remove.
void UIStageRender::HandleDispose() {
  if (joinTimer_) TimeManager::Remove(joinTimer_);
  TimeManager::Remove(OwnerKey(this));
  joinTimer_ = 0;
  if (clickToken_) onClick.Remove(clickToken_);
  clickToken_ = 0;
  ThemedView<gui::GButton>::HandleDispose();
}

// ---- one page

const ViewBindings<UIStageListRender>& UIStageListRender::Bindings() {
  static const auto b = ViewBindings<UIStageListRender>()
                            .Controller(&UIStageListRender::ctrlShowUnlock, "ctrlShowUnlock", {"0", "1"})
                            .Child(&UIStageListRender::lstStage, "lstStage")
                            .Child(&UIStageListRender::btnUnlock, "btnUnlock")
                            .Theme();
  return b;
}

void UIStageListRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  if (lstStage) {
    // The list asks for cells through this callback, so it has to be set before RefreshView sets
    // the item count.
    lstStage->itemRenderer = [this](int index, gui::GObject* cell) { OnStageRender(index, cell); };
    lstStage->SetDraggable(false);
    // Taps on locked cells fall through to the list.
    listClickToken_ = lstStage->onClick.Add([this](gui::EventContext& ctx) {
      // A click without an input event is skipped before its position is read.
      if (ctx.inputEvent) OnPageTap(ctx.position());
    });
  }
  if (btnUnlock) clickToken_ = btnUnlock->onClick.Add([this] { OnUnlockBtnClick(); });
}

void UIStageListRender::InitInfo(GameMode mode) {
  _mode = mode;
  RefreshView();
}

// Shows only the stages that can be entered. With 30 stages and 20 enterable, the list gets 20
// cells and the unlock button appears; at 30 of 30 it is hidden. Without level info the total
// counts as 0, which hides the button too.
void UIStageListRender::RefreshView() {
  LobbyModel& model = LobbyModel::inst();
  const GameName game = GameSltInfo::name;
  const LevelInfo* info = model.GetLevelInfo(_mode, game);
  const int stageNum = info ? info->stageNum : 0;
  const int shown = StageLock::EnterableStages(game, _mode);
  if (lstStage) lstStage->SetNumItems(shown);
  SelectIndex(ctrlShowUnlock, shown < stageNum ? 1 : 0);
}

void UIStageListRender::OnStageRender(int index, gui::GObject* obj) {
  auto* cell = dynamic_cast<UIStageRender*>(obj);
  if (!cell) return;
  // List positions start at 0 and stages at 1, so index 0 is stage 1.
  cell->InitStage(_mode, index + 1);
  if (cell->t3) {
    // Cells enter one after another: index 10 starts its transition after 10 * 0.02 = 0.2 s. A
    // hidden cell is also skipped by OnPageTap. A cell without t3 is shown at once.
    cell->SetVisible(false);
    cell->t3->Play(1, kCellEntryStepSec * static_cast<float>(index));
  } else {
    cell->SetVisible(true);
  }
}

void UIStageListRender::OnUnlockBtnClick() {
  const GameName game = GameSltInfo::name;
  auto refresh = WhileAlive(this, [](UIStageListRender* page) { page->RefreshView(); });
  // In the UNLOCK state the window for modes opens and receives the tier as well; in other states
  // the game's own unlock window opens with just the game. Either way the first callback redraws
  // this page and the second is empty.
  if (LobbyModel::inst().GetUnlockState(game) == UnlockState::UNLOCK)
    WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, nullptr,
                        {game, _mode, LobbyUtils::Callback(refresh), LobbyUtils::Callback()});
  else
    WindowManager::Open(WindowId::GAME_UNLOCK, nullptr, {game, LobbyUtils::Callback(refresh), LobbyUtils::Callback()});
}

// Looks for the locked, visible cell under the point and passes the tap to the first match.
// Touchable cells are skipped because they get their clicks directly.
void UIStageListRender::OnPageTap(platform::Vec2 stagePoint) {
  if (!lstStage) return;
  for (int i = 0; i < lstStage->numChildren(); ++i) {
    auto* cell = dynamic_cast<UIStageRender*>(lstStage->GetChildAt(i));
    if (!cell || cell->touchable() || !cell->visible()) continue;
    const platform::Vec2 p = cell->GlobalToLocal(stagePoint);
    // Left and top edges belong to the cell, right and bottom do not, so a point on the border of
    // two touching cells matches only one.
    if (p.x >= 0 && p.y >= 0 && p.x < cell->width() && p.y < cell->height()) {
      cell->OnLockedTap();
      return;
    }
  }
}

void UIStageListRender::HandleDispose() {
  // The button is tested as well as the token, since either part may be missing from the design.
  if (btnUnlock && clickToken_) btnUnlock->onClick.Remove(clickToken_);
  clickToken_ = 0;
  if (lstStage && listClickToken_) lstStage->onClick.Remove(listClickToken_);
  listClickToken_ = 0;
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- the page holder

const ViewBindings<UIStageListHolder>& UIStageListHolder::Bindings() {
  static const auto b = ViewBindings<UIStageListHolder>().Child(&UIStageListHolder::lstStage, "lstStage");
  return b;
}

void UIStageListHolder::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  if (lstStage) lstStage->itemRenderer = [this](int index, gui::GObject* page) { OnRenderStages(index, page); };
}

// Call it after the XML is built and GameSltInfo::mode is set. With 5 tiers, mode index 3 opens
// page 3, index 7 is clamped to 4, and DEF opens 0. A count of 0 leaves the list empty and uses
// index 0.
void UIStageListHolder::InitLevels(int count, std::function<void(int)> onChange) {
  OnSelectChange = std::move(onChange);
  _maxIndex = count - 1;
  const int selected = static_cast<int>(GameSltInfo::mode);
  _initIdx = GameSltInfo::mode == GameMode::DEF ? 0 : std::clamp(selected, 0, std::max(0, _maxIndex));
  // DEF or a tier the game lacks: the selection is moved to the page shown, so its
  // cells answer taps and the title names it.
  if (_initIdx != selected) _curIndex = -1;
  // _initIdx must be settled by now, because OnRenderStages takes the page's tier from it.
  if (lstStage) lstStage->SetNumItems(count > 0 ? 1 : 0);
  TurnPage(_initIdx, false);
}

void UIStageListHolder::TurnPage(int index, bool animated) {
  index = std::clamp(index, 0, std::max(0, _maxIndex));
  // Turning to the current page does nothing: no scroll, no sound and no callback.
  if (index == _curIndex) return;
  // Stored before the callback, so a listener that reads curIndex() sees the new value.
  _curIndex = index;
  // The list holds at most one item, so the scroll target is item 0 whatever the tier index.
  if (lstStage && lstStage->numItems() > 0) lstStage->ScrollToView(0, animated);
  if (animated) SoundTool::inst().PlaySoundEffect(sound_paths::kStageChange);
  if (OnSelectChange) OnSelectChange(_curIndex);
}

// The list's own index is not used: the single item stands for tier _initIdx. The tier is set
// before RefreshView, which counts and fills the cells for it.
void UIStageListHolder::OnRenderStages(int, gui::GObject* obj) {
  auto* page = dynamic_cast<UIStageListRender*>(obj);
  if (!page) return;
  page->_mode = static_cast<GameMode>(_initIdx);
  page->RefreshView();
  if (page->ctrlTheme) page->ctrlTheme->SetSelectedPage(ThemeSource::CurrentName());
}

// Null before the list has an item, and also when its first child is not a UIStageListRender.
UIStageListRender* UIStageListHolder::page() const {
  if (!lstStage || lstStage->numChildren() == 0) return nullptr;
  return dynamic_cast<UIStageListRender*>(lstStage->GetChildAt(0));
}

void UIStageListHolder::HandleDispose() {
  // Releases whatever the callback captured and keeps a later TurnPage from calling into the
  // window.
  OnSelectChange = nullptr;
  gui::GComponent::HandleDispose();
}

const ViewBindings<UIGameStageFrame>& UIGameStageFrame::Bindings() {
  // The dotted names are paths into the two children: they state what must exist inside them
  // without storing a pointer here.
  static const auto b = ViewBindings<UIGameStageFrame>()
                            .Child(&UIGameStageFrame::holderStages, "holderStages")
                            .Child(&UIGameStageFrame::comTitle, "comTitle")
                            // The window reaches the pages and the back button through these.
                            .Expect<gui::GList>("holderStages.lstStage")
                            .Expect<gui::GButton>("comTitle.btnBack")
                            .Theme();
  return b;
}

void UIGameStageFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- plain stage views

const ViewBindings<UIStageLevelIcon>& UIStageLevelIcon::Bindings() {
  static const auto b =
      ViewBindings<UIStageLevelIcon>().Controller(&UIStageLevelIcon::ctrlState, "ctrlState", GamePageNames());
  return b;
}

void UIStageLevelIcon::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIStageLevelTipCom>& UIStageLevelTipCom::Bindings() {
  static const auto b = ViewBindings<UIStageLevelTipCom>()
                            .Controller(&UIStageLevelTipCom::ctrlSltLv, "ctrlSltLv", TierPages())
                            .Child(&UIStageLevelTipCom::comGameName, "comGameName");
  return b;
}

void UIStageLevelTipCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIStageLevelTipComHolder>& UIStageLevelTipComHolder::Bindings() {
  static const auto b = ViewBindings<UIStageLevelTipComHolder>()
                            .Controller(&UIStageLevelTipComHolder::ctrlState, "ctrlState", TierPages())
                            .Child(&UIStageLevelTipComHolder::comLv, "comLv");
  return b;
}

void UIStageLevelTipComHolder::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// `maxLevel` counts from 1 while `name` is already a page index. maxLevel 3 selects page 2,
// "HARD"; 0 falls back to the first page and 20 to the last. The level goes to this holder's own
// controller, the game to the icon inside comLv.
void UIStageLevelTipComHolder::InitCom(int maxLevel, int name) {
  auto clampTo = [](gui::Controller* c, int v) {
    if (c && c->pageCount() > 0) c->SetSelectedIndex(std::clamp(v, 0, c->pageCount() - 1));
  };
  if (comLv && comLv->comGameName) clampTo(comLv->comGameName->ctrlState, name);
  clampTo(ctrlState, maxLevel - 1);
}

// Moves the marker inside comLv and leaves the holder's ctrlState as InitCom set it. Level 5
// selects page 4, "ELITE2".
void UIStageLevelTipComHolder::SltLevel(int lv) {
  gui::Controller* c = comLv ? comLv->ctrlSltLv : nullptr;
  if (c && c->pageCount() > 0) c->SetSelectedIndex(std::clamp(lv - 1, 0, c->pageCount() - 1));
}

const ViewBindings<UIStageRenderAniTmp>& UIStageRenderAniTmp::Bindings() {
  static const auto b = ViewBindings<UIStageRenderAniTmp>()
                            .Controller(&UIStageRenderAniTmp::ctrlState, "ctrlState", CellStatePages())
                            .Controller(&UIStageRenderAniTmp::ctrlFirst, "ctrlFirst", {"0", "1"})
                            .Child(&UIStageRenderAniTmp::bgFirst, "bgFirst")
                            .Child(&UIStageRenderAniTmp::imgBg, "imgBg")
                            .Child(&UIStageRenderAniTmp::lblStage, "lblStage")
                            .Transition(&UIStageRenderAniTmp::aniIn1, "aniIn1")
                            .Transition(&UIStageRenderAniTmp::aniIn2, "aniIn2")
                            .Transition(&UIStageRenderAniTmp::aniIn3, "aniIn3")
                            .Transition(&UIStageRenderAniTmp::aniOut, "aniOut");
  return b;
}

void UIStageRenderAniTmp::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIStarBar>& UIStarBar::Bindings() {
  static const auto b = ViewBindings<UIStarBar>()
                            .Controller(&UIStarBar::ctrlState, "ctrlState", {"0", "1", "2", "3"})
                            .Child(&UIStarBar::imgStar1, "imgStar1")
                            .Child(&UIStarBar::imgStar2, "imgStar2")
                            .Child(&UIStarBar::imgStar3, "imgStar3");
  return b;
}

void UIStarBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIStarCom>& UIStarCom::Bindings() {
  static const auto b = ViewBindings<UIStarCom>().Child(&UIStarCom::lblStar, "lblStar");
  return b;
}

void UIStarCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// Registers the view classes with the toolkit. It belongs before the stage window is created,
// since the parents cast their children to these types.
void BindStageViews() {
  BindView<UIGameStageFrame>();
  BindView<UIStageRender>();
  BindView<UIStarBar>();
  BindView<UIStarCom>();
  BindView<UIStageListRender>();
  BindView<UIStageListHolder>();
  BindView<UIStageLevelTipCom>();
  BindView<UIStageLevelIcon>();
  BindView<UIStageLevelTipComHolder>();
  BindView<UIStageRenderAniTmp>();
}

// Lists the same views as BindStageViews in another order; a new view needs an entry in both.
void DeclareStageViewBindings() {
  DeclareView<UIGameStageFrame>();
  DeclareView<UIStageListHolder>();
  DeclareView<UIStageListRender>();
  DeclareView<UIStageRender>();
  DeclareView<UIStageLevelIcon>();
  DeclareView<UIStageLevelTipCom>();
  DeclareView<UIStageLevelTipComHolder>();
  DeclareView<UIStageRenderAniTmp>();
  DeclareView<UIStarBar>();
  DeclareView<UIStarCom>();
}

}  // namespace detail
}  // namespace game
