#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/resources.h"

namespace game::testing {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// {0}, {12}: sorted, repeats kept.
inline std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    size_t j = i + 1;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > i + 1 && j < text.size() && text[j] == '}') out.push_back(text.substr(i, j + 1 - i));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// [br], [color=#FF0000], [/color]: sorted, repeats kept.
inline std::vector<std::string> MarkupTags(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '[') continue;
    size_t j = i + 1;
    if (j < text.size() && text[j] == '/') ++j;
    size_t nameStart = j;
    while (j < text.size() && IsLetter(text[j])) ++j;
    if (j == nameStart || j >= text.size()) continue;
    if (text[j] == '=') j = text.find(']', j);
    if (j != std::string::npos && j < text.size() && text[j] == ']') out.push_back(text.substr(i, j + 1 - i));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// True when the UTF-8 text holds a CJK ideograph, CJK punctuation or a full-width form.
inline bool HasCjk(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    size_t len = 1;
    if (c >= 0xF0 && i + 3 < s.size()) {
      cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
      len = 4;
    } else if (c >= 0xE0 && i + 2 < s.size()) {
      cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
      len = 3;
    } else if (c >= 0xC0 && i + 1 < s.size()) {
      cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
      len = 2;
    }
    if ((cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF))
      return true;
    i += len;
  }
  return false;
}

// A fresh folder used as the only resource root (plus the build's generated
// resources, which hold the fonts) while alive; the previous roots come back after.
class TempResRoot {
 public:
  TempResRoot() {
    std::mt19937_64 rng(std::random_device{}() ^
                        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    dir_ = std::filesystem::temp_directory_path() / ("pc-framework-" + std::to_string(rng()));
    std::filesystem::create_directories(dir_);
    auto& res = platform::Resources::Instance();
    saved_ = res.roots();
    res.SetRoots({dir_, PC_GEN_RES_DIR});
  }
  ~TempResRoot() {
    platform::Resources::Instance().SetRoots(saved_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempResRoot(const TempResRoot&) = delete;
  TempResRoot& operator=(const TempResRoot&) = delete;

  // Writes `rel` (with extension) under the root; drops the store's cache so a
  // rewritten file is read again.
  void Write(const std::string& rel, std::string_view text) {
    auto file = dir_ / rel;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    platform::Resources::Instance().ClearCache();
  }
  void Remove(const std::string& rel) {
    std::filesystem::remove(dir_ / rel);
    platform::Resources::Instance().ClearCache();
  }
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::vector<std::filesystem::path> saved_;
};

}  // namespace game::testing
