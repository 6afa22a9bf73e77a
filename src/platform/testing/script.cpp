/*
 * Turns script text into commands, one line at a time: cut the comment, split into words, match
 * the first word together with the word count, convert the arguments. The helpers accept a word
 * only as a whole, and one failed line discards everything parsed before it.
 */
#include "platform/testing/script.h"

#include <charconv>
#include <cmath>

#include "platform/core/log.h"

namespace platform {
namespace {

// Returns views into `line`, valid only while its text lives. A carriage return counts as a blank,
// so CRLF files parse too.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

bool Number(std::string_view w, float& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The whole word must be used up, so "12px" fails. from_chars itself accepts "inf" and "nan",
  // hence the isfinite test.
  return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

bool Count(std::string_view w, int& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // "0" passes; "-1" fails on the sign and "1.5" on the leftover ".5".
  return ec == std::errc() && p == w.data() + w.size() && out >= 0;
}

Key KeyNamed(std::string_view w) {
  if (w == "back" || w == "escape") return Key::Escape;
  if (w == "minus") return Key::KeypadMinus;
  if (w == "f11") return Key::F11;
  // Relies on the digit keys following Alpha0 in order: "7" gives Alpha0 + 7.
  if (w.size() == 1 && w[0] >= '0' && w[0] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (w[0] - '0'));
  return Key::Unknown;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> out;
  int lineNo = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so the number matches the text.
    ++lineNo;
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto w = Words(line);
    if (w.empty()) continue;

    ScriptCommand c{};
    c.line = lineNo;
    bool ok = false;
    // A wrong word count matches no branch, so `ok` stays false and the line is reported like an
    // unknown command.
    if (w[0] == "tap" && w.size() == 3) {
      c.kind = ScriptCommand::Kind::Tap;
      ok = Number(w[1], c.a.x) && Number(w[2], c.a.y);
    } else if (w[0] == "drag" && w.size() == 5) {
      c.kind = ScriptCommand::Kind::Drag;
      ok = Number(w[1], c.a.x) && Number(w[2], c.a.y) && Number(w[3], c.b.x) && Number(w[4], c.b.y);
    } else if (w[0] == "key" && w.size() == 2) {
      c.kind = ScriptCommand::Kind::Key;
      c.key = KeyNamed(w[1]);
      ok = c.key != Key::Unknown;
    } else if (w[0] == "wait" && w.size() == 2) {
      c.kind = ScriptCommand::Kind::Wait;
      ok = Count(w[1], c.frames);
    } else if (w[0] == "shot" && w.size() == 2) {
      c.kind = ScriptCommand::Kind::Shot;
      // The name is a single word, so it can't hold blanks or '#'.
      c.file = std::string(w[1]);
      ok = true;
    }
    if (!ok) {
      Log::Error("Script line " + std::to_string(lineNo) + " not understood: " + std::string(line));
      return std::nullopt;
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace platform
