#pragma once
#include <string>
#include <vector>

namespace game::tangram {

class TangramModel;

// What the dispatcher runs for a stage of the three sets: the packages "Common" and
// "Tangram", then the selected level into TangramModel and the play window through
// GameDispatch::OpenLevel, which refuses a missing or invalid level (no window, one
// Error line, the stage grid again) and closes a play window still open first.
class TangramManager {
 public:
  static TangramManager& inst();

  void Init();
  // Drops the package list and the model's level.
  void Dispose();

 private:
  void LoadUI();
  void OnUILoaded();
  // The selected level into the model, numbered by the selection; false when it cannot
  // be played (the reader names it in its own Error line).
  bool LoadLevelData();

  TangramModel* _modelTangram = nullptr;
  std::vector<std::string> _lstResource;
  int _loadedCount = 0;
  bool failed_ = false;
};

// The kind's start, as the dispatcher calls it: Dispose of the kept manager, then Init.
void StartTangram();

}  // namespace game::tangram
