/*
 * Keeps sounds and object templates by path in one shared instance, so that a lookup needs no
 * load. Entries come in through the Add methods or LoadClickSound, and adding a path again
 * replaces its entry.
 */
#include "modes/sudoku/sudoku_assets.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/resources.h"

namespace game::sudoku {

SudokuAssets& SudokuAssets::inst() {
  static SudokuAssets assets;
  return assets;
}

void SudokuAssets::AddSound(const std::string& path, std::shared_ptr<audio::AudioClip> clip) {
  _dicSounds[path] = std::move(clip);
}

void SudokuAssets::AddTemplate(const std::string& path, std::shared_ptr<platform::ObjectTemplate> tmpl) {
  _dicTemplates[path] = std::move(tmpl);
}

std::shared_ptr<audio::AudioClip> SudokuAssets::GetAudio(std::string_view path) const {
  // The maps use std::less<>, so find takes the string_view without building a string.
  auto it = _dicSounds.find(path);
  return it == _dicSounds.end() ? nullptr : it->second;
}

std::shared_ptr<platform::ObjectTemplate> SudokuAssets::GetTemplate(std::string_view path) const {
  auto it = _dicTemplates.find(path);
  return it == _dicTemplates.end() ? nullptr : it->second;
}

void SudokuAssets::LoadClickSound() {
  if (hasLoaded) return;
  if (auto clip = platform::Resources::Instance().Load<audio::AudioClip>(kClickNode)) AddSound(std::string(kClickNode), clip);
  // Set even when the load gave nothing, so it is not tried again until Clear resets the flag.
  hasLoaded = true;
}

void SudokuAssets::Clear() {
  _dicSounds.clear();
  _dicTemplates.clear();
  hasLoaded = false;
}

}  // namespace game::sudoku
