/*
 * Starts an Escape stage: Init requests the UI packages, OnUILoaded waits for the last one, and
 * LoadLevel then fills the shared board model as the window is opened. The counters and the
 * failure flag belong to one start, so Init resets them.
 */
#include "modes/escape/escape_manager.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/resource/asset_manager.h"
#include "framework/window/ui_tool.h"
#include "framework/window/window_id.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/escape/escape_window.h"
#include "modes/escape/rules/escape_map.h"
#include "modes/escape/rules/escape_model.h"
#include "platform/audio/audio_clip.h"

namespace game::escape {

EscapeManager& EscapeManager::inst() {
  static EscapeManager manager;
  return manager;
}

void EscapeManager::Init() {
  const std::vector<std::string> packages{"Common", "Escape"};
  // Set before any request goes out, because OnUILoaded compares against it even if a package
  // reports at once.
  packageCount_ = static_cast<int>(packages.size());
  loadedCount_ = 0;
  failed_ = false;
  for (const std::string& name : packages)
    UITool::LoadUIPackage(
        name, [] { EscapeManager::inst().OnUILoaded(); }, true,
        [this, name] {
          // Only the first failure refuses the level, even if both packages fail.
          if (failed_) return;
          failed_ = true;
          GameDispatch::RefuseLevel("the " + name + " UI package did not load", true);
        });
}

void EscapeManager::Dispose() { EscapeModel::inst().Clear(); }

void EscapeManager::OnUILoaded() {
  // With two packages the first call counts to 1 and returns, and the second goes on. After a
  // failure nothing is opened.
  if (failed_ || ++loadedCount_ < packageCount_) return;
  EscapeModel& model = EscapeModel::inst();
  // The clip stays in the model, so later starts skip this load.
  if (!model.moveEnd)
    AssetManager::LoadResource<audio::AudioClip>(EscapeWindow::kSoundMoveEnd,
                                                 [&model](std::shared_ptr<audio::AudioClip> clip) {
                                                   model.moveEnd = std::move(clip);
                                                 });
  const int level = static_cast<int>(GameSltInfo::mode) + 1;
  const int stage = GameSltInfo::num;
  // Level and stage are captured by value, so a later change of selection cannot alter this
  // request.
  GameDispatch::OpenLevel(WindowId::ESCAPE, [this, level, stage] { return LoadLevel(level, stage); });
}

bool EscapeManager::LoadLevel(int level, int stage) {
  // The reader names a missing or refused level in its own Error line.
  const auto map = EscapeIO::LoadLevel(level, stage);
  if (!map) return false;
  EscapeModel::inst().InitEscapeData(*map, level, stage);
  return true;
}

void StartEscape() {
  EscapeManager& manager = EscapeManager::inst();
  manager.Dispose();
  manager.Init();
}

}  // namespace game::escape
