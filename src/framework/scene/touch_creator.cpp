/*
 * Logs the touch field names once per process, through a function-local static whose initialiser
 * runs on the first construction only.
 */
#include "framework/scene/touch_creator.h"

#include <string>

#include "platform/core/log.h"

namespace game {

TouchCreator::TouchCreator() {
  static const bool listed = [] {
    for (const char* field : {"fingerId", "position", "rawPosition", "deltaPosition", "deltaTime", "tapCount", "phase"})
      platform::Log::Info(std::string("name: ") + field);
    return true;
  }();
  (void)listed;
}

}  // namespace game
