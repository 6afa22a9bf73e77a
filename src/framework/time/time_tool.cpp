/*
 * Reads a replaceable clock, turns whole UTC seconds into local calendar fields and formats dates
 * and durations as text. Date output passes through GetDatetimeFromUtcsecond and then
 * FormatDateTime, and the day comparison uses the same conversion, so both follow the device's
 * time zone. The duration helpers are plain arithmetic on a count of seconds and use neither clock
 * nor zone. The replacement clock is the only state kept between calls.
 */
#include "framework/time/time_tool.h"

#include <ctime>

#include "framework/core/text_tool.h"

namespace game {

namespace {

// A function-local static is built on first use, so the clock can be read or replaced even during
// static initialisation.
TimeTool::NowFunction& NowFn() {
  static TimeTool::NowFunction fn;
  return fn;
}

// Pads but never cuts: 5 becomes "05", 100 stays "100".
std::string TwoDigits(uint32_t v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

std::string Pad(int v, size_t width) {
  std::string s = std::to_string(v);
  while (s.size() < width) s.insert(s.begin(), '0');
  return s;
}

}  // namespace

void TimeTool::SetNowFunction(NowFunction now) { NowFn() = std::move(now); }

std::chrono::system_clock::time_point TimeTool::Now() {
  auto& fn = NowFn();
  return fn ? fn() : std::chrono::system_clock::now();
}

uint32_t TimeTool::UtcSecond() {
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
  // The range is clamped before the cast, because a plain conversion to 32 bits would wrap to an
  // unrelated time.
  if (secs < 0) return 0;
  if (secs > static_cast<int64_t>(UINT32_MAX)) return UINT32_MAX;
  return static_cast<uint32_t>(secs);
}

DateTime TimeTool::GetDatetimeFromUtcsecond(uint32_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  DateTime dt;
  // The C structure counts years from 1900 and months and days of the year from 0, hence the
  // offsets; its weekday already starts at 0 for Sunday.
  dt.year = tm.tm_year + 1900;
  dt.month = tm.tm_mon + 1;
  dt.day = tm.tm_mday;
  dt.hour = tm.tm_hour;
  dt.minute = tm.tm_min;
  dt.second = tm.tm_sec;
  dt.dayOfYear = tm.tm_yday + 1;
  dt.dayOfWeek = tm.tm_wday;
  return dt;
}

std::string TimeTool::FormatDateTime(const DateTime& dt, std::string_view format) {
  std::string out;
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < format.size() && format[i + n] == c) ++n;
    // At least 1 when called with the character at i, which guarantees that the main loop
    // advances.
    return n;
  };
  while (i < format.size()) {
    char c = format[i];
    // A backslash at the very end has nothing to escape and falls through to the default case,
    // which copies it.
    if (c == '\\' && i + 1 < format.size()) {
      out += format[i + 1];
      i += 2;
      continue;
    }
    if (c == '\'') {
      size_t end = format.find('\'', i + 1);
      // An unclosed quote copies the rest of the format; i then ends past the size, which stops
      // the loop.
      if (end == std::string_view::npos) end = format.size();
      out.append(format.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    size_t n = run(c);
    switch (c) {
      case 'y':
        // For 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
        out += n <= 2 ? Pad(dt.year % 100, n) : Pad(dt.year, n);
        break;
      case 'M': out += Pad(dt.month, n >= 2 ? 2 : 1); break;
      case 'd': out += Pad(dt.day, n >= 2 ? 2 : 1); break;
      case 'H': out += Pad(dt.hour, n >= 2 ? 2 : 1); break;
      // On the 12-hour clock both 0 and 12 are written as 12, and 13 becomes 1.
      case 'h': out += Pad(dt.hour % 12 == 0 ? 12 : dt.hour % 12, n >= 2 ? 2 : 1); break;
      case 'm': out += Pad(dt.minute, n >= 2 ? 2 : 1); break;
      case 's': out += Pad(dt.second, n >= 2 ? 2 : 1); break;
      case 't': out += n >= 2 ? (dt.hour < 12 ? "AM" : "PM") : (dt.hour < 12 ? "A" : "P"); break;
      default: out.append(n, c); break;
    }
    i += n;
  }
  return out;
}

std::string TimeTool::UtcsecondToMDYHMS(uint32_t utcSecond, std::string_view format) {
  return FormatDateTime(GetDatetimeFromUtcsecond(utcSecond), format);
}

bool TimeTool::IsSameDay(const DateTime& dt1, const DateTime& dt2) {
  return dt1.year == dt2.year && dt1.dayOfYear == dt2.dayOfYear;
}

bool TimeTool::IsSameDay(uint32_t utcSeconds1, uint32_t utcSeconds2) {
  return IsSameDay(GetDatetimeFromUtcsecond(utcSeconds1), GetDatetimeFromUtcsecond(utcSeconds2));
}

std::string TimeTool::FormatSecondToMMSS(uint32_t second, std::string_view timeText) {
  return TextTool::Format(timeText, {TwoDigits(second / 60), TwoDigits(second % 60)});
}

std::string TimeTool::FormatSecondToHMS(uint32_t second, std::string_view timeText) {
  uint32_t rest = second % 3600;
  return TextTool::Format(timeText, {TwoDigits(second / 3600), TwoDigits(rest / 60), TwoDigits(rest % 60)});
}

std::string TimeTool::FormatSecondToHM(uint32_t second, std::string_view timeText) {
  // Leftover seconds are dropped, not rounded, and hours run past 24: 90000 gives "25" and "00".
  return TextTool::Format(timeText, {TwoDigits(second / 3600), TwoDigits(second % 3600 / 60)});
}

std::string TimeTool::FormatSecondToDHM(uint32_t second, std::string_view timeText) {
  // 93784 leaves 7384 after one day, giving "01", "02" and "03"; the last 4 seconds are dropped.
  uint32_t rest = second % 86400;
  return TextTool::Format(timeText, {TwoDigits(second / 86400), TwoDigits(rest / 3600), TwoDigits(rest % 3600 / 60)});
}

}  // namespace game
