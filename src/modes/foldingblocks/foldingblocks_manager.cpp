/*
 * Carries the selected stage from package loading to an open window through a chain of callbacks.
 * Init requests the packages, the last one to arrive starts the level step, and a function given
 * to the dispatcher fills the model and then makes sure the asset component exists. The package
 * callbacks share a counter and a failure flag, both reset for every load.
 */
#include "modes/foldingblocks/foldingblocks_manager.h"

#include <memory>
#include <optional>
#include <utility>

#include "framework/resource/asset_manager.h"
#include "framework/window/ui_tool.h"
#include "framework/window/window_id.h"
#include "lobby/game_slt_info.h"
#include "modes/foldingblocks/foldingblocks_assets.h"
#include "modes/foldingblocks/rules/foldingblocks_defs.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"

namespace game::foldingblocks {

void FoldingBlocksManager::Init() {
  _modelFoldingBlocks = &FoldingBlocksGameModel::inst();
  LoadUI();
}

void FoldingBlocksManager::LoadUI() {
  _lstResource = {"Common", "FoldingBlocks"};
  _loadedCount = 0;
  failed_ = false;
  // The loop runs over a copy because a callback that fires inside LoadUIPackage may reach
  // AllLoaded, which clears _lstResource.
  const std::vector<std::string> packages = _lstResource;
  for (const std::string& name : packages)
    UITool::LoadUIPackage(
        name, [this] { OnUILoaded(); }, true,
        [this, name] {
          // If both packages fail, the second failure stops here, so the level is refused once.
          if (failed_) return;
          failed_ = true;
          GameDispatch::RefuseLevel("the " + name + " UI package did not load", true);
        });
}

void FoldingBlocksManager::OnUILoaded() {
  // With two packages, the first success makes the count 1 and returns; the second makes it 2 and
  // goes on. After a failure the count no longer moves.
  if (failed_ || ++_loadedCount < static_cast<int>(_lstResource.size())) return;
  LoadLevelData();
}

void FoldingBlocksManager::LoadLevelData() {
  // Copied now, so the callback loads this selection even if GameSltInfo changes before it runs.
  const int mode = static_cast<int>(GameSltInfo::mode);
  const int stage = GameSltInfo::num;
  GameDispatch::OpenLevel(WindowId::FOLDING_BLOCKS_GAME, [this, mode, stage] {
    // The reader names a missing or refused level in its own log line.
    std::optional<FoldingBlocksLevelData> level = LoadLevel(mode, stage);
    // Leaving here keeps a missing level from touching the model.
    if (!level) return false;
    OnLevelDataLoaded(std::move(*level));
    if (!LoadAssets()) return false;
    AllLoaded();
    return true;
  });
}

void FoldingBlocksManager::OnLevelDataLoaded(FoldingBlocksLevelData levelData) {
  _modelFoldingBlocks->levelData = std::move(levelData);
  _modelFoldingBlocks->Init();
}

namespace {

// The asset template's instance, kept for the whole run (it draws nothing); its component
// becomes FoldingBlocksAssets::inst.
void OnAssetsLoaded(std::shared_ptr<platform::ObjectTemplate> tpl, const std::string& path) {
  if (!tpl) return;  // the loader names the path
  platform::GameObject* holder = platform::Instantiate(tpl.get());
  FoldingBlocksAssets* assets = holder ? holder->GetComponent<FoldingBlocksAssets>() : nullptr;
  if (!assets) {
    platform::Log::Error("FoldingBlocks: the asset template " + path + " has no FoldingBlocksAssets component");
    // The instance is useless without its component; inst stays unset, so the next level tries the
    // load again.
    if (holder) platform::GameObject::Destroy(holder);
    return;
  }
  platform::GameObject::DontDestroyOnLoad(holder);
  FoldingBlocksAssets::inst = assets;
}

}  // namespace

bool FoldingBlocksManager::LoadAssets() {
  // The result is read straight after the call, so it is true only if OnAssetsLoaded has set inst
  // by then.
  if (!FoldingBlocksAssets::inst) AssetManager::LoadPrefab(FoldingBlocksDefine::FOLDING_BLOCKS_ASSETS, &OnAssetsLoaded);
  return FoldingBlocksAssets::inst != nullptr;
}

void FoldingBlocksManager::AllLoaded() {
  // The window opens through the dispatcher once the check has passed.
  _lstResource.clear();
}

void FoldingBlocksManager::Dispose() {
  _lstResource.clear();
  if (_modelFoldingBlocks) _modelFoldingBlocks->Dispose();
  _modelFoldingBlocks = nullptr;
}

ManagerSlot<FoldingBlocksManager>& FoldingBlocksManagerSlot() {
  static ManagerSlot<FoldingBlocksManager> slot;
  return slot;
}

void StartFoldingBlocks() { FoldingBlocksManagerSlot().Renewed().Init(); }

}  // namespace game::foldingblocks
