/*
 * Writes each event to the log, then passes it to the subscribers in the order they subscribed.
 * The list and the token counter sit in one static built on first use, so all callers share them.
 */
#include "platform/sdk/analytics.h"

#include <utility>

#include "platform/core/log.h"

namespace platform {
namespace {

struct Subscribers {
  // Counts up from 1 and is not reset, so a removed subscriber's token is not handed out again.
  uint64_t next = 1;
  std::vector<std::pair<uint64_t, Analytics::Subscriber>> list;
};

Subscribers& S() {
  static Subscribers s;
  return s;
}

}  // namespace

void Analytics::LogEvent(const std::string& name, const std::string& param, const std::string& value) {
  Log::Info("Analytics: " + name + " " + param + "=" + value);
  const Event e{name, param, value};
  // Walk a copy (a subscriber may subscribe), skipping any removed meanwhile.
  auto list = S().list;
  for (auto& [token, fn] : list) {
    bool live = false;
    // Looks in the live list before each call: if one subscriber removes a later one, that one is
    // skipped in this same walk.
    for (auto& entry : S().list) live = live || entry.first == token;
    if (live) fn(e);
  }
}

uint64_t Analytics::Subscribe(Subscriber fn) {
  uint64_t t = S().next++;
  S().list.emplace_back(t, std::move(fn));
  return t;
}

void Analytics::Unsubscribe(uint64_t token) {
  auto& l = S().list;
  for (auto it = l.begin(); it != l.end(); ++it)
    if (it->first == token) {
      l.erase(it);
      return;
    }
}

}  // namespace platform
