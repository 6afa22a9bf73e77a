/*
 * Takes a Block stage from the player's selection to an open play window. StartBlock drops the old
 * level and runs Init, which asks for two UI packages; when both have arrived, the level named by
 * GameSltInfo is read inside the OpenLevel callback and handed to BlockModel. The window then
 * shows what the model holds.
 */
#include "modes/block/block_manager.h"

#include <optional>
#include <utility>

#include "framework/window/ui_tool.h"
#include "framework/window/window_id.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/block/rules/block_level.h"
#include "modes/block/rules/block_model.h"

namespace game::block {

BlockManager& BlockManager::inst() {
  static BlockManager manager;
  return manager;
}

void BlockManager::Init() {
  _modelBlock = &BlockModel::inst();
  LoadUI();
}

void BlockManager::LoadUI() {
  _lstResource = {"Common", "Block"};
  _loadedCount = 0;
  failed_ = false;
  // A callback that runs during the loop may clear _lstResource, so the loop walks a copy.
  const std::vector<std::string> packages = _lstResource;
  for (const std::string& name : packages)
    UITool::LoadUIPackage(
        name, [] { BlockManager::inst().OnUILoaded(); }, true,
        [this, name] {
          // Only the first failing package refuses the level.
          if (failed_) return;
          failed_ = true;
          GameDispatch::RefuseLevel("the " + name + " UI package did not load", true);
        });
}

void BlockManager::OnUILoaded() {
  // With two packages, the first arrival stops at 1 < 2 and the second goes on.
  if (failed_ || ++_loadedCount < static_cast<int>(_lstResource.size())) return;
  _lstResource.clear();
  LoadLevelData();
}

void BlockManager::LoadLevelData() {
  const int mode = static_cast<int>(GameSltInfo::mode) + 1;
  const int level = GameSltInfo::num;
  // The reader names a missing or refused level in its own Error line. Hexagonal levels
  // are refused there (their boards are not built), so the square window is the one.
  GameDispatch::OpenLevel(WindowId::BLOCK_RECT, [this, mode, level] {
    std::optional<BlockLevelData> data = BlockIOManager::inst().LoadLevelData(mode, level);
    if (!data) return false;
    // Stored only after a successful read; Enter takes both from the model.
    _modelBlock->mode = mode;
    _modelBlock->level = level;
    OnLevelDataLoaded(std::move(*data));
    return true;
  });
}

void BlockManager::OnLevelDataLoaded(BlockLevelData levelData) {
  _modelBlock->Enter(_modelBlock->mode, _modelBlock->level, std::move(levelData));
}

void BlockManager::Dispose() {
  _lstResource.clear();
  if (_modelBlock) _modelBlock->Dispose();
  _modelBlock = nullptr;
}

void StartBlock() {
  BlockManager& manager = BlockManager::inst();
  manager.Dispose();
  manager.Init();
}

}  // namespace game::block
