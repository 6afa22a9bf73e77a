/*
 * Keeps the pending reminders in one process-wide list and logs what is scheduled and cancelled.
 * Schedule calls Cancel first, which is what holds the list to one entry per id.
 */
#include "platform/sdk/notifications.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {
namespace {

std::vector<LocalNotifications::Reminder>& List() {
  static std::vector<LocalNotifications::Reminder> list;
  return list;
}

}  // namespace

void LocalNotifications::Schedule(const Reminder& reminder) {
  // Scheduling a pending id 7 again logs a cancel, then a schedule, and moves it to the end of the
  // list.
  Cancel(reminder.id);
  Log::Info("Notifications: schedule " + std::to_string(reminder.id) + " at " +
            std::to_string(reminder.fireUtc) + " \"" + reminder.title + "\"");
  List().push_back(reminder);
}

bool LocalNotifications::Cancel(int id) {
  auto& l = List();
  auto it = std::find_if(l.begin(), l.end(), [id](const Reminder& r) { return r.id == id; });
  if (it == l.end()) return false;
  l.erase(it);
  Log::Info("Notifications: cancel " + std::to_string(id));
  return true;
}

void LocalNotifications::CancelAll() {
  if (!List().empty()) Log::Info("Notifications: cancel all");
  List().clear();
}

// Returns a copy, so changes made by the caller don't reach the list.
std::vector<LocalNotifications::Reminder> LocalNotifications::Pending() { return List(); }

}  // namespace platform
