// Rich-text markup comes from package files and translated string tables: the parser
// must survive anything, with and without custom tags whose replacements are markup.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/ubb.h"

namespace {

gui::UbbParser MakeCustomParser() {
  gui::UbbParser p;
  // Recursion into itself, and tags assembled from an attribute.
  p.SetHandler("rep", [](const std::string&, bool end, const std::string&) {
    return std::string(end ? "[/b]" : "[b]x[rep][i]");
  });
  p.SetHandler("wrap", [](const std::string&, bool end, const std::string& attr) {
    return (end ? "[/" : "[") + attr + "]";
  });
  p.SetHandler("nl", [](const std::string&, bool, const std::string&) { return std::string(gui::UbbParser::kLineBreak); });
  return p;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// '[' ['/'] name ['=' value without '[', ']' or newline] ']' with a name the parser knows.
bool StartsKnownTag(std::string_view s, size_t pos, const gui::UbbParser& p) {
  size_t i = pos + 1;
  if (i < s.size() && s[i] == '/') ++i;
  size_t name = i;
  while (i < s.size() && IsNameChar(s[i])) ++i;
  if (i == name || !p.IsKnownTag(s.substr(name, i - name))) return false;
  if (i < s.size() && s[i] == '=') {
    while (++i < s.size() && s[i] != ']')
      if (s[i] == '[' || s[i] == '\n') return false;
  }
  return i < s.size() && s[i] == ']';
}

void CheckRuns(const std::vector<gui::StyledRun>& runs, const gui::UbbParser& p) {
  for (const auto& r : runs) {
    if (r.lineBreak != r.text.empty()) __builtin_trap();
    if (r.text.find('\n') != std::string::npos) __builtin_trap();
    if (r.size && !(*r.size >= 1 && *r.size <= 1000)) __builtin_trap();
    if (r.color && !(r.color->r >= 0 && r.color->r <= 1 && r.color->a >= 0 && r.color->a <= 1)) __builtin_trap();
    // Text between two tags never holds a tag the parser should have taken.
    for (size_t i = r.text.find('['); i != std::string::npos; i = r.text.find('[', i + 1))
      if (StartsKnownTag(r.text, i, p)) __builtin_trap();
  }
}

std::string WithoutCr(std::string s) {
  std::erase(s, '\r');
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const gui::UbbParser plain;
  static const gui::UbbParser custom = MakeCustomParser();
  std::string_view text(reinterpret_cast<const char*>(data), size);

  auto runs = plain.Parse(text);
  CheckRuns(runs, plain);
  std::string stripped = plain.StripTags(text);
  if (stripped.size() > text.size()) __builtin_trap();
  // With no handler besides [br], the runs spell exactly the stripped text.
  std::string spelled;
  for (const auto& r : runs) spelled += r.lineBreak ? std::string("\n") : r.text;
  if (WithoutCr(spelled) != WithoutCr(stripped)) __builtin_trap();

  CheckRuns(custom.Parse(text), custom);
  if (custom.StripTags(text).size() > text.size()) __builtin_trap();
  return 0;
}
