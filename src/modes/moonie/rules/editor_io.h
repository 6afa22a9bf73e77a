#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The level editor's files: levels under the folder it was given, as
// "bundle/Moonie/<name>.json", the way the packaged levels are laid out.
namespace game::moonie {

class MoonieEditorFiles {
 public:
  static constexpr size_t kMaxNameLength = 64;

  // A plain file name: 1 to kMaxNameLength of A-Z, a-z, 0-9, '_' and '-' (so no
  // separator, no "..", no drive, nothing hidden). Empty when fine, else why not.
  static std::string CheckName(std::string_view name);
  // folder / "bundle/Moonie" / (name + ".json"); the name is not checked here.
  static std::filesystem::path LevelFile(const std::filesystem::path& folder, std::string_view name);

  // Writes `text` as the level `name`, replacing a file of that name. Refuses a name
  // that is not plain and a target that resolves outside the folder (a linked folder
  // or file). Written beside the file and moved over it, so a failed write leaves the
  // old file whole. Empty when written, else why not.
  static std::string WriteLevel(const std::filesystem::path& folder, std::string_view name, std::string_view text);

  struct Read {
    std::optional<std::string> text;  // none: no such file, or it could not be read
    std::string error;                // why, when the file is there but unreadable
  };
  static Read ReadLevel(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace game::moonie
