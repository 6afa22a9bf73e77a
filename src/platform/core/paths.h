#pragma once
#include <filesystem>

namespace platform {

// Per-user folder for saves and preferences:
// $XDG_DATA_HOME/puzzle-collection when XDG_DATA_HOME is set and absolute,
// else $HOME/.local/share/puzzle-collection. Created when missing; if that
// fails, an Error is logged and a folder under the system temp dir is used
// instead, so the game still has somewhere to write.
std::filesystem::path UserDataDir();

// UserDataDir() / "prefs.sqlite".
std::filesystem::path DefaultPrefsFile();

}  // namespace platform
