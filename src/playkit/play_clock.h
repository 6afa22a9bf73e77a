#pragma once
#include <cstdint>

namespace game::playkit {

// The seconds of play. Reasons to stand still are bits a window defines (pause, menu,
// an open offer…): the clock counts only while none holds, and lifting one reason
// leaves the others. A reason of `lasting` stays once held (a solved board), whatever
// lifts the rest. Holding a reason it already holds changes nothing, so one lift undoes
// any number of holds of the same reason.
class PlayClock {
 public:
  explicit PlayClock(unsigned lasting = 0) : lasting_(lasting) {}

  void Hold(unsigned reason, bool hold);
  // One second of play: counted and true while no reason holds.
  bool Tick();

  uint32_t seconds() const { return seconds_; }
  void SetSeconds(uint32_t seconds) { seconds_ = seconds; }
  unsigned holds() const { return holds_; }
  bool Held(unsigned reason) const { return (holds_ & reason) != 0; }
  bool running() const { return holds_ == 0; }

 private:
  unsigned lasting_;
  unsigned holds_ = 0;
  uint32_t seconds_ = 0;
};

}  // namespace game::playkit
