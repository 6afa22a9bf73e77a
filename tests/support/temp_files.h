#pragma once
// Files of a test's own: a fresh folder under the system's temporary one, and reading,
// writing and listing what lies in it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace test_support {

inline std::filesystem::path FreshFolder(const std::string& tag) {
  std::mt19937_64 rng(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  const auto p = std::filesystem::temp_directory_path() / ("pc-" + tag + "-" + std::to_string(rng()));
  std::filesystem::create_directories(p);
  return p;
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Makes the folders on the way.
inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Everything under `folder` but folders (links included), relative to it.
inline std::set<std::string> FilesUnder(const std::filesystem::path& folder) {
  std::set<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (!e.is_directory()) out.insert(std::filesystem::relative(e.path(), folder).generic_string());
  return out;
}

}  // namespace test_support
