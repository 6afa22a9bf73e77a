/*
 * Moves levels and the configuration between disk and memory for the editor. A read goes from a
 * path builder through ReadText to ParseLevel or ParseConfig, and comes back as a status with an
 * error text, the value being set only when the status is OK. A save turns the value into JSON and
 * hands it to WriteText, where an empty string means success. No state is kept between calls.
 */
#include "modes/mazedash/rules/editor_io.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/files.h"

namespace game::mazedash {

namespace fs = std::filesystem;

namespace {

struct TextRead {
  MazeDashFileStatus status = MazeDashFileStatus::MISSING;
  std::string text;
  std::string error;
};

TextRead ReadText(const fs::path& file) {
  TextRead out;
  std::error_code ec;
  // With an error_code, a plain absence comes back as false and a failed lookup sets ec, so a path
  // that cannot be examined ends as UNREADABLE and not as MISSING. The difference matters because
  // the editor starts a blank board on MISSING.
  const bool exists = fs::exists(file, ec);
  if (ec) {
    out.status = MazeDashFileStatus::UNREADABLE;
    out.error = file.string() + " cannot be looked at: " + ec.message();
    return out;
  }
  if (!exists) {
    out.error = file.string() + " does not exist";
    return out;
  }
  // The file exists from here on, so each early return below reports UNREADABLE until the text is
  // in hand.
  out.status = MazeDashFileStatus::UNREADABLE;
  if (!fs::is_regular_file(file, ec)) {
    out.error = file.string() + " is not a file";
    return out;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    out.error = file.string() + " cannot be opened";
    return out;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    out.error = file.string() + " cannot be read";
    return out;
  }
  out.text = text.str();
  if (out.text.empty()) {
    out.error = file.string() + " is empty";
    return out;
  }
  out.status = MazeDashFileStatus::OK;
  return out;
}

// Makes the folder first; the write itself never leaves half a level behind.
std::string WriteText(const fs::path& file, const std::string& text) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) return file.parent_path().string() + " cannot be made: " + ec.message();
  return platform::ReplaceFileText(file, text);
}

}  // namespace

// Numbers are not padded: mode 2, level 15 gives "2_15.json".
fs::path MazeDashLevelFile(const fs::path& folder, int mode, int level) {
  return folder / "bundle" / "MazeDash" / (std::to_string(mode) + "_" + std::to_string(level) + ".json");
}

fs::path MazeDashConfigFile(const fs::path& folder) { return folder / "bundle" / "MazeDash" / "Config.json"; }

MazeDashLevelRead MazeDashIOTool::ReadLevelData(const fs::path& folder, int mode, int level,
                                                const MazeDashConfigData* config) {
  MazeDashLevelRead out;
  const fs::path file = MazeDashLevelFile(folder, mode, level);
  TextRead text = ReadText(file);
  out.status = text.status;
  out.error = std::move(text.error);
  if (text.status != MazeDashFileStatus::OK) return out;
  MazeDashParsed<MazeDashLevelData> parsed = ParseLevel(text.text, config);
  if (!parsed) {
    // The text was read but did not parse, so level stays unset and the parser's reason is passed
    // on behind the path.
    out.status = MazeDashFileStatus::REFUSED;
    out.error = file.string() + " refused: " + parsed.error;
    return out;
  }
  out.level = std::move(parsed.value);
  return out;
}

// The target comes from the numbers inside the level itself, so they must be set before saving.
std::string MazeDashIOTool::SaveLevelData(const fs::path& folder, const MazeDashLevelData& level) {
  return WriteText(MazeDashLevelFile(folder, level.mode, level.level), level.ToJson());
}

MazeDashConfigRead MazeDashIOTool::ReadConfigData(const fs::path& folder) {
  MazeDashConfigRead out;
  const fs::path file = MazeDashConfigFile(folder);
  TextRead text = ReadText(file);
  out.status = text.status;
  out.error = std::move(text.error);
  if (text.status != MazeDashFileStatus::OK) return out;
  MazeDashParsed<MazeDashConfigData> parsed = ParseConfig(text.text);
  if (!parsed) {
    out.status = MazeDashFileStatus::REFUSED;
    out.error = file.string() + " refused: " + parsed.error;
    return out;
  }
  out.config = std::move(parsed.value);
  return out;
}

std::string MazeDashIOTool::SaveConfigData(const fs::path& folder, const MazeDashConfigData& config) {
  return WriteText(MazeDashConfigFile(folder), config.ToJson());
}

}  // namespace game::mazedash
