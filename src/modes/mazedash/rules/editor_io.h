#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "modes/mazedash/rules/mazedash_level.h"

// The level editor's files: the configuration and the levels as source files under the
// folder the editor was given, "bundle/MazeDash/Config.json" and
// "bundle/MazeDash/<mode>_<level>.json" inside it, in the packaged formats.
namespace game::mazedash {

enum class MazeDashFileStatus {
  OK = 0,
  MISSING,     // no such file: a new level, not a failure
  UNREADABLE,  // there, but it could not be read (or is empty)
  REFUSED,     // read, but it does not parse or does not check
};

struct MazeDashLevelRead {
  MazeDashFileStatus status = MazeDashFileStatus::MISSING;
  std::optional<MazeDashLevelData> level;
  std::string error;  // why, when not OK
  bool ok() const { return status == MazeDashFileStatus::OK; }
};

struct MazeDashConfigRead {
  MazeDashFileStatus status = MazeDashFileStatus::MISSING;
  std::optional<MazeDashConfigData> config;
  std::string error;
  bool ok() const { return status == MazeDashFileStatus::OK; }
};

std::filesystem::path MazeDashLevelFile(const std::filesystem::path& folder, int mode, int level);
std::filesystem::path MazeDashConfigFile(const std::filesystem::path& folder);

}  // namespace game::mazedash
