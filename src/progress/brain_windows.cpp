/*
 * Drives the brain page, its tip window, the simulated rank window and the effect shown for a
 * gained attribute. The windows take their numbers from BrainModel and their game data from
 * LobbyModel, and put them into views that are cast from the content pane in OnInit. A failed cast
 * is logged and leaves the window without its content set up. The rank window first lists the
 * player last, then plays a sequence that lifts that row to its place and renumbers the rows at
 * the end. Disposal undoes listeners and animation before the view pointers are cleared.
 */
#include "progress/brain_windows.h"

#include <algorithm>
#include <string>

#include "framework/core/text_tool.h"
#include "framework/langue/game_text.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_start.h"
#include "lobby/lobby_utils.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtween.h"
#include "platform/gui/relations.h"
#include "platform/gui/scroll_pane.h"
#include "progress/npc_model.h"
#include "ui/Brain/brain_views.h"
#include "ui/Common/common_views.h"
#include "ui/Lobby/home_views.h"

namespace game {

using platform::Log;

namespace {

// Ignores a missing controller or a page it does not have, so callers can pass optional view parts
// unchecked.
void Select(gui::Controller* c, int index) {
  if (c && index >= 0 && index < c->pageCount()) c->SetSelectedIndex(index);
}

}  // namespace

void BrainController::ClickTipHandle() { WindowManager::Open(WindowId::BRAIN_TIP); }

// ---------------------------------------------------------------- brain page

BrainWindow::BrainWindow() {
  SetModal(true);
  closeOnBack = true;  // back returns to the lobby's home page
}

void BrainWindow::OnInit() {
  CoinBackWindow::OnInit();
  // Must be set before RefreshBrainValue runs below, which returns silently without a model.
  _brainModel = &BrainModel::inst();
  _frmBrain = dynamic_cast<UIBrainFrame*>(contentPane());
  if (_modalBG) {
    if (_modalBG->txtTitle) _modalBG->txtTitle->SetText(GameText::COMMON_22());
    if (_modalBG->btnBack) _modalBG->btnBack->SetVisible(false);
  }
  if (!_frmBrain) {
    Log::Error("BrainWindow: its content is not a UIBrainFrame");
    return;
  }
  if (_frmBrain->imgBangs) {
    // The hook may be unset, so it is tested before the call; without it the screen counts as
    // having no notch and the strip collapses to height 0.
    const bool notch = WindowDeviceHooks::hasBangs && WindowDeviceHooks::hasBangs();
    _frmBrain->imgBangs->SetHeight(notch ? 60.0f : 0.0f);
  }
  // The page carries its own copy of the lobby's tab bar: it shows this tab as the
  // current one, so pressing it again does nothing.
  if (UILobbyStateBtnFrame* bar = _frmBrain->frmLobbyState) {
    Select(bar->ctrlLobbyState, 1);
    if (bar->btnMain) Select(bar->btnMain->ctrlSelect, 0);
    if (bar->btnBrain) Select(bar->btnBrain->ctrlSelect, 1);
  }
  RefreshBrainValue();
  // The page and its parts each have a theme controller. Handing them all to theme_ lets
  // RefreshGameTheme update them with one call.
  theme_.Follow(_frmBrain->ctrlTheme);
  if (_frmBrain->frmRadarChart) theme_.Follow(_frmBrain->frmRadarChart->ctrlTheme);
  if (_frmBrain->frmBrainAttribute) theme_.Follow(_frmBrain->frmBrainAttribute->ctrlTheme);
  if (_frmBrain->frmBrainFriendRank) theme_.Follow(_frmBrain->frmBrainFriendRank->ctrlTheme);

  _brainController = std::make_unique<BrainController>();
  // Both tokens are kept because HandleDispose needs them to take these handlers off again; the
  // handlers capture this window.
  if (_frmBrain->btnTip) tipToken_ = _frmBrain->btnTip->onClick.Add([this] { OnTipBtnClick(); });
  valueToken_ = _brainModel->AddListener(BrainEvent::BRAIN_VALUE_UPDATE, [this] { OnBrainValueUpdate(); });

  // The controller has to exist by now, as the rank part receives a plain pointer to it. The
  // window remains its owner.
  _brainController->OpenHandle();
  if (_frmBrain->frmRadarChart) _frmBrain->frmRadarChart->Init();
  if (_frmBrain->frmBrainAttribute) _frmBrain->frmBrainAttribute->Init();
  if (_frmBrain->frmBrainFriendRank) _frmBrain->frmBrainFriendRank->Init(_brainController.get());
}

void BrainWindow::RefreshBrainValue() {
  // Also covers the time after HandleDispose, when both pointers are null.
  if (!_frmBrain || !_frmBrain->txtTotalBrain || !_brainModel) return;
  _frmBrain->txtTotalBrain->SetText(
      TextTool::Format(GameText::COMMON_20(), {GameText::BRAIN_1(), std::to_string(_brainModel->totalBrainValue)}));
}

void BrainWindow::RefreshGameTheme() {
  CoinBackWindow::RefreshGameTheme();
  theme_.Refresh();
}

void BrainWindow::OnTipBtnClick() {
  if (_brainController) _brainController->ClickTipHandle();
}

void BrainWindow::HandleDispose() {
  // Handlers come off while the view and model pointers are still set. The model is shared and can
  // outlive the window, so a listener left behind would call into a destroyed object. Zeroing the
  // tokens makes a second call skip the removal.
  if (tipToken_ && _frmBrain && _frmBrain->btnTip) _frmBrain->btnTip->onClick.Remove(tipToken_);
  tipToken_ = 0;
  if (valueToken_ && _brainModel) _brainModel->RemoveListener(BrainEvent::BRAIN_VALUE_UPDATE, valueToken_);
  valueToken_ = 0;
  theme_.Stop();
  _brainController.reset();
  _brainModel = nullptr;
  _frmBrain = nullptr;
  CoinBackWindow::HandleDispose();
}

// ---------------------------------------------------------------- tip window

BrainTipWindow::BrainTipWindow() {
  SetModal(true);
  fitType = FitScreen::Center;
  closeOnBack = true;
}

void BrainTipWindow::OnInit() {
  WindowExtend::OnInit();
  _frmBrainTip = dynamic_cast<UIBrainTipFrame*>(contentPane());
  if (!_frmBrainTip) {
    Log::Error("BrainTipWindow: its content is not a UIBrainTipFrame");
    return;
  }
  // The window grows with the list of games.
  if (_frmBrainTip->txtBrainGames) AddRelation(_frmBrainTip->txtBrainGames, gui::RelationType::Height);
  // The text is set after the height relation exists, so that its growth reaches the window, and
  // before Center, which needs the final size.
  RefreshBrainGames();
  Center();
  theme_.Follow(_frmBrainTip->ctrlTheme);
}

// Builds one line per attribute in the model's order, in the form "name: game, game", with the
// games in lobby show order. An attribute without games still gets its name and colon, and the
// last line has no line break after it.
std::string BrainTipWindow::BrainGamesText() {
  const BrainModel& model = BrainModel::inst();
  const LobbyModel& lobby = LobbyModel::inst();
  std::map<BrainType, std::vector<GameName>> games;
  for (BrainType t : model.arrBrainType) games[t];
  if (lobby.arrGameShowOrder) {
    for (GameName g : *lobby.arrGameShowOrder) {
      // These are left out on purpose and without a log entry, unlike a game that lacks a valid
      // attribute, which is reported.
      if (g == GameName::DEF || LobbyUtils::IsExtendGame(g)) continue;
      const GameBrief* brief = lobby.GetGameBrief(g);
      if (!brief || !IsBrainType(brief->brainType)) {
        Log::Warning("BrainTipWindow: game " + std::to_string(static_cast<int>(g)) + " has no brain type; not listed");
        continue;
      }
      games[brief->brainType].push_back(g);
    }
  }
  std::string text;
  for (size_t i = 0; i < model.arrBrainType.size(); ++i) {
    const BrainType t = model.arrBrainType[i];
    text += BrainModel::GetBrainTypeDesc(t) + ": ";
    const auto& list = games[t];
    for (size_t k = 0; k < list.size(); ++k) {
      if (k > 0) text += ", ";
      text += LobbyUtils::GetGameName(list[k]);
    }
    if (i + 1 < model.arrBrainType.size()) text += "\n";
  }
  return text;
}

void BrainTipWindow::RefreshBrainGames() {
  if (_frmBrainTip && _frmBrainTip->txtBrainGames) _frmBrainTip->txtBrainGames->SetText(BrainGamesText());
}

void BrainTipWindow::HandleDispose() {
  theme_.Stop();
  _frmBrainTip = nullptr;
  WindowExtend::HandleDispose();
}

// ---------------------------------------------------------------- rank window

BrainRankWindow::BrainRankWindow() {
  SetModal(true);
  fitType = FitScreen::Center;
  closeOnBack = true;
}

void BrainRankWindow::OnInit() {
  WindowExtend::OnInit();
  const LobbyModel& lobby = LobbyModel::inst();
  // The ranking is drawn once per window and kept, because another call would give different rows.
  // The call also fills _selfRank, which the slide and the final numbering both use.
  _lstPlayerBrainData = BrainModel::inst().SimulateBrainRank(lobby, NpcModel::inst(), GameSltInfo::name, _selfRank);
  _frmBrainRank = dynamic_cast<UIBrainRankFrame*>(contentPane());
  if (!_frmBrainRank || !_frmBrainRank->frmRenders) {
    Log::Error("BrainRankWindow: its content is not a UIBrainRankFrame with its rows");
    return;
  }
  if (_frmBrainRank->title) {
    const GameBrief* brief = lobby.GetGameBrief(GameSltInfo::name);
    _frmBrainRank->title->SetText(brief ? BrainModel::GetBrainTypeDesc(brief->brainType) : std::string());
  }
  _lstBrainRankRender.assign(_frmBrainRank->frmRenders->frmRenders.begin(), _frmBrainRank->frmRenders->frmRenders.end());
  // The rows are filled before the effect starts, so the slide begins with the player shown in
  // place 15.
  InitRankList();
  ShowRankUpEffect();
}

void BrainRankWindow::ShowNumber(UIBrainRankRender* row, int place) {
  if (!row) return;
  // Places 1 to 3 select the controller page of the same number; the rest share page 0, so place 9
  // selects 0.
  Select(row->ctrlRank, place <= 3 ? place : 0);
  const std::string n = std::to_string(place);
  if (row->txtRank) row->txtRank->SetText(n);
  if (row->txtRank2) row->txtRank2->SetText(n);
}

void BrainRankWindow::InitRankList() {
  // Views and data may differ in number, so only the pairs that exist on both sides are filled.
  const int rows = static_cast<int>(std::min(_lstBrainRankRender.size(), _lstPlayerBrainData.size()));
  for (int k = 1; k <= rows; ++k) {
    UIBrainRankRender* row = _lstBrainRankRender[static_cast<size_t>(k - 1)];
    if (!row) continue;
    const PlayerBrainData& data = _lstPlayerBrainData[static_cast<size_t>(k - 1)];
    // The player is recognised by position, not by name: SimulateBrainRank puts that row last, at
    // kRankRows.
    Select(row->ctrlIsSelf, k == BrainModel::kRankRows ? 1 : 0);
    ShowNumber(row, k);
    if (row->txtName) row->txtName->SetText(data.name);
    if (row->txtBrain) row->txtBrain->SetText(std::to_string(data.brain));
  }
  gui::GComponent* list = _frmBrainRank ? _frmBrainRank->frmRenders : nullptr;
  // Starts the list at its end so that the player's row is in view when the slide begins.
  if (list && list->scrollPane() && !_lstBrainRankRender.empty() && _lstBrainRankRender.back())
    list->scrollPane()->ScrollToView(_lstBrainRankRender.back());
}

void BrainRankWindow::ShowRankUpEffect() {
  // The slide runs at most once per window and needs exactly 15 rows that are all present, because
  // the code below addresses them by fixed index.
  if (effectStarted_ || _lstBrainRankRender.size() != static_cast<size_t>(BrainModel::kRankRows)) return;
  for (UIBrainRankRender* row : _lstBrainRankRender)
    if (!row) return;
  UIBrainRankRenders* list = _frmBrainRank->frmRenders;
  gui::ScrollPane* pane = list->scrollPane();
  effectStarted_ = true;
  const int rank = std::clamp(_selfRank, 1, BrainModel::kRankRows);
  const float s = SlideSeconds();
  UIBrainRankRender* self = _lstBrainRankRender.back();
  auto y = [this](int index) { return _lstBrainRankRender[static_cast<size_t>(index)]->y(); };
  // Pitch is the distance from one row's top to the next, gap the free space between them: tops at
  // 0 and 90 with rows 80 high give 90 and 10. Positions are read while the sequence is being
  // built, so its targets refer to the layout before anything moves.
  const float pitch = y(1) - y(0);
  const float gap = pitch - _lstBrainRankRender[0]->height();
  // It slides over the others.
  list->SetChildIndex(self, list->numChildren() - 1);

  _seqRankUpEffect = tween::NewSequence();
  _seqRankUpEffect.Append(gui::TweenScale(self, {1.2f, 1.2f}, 0.5f).SetEase(tween::Ease::InQuad));
  _seqRankUpEffect.AppendInterval(0.5f);
  if (pane) {
    // Scrolls so that three rows stay above the player's new place: rank 7 puts index 3 at the
    // top, with the player at index 6. Ranks up to 4 use the first row.
    const float target = y(std::max(0, rank - 4)) - gap;
    _seqRankUpEffect.Append(tween::To<float>([pane] { return pane->posY(); }, [pane](float v) { pane->SetPosY(v); },
                                             target, s)
                                .SetEase(tween::Ease::Linear)
                                .SetOwner(list));
    _seqRankUpEffect.Join(gui::TweenMoveY(self, y(rank - 1), s).SetEase(tween::Ease::Linear));
  } else {
    // Without a scroll pane the player's move must open this step itself, so that the row moves
    // joined below have something to run alongside.
    _seqRankUpEffect.Append(gui::TweenMoveY(self, y(rank - 1), s).SetEase(tween::Ease::Linear));
  }
  // The rows from the player's new place down to the one before the last shift by one pitch,
  // closing the space the player leaves. Rank 5 moves indices 4 to 13; rank 15 moves none.
  for (int j = rank - 1; j <= BrainModel::kRankRows - 2; ++j)
    _seqRankUpEffect.Join(gui::TweenMoveY(_lstBrainRankRender[static_cast<size_t>(j)], y(j) + pitch, s)
                              .SetEase(tween::Ease::Linear));
  _seqRankUpEffect.AppendInterval(s);
  _seqRankUpEffect.Append(gui::TweenScale(self, {1.0f, 1.0f}, 0.5f).SetEase(tween::Ease::InBack));
  // Numbers change only after the rows have landed; until then they show the old places.
  _seqRankUpEffect.AppendCallback([this] { UpdateRankList(); });
  // Moving rows change which ones overlap, so the list's draw batches must be worked out again as
  // the sequence runs.
  _seqRankUpEffect.OnUpdate([list] { list->InvalidateBatchingState(); });
  _seqRankUpEffect.SetOwner(this);
}

void BrainRankWindow::UpdateRankList() {
  if (_lstBrainRankRender.size() != static_cast<size_t>(BrainModel::kRankRows)) return;
  ShowNumber(_lstBrainRankRender.back(), _selfRank);
  // The views keep their old order in the vector, so new places are derived from the index. With
  // _selfRank 5, rows 1 to 4 keep their numbers and rows 5 to 14 become 6 to 15.
  for (int k = 1; k < BrainModel::kRankRows; ++k)
    ShowNumber(_lstBrainRankRender[static_cast<size_t>(k - 1)], k < _selfRank ? k : k + 1);
}

void BrainRankWindow::HandleDispose() {
  // The sequence ends first, because its steps and callbacks use this window and the rows that are
  // let go below.
  _seqRankUpEffect.Kill(true);
  _seqRankUpEffect = {};
  _frmBrainRank = nullptr;
  _lstBrainRankRender.clear();
  WindowExtend::HandleDispose();
}

// ---------------------------------------------------------------- gain effect

BrainAddEffectWindow::BrainAddEffectWindow(BrainType brainType) : _brainType(brainType) {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

std::shared_ptr<gui::GComponent> BrainAddEffectWindow::CreateBrainAddEffect() {
  switch (_brainType) {
    case BrainType::LOGIC: return UILogicAddEffect::CreateInstance();
    case BrainType::DIGITAL: return UIDigitalAddEffect::CreateInstance();
    case BrainType::CREATIVE: return UICreativeAddEffect::CreateInstance();
    case BrainType::ANALYSIS: return UIAnalysisAddEffect::CreateInstance();
    case BrainType::IMAGINATION: return UIImaginationEffect::CreateInstance();
  }
  // Reached only for a value outside the five attributes; OnInit then leaves the window open
  // without an effect.
  Log::Warning("BrainAddEffectWindow: no effect for brain type " + std::to_string(static_cast<int>(_brainType)));
  return nullptr;
}

void BrainAddEffectWindow::OnInit() {
  WindowExtend::OnInit();
  _frmBrainAddEffect = dynamic_cast<UIBrainAddEffectFrame*>(contentPane());
  if (!_frmBrainAddEffect) {
    Log::Error("BrainAddEffectWindow: its content is not a UIBrainAddEffectFrame");
    return;
  }
  auto fx = CreateBrainAddEffect();
  if (!fx) return;
  // The size is matched before the relation is added, since the relation passes on later changes
  // only and would keep an initial difference.
  fx->SetSize(_frmBrainAddEffect->width(), _frmBrainAddEffect->height());
  fx->AddRelation(_frmBrainAddEffect, gui::RelationType::Size);
  _frmBrainAddEffect->AddChild(fx);
  // A plain pointer without ownership; the local shared pointer ends with this method.
  effect_ = fx.get();
}

// ---------------------------------------------------------------- registration

void RegisterBrainWindows() {
  // The gain effect's entry also names BrainType, because that window's constructor takes the
  // attribute as an argument; the other three are built without one.
  WinTool::AddToPackage(
      "Brain", &BrainBinder::BindAll,
      {
          {WindowId::BRAIN, WindowClass<BrainWindow>(), ViewClass<UIBrainFrame>(), true},
          {WindowId::BRAIN_ADD_EFFECT, WindowClass<BrainAddEffectWindow, BrainType>(),
           ViewClass<UIBrainAddEffectFrame>(), true},
          {WindowId::BRAIN_TIP, WindowClass<BrainTipWindow>(), ViewClass<UIBrainTipFrame>(), true},
          {WindowId::BRAIN_RANK, WindowClass<BrainRankWindow>(), ViewClass<UIBrainRankFrame>(), true},
      });
}


}  // namespace game
