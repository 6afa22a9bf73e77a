/*
 * Starts a stage in two phases: the UI packages are loaded and counted in, then the selected level
 * is read into TangramModel while the dispatcher opens the play window. The manager is a singleton
 * kept between stages, so StartTangram clears it before each Init.
 */
#include "modes/tangram/tangram_manager.h"

#include <optional>
#include <utility>

#include "framework/window/ui_tool.h"
#include "framework/window/window_id.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/rules/tangram_model.h"

namespace game::tangram {

TangramManager& TangramManager::inst() {
  static TangramManager manager;
  return manager;
}

void TangramManager::Init() {
  _modelTangram = &TangramModel::inst();
  LoadUI();
}

void TangramManager::LoadUI() {
  _lstResource = {"Common", "Tangram"};
  _loadedCount = 0;
  failed_ = false;
  // Copied: the list is dropped once the last package is in.
  const std::vector<std::string> packages = _lstResource;
  for (const std::string& name : packages)
    UITool::LoadUIPackage(
        name, [] { TangramManager::inst().OnUILoaded(); }, true,
        [this, name] {
          // Both packages may fail, but the level is refused once; failed_ also stops OnUILoaded
          // from opening it.
          if (failed_) return;
          failed_ = true;
          GameDispatch::RefuseLevel("the " + name + " UI package did not load", true);
        });
}

void TangramManager::OnUILoaded() {
  // With two packages the first call counts to 1 and returns; the second reaches 2 and goes on.
  if (failed_ || ++_loadedCount < static_cast<int>(_lstResource.size())) return;
  _lstResource.clear();
  GameDispatch::OpenLevel(WindowId::TANGRAM, [this] { return LoadLevelData(); });
}

bool TangramManager::LoadLevelData() {
  if (!_modelTangram) return false;
  // Tier value 0 is mode 1 for the reader.
  const int mode = static_cast<int>(GameSltInfo::mode) + 1;
  const int stage = GameSltInfo::num;
  std::optional<TangramLevelData> loaded;
  TangramIOManager::inst().LoadLevelData(GameSltInfo::name, mode, stage,
                                         [&loaded](std::optional<TangramLevelData> level) { loaded = std::move(level); });
  if (!loaded) return false;
  // The selection's numbers replace whatever the level carried.
  loaded->mode = mode;
  loaded->level = stage;
  _modelTangram->levelData = std::move(loaded);
  _modelTangram->Init();
  return true;
}

void TangramManager::Dispose() {
  _lstResource.clear();
  if (_modelTangram) _modelTangram->Dispose();
  _modelTangram = nullptr;
}

void StartTangram() {
  TangramManager& manager = TangramManager::inst();
  manager.Dispose();
  manager.Init();
}

}  // namespace game::tangram
