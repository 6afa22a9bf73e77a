#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// A calendar date and time in the device's local time zone.
struct DateTime {
  int year = 1970;
  int month = 1;      // 1..12
  int day = 1;        // 1..31
  int hour = 0;       // 0..23
  int minute = 0;
  int second = 0;
  int dayOfYear = 1;  // 1..366
  int dayOfWeek = 4;  // 0 = Sunday
  bool operator==(const DateTime&) const = default;
};

// Clock and calendar helpers on whole seconds since 1970-01-01 00:00 UTC. Stored
// times are UTC; day boundaries (IsSameDay) are the device's local days.
class TimeTool {
 public:
  using NowFunction = std::function<std::chrono::system_clock::time_point()>;
  // Replaces the clock (tests); an empty function restores the system clock.
  static void SetNowFunction(NowFunction now);
  static std::chrono::system_clock::time_point Now();

  // Seconds since the epoch, UTC, truncated (0 before 1970).
  static uint32_t UtcSecond();
  // The local date and time of that instant.
  static DateTime GetDatetimeFromUtcsecond(uint32_t utcSeconds);
  // `format` in the usual date pattern letters: yyyy yy MM M dd d HH H hh h mm m ss s
  // tt; text in single quotes and characters after a backslash are copied.
  static std::string UtcsecondToMDYHMS(uint32_t utcSecond, std::string_view format);
  static std::string FormatDateTime(const DateTime& dt, std::string_view format);

  // Same year and same day of the year.
  static bool IsSameDay(const DateTime& dt1, const DateTime& dt2);
  // The two instants fall on the same local day.
  static bool IsSameDay(uint32_t utcSeconds1, uint32_t utcSeconds2);

  // The numbers are written with at least two digits into `timeText`'s {0}, {1}, {2}.
  // Minutes and seconds; minutes are not reduced to hours (3725 s: "62", "05").
  static std::string FormatSecondToMMSS(uint32_t second, std::string_view timeText);
  // Hours, minutes, seconds.
  static std::string FormatSecondToHMS(uint32_t second, std::string_view timeText);
  // Hours and minutes.
  static std::string FormatSecondToHM(uint32_t second, std::string_view timeText);
  // Days, then hours and minutes of the rest of the day.
  static std::string FormatSecondToDHM(uint32_t second, std::string_view timeText);
};

}  // namespace game
