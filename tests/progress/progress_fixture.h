/*
 * Gives the progress tests a known starting state and a way to watch model events. SetUp saves the
 * time zone, fixes its own, opens an empty store and drops the singletons, and TearDown drops them
 * again before it closes the store and restores the zone. An EventLog listens from construction to
 * destruction and keeps a reference to its model, so it must be gone before that model is reset.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/startup/startup_hooks.h"
#include "framework/time/time_tool.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "progress/char_model.h"
#include "progress/daily_data_model.h"
#include "progress/npc_model.h"

namespace game::test {

// A fresh in-memory store, the shipped resources, no profile models loaded, and a
// local zone nine hours ahead of UTC so local dates differ from UTC ones.
class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    // POSIX counts offsets westward, so "-9" means UTC+9: 20:00 UTC is already 05:00 on the next
    // local day.
    setenv("TZ", "XYZ-9", 1);
    tzset();
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    platform::Preferences::Current().Close();
    platform::Preferences::Current().OpenInMemory();
    Forget();
  }
  void TearDown() override {
    Forget();
    platform::Preferences::Current().Close();
    TimeTool::SetNowFunction({});
    // An unset TZ is not the same as an empty one, so a variable that was absent is removed again.
    if (savedTz_)
      setenv("TZ", savedTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static void Forget() {
    CharModel::ResetInstance();
    DailyDataModel::ResetInstance();
    NpcModel::ResetInstance();
    CharRemoteMirror::Reset();
    ThemeSource::Reset();
    StartupHooks::Reset();
  }

  // Noon of a local date.
  static void ClockAtLocalNoon(int year, int month, int day) {
    // tm counts years from 1900 and months from 0, so 2026-06-01 is stored as 126, 5, 1. mktime
    // reads these fields in the zone chosen by SetUp.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // The time is captured by value, so the clock stands still at that noon until it is replaced.
    TimeTool::SetNowFunction([t] { return std::chrono::system_clock::from_time_t(t); });
  }

  static platform::Preferences& Store() { return platform::Preferences::Current(); }

 private:
  std::optional<std::string> savedTz_;
};

// Records the events of one kind a model sends, with their arguments.
template <class E>
struct EventLog {
  EventLog(ModelBase& model, E event) : model_(model), event_(event) {
    // The listener captures this, so a log must stay where it was built; a copy would not receive
    // events.
    token_ = model.AddListener(event, [this](const std::any& arg) { args.push_back(arg); });
  }
  ~EventLog() { model_.RemoveListener(event_, token_); }
  size_t count() const { return args.size(); }
  // Gives nullopt when nothing was heard, the last event carried no value, or its value is not an
  // int; the pointer form of any_cast returns null on a wrong type instead of throwing.
  std::optional<int> lastInt() const {
    if (args.empty() || !args.back().has_value()) return std::nullopt;
    if (const int* v = std::any_cast<int>(&args.back())) return *v;
    return std::nullopt;
  }
  std::vector<std::any> args;

 private:
  ModelBase& model_;
  E event_;
  ListenerToken token_ = 0;
};

}  // namespace game::test
