#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Analytics events. There is no analytics service here: every event is written to
// the log as an Info line ("Analytics: <name> <param>=<value>") and passed to the
// subscribers (tests, a future uploader).
class Analytics {
 public:
  struct Event {
    std::string name, param, value;
  };
  using Subscriber = std::function<void(const Event&)>;

  static void LogEvent(const std::string& name, const std::string& param, const std::string& value);
  static uint64_t Subscribe(Subscriber fn);
  static void Unsubscribe(uint64_t token);
};

}  // namespace platform
