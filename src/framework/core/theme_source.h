#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/core/char_event.h"
#include "framework/core/game_theme.h"
#include "framework/core/model_base.h"

namespace gui {
class Controller;
}

namespace game {

// The player's visual theme as the framework's themed views read it. The player
// profile owns the theme: it installs itself at start-up (Install), and from then
// on Current() asks it and Model() is the profile, which sends
// CharEvent::GAME_THEME_CHANGE. Before that (tools, framework tests) the theme is
// kept here and SetTheme changes it.
class ThemeSource {
 public:
  static GameTheme Current();
  // "NORMAL", "CHRISTMAS" or "NIGHT".
  static std::string CurrentName();
  // The model sending GAME_THEME_CHANGE.
  static ModelBase& Model();

  // The profile takes over; null model restores the built-in state.
  static void Install(ModelBase* model, std::function<GameTheme()> current);
  static bool Installed();

  // Only without an installed owner: sets the theme and sends GAME_THEME_CHANGE.
  static void SetTheme(GameTheme theme);
  // Back to NORMAL with no owner and no listeners (tests).
  static void Reset();
};

// Keeps controllers on the page of the current theme: sets them at once, again on
// every GAME_THEME_CHANGE, and stops listening when destroyed or stopped. A view
// holds one as a member, so its listener can never outlive it.
class ThemeFollower {
 public:
  ThemeFollower() = default;
  ~ThemeFollower() { Stop(); }
  ThemeFollower(const ThemeFollower&) = delete;
  ThemeFollower& operator=(const ThemeFollower&) = delete;

  // Adds a controller (null is skipped) and sets its page now.
  void Follow(gui::Controller* controller);
  // Runs after the pages are set on each change (a view's own refresh).
  void OnChange(std::function<void()> fn) { onChange_ = std::move(fn); }
  // Sets every followed controller's page to the current theme.
  void Refresh();
  void Stop();

  bool listening() const { return token_ != 0; }

 private:
  void Listen();
  std::vector<gui::Controller*> controllers_;
  std::function<void()> onChange_;
  ListenerToken token_ = 0;
  ModelBase* model_ = nullptr;
};

}  // namespace game
