#pragma once
#include <string>
#include <vector>

namespace game::block {

class BlockModel;
struct BlockLevelData;

// What the dispatcher runs for a Block stage: the packages "Common" and "Block", then the
// level of the selection into BlockModel and the play window through
// GameDispatch::OpenLevel, which refuses a missing or invalid level (no window, one Error
// line, the stage grid again).
class BlockManager {
 public:
  static BlockManager& inst();

  void Init();
  // Drops the level the model holds.
  void Dispose();

 private:
  void LoadUI();
  void OnUILoaded();
  void LoadLevelData();
  void OnLevelDataLoaded(BlockLevelData levelData);

  BlockModel* _modelBlock = nullptr;
  std::vector<std::string> _lstResource;
  int _loadedCount = 0;
  bool failed_ = false;
};

// The kind's start, as the dispatcher calls it: Dispose of the kept manager, then Init.
void StartBlock();

}  // namespace game::block
