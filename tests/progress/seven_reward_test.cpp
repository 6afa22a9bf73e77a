// The seven-day calendar: what a claim pays and stores, the day rule on calendar
// dates (year ends included), damaged stored values, and the window's looks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/controller.h"
#include "platform/gui/gtextfield.h"
#include "progress/coin_windows.h"
#include "progress/daily_data_model.h"
#include "progress/reward_fixture.h"
#include "progress/seven_reward_tool.h"
#include "ui/Lobby/reward_views.h"

namespace game::test {
namespace {

using platform::Prefs;

class SevenRewardTest : public RewardTest {
 protected:
  // Gives null when the window did not open; callers check it before use. The short step lets the
  // window finish opening.
  SevenRewardWindow* Open() {
    WindowManager::Open(WindowId::LB_SEVENT_REWARD);
    Step(0.1f);
    return Get<SevenRewardWindow>(WindowId::LB_SEVENT_REWARD);
  }

  // Opens the calendar, presses `button` ("obtain" or "close") and reports what the
  // pay-out window was asked to pay (none when it did not open). Closes the pay-out.
  std::optional<int> Claim(const std::string& button = "obtain") {
    // ASSERT macros need a function returning void, so this one records the failure with EXPECT
    // and returns by hand before a null pointer is used.
    SevenRewardWindow* w = Open();
    EXPECT_NE(w, nullptr);
    if (!w) return std::nullopt;
    UISevenDayReward* view = w->_frmSevenDayReward;
    if (button == "obtain") {
      view->btnObtain->FireClick();
    } else {
      // The close button belongs to the window frame inside the view, not to the view itself, so
      // the frame is cast first and a wrong class is reported as a failure.
      auto* frame = dynamic_cast<UIWindowBase*>(view->frame);
      EXPECT_TRUE(frame && frame->btnClose);
      if (frame && frame->btnClose) frame->btnClose->FireClick();
    }
    Step(0.1f);
    EXPECT_FALSE(WindowManager::Opened(WindowId::LB_SEVENT_REWARD)) << "a claim closes the calendar";
    // Stays empty when the pay-out did not open, which is how a refused claim is told apart from
    // one that paid 0.
    std::optional<int> paid;
    if (const WindowArgs* args = PayOutArgs()) {
      EXPECT_EQ(args->size(), 2u);
      // The pointer form of any_cast gives null for a wrong type instead of throwing, so a wrong
      // reason shows up as a failed check.
      const ObtainType* why = args->size() == 2 ? std::any_cast<ObtainType>(&(*args)[1]) : nullptr;
      EXPECT_TRUE(why && *why == ObtainType::OT_SEVEN_REWARD);
      if (const int* coins = std::any_cast<int>(&(*args)[0])) paid = *coins;
      // Closed here so that a later claim which pays nothing does not find this one's arguments.
      WindowManager::Close(WindowId::COIN_ACHIEVE);
      Step(0.1f);
    }
    return paid;
  }

  // The default of -99 is no valid count, so an absent key cannot pass for a stored 0.
  static int StoredDayCount() { return Prefs::GetInt(PrefsDef::REWARD_DAY_COUNT, -99); }
};

TEST_F(SevenRewardTest, AClaimPaysTheDayThroughThePayOutWindowAndMovesTheCalendar) {
  // `storedCount` is the number of days claimed before this one. With 2 stored, the claim is for
  // day 3: it pays 35 and stores 3. With 6 stored it is for day 7: it pays 100 and the count wraps
  // to 0.
  struct Case {
    int storedCount;
    int paid;
    int storedAfter;
    int receivedDays;  // day buttons on the "received" page
  };
  for (const Case& c : {Case{0, 25, 1, 1}, Case{2, 35, 3, 3}, Case{6, 100, 0, 7}}) {
    SCOPED_TRACE(c.storedCount);
    // The date and the day of the year are both cleared. Either one left from the previous case
    // would make the next claim count as already made today.
    Prefs::DeleteKey(PrefsDef::LAST_REWARD_DATE);
    CharModel::inst().lastRewardDay = 0;
    CharModel::inst().rewardDayCount = c.storedCount;
    SevenRewardWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->_lstRewardButton.size(), 7u);
    int received = 0;
    for (size_t i = 0; i < 7; ++i) {
      UIBtnDayReward* day = w->_lstRewardButton[i];
      ASSERT_TRUE(day && day->rewardState && day->txtDay && day->txtRewardNum);
      received += day->rewardState->selectedPage() == "received";
      // The day about to be claimed already shows as received, hence `<=`: a count of 0 marks one
      // button and a count of 6 marks all seven.
      EXPECT_EQ(day->rewardState->selectedPage(), static_cast<int>(i) <= c.storedCount ? "received" : "unreceived");
      EXPECT_EQ(day->txtDay->text(), "Day " + std::to_string(i + 1));
    }
    EXPECT_EQ(received, c.receivedDays);
    EXPECT_EQ(w->_lstRewardButton[6]->txtRewardNum->text(), "+100");
    // Closing through the manager does not claim. The claim below still pays this same day, which
    // it could not do if this had taken it.
    WindowManager::Close(WindowId::LB_SEVENT_REWARD);
    Step(0.1f);

    EXPECT_EQ(Claim(), c.paid);
    EXPECT_EQ(StoredDayCount(), c.storedAfter);
    EXPECT_EQ(CharModel::inst().rewardDayCount, c.storedAfter);
    // Two records are kept of the last claim: the day of the year, 162 for 10 June 2024, and the
    // full date, which also holds the year.
    EXPECT_EQ(Prefs::GetInt(PrefsDef::LAST_REWARD_TIME, 0), SevenRewardTool::Today().DayOfYear());
    EXPECT_EQ(Prefs::GetString(PrefsDef::LAST_REWARD_DATE), "2024-06-10");
  }
}

TEST_F(SevenRewardTest, TheFrameCloseButtonClaimsLikeTheObtainButton) {
  // Closing the calendar by its frame counts as a claim, so a player who dismisses the window does
  // not lose the day.
  EXPECT_EQ(Claim("close"), 25);
  EXPECT_EQ(StoredDayCount(), 1);
}

TEST_F(SevenRewardTest, ASecondClaimOnTheSameDatePaysNothingAndTheNextDayPaysOn) {
  std::vector<int> mirrored;
  // Records each count sent to the remote copy, so the end of the test can show that the refused
  // claim sent nothing.
  CharRemoteMirror::saveRewardDayCount = [&](int n) { mirrored.push_back(n); };
  EXPECT_EQ(Claim(), 25);
  platform::LogCapture log;
  ClockAtLocalNoon(2024, 6, 10);  // later that day
  EXPECT_FALSE(SevenRewardTool::inst().IsDueToday());
  // The calendar still opens and closes as usual on a second claim; only the pay-out is held back
  // and a warning logged.
  EXPECT_EQ(Claim(), std::nullopt);
  EXPECT_TRUE(log.Contains("already claimed today", platform::LogLevel::Warning));
  EXPECT_EQ(StoredDayCount(), 1);
  ClockAtLocalNoon(2024, 6, 11);
  EXPECT_TRUE(SevenRewardTool::inst().IsDueToday());
  EXPECT_EQ(Claim(), 30);
  // Three claims were tried but only two counts were sent, one for each date that paid.
  EXPECT_EQ(mirrored, (std::vector<int>{1, 2}));
}

TEST_F(SevenRewardTest, EightDailyClaimsAcrossAYearEndWrapAfterTheSeventhDay) {
  struct Day {
    int year, month, day;
  };
  // The run crosses from 31 December, day 366 of a leap year, to 1 January, day 1. A rule that
  // waits for a larger day number would refuse the claim there.
  const std::vector<Day> days{{2024, 12, 27}, {2024, 12, 28}, {2024, 12, 29}, {2024, 12, 30},
                              {2024, 12, 31}, {2025, 1, 1},   {2025, 1, 2},   {2025, 1, 3}};
  std::vector<int> paid;
  for (const Day& d : days) {
    ClockAtLocalNoon(d.year, d.month, d.day);
    ASSERT_TRUE(SevenRewardTool::inst().IsDueToday()) << d.year << "-" << d.month << "-" << d.day;
    // A claim that pays nothing is entered as -1, so the comparison below shows on which date it
    // happened.
    paid.push_back(Claim().value_or(-1));
  }
  EXPECT_EQ(paid, (std::vector<int>{25, 30, 35, 40, 45, 50, 100, 25}));
  // Seven claims take the count from 0 through 6 and back to 0; the eighth makes it 1.
  EXPECT_EQ(StoredDayCount(), 1);
}

// Whether a claim is due on `today` after one on `last`, from the stored date or, when
// that is missing or damaged, from the profile's day of the year alone.
TEST_F(SevenRewardTest, TheDayRuleComparesCalendarDates) {
  // Either record can decide. Day 60 is 1 March in 2023 but 29 February in 2024, so the full dates
  // must be compared to find that claim due. In the last case the stored date, 1 June, is day 153
  // and disagrees with the stored 162; the day wins, and as today is also 162 nothing is due.
  struct Case {
    const char* what;
    const char* lastDate;  // stored "lastRewardDate"; null: none
    int lastDayOfYear;     // stored "lastRewardTime"
    int y, m, d;           // today
    bool due;
  };
  const Case cases[] = {
      {"never claimed", nullptr, 0, 2024, 6, 10, true},
      {"same date", "2024-06-10", 162, 2024, 6, 10, false},
      {"next date", "2024-06-10", 162, 2024, 6, 11, true},
      {"31 Dec to 1 Jan", "2024-12-31", 366, 2025, 1, 1, true},
      {"same day of another year", "2023-03-01", 60, 2024, 2, 29, true},
      {"clock set back", "2024-06-10", 162, 2024, 6, 9, false},
      {"day only, same day", nullptr, 162, 2024, 6, 10, false},
      {"day only, 31 Dec to 1 Jan", nullptr, 366, 2025, 1, 1, true},
      {"date disagreeing with the restored day", "2024-06-01", 162, 2024, 6, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // What is held in memory and what is stored are both cleared, so that each case is judged only
    // by the values written below.
    Forget();
    Store().DeleteAll();
    if (c.lastDate) Prefs::SetString(PrefsDef::LAST_REWARD_DATE, c.lastDate);
    // Written even when there is no date; 0 stands for never claimed.
    Prefs::SetInt(PrefsDef::LAST_REWARD_TIME, c.lastDayOfYear);
    ClockAtLocalNoon(c.y, c.m, c.d);
    EXPECT_EQ(SevenRewardTool::inst().IsDueToday(), c.due);
  }
}

TEST_F(SevenRewardTest, DamagedStoredValuesWarnAndFallBack) {
  // A count outside the calendar falls back to day index 0. A date that cannot be read leaves the
  // decision to the day of the year: 162 equals today and is not due, 161 differs and is due. A
  // day of 400 is dropped as well, which leaves no last claim, so one is due.
  struct Case {
    const char* what;
    int dayCount;
    const char* lastDate;
    int lastDayOfYear;
    int dayIndex;
    bool due;
    const char* warning;
  };
  // Today is 2024-06-10, day 162.
  const Case cases[] = {
      {"day count too large", 9, nullptr, 0, 0, true, "day count 9 out of range"},
      {"negative day count", -3, nullptr, 0, 0, true, "day count -3 out of range"},
      {"unreadable date", 4, "yesterday", 162, 4, false, "unreadable claim date"},
      {"impossible date", 4, "2023-02-29", 161, 4, true, "unreadable claim date"},
      {"day of the year out of range", 4, nullptr, 400, 4, true, "last claim day 400 out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Forget();
    Store().DeleteAll();
    Prefs::SetInt(PrefsDef::REWARD_DAY_COUNT, c.dayCount);
    Prefs::SetInt(PrefsDef::LAST_REWARD_TIME, c.lastDayOfYear);
    if (c.lastDate) Prefs::SetString(PrefsDef::LAST_REWARD_DATE, c.lastDate);
    // The capture has to be in place before the first call to the tool, since the warnings are
    // expected from reading the stored values.
    platform::LogCapture log;
    EXPECT_EQ(SevenRewardTool::inst().DayIndex(), c.dayIndex);
    EXPECT_EQ(SevenRewardTool::inst().IsDueToday(), c.due);
    EXPECT_TRUE(log.Contains(c.warning, platform::LogLevel::Warning));
    // Corrected in memory only, until the next claim stores the count.
    EXPECT_EQ(Prefs::GetInt(PrefsDef::REWARD_DAY_COUNT, 0), c.dayCount);
  }
}

TEST_F(SevenRewardTest, TheDoubleButtonPaysNothingAndKeepsTheWindowOpen) {
  DailyDataModel::inst().Init();
  // The count is compared with its own earlier value, so the test does not depend on where the
  // day's data starts.
  const int trapsBefore = DailyDataModel::inst().fbNativeAdTrapCnt();
  SevenRewardWindow* w = Open();
  ASSERT_TRUE(w && w->_frmSevenDayReward->btnDouble);
  w->_frmSevenDayReward->btnDouble->FireClick();
  Step(0.1f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_SEVENT_REWARD));
  // No pay-out window was opened, and the unchanged day count below shows that the press was not
  // taken for a claim either.
  EXPECT_EQ(PayOutArgs(), nullptr);
  // The remote limit is 0 here, so the day's count stays.
  EXPECT_EQ(DailyDataModel::inst().fbNativeAdTrapCnt(), trapsBefore);
  EXPECT_EQ(CharModel::inst().rewardDayCount, 0);
}

TEST_F(SevenRewardTest, TheMaskTemplateLiesOverTheDoubleButton) {
  SevenRewardWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->maskBtn(), nullptr);
  platform::Transform* mask = w->maskBtn()->transform().Find("btnMask");
  ASSERT_NE(mask, nullptr);
  UIBtnDouble* dbl = w->_frmSevenDayReward->btnDouble;
  EXPECT_FLOAT_EQ(mask->localPosition.x, dbl->x());
  // The sign flips because y grows downwards in the interface and upwards in the transform: a
  // button at y = 700 needs its mask at -700.
  EXPECT_FLOAT_EQ(mask->localPosition.y, -dbl->y());
  EXPECT_NE(w->maskHolder, nullptr);
}

TEST_F(SevenRewardTest, TheCalendarFollowsTheTheme) {
  // A count of 2 shows three days as received and four as unreceived, so the pictures hold both
  // kinds of button.
  CharModel::inst().rewardDayCount = 2;
  SevenRewardWindow* w = Open();
  ASSERT_NE(w, nullptr);
  std::vector<std::shared_ptr<gfx::Image>> shots;
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::NIGHT}) {
    // The theme changes while the calendar is open. The window, its day buttons and the double
    // button each have their own theme controller, and all of them must follow without reopening.
    CharModel::inst().gameTheme = theme;
    Step(0.3f);
    const std::string page(GameThemeName(theme));
    EXPECT_EQ(w->_frmSevenDayReward->ctrlTheme->selectedPage(), page);
    for (UIBtnDayReward* day : w->_lstRewardButton) EXPECT_EQ(day->ctrlTheme->selectedPage(), page);
    EXPECT_EQ(w->_frmSevenDayReward->btnDouble->ctrlTheme->selectedPage(), page);
    shots.push_back(driver_->Capture());
    ASSERT_NE(shots.back(), nullptr);
    Shot("seven_day_reward");
  }
  // The panel behind the days is light by day and dark at night.
  const auto lum = [](gfx::Rgba8 p) { return p.r + p.g + p.b; };
  // The three channels add up to at most 765. The margin of 200 asks for a clear change from light
  // to dark, not a slight shift in colour.
  EXPECT_GT(lum(shots[0]->At(320, 580)), lum(shots[1]->At(320, 580)) + 200);
}

}  // namespace
}  // namespace game::test
