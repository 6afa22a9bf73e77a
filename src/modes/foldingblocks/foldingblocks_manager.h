#pragma once
#include <string>
#include <vector>

#include "lobby/game_manager.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"

namespace game::foldingblocks {

class FoldingBlocksGameModel;

// What the dispatcher runs for a FoldingBlocks stage: the packages "Common" and
// "FoldingBlocks", then the selected level into the model (Init), the asset template
// once per run, and the play window through GameDispatch::OpenLevel, which refuses a
// missing or invalid level (no window, one Error line, the stage grid again) and sends
// ENTER_GAME once the window has been shown.
class FoldingBlocksManager {
 public:
  void Init();
  // Drops the package list and the model's level (its data and listeners).
  void Dispose();

  // ---- what tests read
  FoldingBlocksGameModel* model() const { return _modelFoldingBlocks; }
  int loadedCount() const { return _loadedCount; }

 private:
  void LoadUI();
  void OnUILoaded();
  void LoadLevelData();
  void OnLevelDataLoaded(FoldingBlocksLevelData levelData);
  // The asset template's component, loaded on first use and kept; false when it is missing.
  bool LoadAssets();
  void AllLoaded();

  FoldingBlocksGameModel* _modelFoldingBlocks = nullptr;
  std::vector<std::string> _lstResource;
  int _loadedCount = 0;
  bool failed_ = false;
};

// The one manager of the run, renewed on every level.
ManagerSlot<FoldingBlocksManager>& FoldingBlocksManagerSlot();

// The kind's start, as the dispatcher calls it: the kept manager disposed (or made),
// then Init.
void StartFoldingBlocks();

}  // namespace game::foldingblocks
