/*
 * Loads what a stage needs in a fixed order and then lets the dispatcher open the play window.
 * StartMazeDash resets the kept manager and requests the UI packages; OnUILoaded counts them in,
 * and the last one passes LoadLevel to GameDispatch::OpenLevel. LoadLevel fills the shared
 * MazeDashModel and then requests the effect templates, which the window later looks up in
 * MazeDashAssetModel. Both loading phases use lstRes_ and loadedCount_, so the second may start
 * only once the first has finished.
 */
#include "modes/mazedash/mazedash_manager.h"

#include <optional>
#include <utility>

#include "framework/resource/asset_manager.h"
#include "framework/window/ui_tool.h"
#include "framework/window/window_id.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/mazedash/rules/mazedash_level.h"
#include "modes/mazedash/rules/mazedash_model.h"
#include "platform/core/log.h"

namespace game::mazedash {

MazeDashAssetModel& MazeDashAssetModel::inst() {
  static MazeDashAssetModel model;
  return model;
}

void MazeDashAssetModel::Init() {
  prefabs_ = std::make_unique<std::map<std::string, std::shared_ptr<platform::ObjectTemplate>>>();
}

void MazeDashAssetModel::Dispose() {
  if (prefabs_) prefabs_->clear();
  prefabs_.reset();
}

bool MazeDashAssetModel::Add(const std::string& path, std::shared_ptr<platform::ObjectTemplate> prefab) {
  if (!prefabs_) Init();
  return prefabs_->emplace(path, std::move(prefab)).second;
}

bool MazeDashAssetModel::Has(const std::string& path) const { return prefabs_ && prefabs_->count(path) > 0; }

MazeDashManager& MazeDashManager::inst() {
  static MazeDashManager manager;
  return manager;
}

void MazeDashManager::Init() {
  lstRes_ = {"Common", "MazeDash"};
  loadedCount_ = 0;
  failed_ = false;
  // A callback that fires inside LoadUIPackage can lead on to LoadEffects, which rewrites lstRes_,
  // so the loop walks a copy.
  const std::vector<std::string> packages = lstRes_;
  for (const std::string& name : packages)
    UITool::LoadUIPackage(
        name, [] { MazeDashManager::inst().OnUILoaded(); }, true,
        [this, name] {
          // Two failing packages refuse the level once. The flag also makes OnUILoaded ignore a
          // package that did arrive.
          if (failed_) return;
          failed_ = true;
          GameDispatch::RefuseLevel("the " + name + " UI package did not load", true);
        });
}

void MazeDashManager::Dispose() {
  lstRes_.clear();
  loadedCount_ = 0;
  MazeDashAssetModel::inst().Dispose();
}

void MazeDashManager::OnUILoaded() {
  if (failed_) return;
  ++loadedCount_;
  if (loadedCount_ < static_cast<int>(lstRes_.size())) return;
  const int mode = static_cast<int>(GameSltInfo::mode) + 1;
  const int level = GameSltInfo::num;
  GameDispatch::OpenLevel(WindowId::MAZE_DASH, [this, mode, level] { return LoadLevel(mode, level); });
}

bool MazeDashManager::LoadLevel(int mode, int level) {
  MazeDashModel& model = MazeDashModel::inst();
  // ok and model are captured by reference and ok is tested right below, so this relies on the
  // readers calling back before they return.
  bool ok = false;
  // The readers name a missing or refused record in their own Error line.
  MazeDashIOTool::LoadConfigData([&](std::optional<MazeDashConfigData> config) {
    if (!config) return;
    // Stored before the level is read, because model.configData() is handed to that reader.
    model.SetConfigData(std::move(config));
    MazeDashIOTool::LoadLevelData(
        mode, level,
        [&](std::optional<MazeDashLevelData> data) {
          if (!data) return;
          model.SetLevelData(std::move(data));
          if (!model.Init()) {
            platform::Log::Error("MazeDash level " + MazeDashIOTool::LevelPath(mode, level) + ": " + model.initError());
            return;
          }
          ok = true;
        },
        model.configData());
  });
  if (!ok) return false;
  LoadEffects();
  // The backup must follow Init and come before the first swipe, so that it holds the untouched
  // start of the level.
  MazeDashModelTool(model).BackUpModel();
  return true;
}

void MazeDashManager::LoadEffects() {
  MazeDashAssetModel::inst().Init();
  lstRes_.clear();
  lstRes_.push_back(std::string(MazeDashDefine::MAZE_DASH_PREFABS) + MazeDashDefine::TRANSFER_EFFECT);
  // Items that vanish by a UI transition need no template. Two items sharing an effect list its
  // path twice.
  if (const MazeDashConfigData* config = MazeDashModel::inst().configData())
    for (const auto& [id, item] : config->dicItemData)
      if (item.disappearEffectType == EffectType::Partical && !item.disappearEffect.empty())
        lstRes_.push_back(MazeDashDefine::MAZE_DASH_PREFABS + item.disappearEffect);
  loadedCount_ = 0;
  const std::vector<std::string> paths = lstRes_;
  for (const std::string& path : paths)
    // Every arrival counts, a missing one or a second one of a path too, so the window
    // opens whatever the list holds; a missing template only skips its effect.
    AssetManager::LoadPrefab(path, [this](std::shared_ptr<platform::ObjectTemplate> prefab, const std::string& at) {
      if (prefab) MazeDashAssetModel::inst().Add(at, std::move(prefab));
      ++loadedCount_;
    });
  lstRes_.clear();
}

void StartMazeDash() {
  MazeDashManager& manager = MazeDashManager::inst();
  manager.Dispose();
  manager.Init();
}

}  // namespace game::mazedash
