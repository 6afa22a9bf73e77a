#pragma once
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace game {

// The screen of a start that cannot go on: a UI package the game cannot run without
// (Preload, Common, Lobby) did not load. It is drawn with the engine's own text, since
// no package can be trusted, over everything else; the run then ends with exit code 1:
// at once without a window, at the player's key, tap or close with one.
class StartupFailure : public platform::Renderable {
 public:
  // Shows the screen for the package (once; later calls add nothing) and asks to quit.
  static void Show(const std::string& packageName);
  static bool shown() { return shown_; }
  static void Reset() { shown_ = false; }  // tests: a fresh process

  std::vector<std::string> lines;

  void Update() override;
  void Render(gfx::Renderer& renderer) override;
  bool CoversScreen(const gfx::Renderer&) const override { return true; }

 private:
  static inline bool shown_ = false;
};

}  // namespace game
