#pragma once

namespace game::escape {

// What the dispatcher runs for an Escape stage: the packages "Common" and "Escape", the
// release sound (once), then the level of the selection into the board model and the
// play window through GameDispatch::OpenLevel, which refuses a missing or invalid level
// (no window, one Error line, the stage grid again).
class EscapeManager {
 public:
  static EscapeManager& inst();

  void Init();
  // Drops the level the model holds.
  void Dispose();
  // Reads and checks the level into the model; false when it cannot be played.
  bool LoadLevel(int level, int stage);

 private:
  void OnUILoaded();
  int loadedCount_ = 0;
  int packageCount_ = 0;
  bool failed_ = false;
};

// The kind's start, as the dispatcher calls it: Dispose of the kept manager, then Init.
void StartEscape();

}  // namespace game::escape
