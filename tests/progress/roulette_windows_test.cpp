// The wheel windows played headless: spins, prizes and how they are paid.
#include <any>
#include <functional>
#include <string>

#include "framework/langue/game_text.h"
#include "lobby/prefs_def.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/gui/controller.h"
#include "progress/roulette_define.h"
#include "progress/roulette_fixture.h"

namespace roulette_test {
namespace {

using game::GameText;
using game::MsgType;
using game::RouletteDefine;
using game::RouletteModel;

// While this key is absent the first spin is still to come; that spin stores 0 under it. Tests
// that want a plain draw store the 0 themselves.
constexpr const char* kFirstKey = game::PrefsDef::IS_FIRST_ROULETTE_REWARD;
// The self-spinning wheels wait a second, turn and land, then wait half a second.
constexpr float kSelfSpin = 8.0f;

// Gives -1 when no prize window exists, which equals no slot, so a comparison with an expected
// slot fails instead of crashing on null.
int PrizeSlot() {
  auto* prize = dynamic_cast<game::RouletteRewardWindow*>(WindowManager::Get(WindowId::ROULETTE_REWARD));
  return prize ? prize->rewardIndex() : -1;
}

// The coins and the reason the pay-out window was opened with.
void ExpectCoinPayout(int coins) {
  // The arguments are read by position: coins first, then the reason. any_cast by value throws if
  // the stored type is not exactly the one named. A failed ASSERT leaves only this helper, and the
  // calling test runs on.
  WindowArgs args = ArgsOf(WindowId::COIN_ACHIEVE);
  ASSERT_GE(args.size(), 2u) << "no pay-out window";
  EXPECT_EQ(std::any_cast<int>(args[0]), coins);
  EXPECT_EQ(std::any_cast<game::ObtainType>(args[1]), game::ObtainType::OT_ROULETTE);
}

using RouletteWindowsTest = RouletteTest;

TEST_F(RouletteWindowsTest, TheVeryFirstSpinLandsOnTheFirstRewardThenSpinsDraw) {
  // The test rests on the key being absent; a value left in the preferences would turn the first
  // spin into an ordinary draw.
  ASSERT_FALSE(platform::Preferences::Current().HasKey(kFirstKey));
  platform::Random::Seed(5);  // a draw that would not give the first reward
  // Confirms that seed 5 leads to another slot. If it drew FIRST_REWARD by itself, the check on
  // the prize could not tell the forced result from a drawn one.
  ASSERT_NE(RouletteDefine::Draw(RouletteDefine::REWARD_LIST, platform::Random::Value()), RouletteDefine::FIRST_REWARD);
  // The check above used up a random value, so the generator is seeded again to give the spin that
  // same value.
  platform::Random::Seed(5);
  auto* wheel = SpinFirstWheel();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(PrizeSlot(), RouletteDefine::FIRST_REWARD);
  // The default of -1 tells a stored 0 from an absent key.
  EXPECT_EQ(platform::Preferences::Current().GetInt(kFirstKey, -1), 0);
  WindowManager::CloseAllWindow();
  Step(0.1f);

  // Seed 5 comes back on purpose: it was overruled on the very first spin, and now its own draw
  // has to count.
  for (uint64_t seed : {5u, 11u, 40u}) {
    platform::Random::Seed(seed);
    const int expected = RouletteDefine::Draw(RouletteDefine::REWARD_LIST, platform::Random::Value());
    WindowManager::Open(WindowId::ROULETTE);
    Step(0.1f);
    // The seed is set after the window has opened and right before the press, so that random
    // values used while opening cannot shift the draw away from `expected`.
    platform::Random::Seed(seed);
    Get<game::RouletteWindow>(WindowId::ROULETTE)->view()->btnStartRoulette->FireClick();
    Step(6.0f);
    EXPECT_EQ(PrizeSlot(), expected) << "seed " << seed;
    WindowManager::CloseAllWindow();
    Step(0.1f);
  }
}

TEST_F(RouletteWindowsTest, TheSpinWaitsForItsLandingAndHalfASecond) {
  platform::Preferences::Current().SetInt(kFirstKey, 0);
  WindowManager::Open(WindowId::ROULETTE);
  Step(0.1f);
  auto* wheel = Get<game::RouletteWindow>(WindowId::ROULETTE);
  ASSERT_TRUE(wheel && wheel->view());
  wheel->view()->btnStartRoulette->FireClick();
  // Checked without a step in between: the button has to be disabled within the click itself, or a
  // quick second press could start another spin.
  EXPECT_FALSE(wheel->view()->btnStartRoulette->enabled());
  wheel->view()->btnStartRoulette->FireClick();  // a second press while it turns
  Step(1.0f);
  EXPECT_TRUE(wheel->view()->Spin()->playing());
  EXPECT_FALSE(IsOpen(WindowId::ROULETTE_REWARD));
  // Six seconds have passed since the press by now, enough for the spin, the landing and the half
  // second before the prize opens.
  Step(5.0f);
  EXPECT_TRUE(IsOpen(WindowId::ROULETTE_REWARD));
  // The slot shown as the prize must be the one the wheel landed on, even after the extra press.
  EXPECT_EQ(PrizeSlot(), wheel->lastSlot());
}

TEST_F(RouletteWindowsTest, AfterTheDaysCoinPrizesWithoutVideoTheWheelStopsDrawing) {
  platform::Preferences::Current().SetInt(kFirstKey, 0);
  // Starts the day at the cap, as if that many coin prizes had already been taken without a video.
  game::DailyDataModel::inst().SetRouletteCoinNotWatchAd(RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT);
  // Three seeds give the draw a chance to vary; the prize must stay at the fixed slot, which shows
  // that the cap overrides the draw.
  for (uint64_t seed : {1u, 2u, 3u}) {
    platform::Random::Seed(seed);
    ASSERT_NE(SpinFirstWheel(), nullptr);
    EXPECT_EQ(PrizeSlot(), RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_REWARD);
    WindowManager::CloseAllWindow();
    Step(0.1f);
  }
}

// Closing the prize window takes the coins without a video.
TEST_F(RouletteWindowsTest, ACoinPrizeIsPaidThroughThePayOutWindowOnClose) {
  // Slots 0 to 2 hold coins. Each pass expects `rewardCount`, the amount for no video;
  // `adRewardCount` is the one paid after a video.
  for (int slot : {0, 1, 2}) {
    SCOPED_TRACE(slot);
    // Both counters go back to 0 for each slot, so the value 1 expected below comes from this pass
    // alone.
    game::DailyDataModel::inst().SetRouletteCoinNotWatchAd(0);
    RouletteModel::inst().notWatchAdCount = 0;
    // The wheel is opened beneath the prize because taking the prize has to close both windows.
    WindowManager::Open(WindowId::ROULETTE);
    auto* prize = OpenPrize(slot);
    ASSERT_NE(prize, nullptr);
    ClosePrize(prize);
    Step(0.1f);
    ExpectCoinPayout(RouletteDefine::REWARD_LIST[static_cast<size_t>(slot)].rewardCount);
    EXPECT_EQ(game::DailyDataModel::inst().rouletteCoinNotWatchAd(), 1);
    EXPECT_EQ(RouletteModel::inst().notWatchAdCount, 1);
    EXPECT_FALSE(IsOpen(WindowId::ROULETTE_REWARD));
    EXPECT_FALSE(IsOpen(WindowId::ROULETTE));
    FinishStandIn(WindowId::COIN_ACHIEVE, 2);
    Step(0.1f);
  }
}

TEST_F(RouletteWindowsTest, TheCoinButtonOnlySaysNoVideoIsAvailable) {
  auto* prize = OpenPrize(1);
  ASSERT_TRUE(prize && prize->view() && prize->view()->btnReward);
  prize->view()->btnReward->FireClick();
  Step(0.1f);
  // The press only brings up a message. The prize stays open and unpaid, so the player can still
  // close it and take the smaller amount.
  EXPECT_EQ(ConfirmText(), GameText::COMMON_6());
  EXPECT_TRUE(IsOpen(WindowId::ROULETTE_REWARD));
  EXPECT_FALSE(IsOpen(WindowId::COIN_ACHIEVE));
}

// A video coin prize grants one more spin on the open wheel; the next closes it.
TEST_F(RouletteWindowsTest, AVideoCoinPrizeGrantsOneMoreSpinOnce) {
  WindowManager::Open(WindowId::ROULETTE);
  Step(0.1f);
  auto* wheel = Get<game::RouletteWindow>(WindowId::ROULETTE);
  ASSERT_TRUE(wheel && wheel->view());
  // Disabled by hand, as it would be after a spin. Otherwise the check that the extra spin enables
  // it would pass without any effect.
  wheel->view()->btnStartRoulette->SetEnabled(false);

  // Passing true reports the video as watched, so the larger `adRewardCount` is paid and no real
  // video is needed.
  OpenPrize(0)->OnVideoClose(true);
  Step(0.1f);
  ExpectCoinPayout(RouletteDefine::REWARD_LIST[0].adRewardCount);
  EXPECT_TRUE(IsOpen(WindowId::ROULETTE));
  // Counting starts while the pay-out is still open. The message is expected from finishing that
  // window, so the extra spin is granted after the coins are shown and not before.
  MessageCount extra(MsgType::REWARD_ROULETTE_COUNT);
  FinishStandIn(WindowId::COIN_ACHIEVE, 2);
  EXPECT_EQ(extra.count, 1);
  EXPECT_TRUE(RouletteModel::inst().rewardedRouletteCount());
  EXPECT_TRUE(wheel->view()->btnStartRoulette->enabled());
  // Page 1 marks the extra spin on the wheel; an unused wheel shows page 0.
  EXPECT_EQ(wheel->view()->ctrlRewardRouletteCount->selectedIndex(), 1);

  // The extra spin has already been granted, so a second video prize is paid in full but sends no
  // further message, and the wheel closes after the pay-out.
  OpenPrize(2)->OnVideoClose(true);
  Step(0.1f);
  ExpectCoinPayout(RouletteDefine::REWARD_LIST[2].adRewardCount);
  FinishStandIn(WindowId::COIN_ACHIEVE, 2);
  Step(0.1f);
  EXPECT_EQ(extra.count, 1);
  EXPECT_FALSE(IsOpen(WindowId::ROULETTE));
}

// A won hint reaches the game windows only once the hint animation has played.
TEST_F(RouletteWindowsTest, AHintPrizeSendsFreeUseTipAfterTheEffectWindow) {
  // The two ways of taking the hint, by its button or by closing the window, go through the same
  // checks; `how` names the failing one in the trace.
  struct Case {
    const char* how;
    std::function<void(game::RouletteRewardWindow*)> take;
  };
  const Case cases[] = {
      {"button", [](game::RouletteRewardWindow* p) { p->view()->btnReward->FireClick(); }},
      {"close", [](game::RouletteRewardWindow* p) { ClosePrize(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Made anew in each pass, so messages from the previous way of taking the prize are not
    // counted.
    MessageCount tips(MsgType::FREE_USE_TIP);
    WindowManager::Open(WindowId::ROULETTE);
    auto* prize = OpenPrize(3);
    ASSERT_TRUE(prize && prize->view() && prize->view()->btnReward);
    c.take(prize);
    Step(0.1f);
    EXPECT_FALSE(IsOpen(WindowId::ROULETTE_REWARD));
    EXPECT_FALSE(IsOpen(WindowId::ROULETTE));
    // Both windows are already closed when the message appears. Confirming it opens the effect
    // window, and only the end of that effect sends the message to the games.
    EXPECT_EQ(ConfirmText(), GameText::COMMON_10());
    Confirm();
    Step(0.1f);
    ASSERT_TRUE(IsOpen(WindowId::USE_TIP_EFFECT));
    // Must still be 0 here: sending the hint on confirmation would let it arrive while the
    // animation is running.
    EXPECT_EQ(tips.count, 0);
    FinishStandIn(WindowId::USE_TIP_EFFECT, 0);
    EXPECT_EQ(tips.count, 1);
    EXPECT_FALSE(IsOpen(WindowId::COIN_ACHIEVE));
    Step(0.1f);
  }
}

// The hint that needs a video and the empty slot pay nothing on close.
TEST_F(RouletteWindowsTest, SlotsWithoutAPrizeForNoVideoPayNothing) {
  // Slot 4 is the hint that needs a video and slot 5 the empty one.
  for (int slot : {4, 5}) {
    SCOPED_TRACE(slot);
    RouletteModel::inst().notWatchAdCount = 0;
    WindowManager::Open(WindowId::ROULETTE);
    ClosePrize(OpenPrize(slot));
    Step(0.1f);
    EXPECT_EQ(ConfirmText(), "");
    EXPECT_FALSE(IsOpen(WindowId::COIN_ACHIEVE));
    EXPECT_FALSE(IsOpen(WindowId::ROULETTE));
    // The two counters follow different rules. This one counts every prize closed without a video,
    // even an empty one, while the daily counter below moves only for coins and so stays at 0
    // without being reset between passes.
    EXPECT_EQ(RouletteModel::inst().notWatchAdCount, 1);
    EXPECT_EQ(game::DailyDataModel::inst().rouletteCoinNotWatchAd(), 0);
  }
  // For the hint in slot 4 the button, too, ends in the message that no video is available.
  auto* prize = OpenPrize(4);
  prize->view()->btnReward->FireClick();
  Step(0.1f);
  EXPECT_EQ(ConfirmText(), GameText::COMMON_6());
}

TEST_F(RouletteWindowsTest, APrizeIsPaidOnceHoweverOftenItIsClosed) {
  auto* prize = OpenPrize(0);
  ASSERT_NE(prize, nullptr);
  // Two calls with no step between them, as when closing is triggered twice before the window is
  // gone. If the second were not ignored, both counters below would show 2.
  prize->RewardHandle(false);
  prize->RewardHandle(false);
  Step(0.1f);
  EXPECT_EQ(game::DailyDataModel::inst().rouletteCoinNotWatchAd(), 1);
  EXPECT_EQ(RouletteModel::inst().notWatchAdCount, 1);
}

TEST_F(RouletteWindowsTest, AHintTakenWithAVideoLiftsTheDailyCap) {
  // Starts at the cap, so the 0 expected below can only come from a reset. The hint has to be
  // taken with a video for that; closing slot 4 without one leaves the count as it was.
  game::DailyDataModel::inst().SetRouletteCoinNotWatchAd(RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT);
  OpenPrize(4)->OnVideoClose(true);
  Step(0.1f);
  EXPECT_EQ(game::DailyDataModel::inst().rouletteCoinNotWatchAd(), 0);
  EXPECT_EQ(ConfirmText(), GameText::COMMON_10());
}

// The second wheel spins when its slot is set, pays, and grants one more spin once.
TEST_F(RouletteWindowsTest, TheSecondWheelPaysItsSlotAndGrantsOneMoreSpin) {
  WindowManager::Open(WindowId::ROULETTE2);
  Step(0.1f);
  auto* wheel = Get<game::Roulette2Window>(WindowId::ROULETTE2);
  ASSERT_TRUE(wheel && wheel->view() && wheel->view()->btnStartRoulette);
  // A spin already granted would make the first landing below close the wheel, so the flag must
  // start out false.
  EXPECT_FALSE(RouletteModel::inst().rewardedRouletteCount());
  EXPECT_EQ(wheel->view()->ctrlRewardRouletteCount->selectedIndex(), 0);

  // Setting the slot is what starts this wheel; no button is pressed. The button has to be
  // disabled within this call, before any time is stepped.
  RouletteModel::inst().SetRewardIndex(3);
  EXPECT_FALSE(wheel->view()->btnStartRoulette->enabled());
  Step(kSelfSpin);
  ExpectCoinPayout(RouletteDefine::REWARD_LIST2[3].rewardCount);
  EXPECT_TRUE(IsOpen(WindowId::ROULETTE2));
  // Here the extra spin is ready while the pay-out is still open. The first wheel differs: it
  // grants its spin only when the pay-out has finished.
  EXPECT_TRUE(wheel->view()->btnStartRoulette->enabled());
  EXPECT_EQ(wheel->view()->ctrlRewardRouletteCount->selectedIndex(), 1);
  // Closes the first pay-out so that the arguments read after the second spin belong to that spin.
  WindowManager::Close(WindowId::COIN_ACHIEVE);

  // The granted spin is used up by setting a slot again. After this landing the wheel pays and
  // closes instead of granting another.
  RouletteModel::inst().SetRewardIndex(0);
  Step(kSelfSpin);
  ExpectCoinPayout(RouletteDefine::REWARD_LIST2[0].rewardCount);
  EXPECT_FALSE(IsOpen(WindowId::ROULETTE2));
}

TEST_F(RouletteWindowsTest, TheSecondWheelsHintGoesStraightToTheGames) {
  MessageCount tips(MsgType::FREE_USE_TIP);
  WindowManager::Open(WindowId::ROULETTE2);
  Step(0.1f);
  // Slot 5 of the second wheel's list is a hint. Its message is sent as soon as the player
  // confirms, with no effect window in between as on the first wheel.
  RouletteModel::inst().SetRewardIndex(5);
  Step(kSelfSpin);
  EXPECT_FALSE(IsOpen(WindowId::ROULETTE2));
  EXPECT_EQ(ConfirmText(), GameText::COMMON_10());
  Confirm();
  EXPECT_EQ(tips.count, 1);
}

TEST_F(RouletteWindowsTest, TheThirdWheelDrawsSpinsPaysAndCloses) {
  for (uint64_t seed : {4u, 9u}) {
    platform::Random::Seed(seed);
    const int slot = RouletteDefine::Draw(RouletteDefine::REWARD_LIST3, platform::Random::Value());
    // This wheel draws while it opens, so the seed has to be set before Open; for the first wheel
    // it is set before the press.
    platform::Random::Seed(seed);
    WindowManager::Open(WindowId::ROULETTE3);
    Step(0.5f);
    // Half a second in, the slot is already decided, but the wheel is still in its opening wait
    // and nothing has been paid.
    EXPECT_EQ(RouletteModel::inst().rewardIndex(), slot);
    EXPECT_TRUE(IsOpen(WindowId::ROULETTE3));
    EXPECT_FALSE(IsOpen(WindowId::COIN_ACHIEVE));
    Step(kSelfSpin);
    ExpectCoinPayout(RouletteDefine::REWARD_LIST3[static_cast<size_t>(slot)].rewardCount);
    EXPECT_FALSE(IsOpen(WindowId::ROULETTE3));
    WindowManager::Close(WindowId::COIN_ACHIEVE);
  }
}

// ---- wheels whose package lacks animations

constexpr const char* kProbePackage = R"(<package name="WheelProbe" id="whp00001" depends="Lobby">
  <component name="NoLanding" id="w1" size="640,1136">
    <controller name="ctrlTheme" pages="NORMAL,CHRISTMAS,NIGHT"/>
    <controller name="ctrlRewardRouletteCount" pages="0,1"/>
    <component name="frmItems" src="ui://Lobby/RouletteItems" pivot="0.5,0.5"/>
    <component name="btnBack" src="ui://Common/BtnBack"/>
    <component name="btnStartRoulette" src="ui://Lobby/RouletteBtn"/>
    <transition name="rotate_star">
      <item target="frmItems" type="Rotation" start="0" end="360" duration="1"/>
    </transition>
  </component>
  <component name="NoSpin" id="w2" size="640,1136">
    <controller name="ctrlTheme" pages="NORMAL,CHRISTMAS,NIGHT"/>
    <controller name="ctrlRewardRouletteCount" pages="0,1"/>
    <component name="frmItems" src="ui://Lobby/RouletteItems" pivot="0.5,0.5"/>
    <component name="btnBack" src="ui://Common/BtnBack"/>
    <component name="btnStartRoulette" src="ui://Lobby/RouletteBtn"/>
    <transition name="rotate_over1"><item target="frmItems" type="Rotation" start="0" end="360" duration="1"/></transition>
    <transition name="rotate_over2"><item target="frmItems" type="Rotation" start="0" end="360" duration="1"/></transition>
    <transition name="rotate_over3"><item target="frmItems" type="Rotation" start="0" end="360" duration="1"/></transition>
    <transition name="rotate_over4"><item target="frmItems" type="Rotation" start="0" end="360" duration="1"/></transition>
    <transition name="rotate_over5"><item target="frmItems" type="Rotation" start="0" end="360" duration="1"/></transition>
    <transition name="rotate_over6"><item target="frmItems" type="Rotation" start="0" end="360" duration="1"/></transition>
  </component>
  <component name="Bare" id="w3" size="640,1136">
    <controller name="ctrlTheme" pages="NORMAL,CHRISTMAS,NIGHT"/>
    <controller name="ctrlRewardRouletteCount" pages="0,1"/>
    <component name="frmItems" src="ui://Lobby/RouletteItems" pivot="0.5,0.5"/>
    <component name="btnBack" src="ui://Common/BtnBack"/>
    <component name="btnStartRoulette" src="ui://Lobby/RouletteBtn"/>
  </component>
</package>)";

// Swaps a wheel's view for one from the probe package above. NoLanding has only the spin
// `rotate_star`, NoSpin has only the six landings `rotate_over1` to `rotate_over6`, and Bare has
// neither. All three keep the controllers, slots and buttons, so that only the animations are
// lacking.
class MissingAnimationTest : public RouletteTest {
 protected:
  // Puts `wheel` on a probe item of the same view class.
  template <class Window, class View>
  void UseProbe(WindowId wheel, const std::string& item) {
    // The probe items take their slots and start button from Lobby, so that package has to be
    // loaded first. The assertion also requires the callback to run before LoadUIPackage returns.
    bool loaded = false;
    game::UITool::LoadUIPackage("Lobby", [&] { loaded = true; }, false, nullptr);
    ASSERT_TRUE(loaded);
    const std::string url = "ui://WheelProbe/" + item;
    // Ties the item to the view class the window works with; without it the item would have no
    // such class to be built as.
    gui::UIObjectFactory::SetPackageItemExtension(url, [] { return gui::GObject::Create<View>(); });
    // The package is added once and then shared by later calls, since the test below goes through
    // three of its items.
    if (!gui::UIPackage::GetByName("WheelProbe")) {
      ASSERT_NE(gui::UIPackage::AddPackageFromText(kProbePackage, "Ui/WheelProbe"), nullptr);
    }
    // The id is taken off before it is added again, so the window opens with the probe view. The
    // creating lambda holds its own copy of `url` because it runs after this function has
    // returned.
    WindowManager::Remove(wheel);
    WindowManager::Add(
        wheel, "Lobby", game::WindowClass<Window>(),
        [url] { return std::shared_ptr<gui::GComponent>(gui::UIPackage::CreateObjectFromURL<View>(url)); }, true);
  }
};

// A wheel without its spin or landing goes on without it and still pays the draw.
TEST_F(MissingAnimationTest, AWheelWithoutItsAnimationStillPays) {
  platform::Preferences::Current().SetInt(kFirstKey, 0);
  for (const char* item : {"NoLanding", "NoSpin", "Bare"}) {
    SCOPED_TRACE(item);
    UseProbe<game::RouletteWindow, game::UIRouletteFrame>(WindowId::ROULETTE, item);
    // Starts after the probe is set up and is made anew for each item, so a warning from an
    // earlier pass cannot satisfy the check below.
    platform::LogCapture log;
    platform::Random::Seed(17);
    const int expected = RouletteDefine::Draw(RouletteDefine::REWARD_LIST, platform::Random::Value());
    platform::Random::Seed(17);
    ASSERT_NE(SpinFirstWheel(), nullptr);
    // The prize still has to match the draw: a wheel that cannot turn may not change what is won.
    EXPECT_EQ(PrizeSlot(), expected);
    EXPECT_TRUE(log.Contains("Roulette: no", platform::LogLevel::Warning));
    WindowManager::CloseAllWindow();
    Step(0.1f);
  }
}

TEST_F(MissingAnimationTest, TheThirdWheelWithoutAnimationsStillPaysAndCloses) {
  UseProbe<game::Roulette3Window, game::UIRoulette3Frame>(WindowId::ROULETTE3, "Bare");
  platform::LogCapture log;
  platform::Random::Seed(6);
  const int slot = RouletteDefine::Draw(RouletteDefine::REWARD_LIST3, platform::Random::Value());
  platform::Random::Seed(6);
  WindowManager::Open(WindowId::ROULETTE3);
  // Two seconds are enough here: the wait of one second and the closing half second remain, 1.5 s
  // together, and the turn between them takes no time.
  Step(2.0f);
  ExpectCoinPayout(RouletteDefine::REWARD_LIST3[static_cast<size_t>(slot)].rewardCount);
  EXPECT_FALSE(IsOpen(WindowId::ROULETTE3));
  EXPECT_TRUE(log.Contains("rotate_over", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace roulette_test
