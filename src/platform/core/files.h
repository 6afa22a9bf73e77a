#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Writes `text` beside `file` and moves it over the file, so a failed write never leaves
// half a file behind. Returns an empty string on success, else the reason. The folder
// must exist; checks of where the file may lie are the caller's.
std::string ReplaceFileText(const std::filesystem::path& file, std::string_view text);

}  // namespace platform
