/*
 * Gives each shell test a fixed starting state: UTC as the time zone, empty in-memory preferences,
 * no timers or reminders, and a clock that moves only through SetNow.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "framework/time/time_manager.h"
#include "framework/time/time_tool.h"
#include "platform/core/preferences.h"
#include "platform/sdk/notifications.h"

// A fresh in-memory store, no timers, no reminders, and a clock the test sets.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    // Makes the C library pick up the changed TZ.
    tzset();
    platform::Preferences::Current().Close();
    platform::Preferences::Current().OpenInMemory();
    game::TimeManager::ClearInvoke();
    platform::LocalNotifications::CancelAll();
    SetNow(1700000000);
  }
  void TearDown() override {
    // Must be dropped here, since the clock function captures this fixture.
    game::TimeTool::SetNowFunction({});
    game::TimeManager::ClearInvoke();
    platform::LocalNotifications::CancelAll();
    platform::Preferences::Current().Close();
  }
  void SetNow(uint32_t utc) {
    now_ = utc;
    game::TimeTool::SetNowFunction(
        [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now_)); });
  }
  uint32_t now_ = 0;
};
