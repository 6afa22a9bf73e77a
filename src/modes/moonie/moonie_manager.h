#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "modes/moonie/rules/moonie_level.h"

namespace audio {
class AudioClip;
}

namespace game::moonie {

// What the play window reads: the level being played (none when its file is missing or
// refused), the move sound (loaded once) and the skin colours.
class MoonieModel {
 public:
  static MoonieModel& inst();

  std::optional<MoonieLevelData> levelData;
  std::shared_ptr<audio::AudioClip> cilMove;
  std::vector<MoonieColor> allColorLattice;
};

// What the dispatcher runs for a Moonie stage: the package "Moonie", then the colour
// table and the selected level, and the play window through GameDispatch::OpenLevel,
// which refuses a missing or invalid level (no window, one Error line, the stage grid
// again) and closes a play window still open before it opens the new one. The move
// sound is loaded after the package step, once per process.
class MoonieManager {
 public:
  static constexpr int TOTAL_COUT = 1;
  static constexpr const char* kSoundMove = "Sound/Moonie/move";

  static MoonieManager& inst();

  void Init();
  void Dispose();
  void OnNextStageClick() {}

  void OnLoadOneUIComplete();
  int loadCount() const { return loadCount_; }
  MoonieModel* model() const { return _moonieModel; }

 private:
  // Reads the colour table and the selected level into the model; false when the level
  // cannot be played.
  bool LoadLevel();

  MoonieModel* _moonieModel = nullptr;
  // Never reset: later entries are past the threshold at once.
  int loadCount_ = 0;
};

// The kind's start, as the dispatcher calls it: Dispose of the kept manager, then Init.
void StartMoonie();

}  // namespace game::moonie
