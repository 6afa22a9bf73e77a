/*
 * Reads one stored number whatever type the preferences hold it as, and always comes back with a
 * usable int. The stored type picks the path: ints are clamped, floats and texts lose their
 * fraction first, and what is no number leaves the default. Nothing is written back; the caller
 * only gets the repair text.
 */
#include "lobby/stored_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/core/preferences.h"

namespace game {
namespace {

using Type = platform::Preferences::Type;

// The whole part of a finite number, kept inside lo..hi.
int Fit(double v, int lo, int hi) {
  // The clamp runs on doubles before the cast, because casting a double outside the int range is
  // undefined. With 0..999, 3.9 gives 3 and 1e12 gives 999. NaN would pass through the clamp, so
  // callers test for finite first.
  return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(lo), static_cast<double>(hi)));
}

std::optional<double> Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars accepts no leading plus and skips no blanks, hence the trimming.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up, so "12abc" is no number; from_chars also reads "inf" and
  // "nan", which the last test refuses.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string FloatText(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

}  // namespace

StoredInt ReadStoredInt(std::string_view key, int def, int lo, int hi) {
  const platform::Preferences& prefs = platform::Preferences::Current();
  auto name = [key] { return "\"" + std::string(key) + "\""; };
  StoredInt out{def, {}};
  switch (prefs.TypeOf(key)) {
    case Type::None:
      return out;
    case Type::Int: {
      const int v = prefs.GetInt(key);
      out.value = std::clamp(v, lo, hi);
      if (out.value != v)
        out.repair = name() + " holds " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
                     std::to_string(hi) + "; using " + std::to_string(out.value);
      return out;
    }
    case Type::Float: {
      const float f = prefs.GetFloat(key);
      const bool finite = std::isfinite(f);
      if (finite) out.value = Fit(f, lo, hi);
      // Set even when the value fits, since the stored type itself is wrong.
      out.repair = name() + " holds the float " + FloatText(f) + (finite ? "" : ", not a number") + "; using " +
                   std::to_string(out.value);
      return out;
    }
    case Type::String: {
      const std::string text = prefs.GetString(key);
      const std::optional<double> v = Number(text);
      if (v) out.value = Fit(*v, lo, hi);
      // A long text is only named by its start.
      const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
      out.repair = name() + " holds the text \"" + shown + "\"" + (v ? "" : ", not a number") + "; using " +
                   std::to_string(out.value);
      return out;
    }
  }
  return out;
}

}  // namespace game
