#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace audio {
class AudioClip;
}
namespace platform {
class ObjectTemplate;
}

namespace game::sudoku {

// The mode's cache of click sounds and object templates. SudokuInit fills the cells'
// click so that a tap on the board is heard.
class SudokuAssets {
 public:
  static SudokuAssets& inst();

  static constexpr std::string_view kClickNode = "Sound/Sudoku/click_node";

  bool hasLoaded = false;

  void AddSound(const std::string& path, std::shared_ptr<audio::AudioClip> clip);
  void AddTemplate(const std::string& path, std::shared_ptr<platform::ObjectTemplate> tmpl);
  // The entry, or null.
  std::shared_ptr<audio::AudioClip> GetAudio(std::string_view path) const;
  std::shared_ptr<platform::ObjectTemplate> GetTemplate(std::string_view path) const;

  // Loads the cells' click through the resource store (once).
  void LoadClickSound();
  // Forgets everything (tests).
  void Clear();

 private:
  std::map<std::string, std::shared_ptr<audio::AudioClip>, std::less<>> _dicSounds;
  std::map<std::string, std::shared_ptr<platform::ObjectTemplate>, std::less<>> _dicTemplates;
};

}  // namespace game::sudoku
