/*
 * Keeps the reasons to stand still as a bit mask and counts while it is empty.
 */
#include "playkit/play_clock.h"

namespace game::playkit {

// Lifting spares the lasting bits: with lasting_ 4 and holds_ 5, lifting 5 leaves 4.
void PlayClock::Hold(unsigned reason, bool hold) {
  if (hold)
    holds_ |= reason;
  else
    holds_ &= ~(reason & ~lasting_);
}

bool PlayClock::Tick() {
  if (!running()) return false;
  ++seconds_;
  return true;
}

}  // namespace game::playkit
