#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifndef PC_DEBUG_CONSOLE_DEFAULT
#define PC_DEBUG_CONSOLE_DEFAULT 0
#endif

namespace app {

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;
  std::filesystem::path screenshot;
  std::filesystem::path script;
  std::filesystem::path prefs;
  std::optional<uint64_t> seed;
  std::string scene = "Preload";
  std::string editor;  // a kind whose level editor is the first scene
  bool reportStartup = false;
  bool debugConsole = PC_DEBUG_CONSOLE_DEFAULT != 0;  // the developer console over the game
  bool help = false;
};

// Parses argv; on a bad option returns nothing and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();
// Once the kinds are registered: makes the editor asked for the first scene; false
// (with `error`) when no kind has that editor.
bool ResolveEditor(Options& options, std::string& error);

}  // namespace app
