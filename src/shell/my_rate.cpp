/*
 * Decides whether the player may be asked to rate, from a stored preference, a per-run flag and a
 * network query; Show sets only the flag, never the preference.
 */
#include "shell/my_rate.h"

#include "platform/core/preferences.h"
#include "platform/sdk/analytics.h"

namespace game {

MyRate& MyRate::GetInstance() {
  static MyRate rate;
  return rate;
}

int MyRate::_isRate() { return platform::Prefs::GetInt(stringratee, 0); }
void MyRate::Set_isRate(int value) { platform::Prefs::SetInt(stringratee, value); }

bool MyRate::_isCanShowRate() const {
  // The hook is tested before the call because calling an empty std::function throws.
  return _isRate() == 0 && !isRateOnThisSection_ && networkReachable && networkReachable();
}

bool MyRate::Show() {
  if (!_isCanShowRate()) return false;
  platform::Analytics::LogEvent("Rate", "rate", "Show");
  isRateOnThisSection_ = true;
  return true;
}

}  // namespace game
