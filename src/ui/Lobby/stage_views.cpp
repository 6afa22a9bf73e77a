#include "ui/Lobby/stage_views.h"

#include <algorithm>
#include <string>

#include "framework/sound/sound_paths.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "platform/gui/controller.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {

using gui::Binding;

namespace {

// A callback that reaches `obj` only while it is alive and not disposed: the unlock
// windows call back after they close, when the grid may be gone.
template <class T, class F>
std::function<void()> WhileAlive(T* obj, F fn) {
  std::weak_ptr<gui::GObject> weak = obj->weak_from_this();
  return [weak, obj, fn] {
    auto keep = weak.lock();
    if (keep && !keep->disposed()) fn(obj);
  };
}

void SelectIndex(gui::Controller* ctrl, int index) {
  if (ctrl && index >= 0 && index < ctrl->pageCount()) ctrl->SetSelectedIndex(index);
}

}  // namespace

// ---- one cell

void UIStageRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  SetNoSound();
  ctrlState = GetController("ctrlState");
  ctrlColor = GetController("ctrlColor");
  imgShadow = GetChild<gui::GImage>("imgShadow");
  imgBg = GetChild<gui::GImage>("imgBg");
  lblStage = GetChild<gui::GTextField>("lblStage");
  t0 = GetTransition("t0");
  t1 = GetTransition("t1");
  t2 = GetTransition("t2");
  t3 = GetTransition("t3");
  clickToken_ = onClick.Add([this] { OnStageClick(); });
  BindTheme();
}

void UIStageRender::InitStage(GameMode mode, int stage) {
  _mode = mode;
  _stage = stage;
  if (lblStage) lblStage->SetText(std::to_string(stage));
  UpdateState();
}

void UIStageRender::UpdateState() {
  const GameName game = GameSltInfo::name;
  const int colours = ctrlColor ? ctrlColor->pageCount() : 0;
  if (!LobbyUtils::IsStageAvailable(game, _mode, _stage)) {
    SelectIndex(ctrlState, static_cast<int>(_stage % 10 == 0 ? StageState::ADD_BRAIN : StageState::LOCK));
    SelectIndex(ctrlColor, colours - 2);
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
  if (_mode != GameSltInfo::mode || joinTimer_) return;
  SoundTool::inst().PlaySoundEffect(sound_paths::kButtonClick);
  std::weak_ptr<gui::GObject> weak = weak_from_this();
  joinTimer_ = TimeManager::Add(
      kJoinDelaySec,
      [this, weak] {
        auto keep = weak.lock();
        if (!keep || keep->disposed()) return;
        joinTimer_ = 0;
        JoinGame();
      },
      false, OwnerKey(this));
}

void UIStageRender::JoinGame() {
  LobbyUtils::JoinGame(_stage, _mode, GameName::DEF, false);
  WindowManager::Close(WindowId::LB_GAME_STAGE);
}

void UIStageRender::HandleDispose() {
  if (joinTimer_) TimeManager::Remove(joinTimer_);
  TimeManager::Remove(OwnerKey(this));
  joinTimer_ = 0;
  if (clickToken_) onClick.Remove(clickToken_);
  clickToken_ = 0;
  ThemedView<gui::GButton>::HandleDispose();
}

// ---- one page

void UIStageListRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlShowUnlock = GetController("ctrlShowUnlock");
  lstStage = GetChild<gui::GList>("lstStage");
  btnUnlock = GetChild<UIBtnCommon>("btnUnlock");
  if (lstStage) {
    lstStage->itemRenderer = [this](int index, gui::GObject* cell) { OnStageRender(index, cell); };
    lstStage->SetDraggable(false);
  }
  if (btnUnlock) clickToken_ = btnUnlock->onClick.Add([this] { OnUnlockBtnClick(); });
  BindTheme();
}

void UIStageListRender::InitInfo(GameMode mode) {
  _mode = mode;
  RefreshView();
}

void UIStageListRender::RefreshView() {
  LobbyModel& model = LobbyModel::inst();
  const GameName game = GameSltInfo::name;
  const LevelInfo* info = model.GetLevelInfo(_mode, game);
  const int stageNum = info ? info->stageNum : 0;
  int shown = model.GetUnlockState(game) == UnlockState::UNLOCK ? model.GetUnlockCount(game, _mode)
                                                                 : GameUnlockDefine::GAME_FREE_UNLOCK_LEVEL_COUNT;
  // Never cells for stages the tier does not have.
  shown = std::clamp(shown, 0, stageNum);
  if (lstStage) lstStage->SetNumItems(shown);
  SelectIndex(ctrlShowUnlock, shown < stageNum ? 1 : 0);
}

void UIStageListRender::OnStageRender(int index, gui::GObject* obj) {
  auto* cell = dynamic_cast<UIStageRender*>(obj);
  if (!cell) return;
  cell->InitStage(_mode, index + 1);
  if (cell->t3) {
    cell->SetVisible(false);
    cell->t3->Play(1, kCellEntryStepSec * static_cast<float>(index));
  } else {
    cell->SetVisible(true);
  }
}

void UIStageListRender::OnUnlockBtnClick() {
  const GameName game = GameSltInfo::name;
  auto refresh = WhileAlive(this, [](UIStageListRender* page) { page->RefreshView(); });
  if (LobbyModel::inst().GetUnlockState(game) == UnlockState::UNLOCK)
    WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, nullptr,
                        {game, _mode, LobbyUtils::Callback(refresh), LobbyUtils::Callback()});
  else
    WindowManager::Open(WindowId::GAME_UNLOCK, nullptr, {game, LobbyUtils::Callback(refresh), LobbyUtils::Callback()});
}

void UIStageListRender::HandleDispose() {
  if (btnUnlock && clickToken_) btnUnlock->onClick.Remove(clickToken_);
  clickToken_ = 0;
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- the page holder

void UIStageListHolder::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  lstStage = GetChild<gui::GList>("lstStage");
  if (lstStage) lstStage->itemRenderer = [this](int index, gui::GObject* page) { OnRenderStages(index, page); };
}

void UIStageListHolder::InitLevels(int count, std::function<void(int)> onChange) {
  OnSelectChange = std::move(onChange);
  _maxIndex = count - 1;
  const int selected = static_cast<int>(GameSltInfo::mode);
  _initIdx = GameSltInfo::mode == GameMode::DEF ? 0 : std::clamp(selected, 0, std::max(0, _maxIndex));
  // DEF or a tier the game lacks: the selection is moved to the page shown, so its
  // cells answer taps and the title names it.
  if (_initIdx != selected) _curIndex = -1;
  if (lstStage) lstStage->SetNumItems(count > 0 ? 1 : 0);
  TurnPage(_initIdx, false);
}

void UIStageListHolder::TurnPage(int index, bool animated) {
  index = std::clamp(index, 0, std::max(0, _maxIndex));
  if (index == _curIndex) return;
  _curIndex = index;
  if (lstStage && lstStage->numItems() > 0) lstStage->ScrollToView(0, animated);
  if (animated) SoundTool::inst().PlaySoundEffect(sound_paths::kStageChange);
  if (OnSelectChange) OnSelectChange(_curIndex);
}

void UIStageListHolder::OnRenderStages(int, gui::GObject* obj) {
  auto* page = dynamic_cast<UIStageListRender*>(obj);
  if (!page) return;
  page->_mode = static_cast<GameMode>(_initIdx);
  page->RefreshView();
  if (page->ctrlTheme) page->ctrlTheme->SetSelectedPage(ThemeSource::CurrentName());
}

UIStageListRender* UIStageListHolder::page() const {
  if (!lstStage || lstStage->numChildren() == 0) return nullptr;
  return dynamic_cast<UIStageListRender*>(lstStage->GetChildAt(0));
}

void UIStageListHolder::HandleDispose() {
  OnSelectChange = nullptr;
  gui::GComponent::HandleDispose();
}

void UIGameStageFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  holderStages = GetChild<UIStageListHolder>("holderStages");
  comTitle = GetChild<UILobbyTitleCom>("comTitle");
  BindTheme();
}

// ---- plain stage views

void UIStageLevelIcon::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
}

void UIStageLevelTipCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlSltLv = GetController("ctrlSltLv");
  comGameName = GetChild<UIStageLevelIcon>("comGameName");
}

void UIStageLevelTipComHolder::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  comLv = GetChild<UIStageLevelTipCom>("comLv");
}

void UIStageLevelTipComHolder::InitCom(int maxLevel, int name) {
  auto clampTo = [](gui::Controller* c, int v) {
    if (c && c->pageCount() > 0) c->SetSelectedIndex(std::clamp(v, 0, c->pageCount() - 1));
  };
  if (comLv && comLv->comGameName) clampTo(comLv->comGameName->ctrlState, name);
  clampTo(ctrlState, maxLevel - 1);
}

void UIStageLevelTipComHolder::SltLevel(int lv) {
  gui::Controller* c = comLv ? comLv->ctrlSltLv : nullptr;
  if (c && c->pageCount() > 0) c->SetSelectedIndex(std::clamp(lv - 1, 0, c->pageCount() - 1));
}

void UIStageRenderAniTmp::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  ctrlFirst = GetController("ctrlFirst");
  bgFirst = GetChild<gui::GLoader>("bgFirst");
  imgBg = GetChild<gui::GLoader>("imgBg");
  lblStage = GetChild<gui::GTextField>("lblStage");
  aniIn1 = GetTransition("aniIn1");
  aniIn2 = GetTransition("aniIn2");
  aniIn3 = GetTransition("aniIn3");
  aniOut = GetTransition("aniOut");
}

void UIStarBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  imgStar1 = GetChild<gui::GImage>("imgStar1");
  imgStar2 = GetChild<gui::GImage>("imgStar2");
  imgStar3 = GetChild<gui::GImage>("imgStar3");
}

void UIStarCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  lblStar = GetChild<gui::GTextField>("lblStar");
}

namespace detail {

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

void DeclareStageViewBindings() {
  std::vector<std::string> games{"UNNAMED_0",      "ONE_LINE",    "COLOR_FILL",     "PLUMBER",       "MAZE_DASH",
                                 "TANGRAM",        "TANGRAM_SHAPES", "TANGRAM_CLASSIC", "ONE_LINE_EXTEND", "FLOW",
                                 "BLOCK",          "FLOW_EXTEND", "SUDOKU",         "FILL_ONE_LINE", "ESCAPE",
                                 "WEAVE_LINE",     "ONE_LINE_CURVE", "UNNAMED_17",   "MOONIE",        "UNNAMED_19",
                                 "UNNAMED_20",     "UNNAMED_21",  "FOLDING_BLOCKS"};
  std::vector<std::string> colours = games;
  colours.insert(colours.end(), {"LOCKED", "NEXT"});
  const std::vector<std::string> tiers{"EASY",   "NORMAL", "HARD",   "ELITE",  "ELITE2", "EXPERT", "EXPERT2", "MASTER",
                                       "MASTER2", "MODE10", "MODE11", "MODE12", "MODE13", "MODE14", "MODE15"};
  const std::vector<std::string> cellStates{"LOCK", "FIRST", "PASS", "ADD_BRAIN"};
  DeclareView<UIGameStageFrame>({ThemeController(), Binding::Child<UIStageListHolder>("holderStages"),
                                 Binding::Child<UILobbyTitleCom>("comTitle")});
  DeclareView<UIStageListHolder>({Binding::Child<gui::GList>("lstStage")});
  DeclareView<UIStageListRender>({ThemeController(), Binding::Controller("ctrlShowUnlock", {"0", "1"}),
                                  Binding::Child<gui::GList>("lstStage"), Binding::Child<UIBtnCommon>("btnUnlock")});
  DeclareView<UIStageRender>({ThemeController(), Binding::Controller("ctrlState", cellStates),
                              Binding::Controller("ctrlColor", colours), Binding::Child<gui::GImage>("imgShadow"),
                              Binding::Child<gui::GImage>("imgBg"), Binding::Child<gui::GTextField>("lblStage"),
                              Binding::Transition("t0"), Binding::Transition("t1"), Binding::Transition("t2"),
                              Binding::Transition("t3")});
  DeclareView<UIStageLevelIcon>({Binding::Controller("ctrlState", games)});
  DeclareView<UIStageLevelTipCom>(
      {Binding::Controller("ctrlSltLv", tiers), Binding::Child<UIStageLevelIcon>("comGameName")});
  DeclareView<UIStageLevelTipComHolder>(
      {Binding::Controller("ctrlState", tiers), Binding::Child<UIStageLevelTipCom>("comLv")});
  DeclareView<UIStageRenderAniTmp>(
      {Binding::Controller("ctrlState", cellStates), Binding::Controller("ctrlFirst", {"0", "1"}),
       Binding::Child<gui::GLoader>("bgFirst"), Binding::Child<gui::GLoader>("imgBg"),
       Binding::Child<gui::GTextField>("lblStage"), Binding::Transition("aniIn1"), Binding::Transition("aniIn2"),
       Binding::Transition("aniIn3"), Binding::Transition("aniOut")});
  DeclareView<UIStarBar>({Binding::Controller("ctrlState", {"0", "1", "2", "3"}), Binding::Child<gui::GImage>("imgStar1"),
                          Binding::Child<gui::GImage>("imgStar2"), Binding::Child<gui::GImage>("imgStar3")});
  DeclareView<UIStarCom>({Binding::Child<gui::GTextField>("lblStar")});
}

}  // namespace detail
}  // namespace game
