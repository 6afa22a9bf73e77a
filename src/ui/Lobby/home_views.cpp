/*
 * Runs the lobby's home screen: the bar that switches between side windows, the level badge, the
 * game cards and the outer frame that follows the lobby state. Views fill their members from
 * static tables in ConstructFromXML, and some then subscribe to messages or model events. On an
 * event they read LobbyModel, CharModel or HomeServices afresh. Listeners and timers capture this,
 * so a subscribing view has a Release that removes them, called by HandleDispose before the base
 * class. A tap on a card runs from OnStageClick, through the unlock window if needed, to
 * StageClickHandle.
 */
#include "ui/Lobby/home_views.h"

#include <string>
#include <vector>

#include "framework/core/message.h"
#include "progress/brain_model.h"
#include "progress/mission_manager.h"
#include "framework/sound/sound_paths.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/prefs_def.h"
#include "lobby/stage_model.h"
#include "platform/core/application.h"
#include "platform/core/preferences.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "ui/Common/lobby_langue_select.h"
#include "ui/Common/view_binding.h"

namespace game {

namespace {
// Named functions, so that the initial values below and Clear use the same defaults.
bool AnyMissionReward() { return MissionManager::HasRewardMission(); }
int BrainTotal() { return BrainModel::inst().totalBrainValue; }
}  // namespace

// Both hooks are set up during static initialization, so code that runs in that phase in another
// source file cannot count on them yet.
std::function<bool()> HomeServices::hasRewardMission = AnyMissionReward;
std::function<int()> HomeServices::totalBrainValue = BrainTotal;
// Puts the defaults back instead of emptying the hooks, because calling an empty std::function
// throws std::bad_function_call.
void HomeServices::Clear() {
  hasRewardMission = AnyMissionReward;
  totalBrainValue = BrainTotal;
}


namespace {

// Selects `index` when the controller has such a page.
void SelectIndex(gui::Controller* c, int index) {
  // With 4 pages, 0 to 3 are selected, while -1 and 4 leave the page as it is. OnStageChange
  // counts on this for its fallback of -1.
  if (c && index >= 0 && index < c->pageCount()) c->SetSelectedIndex(index);
}

// Accepts null, so callers can pass a bound member without testing it first.
void ShowIf(gui::GObject* o, bool visible) {
  if (o) o->SetVisible(visible);
}

// The page names repeat their place in the list: "2" is the third entry of StatePages, at index 2.
std::vector<std::string> OnOff() { return {"0", "1"}; }
std::vector<std::string> StatePages() { return {"0", "1", "2", "3"}; }
}  // namespace

// ---------------------------------------------------------------- small buttons

const ViewBindings<UIComTipBtn>& UIComTipBtn::Bindings() {
  // This is the one small button whose table has no Theme() entry.
  static const auto b = ViewBindings<UIComTipBtn>().Child(&UIComTipBtn::imgTips, "imgTips");
  return b;
}

void UIComTipBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnMain>& UIBtnMain::Bindings() {
  // The state bar reads ctrlSelect: index 1 marks the selected button, and a press on it is
  // ignored.
  static const auto b = ViewBindings<UIBtnMain>().Controller(&UIBtnMain::ctrlSelect, "ctrlSelect", OnOff()).Theme();
  return b;
}

void UIBtnMain::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnSetting>& UIBtnSetting::Bindings() {
  static const auto b =
      ViewBindings<UIBtnSetting>().Controller(&UIBtnSetting::ctrlSelect, "ctrlSelect", OnOff()).Theme();
  return b;
}

void UIBtnSetting::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnBrain>& UIBtnBrain::Bindings() {
  // imgTip is only bound here; the state bar decides in RefreshBrain whether it shows. The mission
  // button's imgReward is driven the same way by RefreshMission.
  static const auto b = ViewBindings<UIBtnBrain>()
                            .Controller(&UIBtnBrain::ctrlSelect, "ctrlSelect", OnOff())
                            .Child(&UIBtnBrain::imgTip, "imgTip")
                            .Theme();
  return b;
}

void UIBtnBrain::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMissionBtn>& UIMissionBtn::Bindings() {
  static const auto b = ViewBindings<UIMissionBtn>()
                            .Controller(&UIMissionBtn::ctrlSelect, "ctrlSelect", OnOff())
                            .Child(&UIMissionBtn::imgReward, "imgReward")
                            .Theme();
  return b;
}

void UIMissionBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnLogin>& UIBtnLogin::Bindings() {
  // There is no ctrlSelect here: the login button is not one of the state buttons, and the bar
  // adds no click handler to it.
  static const auto b = ViewBindings<UIBtnLogin>().Child(&UIBtnLogin::imgTip, "imgTip").Theme();
  return b;
}

void UIBtnLogin::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---------------------------------------------------------------- state bar

const ViewBindings<UILobbyStateBtnFrame>& UILobbyStateBtnFrame::Bindings() {
  static const auto b = ViewBindings<UILobbyStateBtnFrame>()
                            .Controller(&UILobbyStateBtnFrame::ctrlLobbyState, "ctrlLobbyState", StatePages())
                            .Child(&UILobbyStateBtnFrame::btnLogin, "btnLogin")
                            .Child(&UILobbyStateBtnFrame::btnBrain, "btnBrain")
                            .Child(&UILobbyStateBtnFrame::btnMission, "btnMission")
                            .Child(&UILobbyStateBtnFrame::btnSetting, "btnSetting")
                            .Child(&UILobbyStateBtnFrame::btnMain, "btnMain")
                            // The marks the bar shows or hides.
                            .Expect<gui::GImage>("btnBrain.imgTip")
                            .Expect<gui::GImage>("btnMission.imgReward")
                            // Followed after the marks are set (BindTheme below).
                            .ExpectController("ctrlTheme", detail::ThemePages());
  return b;
}

void UILobbyStateBtnFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);

  // Hidden, yet still put in the list below, so the button has its click handler and its reward
  // mark as soon as it is made visible.
  ShowIf(btnMission, false);
  // The casts give the braced list a single element type; four different pointer types would not
  // compile. A button that was not bound is skipped, so the list can hold fewer than four.
  for (gui::GButton* b : {static_cast<gui::GButton*>(btnMain), static_cast<gui::GButton*>(btnBrain),
                          static_cast<gui::GButton*>(btnMission), static_cast<gui::GButton*>(btnSetting)})
    if (b) _lstLobbyStateBtn.push_back(b);
  RefreshMission();
  RefreshBrain();
  BindTheme();

  // The token is stored beside its button, so that Release can take off just this handler.
  for (gui::GButton* b : _lstLobbyStateBtn)
    clickTokens_.push_back({b, b->onClick.Add([this, b] { OnLobbyStateBtnClick(b); })});
  // Both messages lead to the same refresh. The brain mark has no message here: the bar refreshes
  // it at construction and after a press on btnBrain.
  missionCountToken_ = Message::AddListener(MsgType::MISSION_CHECK_COUNT_UPDATE, [this] { RefreshMission(); });
  missionStageToken_ = Message::AddListener(MsgType::MISSION_STAGE_UPDATE, [this] { RefreshMission(); });
}

bool UILobbyStateBtnFrame::ShowsMissionMark() { return HomeServices::HasRewardMission(); }

bool UILobbyStateBtnFrame::ShowsBrainMark() {
  // Only the presence of the key counts, not its value. The mark shows while the total is above 0
  // and goes for good once SwitchTo has opened the brain window and written the key; with a total
  // of 0 it is off in either case.
  return HomeServices::TotalBrainValue() > 0 && !platform::Prefs::HasKey(PrefsDef::SHOW_BRAIN_TIP);
}

void UILobbyStateBtnFrame::RefreshMission() {
  if (btnMission) ShowIf(btnMission->imgReward, ShowsMissionMark());
}

void UILobbyStateBtnFrame::RefreshBrain() {
  if (btnBrain) ShowIf(btnBrain->imgTip, ShowsBrainMark());
}

// The state is worked out from the open windows and not stored, so it stays right when a window is
// closed by some other path. If several are open the order of the tests decides: BRAIN before
// MISSION before SETTING.
LobbyState UILobbyStateBtnFrame::Current() {
  if (WindowManager::Opened(WindowId::BRAIN)) return LobbyState::BRAIN;
  if (WindowManager::Opened(WindowId::MISSION)) return LobbyState::MISSION;
  if (WindowManager::Opened(WindowId::SETTING)) return LobbyState::SETTING;
  return LobbyState::MAIN;
}

// Leaves one of the three side windows open, or none for MAIN, which has no window of its own and
// simply means that the three are closed.
void UILobbyStateBtnFrame::SwitchTo(LobbyState state) {
  // Without this return, asking for the window that is already open would close and reopen it.
  if (state == Current()) return;
  // Closing has to come before opening, since this loop would also close the window that the
  // switch opens.
  for (WindowId id : {WindowId::BRAIN, WindowId::MISSION, WindowId::SETTING})
    if (WindowManager::Opened(id)) WindowManager::Close(id);
  switch (state) {
    case LobbyState::BRAIN:
      WindowManager::Open(WindowId::BRAIN);
      // Records that the tip was seen. ShowsBrainMark tests for the key alone, so the 0 switches
      // the mark off like any other value would.
      platform::Prefs::SetInt(PrefsDef::SHOW_BRAIN_TIP, 0);
      break;
    case LobbyState::MISSION: WindowManager::Open(WindowId::MISSION); break;
    case LobbyState::SETTING: WindowManager::Open(WindowId::SETTING); break;
    case LobbyState::MAIN: break;
  }
}

void UILobbyStateBtnFrame::OnLobbyStateBtnClick(gui::GButton* pressed) {
  if (!pressed) return;
  // The controller is looked up by name because pressed is a plain GButton and the four buttons
  // have different types. A button without it counts as not selected.
  gui::Controller* select = pressed->FindController("ctrlSelect");
  if (select && select->selectedIndex() == 1) return;
  if (pressed == btnBrain) {
    // SwitchTo writes the key that ShowsBrainMark reads, so the refresh has to come second or the
    // mark would stay on.
    SwitchTo(LobbyState::BRAIN);
    RefreshBrain();
  } else if (pressed == btnMission) {
    SwitchTo(LobbyState::MISSION);
  } else if (pressed == btnSetting) {
    SwitchTo(LobbyState::SETTING);
  } else {
    // Any other button, which from the list means btnMain, leads back to the main state and closes
    // the side windows.
    SwitchTo(LobbyState::MAIN);
  }
}

void UILobbyStateBtnFrame::HandleDispose() {
  // Comes before the base call, while the buttons behind clickTokens_ can still be reached.
  Release();
  ThemedView<gui::GComponent>::HandleDispose();
}

// Also run when a frame is dropped without being disposed, so no listener outlives it.
void UILobbyStateBtnFrame::Release() {
  if (missionCountToken_) Message::RemoveListener(MsgType::MISSION_CHECK_COUNT_UPDATE, missionCountToken_);
  if (missionStageToken_) Message::RemoveListener(MsgType::MISSION_STAGE_UPDATE, missionStageToken_);
  // A token of 0 means not registered. With the tokens reset and both lists cleared, a second
  // Release finds nothing to do.
  missionCountToken_ = missionStageToken_ = 0;
  // The pairs hold raw pointers, so this has to run while the bar still has its children.
  for (auto& [button, token] : clickTokens_)
    if (!button->disposed()) button->onClick.Remove(token);
  clickTokens_.clear();
  _lstLobbyStateBtn.clear();
}

// ---------------------------------------------------------------- level badge

const ViewBindings<UIExpBar>& UIExpBar::Bindings() {
  // The bar is drawn as a graph; the view only shows or hides it.
  static const auto b = ViewBindings<UIExpBar>().Child(&UIExpBar::bar, "bar").Expect<gui::GGraph>("bar").Theme();
  return b;
}

void UIExpBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GProgressBar::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UILevelCom>& UILevelCom::Bindings() {
  static const auto b = ViewBindings<UILevelCom>()
                            .Child(&UILevelCom::pgExp, "pgExp")
                            .Child(&UILevelCom::imgLvBg, "imgLvBg")
                            .Child(&UILevelCom::lblLv, "lblLv")
                            // UpdateInfo shows or hides it.
                            .Expect<gui::GGraph>("pgExp.bar")
                            // Followed after the first UpdateInfo (BindTheme below).
                            .ExpectController("ctrlTheme", detail::ThemePages());
  return b;
}

void UILevelCom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  CharModel& model = CharModel::inst();
  // Both events need the full UpdateInfo, because a new level also changes the maximum that the
  // experience is measured against.
  expToken_ = model.AddListener(CharEvent::EXP_UPDATE, [this] { UpdateInfo(); });
  levelToken_ = model.AddListener(CharEvent::LEVEL_UPDATE, [this] { UpdateInfo(); });
  // The events only report changes, so the first values have to be fetched here.
  UpdateInfo();
  // The bar follows the theme through its own view.
  BindTheme();
}

void UILevelCom::UpdateInfo() {
  const CharModel& model = CharModel::inst();
  const int level = model.level;
  const int exp = model.exp;
  if (lblLv) lblLv->SetText(std::to_string(level));
  if (!pgExp) return;
  // The level table is keyed by text: level 7 is looked up as "7". A level without a row gives a
  // maximum of 0.
  const auto row = model.dicLevelData.find(std::to_string(level));
  pgExp->SetMax(row != model.dicLevelData.end() ? row->second.exp : 0);
  // Set after the maximum, so that the value is not measured against the range of the previous
  // level.
  pgExp->SetValue(exp);
  // At 0 experience the graph is hidden altogether; 1 is enough to bring it back.
  ShowIf(pgExp->bar, exp > 0);
}

void UILevelCom::HandleDispose() {
  Release();
  ThemedView<gui::GComponent>::HandleDispose();
}

void UILevelCom::Release() {
  // Leaves before CharModel::inst() is called when nothing is registered, which covers a second
  // call and a badge that was never built from XML.
  if (!expToken_ && !levelToken_) return;
  CharModel& model = CharModel::inst();
  if (expToken_) model.RemoveListener(CharEvent::EXP_UPDATE, expToken_);
  if (levelToken_) model.RemoveListener(CharEvent::LEVEL_UPDATE, levelToken_);
  expToken_ = levelToken_ = 0;
}

// ---------------------------------------------------------------- game card

const ViewBindings<UIGameRenderBg>& UIGameRenderBg::Bindings() {
  static const auto b = ViewBindings<UIGameRenderBg>()
                            .Controller(&UIGameRenderBg::ctrlColor, "ctrlColor", {"white", "teal", "orange", "dark"})
                            .Child(&UIGameRenderBg::imgBg, "imgBg");
  return b;
}

void UIGameRenderBg::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIGameImg>& UIGameImg::Bindings() {
  // The pages come from GamePageNames(), the same list that ctrlStatus of UIGameRender begins
  // with, so a game's value serves as page index in both.
  static const auto b = ViewBindings<UIGameImg>()
                            .Controller(&UIGameImg::ctrlGame, "ctrlGame", GamePageNames())
                            .Child(&UIGameImg::iconGame, "iconGame");
  return b;
}

void UIGameImg::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIGameRender>& UIGameRender::Bindings() {
  static const auto b = [] {
    // COMING_SOON has to be added last: put in front, it would shift the game pages, and
    // UpdateInfo uses the GameName value itself as the index.
    std::vector<std::string> status = GamePageNames();
    status.push_back("COMING_SOON");
    return ViewBindings<UIGameRender>()
        .Controller(&UIGameRender::ctrlStatus, "ctrlStatus", std::move(status))
        .Controller(&UIGameRender::ctrlLockState, "ctrlLockState", {"UNLOCK", "CAN_TRY", "LOCK"})
        .Child(&UIGameRender::imgBg, "imgBg")
        .Child(&UIGameRender::imgLv, "imgLv")
        .Child(&UIGameRender::lblPassed, "lblPassed")
        .Child(&UIGameRender::lblLevels, "lblLevels")
        .Child(&UIGameRender::lblName, "lblName")
        .Child(&UIGameRender::imgIcon, "imgIcon")
        .Child(&UIGameRender::txtMedal, "txtMedal")
        .Child(&UIGameRender::lastPlayLabel, "lastPlayLabel")
        .Child(&UIGameRender::imgAchieve, "imgAchieve")
        .Child(&UIGameRender::imgChristmasHat, "imgChristmasHat")
        .Child(&UIGameRender::groupHolder, "groupHolder")
        .Transition(&UIGameRender::aniIn, "aniIn")
        .Transition(&UIGameRender::aniOut, "aniOut")
        // The background's own picture.
        .Expect<gui::GLoader>("imgBg.imgBg")
        .Theme();
  }();
  return b;
}

void UIGameRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // No token is kept, because the handler sits on the card's own signal and goes away with it.
  onClick.Add([this] { OnStageClick(); });
  // Registered by object and method, which is how Release can remove it without a token.
  Message::AddListener(MsgType::LB_GAME_INFO_UPDATE, this, &UIGameRender::OnGameInfoUpdate);
}

void UIGameRender::UpdateInfo(const GameBrief& brief) {
  // Starts hidden and is shown again below only on a match. UpdateUnlockState reads this
  // visibility, so a value left from an earlier update would give the wrong lock page.
  ShowIf(lastPlayLabel, false);
  // The card keeps its own brief for later taps and updates. OnGameInfoUpdate passes curBrief_
  // itself, which makes this a self-assignment.
  curBrief_ = brief;
  hasBrief_ = true;
  LobbyModel& model = LobbyModel::inst();
  // A brief whose extendGame is its own name has no extension. Otherwise the card stands for two
  // games, though if the model finds no brief for the second, the figures below cover the first
  // one only.
  const bool extended = brief.extendGame != brief.name;
  const GameBrief* extension = extended ? model.GetGameBrief(brief.extendGame) : nullptr;

  if (lblName) lblName->SetText(LobbyUtils::GetGameName(brief.name));
  if (imgIcon) imgIcon->SetURL(GameIcon(brief.name));
  SelectIndex(ctrlStatus, static_cast<int>(brief.name));

  const GameName last = model.GetLastGame();
  // DEF is ruled out first, or a brief with DEF as its name or extendGame would be marked as last
  // played when there is no last game. A match on the extension marks the card too.
  if (last != GameName::DEF && (last == brief.name || last == brief.extendGame)) ShowIf(lastPlayLabel, true);

  // Figures of game and extension are added up: 12 of 40 levels passed and 5 of 20 in the
  // extension show as "17" and "/60". Medals work the same way, with 1 of 3 and 0 of 3 giving
  // "1/6".
  int passed = model.FetchPassCount(brief.name);
  int total = brief.totalNum;
  int medals = model.FetchPassModeCount(brief.name);
  int tiers = static_cast<int>(brief.arrInfos.size());
  if (extension) {
    passed += model.FetchPassCount(extension->name);
    total += extension->totalNum;
    medals += model.FetchPassModeCount(extension->name);
    tiers += static_cast<int>(extension->arrInfos.size());
  }
  if (lblPassed) lblPassed->SetText(std::to_string(passed));
  if (lblLevels) lblLevels->SetText("/" + std::to_string(total));
  if (txtMedal) txtMedal->SetText(std::to_string(medals) + "/" + std::to_string(tiers));
  // Has to come last, after lastPlayLabel has its final visibility.
  UpdateUnlockState();
}

void UIGameRender::UpdateUnlockState() {
  // A card without a brief has no game to ask about, and its lock page is left alone.
  if (!hasBrief_) return;
  const UnlockState state = LobbyModel::inst().GetUnlockState(curBrief_.name);
  // The enum value is the page index, so the ctrlLockState pages have to stay in the order of
  // UnlockState: UNLOCK, CAN_TRY, LOCK.
  int index = static_cast<int>(state);
  // A game on trial that the player is in the middle of shows as locked.
  if (state == UnlockState::CAN_TRY && lastPlayLabel && lastPlayLabel->visible())
    index = static_cast<int>(UnlockState::LOCK);
  SelectIndex(ctrlLockState, index);
}

void UIGameRender::OnGameInfoUpdate(const std::any&) {
  // The message's content is ignored. Pass counts are read again from LobbyModel, while the game's
  // own totals come from the stored brief.
  if (hasBrief_) UpdateInfo(curBrief_);
}

void UIGameRender::OnStageClick() {
  if (!hasBrief_) return;
  SoundTool::inst().PlaySoundEffect(sound_paths::kButtonClick);
  if (LobbyModel::inst().GetUnlockState(curBrief_.name) == UnlockState::UNLOCK) {
    // A second tap within 0.1 seconds replaces the waiting timer, so a quick double tap starts the
    // game once.
    if (clickTimer_) TimeManager::Remove(clickTimer_);
    clickTimer_ = TimeManager::Add(
        0.1f,
        [this] {
          // The timer has fired, so its id is dropped first; a later tap would otherwise try to
          // remove a timer that is gone.
          clickTimer_ = 0;
          StageClickHandle();
        },
        false, OwnerKey(this));
    return;
  }
  // The window may outlive the card: the callback checks that the card is still there.
  std::weak_ptr<gui::GObject> weak = self();
  std::function<void()> onUnlocked = [weak] {
    auto card = std::dynamic_pointer_cast<UIGameRender>(weak.lock());
    // A card can be disposed while something still holds it, so a successful lock alone is not
    // enough.
    if (!card || card->disposed()) return;
    // The lock page is refreshed before the game starts. StageClickHandle does not test the unlock
    // state itself; its callers have to settle that first.
    card->UpdateUnlockState();
    card->StageClickHandle();
  };
  // The last argument is an empty std::function<void()> with its type written out, so that it has
  // the same type as the callback before it.
  WindowManager::Open(WindowId::GAME_UNLOCK, nullptr,
                      WindowArgs{curBrief_.name, onUnlocked, std::function<void()>{}});
}

void UIGameRender::StageClickHandle() {
  if (!hasBrief_) return;
  const GameName game = curBrief_.name;
  // Without this first record the mode page is skipped and the player goes straight into an EASY
  // game. With one, the fade is announced and the mode page opens after the delay.
  if (!StageModel::inst().GetRecord(game, 1, 1)) {
    LobbyUtils::JoinGame(1, GameMode::EASY, game, false);
    return;
  }
  Message::Send(MsgType::LB_PLAY_GAME_FADE_OUT);
  TimeManager::Add(
      LobbyAniDef::GAME_FADE_OUT_DUR_SEC,
      [game] {
        // The lambda holds a copy of game and not this, since closing the lobby can take the card
        // with it. The mode page opens before the lobby closes, so one of the two is up
        // throughout.
        LobbyUtils::OpenGameMode(game, GameMode::DEF);
        if (WindowManager::Opened(WindowId::LOBBY)) WindowManager::Close(WindowId::LOBBY);
      },
      false, OwnerKey(this));
}

void UIGameRender::PlayFadeIn() {
  if (!aniIn) return;
  // The holder is moved to the left before the transition starts, so that the card does not show
  // in its place first.
  if (groupHolder) groupHolder->SetX(-640);
  // Touch stays off until the transition reports its end. The early return above keeps a card
  // without aniIn from being left untouchable.
  SetTouchable(false);
  aniIn->Play([this] { SetTouchable(true); });
}

void UIGameRender::PlayFadeOut() {
  if (!aniOut) return;
  SetTouchable(false);
  // The end of the fade hides the card and leaves touch off. StopFade gives touch back but not
  // visibility, so code that reuses the card has to call SetVisible as well.
  aniOut->Play([this] { SetVisible(false); });
}

void UIGameRender::StopFade() {
  // Turned on directly, without relying on the end callback of a transition that is about to be
  // stopped.
  SetTouchable(true);
  for (gui::Transition* t : {aniOut, aniIn})
    if (t && t->playing()) t->Stop();
}

// Does not set a brief, so on a card that never had one, taps and game updates do nothing.
void UIGameRender::ComingSoon() {
  if (lblName) lblName->SetText(GameText::GAME_COMING_SOON());
  if (imgIcon) imgIcon->SetURL(kComingSoonIcon);
  SelectIndex(ctrlStatus, kComingSoonPage);
  // Index 0 is the UNLOCK page, so the card shows neither a trial nor a lock.
  SelectIndex(ctrlLockState, 0);
}

void UIGameRender::HandleDispose() {
  Release();
  ThemedView<gui::GButton>::HandleDispose();
}

void UIGameRender::Release() {
  // Removes both timers the card can have, the tap delay and the wait for the mode page, since
  // both carry this owner key. If the card goes before the wait is over, the mode page does not
  // open.
  TimeManager::Remove(OwnerKey(this));
  clickTimer_ = 0;
  Message::RemoveListener(MsgType::LB_GAME_INFO_UPDATE, this, &UIGameRender::OnGameInfoUpdate);
}

// ---------------------------------------------------------------- home page and frame

const ViewBindings<UIHomePageFrame>& UIHomePageFrame::Bindings() {
  static const auto b = ViewBindings<UIHomePageFrame>()
                            .Child(&UIHomePageFrame::imgBangs, "imgBangs")
                            .Child(&UIHomePageFrame::lstGames, "lstGames")
                            .Child(&UIHomePageFrame::comCoin, "comCoin")
                            .Expect<UILevelCom>("comLevel")
                            .Child(&UIHomePageFrame::btnSync, "btnSync")
                            .Child(&UIHomePageFrame::btnMail, "btnMail")
                            .Child(&UIHomePageFrame::btnNews, "btnNews")
                            .Child(&UIHomePageFrame::btnAch, "btnAch")
                            .Expect<gui::GImage>("btnAch.imgTips")
                            .Child(&UIHomePageFrame::frmLobbyState, "frmLobbyState")
                            .Transition(&UIHomePageFrame::qiqiu_FX, "qiqiu_FX")
                            .Theme();
  return b;
}

void UIHomePageFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  _model = &LobbyModel::inst();
  Bindings().Bind(*this);
  // Quietly: null where they are built without their views.
  comLevel = dynamic_cast<UILevelCom*>(FindChild("comLevel"));
  btnLangue = dynamic_cast<UIBtnLangueSelect*>(FindChild("btnLangue"));
}

void UIHomePageFrame::OnAchClick() { WindowManager::Open(WindowId::LB_ACHIEVEMENT); }

// Stops running fades and makes the cards touchable again. Children of the list that are not game
// cards are passed over by the cast.
void UIHomePageFrame::StopAllAni() {
  if (!lstGames) return;
  for (const auto& child : lstGames->children())
    if (auto* card = dynamic_cast<UIGameRender*>(child.get())) card->StopFade();
}

void UIHomePageFrame::OnGamePause(bool paused) {
  // Acts on pausing only: on resume the cards stay as StopFade left them.
  if (paused) StopAllAni();
}

const ViewBindings<UIGameLobbyFrame>& UIGameLobbyFrame::Bindings() {
  static const auto b = ViewBindings<UIGameLobbyFrame>()
                            .Controller(&UIGameLobbyFrame::ctrlState, "ctrlState", StatePages())
                            .Child(&UIGameLobbyFrame::frmHome, "frmHome")
                            .Theme();
  return b;
}

void UIGameLobbyFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // Registered at construction and not in InitControl, so the frame hears this message before it
  // is given control.
  Message::AddListener(MsgType::THIRD_DEPENDENCES_OVER, this, &UIGameLobbyFrame::OnDependencesOver);
}

void UIGameLobbyFrame::InitControl() {
  // A second call must not register again: with two back listeners, one press would count as two
  // within CLOSE_IVT and quit at once.
  if (controlled_) return;
  controlled_ = true;
  Message::AddListener(MsgType::LB_CHANGE_STATE, this, &UIGameLobbyFrame::OnStageChange);
  // A lambda cannot be removed by method, so it is registered under the owner key. The clock is
  // read here and the time passed on, which leaves OnBackMenuClick free of any clock of its own.
  Message::AddListener(MsgType::BACK_MENU_CLICK, [this] { OnBackMenuClick(platform::Time::realtimeSinceStartup()); },
                       OwnerKey(this));
}

void UIGameLobbyFrame::ReleaseControl() {
  if (!controlled_) return;
  controlled_ = false;
  Message::RemoveListener(MsgType::LB_CHANGE_STATE, this, &UIGameLobbyFrame::OnStageChange);
  Message::RemoveOwner(OwnerKey(this));
  // RemoveOwner took the services listener too.
  Message::AddListener(MsgType::THIRD_DEPENDENCES_OVER, this, &UIGameLobbyFrame::OnDependencesOver);
}

// The fallback of -1 is outside the range that SelectIndex accepts, so a payload without a state
// leaves the page unchanged.
void UIGameLobbyFrame::OnStageChange(const std::any& state) { SelectIndex(ctrlState, AnyArg<int>(state, -1)); }

void UIGameLobbyFrame::OnBackMenuClick(double now) {
  // While the stage window is open a press is not even recorded, so it cannot count as the first
  // of two.
  if (WindowManager::Opened(WindowId::LB_GAME_STAGE)) return;
  // The comparison is strict: if CLOSE_IVT were 2, presses at 10.0 and 11.5 would quit, while 10.0
  // and 12.0 would not. The press at 12.0 is then stored as the first of a new pair.
  const bool quit = now - _backIvt < CLOSE_IVT;
  _backIvt = now;
  if (!quit) return;
  // When set, this callback takes the place of the application's own Quit. With neither present
  // the press has no further effect.
  if (quitApplication) {
    quitApplication();
  } else if (auto* app = platform::Application::Current()) {
    app->Quit();
  }
}

void UIGameLobbyFrame::OnDependencesOver() { Message::Send(MsgType::THIRD_INITILIZED); }

void UIGameLobbyFrame::HandleDispose() {
  Release();
  ThemedView<gui::GComponent>::HandleDispose();
}

void UIGameLobbyFrame::Release() {
  // Does not test controlled_, because the listener from ConstructFromXML is there even if
  // InitControl never ran. Unlike ReleaseControl, it leaves nothing registered.
  Message::RemoveListener(MsgType::LB_CHANGE_STATE, this, &UIGameLobbyFrame::OnStageChange);
  Message::RemoveListener(MsgType::THIRD_DEPENDENCES_OVER, this, &UIGameLobbyFrame::OnDependencesOver);
  Message::RemoveOwner(OwnerKey(this));
  controlled_ = false;
}

// ---------------------------------------------------------------- binder

void BindHomeViews() {
  using detail::BindView;
  // The order differs from DeclareHomeBindings, but both name the same fourteen views. A view
  // added to one list belongs in the other too.
  BindView<UIMissionBtn>();
  BindView<UIBtnMain>();
  BindView<UILobbyStateBtnFrame>();
  BindView<UIExpBar>();
  BindView<UIGameRenderBg>();
  BindView<UIBtnLogin>();
  BindView<UIBtnBrain>();
  BindView<UIBtnSetting>();
  BindView<UIGameImg>();
  BindView<UIGameRender>();
  BindView<UIGameLobbyFrame>();
  BindView<UILevelCom>();
  BindView<UIHomePageFrame>();
  BindView<UIComTipBtn>();
}

void DeclareHomeBindings() {
  using detail::DeclareView;
  DeclareView<UIComTipBtn>();
  DeclareView<UIBtnMain>();
  DeclareView<UIBtnSetting>();
  DeclareView<UIBtnBrain>();
  DeclareView<UIMissionBtn>();
  DeclareView<UIBtnLogin>();
  DeclareView<UILobbyStateBtnFrame>();
  DeclareView<UIExpBar>();
  DeclareView<UILevelCom>();
  DeclareView<UIGameRenderBg>();
  DeclareView<UIGameImg>();
  DeclareView<UIGameRender>();
  DeclareView<UIHomePageFrame>();
  DeclareView<UIGameLobbyFrame>();
}

}  // namespace game
