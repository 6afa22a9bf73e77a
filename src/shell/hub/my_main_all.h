#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/core/model_base.h"
#include "lobby/game_cfg.h"
#include "lobby/lobby_defs.h"
#include "platform/core/object.h"
#include "shell/hub/singleton_don_destroy.h"
#include "ui/Lobby/home_views.h"

namespace platform::ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace platform::ui

namespace game {

// The older hub's shared values that game windows still read.
struct MainAll {
  // How far the bottom bars of the game windows lift their controls.
  static inline float _OffsetYForAllScreen = 25.0f;
};

// The shell's hub in the "Lobby" scene: its launcher menu (a play button per game in
// lobby order, the coin display and the lobby's state buttons: home, brain, missions,
// settings) and the overlays that carry the buttons of the collection's finish,
// all-passed and continue windows. It starts games, mirrors the coins and forwards the
// overlay buttons. Panels are made by BuildHub (the scene's contents); every panel call
// is safe on a hub without them.
class MyMainAll : public SingletonDonDestroy<MyMainAll> {
 public:
  static constexpr int _Playbrain = 1;
  static constexpr int _Play2048 = 2;
  static constexpr int _PlayLine98 = 3;
  static inline int _indexGame = _Playbrain;
  // The game a play button starts (only its name is used).
  static inline GameBrief curBrief;

  // Replacements for what the overlay buttons call (unset: the open finish,
  // all-passed or continue window, through its _instance) and the promotion slot.
  struct Hooks {
    std::function<void()> finishNext;          // the finish window's FinishNext
    std::function<void()> closeAllPass;        // the all-passed window's Close
    std::function<void()> continueOk;          // the continue window's confirm
    std::function<void()> continueClose;       // the continue window's close
    std::function<std::string()> promotedLink;  // the promotion slot's link, empty without one
    std::function<bool()> networkReachable;     // unset: reachable
  };
  static inline Hooks hooks;

  // Panels and labels (set by the scene's builder).
  platform::GameObject* _MainMenu = nullptr;
  platform::GameObject* _ContinueScreen = nullptr;
  platform::GameObject* _FinishScreen = nullptr;
  platform::GameObject* _AllPassScreen = nullptr;
  platform::ui::Text* _GOLD = nullptr;
  platform::GameObject* playGrid = nullptr;  // parent of the play buttons
  platform::GameObject* _StateBar = nullptr;  // the state buttons, shown with the menu

  // ---- called by the collection
  void ShowMyMenu(bool isShow);
  void UpdateCoint(int coin);
  void ShowContinue(bool isShow);
  void ShowFinish(bool isShow);
  void ShowAllPass(bool isShow);

  // ---- the hub's buttons
  // Sets curBrief and plays; a game without stages does nothing.
  void PlayGame(GameName name);
  void Play();
  void PLAY_MYADS();
  void bntOK_ContinueGame();
  void bntNO_ContinueGame();
  void BtnFinishNext(int unused = 0);
  void BtnFinishVideo();
  void CloseAllPassBtn();

  // A game can be started from the menu once its puzzle kind has stages.
  static bool IsPlayable(GameName name);
  // The games the menu offers, in lobby order.
  static std::vector<GameName> MenuGames();
  // Rebuilds the play buttons when the lobby order changed since the last build.
  void RefreshPlayButtons();
  struct PlayButton {
    GameName game;
    platform::ui::Button* button;
    // The game's lock on its card: "Try" while on trial, "Locked" once the trial is used up.
    platform::ui::Image* lock = nullptr;
    platform::ui::Text* lockText = nullptr;
  };
  const std::vector<PlayButton>& playButtons() const { return playButtons_; }

  // The lobby's state buttons: each does what the lobby's own do (the page switch of
  // UILobbyStateBtnFrame).
  void OnStateButton(LobbyState state);
  struct StateButton {
    LobbyState state;
    platform::ui::Button* button;
    platform::ui::Image* plate;  // lit on the current state
    platform::ui::Image* icon;
    platform::ui::Text* title;
    platform::ui::Image* mark;  // brain points to look at, a mission reward to claim
  };
  const std::vector<StateButton>& stateButtons() const { return stateButtons_; }
  platform::ui::Button* StateButtonOf(LobbyState state) const;
  // The marks follow the missions and the brain points.
  void RefreshStateMarks();

  void Update() override;
  void OnDestroy() override;

 protected:
  void OnCreate() override;

 private:
  void ApplyTheme();
  void Activate(platform::GameObject* panel, bool on);
  // Places the state buttons over or under the toolkit and marks the current state.
  void RefreshStateBar();
  void ShowLock(PlayButton& pb);
  // The finish page offers its video only while the broker has one to show; without
  // it, next stands alone in the middle, on the page and on the overlay alike.
  void OfferFinishVideo();
  platform::GameObject* finishVideo_ = nullptr;
  platform::GameObject* finishNext_ = nullptr;
  std::vector<PlayButton> playButtons_;
  std::vector<StateButton> stateButtons_;
  platform::ui::Canvas* stateCanvas_ = nullptr;
  platform::ui::Image* stateBg_ = nullptr;
  platform::ui::Image* stateEdge_ = nullptr;
  LobbyState shownState_ = LobbyState::MAIN;
  std::vector<GameName> builtOrder_;
  bool built_ = false;
  ListenerToken themeToken_ = 0;
  ModelBase* themeModel_ = nullptr;
  platform::ui::Image* background_ = nullptr;
  platform::ui::Image* strip_ = nullptr;
  friend platform::GameObject* BuildHub();
};

// Builds the hub object with its canvas, menu, overlays, toast and sound player in
// the scene being built, and returns it. A hub already registered makes this one
// remove itself.
platform::GameObject* BuildHub();
// Puts the hub into the "Lobby" scene (for the scene's builder).
void AddHubToScene();
// Adds the hub to the "Lobby" scene after the lobby's own objects and connects the
// collection's lobby, finish, all-passed and continue windows to its panels.
void RegisterHub();

}  // namespace game
