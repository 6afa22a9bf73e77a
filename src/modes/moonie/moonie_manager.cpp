#include "modes/moonie/moonie_manager.h"

#include <string>

#include "framework/resource/asset_manager.h"
#include "framework/window/ui_tool.h"
#include "framework/window/window_id.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "platform/audio/audio_clip.h"

namespace game::moonie {

MoonieModel& MoonieModel::inst() {
  static MoonieModel model;
  return model;
}

MoonieManager& MoonieManager::inst() {
  static MoonieManager manager;
  return manager;
}

void MoonieManager::Init() {
  _moonieModel = &MoonieModel::inst();
  UITool::LoadUIPackage(
      "Moonie", [] { MoonieManager::inst().OnLoadOneUIComplete(); }, true,
      [] { GameDispatch::RefuseLevel("the Moonie UI package did not load", true); });
  if (_moonieModel && !_moonieModel->cilMove)
    AssetManager::LoadResource<audio::AudioClip>(kSoundMove, [](std::shared_ptr<audio::AudioClip> clip) {
      MoonieModel::inst().cilMove = std::move(clip);
    });
}

void MoonieManager::Dispose() { _moonieModel = nullptr; }

void MoonieManager::OnLoadOneUIComplete() {
  ++loadCount_;
  if (loadCount_ < TOTAL_COUT) return;
  GameDispatch::OpenLevel(WindowId::MOONIE, [this] { return LoadLevel(); });
}

bool MoonieManager::LoadLevel() {
  MoonieModel& model = MoonieModel::inst();
  // Cleared and filled afresh: a second entry does not stack a second copy, and a table
  // short of five colours falls back to the built-in skins (both logged by the reader).
  LoadColorTable(model.allColorLattice);
  // A missing or refused file is named in the reader's own log line.
  model.levelData = moonie::LoadLevel(static_cast<int>(GameSltInfo::mode), GameSltInfo::num);
  return model.levelData.has_value();
}

void StartMoonie() {
  MoonieManager& manager = MoonieManager::inst();
  manager.Dispose();
  manager.Init();
}

}  // namespace game::moonie
