#include "shell/hub/my_main_all.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "framework/core/char_event.h"
#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/game_text.h"
#include "framework/startup/start_objects.h"
#include "framework/window/window_extend.h"
#include "framework/window/window_manager.h"
#include "lobby/continue_windows.h"
#include "lobby/finish_window.h"
#include "lobby/game_info.h"
#include "lobby/lobby_model.h"
#include "lobby/stage_lock.h"
#include "lobby/lobby_start.h"
#include "lobby/lobby_window.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "platform/gui/controller.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/resources.h"
#include "platform/gui/groot.h"
#include "platform/sdk/analytics.h"
#include "platform/scene/canvas.h"
#include "platform/scene/controls.h"
#include "platform/scene/graphics.h"
#include "platform/scene/rect_transform.h"
#include "progress/char_model.h"
#include "shell/ads.h"
#include "shell/hub/my_tip_view.h"
#include "shell/hub/sound.h"
#include "ui/Common/finish_views.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::Vec2;
namespace ui = platform::ui;

constexpr const char* kNoNetwork = "Please connect network!";
constexpr float kNoNetworkSec = 2.0f;

// The games that have a play button on the menu, in the order of the older hub.
std::vector<GameName> GamesOnMenu() {
  std::vector<GameName> out;
  for (const GameInfo* info : AllGames())
    if (info->onHubMenu) out.push_back(info->game);
  return out;
}

bool OnMenu(GameName g) {
  const GameInfo* info = FindGame(g);
  return info && info->onHubMenu;
}

// ---- layout (design pixels, y down)
constexpr int kColumns = 3;
constexpr float kCardW = 190, kCardH = 170, kCardGapX = 15, kCardGapY = 12;
constexpr float kGridTop = 196;
// The state buttons along the bottom, as the lobby's package lays its own out.
constexpr float kStateBarH = 130;
constexpr float kStateBtnW = 120, kStateBtnH = 118, kStateBtnGap = 40;
// The play grid ends above the state buttons.
constexpr float kGridH = platform::kDesignHeight - kStateBarH - kGridTop - 10;
constexpr float kCardNamePad = 8;
// A pressed card is a shade darker; only a card that cannot be played is grey.
const Color kCardPressedTint = Color::Rgb(0xF0F0F0);

struct Look {
  Color background, card, text, strip;
  // The state buttons: the bar, its top edge, a button's plate, the current one's
  // plate, and the icon and title of the others.
  Color bar, edge, plate, lit, idle;
};

Look LookOf(GameTheme theme) {
  switch (theme) {
    case GameTheme::NIGHT:
      return {Color::Rgb(0x1B1F2A), Color::Rgb(0x2A3142), Color::Rgb(0xE8E8E8), Color::Rgb(0x2A3142),
              Color::Rgb(0x2A3142), Color::Rgb(0x3EB9AE), Color::Rgb(0x353D52), Color::Rgb(0x3EB9AE),
              Color::Rgb(0xB8BEC9)};
    case GameTheme::CHRISTMAS:
      return {Color::Rgb(0x1E5B3A), Color::White(), Color::Rgb(0x333333), Color::Rgb(0xC8102E),
              Color::Rgb(0x14432A), Color::Rgb(0xE7C14B), Color::Rgb(0x1E5B3A), Color::Rgb(0xC8102E),
              Color::Rgb(0xDDE6DF)};
    case GameTheme::NORMAL:
      break;
  }
  return {Color::Rgb(0xF4F1EA), Color::White(), Color::Rgb(0x333333), Color::Rgb(0x3EB9AE),
          Color::White(),       Color::Rgb(0x3EB9AE), Color::Rgb(0xF4F1EA), Color::Rgb(0x3EB9AE),
          Color::Rgb(0x7E838C)};
}

GameObject* Box(const std::string& name, GameObject* parent, Rect r) {
  GameObject* go = ui::CreateUIObject(name, parent);
  auto* rt = ui::RectTransform::Of(go);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({r.w, r.h});
  rt->SetAnchoredPosition({r.x, r.y});
  return go;
}

GameObject* FullScreen(const std::string& name, GameObject* parent) {
  GameObject* go = ui::CreateUIObject(name, parent);
  ui::RectTransform::Of(go)->Stretch();
  return go;
}

ui::Image* Picture(const std::string& name, GameObject* parent, Rect r, const std::string& sprite) {
  auto* img = Box(name, parent, r)->AddComponent<ui::Image>();
  if (!sprite.empty()) img->SetSprite(sprite);
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

ui::Text* Label(const std::string& name, GameObject* parent, Rect r, float size, Color color,
                ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  auto* t = Box(name, parent, r)->AddComponent<ui::Text>();
  t->fontSize = size;
  t->SetColor(color);
  t->alignment = align;
  t->raycastTarget = false;
  t->horizontalOverflow = ui::Text::Wrap::Overflow;
  return t;
}

// A pill button with a caption; `onClick` is bound to the hub's handler.
ui::Button* PillButton(const std::string& name, GameObject* parent, Rect r, const std::string& sprite,
                       const std::string& caption, std::function<void()> onClick) {
  GameObject* go = Box(name, parent, r);
  auto* bg = go->AddComponent<ui::Image>();
  bg->SetSprite(sprite);
  auto* b = go->AddComponent<ui::Button>();
  b->SetTargetGraphic(bg);
  b->onClick.AddListener(std::move(onClick));
  ui::Text* title = Label("Title", go, {0, 0, r.w, r.h}, 30, Color::White());
  title->fontStyle = ui::Text::Style::Bold;
  title->SetText(caption);
  return b;
}

// A card under the finger: a touch darker and a little smaller while pressed, which
// a grey card never is; a tap on a card that cannot be played yet clicks and shakes
// it, so the tap is seen to land.
class CardFeel : public platform::Component, public ui::PointerClickHandler {
 public:
  static constexpr float kPressedScale = 0.96f;
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakePixels = 8;

  ui::Button* button = nullptr;
  Vec2 home;  // the card's anchored position at rest

  void OnPointerClick(ui::PointerEventData&) override {
    if (!button || button->IsInteractable()) return;
    if (Sound* sound = Sound::Instance()) sound->PlaySoundFX(Sound::kClick);
    shake_ = kShakeSeconds;
  }
  void LateUpdate() override {
    auto* rt = ui::RectTransform::Of(gameObject());
    const bool pressed = button && button->state() == ui::Selectable::State::Pressed;
    const float scale = pressed ? kPressedScale : 1.0f;
    rt->SetLocalScale({scale, scale});
    float dx = 0;
    if (shake_ > 0) {
      shake_ = std::max(0.0f, shake_ - platform::Time::deltaTime());
      const float t = kShakeSeconds - shake_;
      dx = kShakePixels * (shake_ / kShakeSeconds) * std::sin(t * 2 * 3.14159265f * 12);
    }
    rt->SetAnchoredPosition({home.x + dx, home.y});
  }
  bool shaking() const { return shake_ > 0; }

 private:
  float shake_ = 0;
};

std::string IconOf(GameName g) {
  std::string key = GameNameKey(g);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  return "Ui/Lobby/game_" + key;
}

}  // namespace

// ---- registration and per-frame work

void MyMainAll::OnCreate() {
  SingletonDonDestroy<MyMainAll>::OnCreate();
  if (duplicate()) return;
  AdsAll::showTips = [](const std::string& text, float seconds) { MyTipView::ShowTips(text, seconds); };
  // The profile owns the theme once it exists; make sure it does before listening.
  CharModel::inst();
  ModelBase* model = &ThemeSource::Model();
  themeModel_ = model;
  themeToken_ = model->AddListener(CharEvent::GAME_THEME_CHANGE, [this] { ApplyTheme(); });
  // A reward claimed or earned shows on the missions button at once.
  for (MsgType m : {MsgType::MISSION_CHECK_COUNT_UPDATE, MsgType::MISSION_STAGE_UPDATE})
    Message::AddListener(m, [this] { RefreshStateMarks(); }, OwnerKey(this));
  ApplyTheme();
  RefreshPlayButtons();
}

void MyMainAll::OnDestroy() {
  if (themeToken_ && themeModel_) themeModel_->RemoveListener(CharEvent::GAME_THEME_CHANGE, themeToken_);
  themeToken_ = 0;
  themeModel_ = nullptr;
  Message::RemoveOwner(OwnerKey(this));
  if (!duplicate()) AdsAll::showTips = nullptr;
}

void MyMainAll::Update() {
  // The ad broker's pacing runs on the hub's frame.
  AdsAll::Instance().Update(platform::Time::deltaTime());
  RefreshStateBar();
}

// ---- panels

void MyMainAll::Activate(GameObject* panel, bool on) {
  if (!panel) return;
  panel->SetActive(on);
  if (on) ui::RectTransform::Of(panel)->SetAsLastSibling();
  // The toast stays above every panel.
  if (MyTipView* tip = MyTipView::instance(); tip && on)
    ui::RectTransform::Of(tip->gameObject())->SetAsLastSibling();
}

void MyMainAll::ShowMyMenu(bool isShow) {
  UpdateCoint(CharModel::inst().gold);
  if (isShow) {
    RefreshPlayButtons();
    RefreshStateMarks();
  }
  Activate(_MainMenu, isShow);
  RefreshStateBar();
}

// ---- the state buttons

namespace {
// The windows over which the state buttons stay on top and take taps: the lobby and
// the pages they switch between. Anything else on top (a dialog, the start-up cover)
// is drawn over them.
bool StateBarOnTop() {
  gui::GRoot& root = gui::GRoot::inst();
  auto* top = dynamic_cast<WindowExtend*>(root.GetTopWindow());
  if (!top || WindowManager::Get(top->windowId) != top) return false;
  // Something over the windows (the first start's privacy note, a popup) covers them too.
  const auto& layers = root.children();
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    if (!(*it)->visible()) continue;
    if (it->get() != top) return false;
    break;
  }
  switch (top->windowId) {
    case WindowId::LOBBY:
    case WindowId::BRAIN:
    case WindowId::MISSION:
    case WindowId::SETTING: return true;
    default: return false;
  }
}
}  // namespace

void MyMainAll::OnStateButton(LobbyState state) {
  if (Sound* sound = Sound::Instance()) sound->PlaySoundFX(Sound::kClick);
  UILobbyStateBtnFrame::SwitchTo(state);
  RefreshStateMarks();
  RefreshStateBar();
}

platform::ui::Button* MyMainAll::StateButtonOf(LobbyState state) const {
  for (const StateButton& b : stateButtons_)
    if (b.state == state) return b.button;
  return nullptr;
}

void MyMainAll::RefreshStateMarks() {
  for (StateButton& b : stateButtons_) {
    if (!b.mark) continue;
    const bool on = b.state == LobbyState::BRAIN     ? UILobbyStateBtnFrame::ShowsBrainMark()
                    : b.state == LobbyState::MISSION ? UILobbyStateBtnFrame::ShowsMissionMark()
                                                     : false;
    b.mark->gameObject()->SetActive(on);
  }
}

void MyMainAll::RefreshStateBar() {
  if (!_StateBar) return;
  const bool shown = _MainMenu && _MainMenu->activeSelf();
  if (shown != _StateBar->activeSelf()) _StateBar->SetActive(shown);
  if (!shown) return;
  if (stateCanvas_) stateCanvas_->SetAboveGui(StateBarOnTop());
  const LobbyState current = UILobbyStateBtnFrame::Current();
  if (current == shownState_) return;
  shownState_ = current;
  ApplyTheme();
}

void MyMainAll::UpdateCoint(int coin) {
  if (_GOLD) _GOLD->SetText(std::to_string(coin));
}

void MyMainAll::ShowContinue(bool isShow) { Activate(_ContinueScreen, isShow); }
void MyMainAll::ShowFinish(bool isShow) {
  if (isShow) OfferFinishVideo();
  Activate(_FinishScreen, isShow);
}
void MyMainAll::ShowAllPass(bool isShow) { Activate(_AllPassScreen, isShow); }

namespace {
// A little larger than the button below, so none of it shows around the edges.
constexpr Rect Over(float x, float y, float w, float h) { return {x - 5, y - 5, w + 10, h + 10}; }
constexpr Rect kFinishVideoRect = Over(30, 928, 280, 104);
constexpr Rect kFinishNextRect = Over(330, 928, 280, 104);
// The page without a video: next alone, in the middle.
constexpr Rect kFinishNextAloneRect = Over(180, 928, 280, 104);
constexpr int kFinishPageWithVideo = 0, kFinishPageNextAlone = 1;

void PlaceBox(GameObject* go, Rect r) {
  auto* rt = ui::RectTransform::Of(go);
  rt->SetSizeDelta({r.w, r.h});
  rt->SetAnchoredPosition({r.x, r.y});
}
}  // namespace

void MyMainAll::OfferFinishVideo() {
  const bool video = AdsAll::Instance().CheckVideoAvailable();
  if (finishVideo_) finishVideo_->SetActive(video);
  if (finishNext_) PlaceBox(finishNext_, video ? kFinishNextRect : kFinishNextAloneRect);
  UIFinishContentFrame* content =
      FinishWindow::_instance && FinishWindow::_instance->frmFinish ? FinishWindow::_instance->frmFinish->frmContent
                                                                    : nullptr;
  if (content && content->frmBottom && content->frmBottom->ctrlState)
    content->frmBottom->ctrlState->SetSelectedIndex(video ? kFinishPageWithVideo : kFinishPageNextAlone);
}

// ---- starting a game

bool MyMainAll::IsPlayable(GameName name) {
  const GameBrief* brief = LobbyModel::inst().GetGameBrief(name);
  return brief && brief->totalNum > 0;
}

std::vector<GameName> MyMainAll::MenuGames() {
  std::vector<GameName> games;
  const auto& order = LobbyModel::inst().arrGameShowOrder;
  if (order) {
    for (GameName g : *order)
      if (OnMenu(g) && std::find(games.begin(), games.end(), g) == games.end()) games.push_back(g);
  } else {
    games = GamesOnMenu();
  }
  return games;
}

void MyMainAll::PlayGame(GameName name) {
  curBrief.name = name;
  Play();
}

namespace {

platform::Routine FadeOutThenOpenModes(GameName game) {
  Message::Send(MsgType::LB_PLAY_GAME_FADE_OUT);
  co_await platform::WaitSeconds(LobbyAniDef::GAME_FADE_OUT_DUR_SEC);
  LobbyUtils::OpenGameMode(game, GameMode::DEF);
  WindowManager::Close(WindowId::LOBBY);
}

}  // namespace

void MyMainAll::Play() {
  const GameName game = curBrief.name;
  // A kind whose levels are not shipped yet has nothing to open.
  if (!IsPlayable(game)) return;
  if (!StageModel::inst().GetRecord(game, 1, 1)) {
    LobbyUtils::JoinGame(1, GameMode::EASY, game, false);
  } else {
    // The core object outlives the lobby window that this closes.
    platform::Component* host = Core::Inst ? static_cast<platform::Component*>(Core::Inst) : this;
    host->StartRoutine(FadeOutThenOpenModes(game));
  }
  if (Sound* sound = Sound::Instance()) sound->PlaySoundFX(Sound::kClick);
  platform::Analytics::LogEvent("EnterGame", "Game", GameNameKey(game));
}

void MyMainAll::PLAY_MYADS() {
  const bool online = !hooks.networkReachable || hooks.networkReachable();
  const std::string link = hooks.promotedLink ? hooks.promotedLink() : std::string();
  if (!online || link.empty()) {
    MyTipView::ShowTips(kNoNetwork, kNoNetworkSec);
    return;
  }
  platform::Log::Info("Open promoted game: " + link);
}

// ---- overlay buttons

namespace {
// A hook set for the occasion wins; otherwise the open window, when there is one.
void Forward(const std::function<void()>& hook, const std::function<void()>& onWindow) {
  if (hook)
    hook();
  else
    onWindow();
}
}  // namespace

void MyMainAll::bntOK_ContinueGame() {
  Forward(hooks.continueOk, [] {
    if (ContinueGameWindow::_instance) ContinueGameWindow::_instance->MyUIBntOnOKClick();
  });
}

void MyMainAll::bntNO_ContinueGame() {
  Forward(hooks.continueClose, [] {
    if (ContinueGameWindow::_instance) ContinueGameWindow::_instance->MyUIBntClose();
  });
}

namespace {
void FinishNextOnWindow() {
  if (FinishWindow::_instance) FinishWindow::_instance->FinishNext();
}
}  // namespace

void MyMainAll::BtnFinishNext(int) {
  Forward(hooks.finishNext, FinishNextOnWindow);
  AdsAll::Instance().ShowInterstitial();
}

void MyMainAll::BtnFinishVideo() {
  // The reward, when a video pays, arrives later through the broker.
  AdsAll::Instance().ShowVideo();
  Forward(hooks.finishNext, FinishNextOnWindow);
}

void MyMainAll::CloseAllPassBtn() {
  Forward(hooks.closeAllPass, [] {
    if (GameModeAllPassWindow::_instance) GameModeAllPassWindow::_instance->Close();
  });
}

// ---- the menu's look

void MyMainAll::ApplyTheme() {
  const Look look = LookOf(ThemeSource::Current());
  if (background_) background_->SetColor(look.background);
  if (strip_) strip_->SetColor(look.strip);
  for (auto& pb : playButtons_) {
    if (auto* card = pb.button->gameObject()->GetComponent<ui::Image>()) card->SetColor(look.card);
    if (auto* t = pb.button->gameObject()->GetComponentInChildren<ui::Text>(true)) t->SetColor(look.text);
  }
  if (stateBg_) stateBg_->SetColor(look.bar);
  if (stateEdge_) stateEdge_->SetColor(look.edge);
  for (StateButton& b : stateButtons_) {
    const bool current = b.state == shownState_;
    b.plate->SetColor(current ? look.lit : look.plate);
    b.icon->SetColor(current ? Color::White() : look.idle);
    b.title->SetColor(current ? Color::White() : look.idle);
  }
}

void MyMainAll::RefreshPlayButtons() {
  if (!playGrid) return;
  std::vector<GameName> games = MenuGames();
  if (built_ && games == builtOrder_) {
    // Stage counts can arrive after the first build.
    for (auto& pb : playButtons_) {
      pb.button->SetInteractable(IsPlayable(pb.game));
      ShowLock(pb);
    }
    return;
  }
  for (auto& pb : playButtons_) GameObject::Destroy(pb.button->gameObject());
  playButtons_.clear();
  // The cards grow no taller than the room above the state buttons allows.
  const int rows = static_cast<int>((games.size() + kColumns - 1) / kColumns);
  const float cardH =
      rows > 0 ? std::min(kCardH, (kGridH - static_cast<float>(rows - 1) * kCardGapY) / static_cast<float>(rows))
               : kCardH;
  const float nameY = cardH - 48;
  const float icon = std::min(96.0f, nameY - 16);
  for (size_t i = 0; i < games.size(); ++i) {
    const GameName g = games[i];
    const float x = 20 + static_cast<float>(i % kColumns) * (kCardW + kCardGapX);
    const float y = static_cast<float>(i / kColumns) * (cardH + kCardGapY);
    GameObject* go = Box("Play_" + GameNameKey(g), playGrid, {x, y, kCardW, cardH});
    // Pressed cards shrink about their middle.
    auto* rt = ui::RectTransform::Of(go);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({x + kCardW / 2, y + cardH / 2});
    auto* card = go->AddComponent<ui::Image>();
    card->SetSprite("Textures/Hub/card");
    auto* b = go->AddComponent<ui::Button>();
    b->SetTargetGraphic(card);
    b->colors.pressedColor = kCardPressedTint;
    b->onClick.AddListener([this, g] { PlayGame(g); });
    b->SetInteractable(IsPlayable(g));
    auto* feel = go->AddComponent<CardFeel>();
    feel->button = b;
    feel->home = rt->anchoredPosition();
    Picture("Icon", go, {(kCardW - icon) / 2, (nameY - icon) / 2 + 6, icon, icon}, IconOf(g));
    // Long names shrink to the card instead of running over its edges.
    ui::Text* name = Label("Name", go, {kCardNamePad, nameY, kCardW - 2 * kCardNamePad, 36}, 24, Color::Rgb(0x333333));
    name->bestFit = true;
    name->bestFitMaxSize = 24;
    name->bestFitMinSize = 14;
    name->SetText(LobbyUtils::GetGameName(g));
    ui::Image* lock = Picture("Lock", go, {kCardW - 86, 8, 78, 30}, "Textures/Hub/pill_orange");
    ui::Text* lockText = Label("Text", lock->gameObject(), {0, 0, 78, 27}, 17, Color::White());
    playButtons_.push_back({g, b, lock, lockText});
    ShowLock(playButtons_.back());
  }
  builtOrder_ = std::move(games);
  built_ = true;
  ApplyTheme();
}

void MyMainAll::ShowLock(PlayButton& pb) {
  if (!pb.lock) return;
  const UnlockState state = IsPlayable(pb.game) ? LobbyModel::inst().GetUnlockState(pb.game) : UnlockState::UNLOCK;
  pb.lock->gameObject()->SetActive(state != UnlockState::UNLOCK);
  if (state == UnlockState::UNLOCK) return;
  // A game still locked can be tried until its trial stages are passed.
  const bool trial = !StageLock::TrialUsedUp(pb.game);
  pb.lock->SetColor(trial ? Color::White() : Color::Rgb(0x9AA0A8));
  pb.lockText->SetText(trial ? GameText::CARD_TRY() : GameText::CARD_LOCKED());
}

// ---- the scene's contents

namespace {
constexpr Rect kAllPassCloseRect = Over(330, 758, 240, 88);
constexpr Rect kContinueNahRect = Over(70, 728, 240, 88);
constexpr Rect kContinueOkRect = Over(330, 728, 240, 88);
}  // namespace

GameObject* BuildHub() {
  GameObject* root = GameObject::Create("MyMainAll");
  GameObject* canvasObject = ui::CreateUIObject("HubCanvas", root);
  auto* canvas = canvasObject->AddComponent<ui::Canvas>();
  // Below the collection's windows: dialogs, unlock windows and the start-up covers
  // opened over the lobby show on top; the lobby window leaves the screen to it.
  canvas->SetAboveGui(false);

  // Launcher menu: background, title strip with the coins, the play grid.
  GameObject* menu = FullScreen("MainMenu", canvasObject);
  auto* bg = menu->AddComponent<ui::Image>();
  auto* strip = Box("TopStrip", menu, {0, 0, platform::kDesignWidth, 150})->AddComponent<ui::Image>();
  strip->raycastTarget = false;
  Label("Title", strip->gameObject(), {24, 60, 360, 72}, 40, Color::White(), ui::TextAnchor::MiddleLeft)
      ->SetText(GameText::_("益智合集"));
  GameObject* coin = Box("Coin", menu, {410, 66, 210, 64});
  Picture("CoinBg", coin, {0, 0, 210, 64}, "Textures/Hub/coin_pill")->preserveAspect = false;
  Picture("CoinIcon", coin, {8, 8, 48, 48}, "Textures/Hub/coin");
  ui::Text* gold = Label("Gold", coin, {60, 0, 138, 64}, 30, Color::Rgb(0x333333), ui::TextAnchor::MiddleCenter);
  // The largest balance has nine digits: a long one shrinks to stay inside the pill.
  gold->horizontalOverflow = ui::Text::Wrap::Overflow;
  gold->bestFit = true;
  gold->bestFitMinSize = 18;
  gold->bestFitMaxSize = 30;
  gold->SetText("0");
  GameObject* grid = Box("PlayGrid", menu, {0, kGridTop, platform::kDesignWidth, kGridH});

  // The lobby's state buttons along the bottom, on a canvas of their own: over the
  // toolkit while the lobby or one of its pages is on top (the pages are toolkit
  // windows that would hide them), under it while a dialog or a cover is.
  GameObject* stateCanvasObject = ui::CreateUIObject("HubStateCanvas", root);
  auto* stateCanvas = stateCanvasObject->AddComponent<ui::Canvas>();
  stateCanvas->sortingOrder = 1;  // over the menu it belongs to
  GameObject* stateBar = ui::CreateUIObject("StateBar", stateCanvasObject);
  {
    auto* rt = ui::RectTransform::Of(stateBar);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({0, kStateBarH});
    rt->SetAnchoredPosition({0, 0});
  }
  Picture("Shadow", stateBar, {0, -8, platform::kDesignWidth, 8}, "")->SetColor(Color{0, 0, 0, 0.1f});
  ui::Image* stateBg = Picture("Bg", stateBar, {0, 0, platform::kDesignWidth, kStateBarH}, "");
  stateBg->raycastTarget = true;  // a tap between the buttons goes nowhere
  ui::Image* stateEdge = Picture("Edge", stateBar, {0, 0, platform::kDesignWidth, 4}, "");

  // Overlays over the collection's finish, all-passed and continue windows, whose own
  // content takes no touches: drawn above the toolkit, each button exactly over the
  // window's button it stands for, so what the player sees is what takes the tap.
  GameObject* overlayObject = ui::CreateUIObject("HubOverlay", root);
  overlayObject->AddComponent<ui::Canvas>()->SetAboveGui(true);
  GameObject* finish = FullScreen("FinishScreen", overlayObject);
  GameObject* allPass = FullScreen("AllPassScreen", overlayObject);
  GameObject* cont = FullScreen("ContinueScreen", overlayObject);

  // Toast on top of everything.
  GameObject* toast = Box("MyTipView", overlayObject, {60, 520, 520, 96});
  auto* toastBg = toast->AddComponent<ui::Image>();
  toastBg->SetSprite("Textures/Hub/toast");
  toastBg->raycastTarget = false;
  ui::Text* tipText = Label("Text", toast, {16, 0, 488, 96}, 28, Color::White());
  tipText->horizontalOverflow = ui::Text::Wrap::Wrap;

  GameObject* soundObject = GameObject::Create("Sound");
  auto* sound = soundObject->AddComponent<Sound>();
  auto& res = platform::Resources::Instance();
  sound->singleClips = {res.Load<audio::AudioClip>("Sound/button_click"),
                        res.Load<audio::AudioClip>("Sound/Common/coin_move")};

  auto* hub = root->AddComponent<MyMainAll>();
  hub->_MainMenu = menu;
  hub->_FinishScreen = finish;
  hub->_AllPassScreen = allPass;
  hub->_ContinueScreen = cont;
  hub->_GOLD = gold;
  hub->playGrid = grid;
  hub->background_ = bg;
  hub->strip_ = strip;
  hub->_StateBar = stateBar;
  hub->stateCanvas_ = stateCanvas;
  hub->stateBg_ = stateBg;
  hub->stateEdge_ = stateEdge;
  struct StateSpec {
    LobbyState state;
    const char* name;
    const char* icon;
    const char* title;
    const char* mark;
    Rect markRect;
  };
  const StateSpec specs[] = {
      {LobbyState::MAIN, "BtnMain", "Ui/Common/icon_home", "主页", "", {}},
      {LobbyState::BRAIN, "BtnBrain", "Ui/Lobby/icon_brain", "脑力", "Ui/Lobby/red_dot", {82, 8, 24, 24}},
      {LobbyState::MISSION, "BtnMission", "Ui/Lobby/icon_mission", "任务", "Ui/Lobby/gift", {76, 4, 34, 34}},
      {LobbyState::SETTING, "BtnSetting", "Ui/Lobby/icon_setting", "设置", "", {}},
  };
  const float stateLeft = (platform::kDesignWidth - 4 * kStateBtnW - 3 * kStateBtnGap) / 2;
  for (int i = 0; i < 4; ++i) {
    const StateSpec& s = specs[i];
    GameObject* go = Box(s.name, stateBar,
                         {stateLeft + static_cast<float>(i) * (kStateBtnW + kStateBtnGap), 8, kStateBtnW, kStateBtnH});
    ui::Image* plate = Picture("Plate", go, {10, 6, 100, 106}, "Textures/Hub/tab_plate");
    plate->preserveAspect = false;
    plate->raycastTarget = true;
    ui::Image* icon = Picture("Icon", go, {36, 16, 48, 48}, s.icon);
    ui::Text* title = Label("Title", go, {0, 68, kStateBtnW, 40}, 24, Color::Rgb(0x7E838C));
    title->fontStyle = ui::Text::Style::Bold;
    // A long caption shrinks to the button rather than running over its neighbours.
    title->horizontalOverflow = ui::Text::Wrap::Wrap;
    title->bestFit = true;
    title->bestFitMinSize = 14;
    title->bestFitMaxSize = 24;
    title->SetText(GameText::_(s.title));
    ui::Image* mark = *s.mark ? Picture("Mark", go, s.markRect, s.mark) : nullptr;
    auto* b = go->AddComponent<ui::Button>();
    b->SetTargetGraphic(plate);
    const LobbyState state = s.state;
    b->onClick.AddListener([hub, state] { hub->OnStateButton(state); });
    hub->stateButtons_.push_back({state, b, plate, icon, title, mark});
  }
  hub->ApplyTheme();

  // Where the windows' buttons sit on the design screen: the finish window's bottom
  // bar, and the centred all-passed and continue dialogs.
  hub->finishVideo_ = PillButton("BtnVideo", finish, kFinishVideoRect, "Textures/Hub/pill_orange",
                                 GameText::_("双倍领取"), [hub] { hub->BtnFinishVideo(); })
                          ->gameObject();
  hub->finishNext_ = PillButton("BtnNext", finish, kFinishNextRect, "Textures/Hub/pill_teal", GameText::_("继续"),
                                [hub] { hub->BtnFinishNext(0); })
                         ->gameObject();
  PillButton("BtnClose", allPass, kAllPassCloseRect, "Textures/Hub/pill_teal", GameText::_("继续"),
             [hub] { hub->CloseAllPassBtn(); });
  PillButton("BtnNah", cont, kContinueNahRect, "Textures/Hub/pill_orange", GameText::_("不了"),
             [hub] { hub->bntNO_ContinueGame(); });
  PillButton("BtnOk", cont, kContinueOkRect, "Textures/Hub/pill_teal", GameText::_("继续"),
             [hub] { hub->bntOK_ContinueGame(); });

  auto* tip = toast->AddComponent<MyTipView>();
  tip->lblText = tipText;

  // Hidden until the collection's windows ask for them.
  menu->SetActive(false);
  stateBar->SetActive(false);
  finish->SetActive(false);
  allPass->SetActive(false);
  cont->SetActive(false);
  return root;
}

void AddHubToScene() { BuildHub(); }

namespace {
template <class F>
std::function<void(bool)> OnHub(F f) {
  return [f](bool show) {
    if (MyMainAll* hub = MyMainAll::Instance()) (hub->*f)(show);
  };
}
}  // namespace

void RegisterHub() {
  LobbyStart::LobbySceneExtras = AddHubToScene;
  LobbyWindowServices::showMyMenu = OnHub(&MyMainAll::ShowMyMenu);
  FinishOverlay::showFinish = OnHub(&MyMainAll::ShowFinish);
  FinishOverlay::showAllPass = OnHub(&MyMainAll::ShowAllPass);
  FinishOverlay::showContinue = OnHub(&MyMainAll::ShowContinue);
}

}  // namespace game
