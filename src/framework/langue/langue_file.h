#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Readers of the two language files. They need nothing beyond the core library, so
// the fuzzers can drive them directly.

namespace game {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Source text (as the code writes it) → translation.
using LangueTextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// Reads a language code file:
//
//   <langue code="en_US">
//     <text original="数独">Sudoku</text>
//   </langue>
//
// The document element is the root; every element child of it is one entry (its name
// is not looked at) whose attribute "original" holds the source text and whose text
// content holds the translation. Entries without "original", without text, or
// repeating an earlier source text are skipped with a Warning naming `what`.
// Malformed XML gives nothing (with a Warning), so the caller can keep what it had.
std::optional<LangueTextMap> ParseLangueCodeText(std::string_view text, std::string_view what);

// The translations of the texts designed into the UI packages, keyed by package name
// and the toolkit's string key ("<Item>/<child>/<child>" with "#<property>" for the
// secondary texts of a button, see gui::StringSource).
class UIStringTable {
 public:
  // The replacement for one designed text, or null when the table has none.
  const std::string* Find(std::string_view package, std::string_view key) const;
  // False (and nothing changes) when the key is already present.
  bool Add(std::string_view package, std::string_view key, std::string text);
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Every entry, by package and then key.
  void ForEach(const std::function<void(const std::string& package, const std::string& key,
                                        const std::string& text)>& fn) const;

 private:
  using Keys = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Keys, std::less<>> packages_;
  size_t size_ = 0;
};

// Reads a language UI file:
//
//   <strings>
//     <package name="Common">
//       <string key="AskWindow/frame/title">Notice</string>
//     </package>
//   </strings>
//
// The document element is the root; its <package> children group the <string>
// entries of one package. Unknown elements, a package without a name, an entry
// without a key or text, and a repeated key are skipped with a Warning naming `what`.
// Malformed XML gives nothing (with a Warning).
std::optional<UIStringTable> ParseUIStringTable(std::string_view text, std::string_view what);

}  // namespace game
