/*
 * Maps a level name to a path under the editor's folder and moves level text in and out of that
 * path. Writing and reading both check the name before any path is built, then compare resolved
 * paths, so links are followed before the folder test. Failures come back as text, and a write
 * that succeeded gives an empty string.
 */
#include "modes/moonie/rules/editor_io.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/files.h"

namespace game::moonie {

namespace fs = std::filesystem;

namespace {

bool NameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// True when `inner` is `outer` or below it, both already resolved.
bool Inside(const fs::path& outer, const fs::path& inner) {
  // Compares component by component, not as text: "/a/b" does not hold "/a/bc", though one string
  // starts with the other.
  auto o = outer.begin(), i = inner.begin();
  for (; o != outer.end(); ++o, ++i) {
    // A path ending in a separator iterates to an empty last component, which would otherwise be
    // compared with a real name in `inner` and fail.
    if (o->empty() && std::next(o) == outer.end()) break;  // a trailing separator
    if (i == inner.end() || *o != *i) return false;
  }
  return true;
}

}  // namespace

std::string MoonieEditorFiles::CheckName(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > kMaxNameLength) return "the name is longer than " + std::to_string(kMaxNameLength) + " characters";
  if (!std::all_of(name.begin(), name.end(), NameChar))
    return "a level name may hold only letters, digits, '_' and '-'";
  return "";
}

fs::path MoonieEditorFiles::LevelFile(const fs::path& folder, std::string_view name) {
  return folder / "bundle" / "Moonie" / (std::string(name) + ".json");
}

std::string MoonieEditorFiles::WriteLevel(const fs::path& folder, std::string_view name, std::string_view text) {
  if (std::string why = CheckName(name); !why.empty()) return why;
  if (folder.empty()) return "the editor has no folder";
  const fs::path file = LevelFile(folder, name);
  const fs::path dir = file.parent_path();
  std::error_code ec;
  // Comes before the canonical calls, which need a path that exists.
  fs::create_directories(dir, ec);
  if (ec) return dir.string() + " cannot be made: " + ec.message();
  const fs::path root = fs::canonical(folder, ec);
  if (ec) return folder.string() + " cannot be resolved: " + ec.message();
  const fs::path realDir = fs::canonical(dir, ec);
  if (ec) return dir.string() + " cannot be resolved: " + ec.message();
  if (!Inside(root, realDir)) return dir.string() + " leads outside " + root.string();
  // Looks at the link itself, where status would follow it. A new level gives not_found, which
  // passes both tests below.
  const fs::file_status status = fs::symlink_status(file, ec);
  if (fs::is_symlink(status)) return file.string() + " is a link: it is not replaced";
  if (fs::exists(status) && !fs::is_regular_file(status)) return file.string() + " is not a file";

  return platform::ReplaceFileText(file, text);
}

MoonieEditorFiles::Read MoonieEditorFiles::ReadLevel(const fs::path& folder, std::string_view name) {
  Read out;
  if (!CheckName(name).empty() || folder.empty()) return out;
  const fs::path file = LevelFile(folder, name);
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Text and error both stay empty here, which lets Load tell a missing level from an unreadable
  // one and try the packaged one.
  if (!fs::exists(status)) return out;
  if (!fs::is_regular_file(status)) {
    out.error = file.string() + " is not a file";
    return out;
  }
  const fs::path root = fs::canonical(folder, ec), real = ec ? fs::path() : fs::canonical(file, ec);
  if (ec || !Inside(root, real)) {
    out.error = file.string() + " leads outside " + folder.string();
    return out;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // Streaming an empty file sets the fail bit on `text`, not on `in`, so it reads as an empty text
  // without an error.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    out.error = file.string() + " cannot be read";
    return out;
  }
  out.text = text.str();
  return out;
}

}  // namespace game::moonie
