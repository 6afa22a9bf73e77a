#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/window/window_extend.h"
#include "framework/window/window_id.h"
#include "lobby/lobby_defs.h"

namespace game {

// Start-up calls of the puzzle kinds. Each kind is its own library and registers
// its entry for the games it plays; the entry reads GameSltInfo and ends in
// OpenLevel, so that every kind opens, refuses and reports a level the same way.
class GameDispatch {
 public:
  using Entry = std::function<void()>;

  // Named games only; a second registration replaces the first with a Warning.
  static bool Register(GameName game, Entry entry);
  static void Unregister(GameName game);
  static bool IsRegistered(GameName game);
  // Runs the entry of `game`; false (after a Warning) when there is none, and false
  // when the UI package of the game's kind does not load (the player is told in the
  // common message box and stays where they were).
  static bool Start(GameName game);
  static void Clear();  // tests

  // Reads and checks the selected level (GameSltInfo); false refuses it. A check
  // may name the fault in one Error line of its own; a silent one gets the
  // dispatcher's.
  using LevelCheck = std::function<bool()>;
  // OpenPlayWindow when `check` accepts the selected level, else RefuseLevel.
  // True when the window was asked to open.
  static bool OpenLevel(WindowId window, const LevelCheck& check, WindowArgs args = {});
  // The selected level cannot be played: no window, one Error line in all (`why`,
  // unless the fault was logged already), no record touched, and on the next tick
  // every window closes for the stage grid of the level's game and tier.
  static void RefuseLevel(const std::string& why, bool faultLogged = false);
  // Opens the play window anew (one of the last level still open is closed first)
  // and sends ENTER_GAME once, when it has been shown.
  static void OpenPlayWindow(WindowId window, WindowArgs args = {});
  // How many levels have been refused so far: a caller tells whether its start was.
  static int refusals() { return refusals_; }

 private:
  static std::map<GameName, Entry>& table();
  static inline int refusals_ = 0;
};

// Holds one puzzle kind's manager between levels, in either of the two ways kinds
// keep theirs. `T` needs Dispose() only for Renewed().
template <class T>
class ManagerSlot {
 public:
  // Created on first use, then the same object on every level.
  T& Kept() {
    if (!obj_) obj_ = std::make_unique<T>();
    return *obj_;
  }
  // Created on first use; on every later level the previous state is disposed first.
  T& Renewed() {
    if (obj_) {
      obj_->Dispose();
    } else {
      obj_ = std::make_unique<T>();
    }
    return *obj_;
  }
  T* get() const { return obj_.get(); }
  void reset() { obj_.reset(); }

 private:
  std::unique_ptr<T> obj_;
};

// Receives a chosen game from navigation and starts its puzzle kind.
class GameManager {
 public:
  static GameManager& inst();
  static void ResetInstance();  // tests
  ~GameManager();

  // Starts the game's registered entry (GameSltInfo is already set). Unnamed values
  // and DEF have no entry and do nothing. False when nothing was started.
  bool ChangeGame(GameName gameName, bool fromVideoClose);
  // ENTER_GAME: offers the seven-day reward unless this is the very first level.
  void OnEnterGame(const std::any& obj);
  // Sends AD_VIDEO_STATE_CHANGE. No caller yet.
  void OnVideoStateChange(bool isAvaiable);

  bool fromVideoClose() const { return _fromVideoClose; }

 private:
  GameManager();
  static std::unique_ptr<GameManager>& slot();
  bool _fromVideoClose = false;
};

}  // namespace game
