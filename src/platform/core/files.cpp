/*
 * Replaces a file's text by writing a sibling with ".part" appended and renaming it over the
 * target, removing that sibling when the write or rename fails.
 */
#include "platform/core/files.h"

#include <fstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::string ReplaceFileText(const fs::path& file, std::string_view text) {
  fs::path temp = file;
  temp += ".part";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return file.string() + " cannot be opened for writing";
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return file.string() + " could not be written";
    }
  }
  // The stream's scope has ended, so the temporary is flushed and closed before it is renamed.
  fs::rename(temp, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return file.string() + " could not be replaced: " + ec.message();
  }
  return "";
}

}  // namespace platform
