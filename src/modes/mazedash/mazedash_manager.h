#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ObjectTemplate;
}

namespace game::mazedash {

// The effect templates the play window shows, by resource path.
class MazeDashAssetModel {
 public:
  static MazeDashAssetModel& inst();
  void Init();
  void Dispose();
  // False when the path is there already: the first arrival is kept.
  bool Add(const std::string& path, std::shared_ptr<platform::ObjectTemplate> prefab);
  bool Has(const std::string& path) const;
  size_t size() const { return prefabs_ ? prefabs_->size() : 0; }

 private:
  std::unique_ptr<std::map<std::string, std::shared_ptr<platform::ObjectTemplate>>> prefabs_;
};

// What the dispatcher runs for a MazeDash stage: the packages "Common" and "MazeDash",
// then the configuration, the level of the selection, the live state, the effect
// templates, and the play window through GameDispatch::OpenLevel, which refuses a
// missing or unparsable record (no window, one Error line, the stage grid again) and
// closes a play window still open before it opens the new one.
class MazeDashManager {
 public:
  static MazeDashManager& inst();

  void Init();
  void Dispose();

  void OnUILoaded();
  // Reads the selected level into the state and the templates into the cache; false
  // when it cannot be played.
  bool LoadLevel(int mode, int level);
  int loadedCount() const { return loadedCount_; }

 private:
  void LoadEffects();
  std::vector<std::string> lstRes_;
  int loadedCount_ = 0;
  bool failed_ = false;
};

// The kind's start, as the dispatcher calls it: Dispose of the kept manager, then Init.
void StartMazeDash();

}  // namespace game::mazedash
