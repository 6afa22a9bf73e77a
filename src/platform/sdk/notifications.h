#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Local reminders. There is no notification service here: a scheduled reminder is
// written to the log as an Info line ("Notifications: schedule <id> at <utc>") and
// kept in the pending list (tests, a future platform backend). Nothing fires.
class LocalNotifications {
 public:
  struct Reminder {
    int id = 0;               // one pending reminder per id
    uint32_t fireUtc = 0;     // seconds since 1970, UTC
    std::string title, body;  // shown by the platform
    bool operator==(const Reminder&) const = default;
  };

  // Replaces any pending reminder with the same id.
  static void Schedule(const Reminder& reminder);
  // True when a reminder with that id was pending.
  static bool Cancel(int id);
  static void CancelAll();
  // In the order they were scheduled.
  static std::vector<Reminder> Pending();
};

}  // namespace platform
