// The coin pay-out window, the coin-fly window and the coin counter.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coin_fixture.h"
#include "framework/window/setting_window.h"
#include "lobby/prefs_def.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package_checker.h"
#include "progress/coin_ledger.h"
#include "ui/Common/common_binder.h"
#include "ui/Common/common_views.h"
#include "ui/Common/window_views.h"
#include "ui/Lobby/coin_views.h"

namespace coin_test {
namespace {

using game::CoinAchieveWindow;
using game::ObtainType;
using game::UICoinCom;

using CoinWindowTest = CoinTest;

// A named way to make the window go. The name goes into the trace, so a failure tells which route
// broke.
struct Route {
  const char* name;
  std::function<void(CoinAchieveWindow*)> close;
};

// Every way the window goes pays once and starts the coin fly.
TEST_F(CoinWindowTest, EveryCloseRoutePaysOnceAndLetsTheCoinsFly) {
  const Route routes[] = {
      {"receive", [](CoinAchieveWindow* w) { w->_frmAchieve->btnReceive->FireClick(); }},
      {"receive twice",
       [](CoinAchieveWindow* w) {
         // Held in a local because the first click closes the window that owns the button, and the
         // second click still needs a target.
         auto button = w->_frmAchieve->btnReceive->self();
         button->FireClick();
         button->FireClick();
       }},
      {"frame close", [](CoinAchieveWindow* w) { w->_frmAchieve->frame->btnClose->FireClick(); }},
      {"manager close", [](CoinAchieveWindow*) { WindowManager::Close(WindowId::COIN_ACHIEVE); }},
      {"close all", [](CoinAchieveWindow*) { WindowManager::CloseAllWindow(); }},
      {"own close", [](CoinAchieveWindow* w) { w->Close(); }},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    // Set again for each route, since the one before it ended at 130.
    SetGold(100);
    CoinAchieveWindow* w = OpenPayout(30);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(w), "+30");
    // Opening only announces the coins. The balance moves when the window goes.
    EXPECT_EQ(Profile().gold, 100);
    r.close(w);
    EXPECT_FALSE(IsOpen(WindowId::COIN_ACHIEVE));
    EXPECT_EQ(Profile().gold, 130);
    EXPECT_TRUE(IsOpen(WindowId::COIN_MOVE));
    // The payout was recorded as pending while the window was open. Once paid it must be off the
    // ledger, or the next start would pay it again.
    EXPECT_TRUE(Ledger().items.empty());
    WindowManager::Close(WindowId::COIN_MOVE);
    // Carries out the deferred disposal of the closed windows. Paying on both close and disposal
    // would show here as 160 instead of 130.
    gui::FlushDisposed();
    EXPECT_EQ(Profile().gold, 130);
  }
}

TEST_F(CoinWindowTest, TheCloseCallbackSeesTheGrownBalanceOnce) {
  SetGold(10);
  std::vector<int> seen;
  CoinAchieveWindow* w = OpenPayout(40, [&] { seen.push_back(Profile().gold); });
  ASSERT_NE(w, nullptr);
  auto button = w->_frmAchieve->btnReceive->self();
  button->FireClick();
  button->FireClick();
  // 10 + 40 = 50 shows that the coins are added before the callback runs, and the single entry
  // shows that the second click does not call it again.
  EXPECT_EQ(seen, std::vector<int>{50});
}

// The window shows what the profile will take, never more than is paid.
TEST_F(CoinWindowTest, ShowsOnlyWhatTheProfileAccepts) {
  struct Case {
    int balance, coins, shown;
  };
  // The rows sit on both sides of each limit. ADD_GOLD_LIMIT itself is already refused, so the
  // largest payout is one less. The ceiling looks at the balance before the payout: exactly at it
  // 50 still goes through, one above it nothing does.
  const Case cases[] = {{0, game::CharModel::ADD_GOLD_LIMIT - 1, game::CharModel::ADD_GOLD_LIMIT - 1},
                        {0, game::CharModel::ADD_GOLD_LIMIT, 0},
                        {game::CharModel::GOLD_CEILING, 50, 50},
                        {game::CharModel::GOLD_CEILING + 1, 50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.coins));
    SetGold(c.balance);
    platform::LogCapture log;
    CoinAchieveWindow* w = OpenPayout(c.coins);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(w), "+" + std::to_string(c.shown));
    bool warned = false;
    for (const auto& line : log.lines()) warned = warned || line.level == platform::LogLevel::Warning;
    // A warning appears exactly when the shown amount was cut, here down to "+0".
    EXPECT_EQ(warned, c.shown != c.coins);
    w->Close();
    // The amount added on closing has to equal the amount that was shown, also when that is 0.
    EXPECT_EQ(Profile().gold, c.balance + c.shown);
    WindowManager::Close(WindowId::COIN_MOVE);
  }
}

// The run ends with the window open: the next start pays it, and only once.
TEST_F(CoinWindowTest, APayoutLeftOpenIsPaidOnceAtTheNextStart) {
  SetGold(100);
  ASSERT_NE(OpenPayout(40), nullptr);
  // A second one never shown (built, not opened) is kept too.
  auto unshown = gui::GObject::Create<CoinAchieveWindow>(15, ObtainType::OT_ROULETTE);
  // What the store holds when the run ends here.
  EXPECT_EQ(platform::Prefs::GetInt(game::PrefsDef::GOLD), 100);
  // A payout enters the ledger when its window is built, not when it is shown, so both the 40 and
  // the 15 are listed. They make up the 55 paid below.
  ASSERT_EQ(Ledger().items.size(), 2u);

  // The next start pays what was left open, once.
  EXPECT_EQ(game::PayPendingCoinAchieve(), 55);
  // The first call emptied the ledger, so a repeated start finds nothing to pay.
  EXPECT_EQ(game::PayPendingCoinAchieve(), 0);

  // The old run's windows going now (they never would) pays nothing more.
  unshown->Dispose();
  // Closes the window from the earlier run. Its entry has already been settled, so it must not add
  // its 40 a second time.
  test_support::ResetWindowLayer();
  EXPECT_TRUE(Ledger().items.empty());
  // Drops the profile in memory, so the 155 (100 + 55) is read from the store and proves that the
  // payment was saved.
  game::CharModel::ResetInstance();
  EXPECT_EQ(Profile().gold, 155);
}

TEST_F(CoinWindowTest, TakesTheTypeAsEnumOrNumberAndRefusesOtherArguments) {
  // The plain number 4 has to arrive as OT_FINISH_VIDEO, as checked below.
  game::OpenCoinAchieve(25, 4);
  auto* w = Get<CoinAchieveWindow>(WindowId::COIN_ACHIEVE);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->count(), 25);
  EXPECT_EQ(w->type(), ObtainType::OT_FINISH_VIDEO);
  w->Close();
  WindowManager::Close(WindowId::COIN_MOVE);
  // In turn: the type is missing, the amount is a string, and the third argument is not a
  // callback.
  for (game::WindowArgs bad : {game::WindowArgs{25}, game::WindowArgs{std::string("25"), 4},
                               game::WindowArgs{25, 4, std::string("cb")}}) {
    WindowManager::Open(WindowId::COIN_ACHIEVE, nullptr, bad);
    EXPECT_FALSE(IsOpen(WindowId::COIN_ACHIEVE));
  }
  // A refused call must not leave a pending payout behind, or the next start would pay coins for a
  // window that never opened.
  EXPECT_TRUE(Ledger().items.empty());
}

TEST_F(CoinWindowTest, TheCoinFlyPlaysItsSoundAndClosesItself) {
  // Moves the audio clock on by a minute so that effects from earlier tests run out and the
  // channel count starts from a steady value.
  audio::AudioSystem::Instance().Update(60.0f);
  const int before = audio::AudioSystem::Instance().busyEffectChannels();
  WindowManager::Open(WindowId::COIN_MOVE);
  ASSERT_TRUE(IsOpen(WindowId::COIN_MOVE));
  EXPECT_EQ(audio::AudioSystem::Instance().busyEffectChannels(), before + 1);
  Step(0.3f);
  EXPECT_TRUE(IsOpen(WindowId::COIN_MOVE));
  // Brings the total to 1.8 seconds. Nobody closes the window here; it has to end by itself
  // between 0.3 and 1.8 seconds.
  Step(1.5f);
  EXPECT_FALSE(IsOpen(WindowId::COIN_MOVE));
}

// ---- the coin counter

class CoinBarTest : public CoinTest {
 protected:
  void SetUp() override {
    CoinTest::SetUp();
    // The bar is created directly, without a window that would load the package for it.
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  }
  std::shared_ptr<UICoinCom> MakeBar(int gold) {
    // The balance is set before the bar exists, so the label starts at this value and no count is
    // under way.
    SetGold(gold);
    auto bar = UICoinCom::CreateInstance();
    EXPECT_NE(bar, nullptr);
    if (bar) gui::GRoot::inst().AddChild(bar);
    return bar;
  }
  static std::string Label(const std::shared_ptr<UICoinCom>& bar) { return bar->lblCoin->text(); }
};

// Earning waits a second, then counts for half a second, on unscaled time (a paused
// game clock does not hold it).
TEST_F(CoinBarTest, AnIncomeHoldsOneSecondThenCountsHalfASecond) {
  auto bar = MakeBar(120);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Label(bar), "120");
  Profile().AddGold(50);
  Step(0.95f, false);
  EXPECT_EQ(Label(bar), "120");
  // 1.25 seconds after the income: the one-second hold is over and about half of the count has
  // run, so the label lies strictly between 120 and 170.
  Step(0.3f, false);
  const int mid = std::stoi(Label(bar));
  EXPECT_GT(mid, 120);
  EXPECT_LT(mid, 170);
  EXPECT_EQ(bar->lblCoin2->text(), Label(bar));
  // 1.55 seconds in total, just past the 1.5 that hold and count take together.
  Step(0.3f, false);
  EXPECT_EQ(Label(bar), "170");
  EXPECT_FALSE(bar->counting());
}

TEST_F(CoinBarTest, SpendingShowsAtOnce) {
  auto bar = MakeBar(120);
  ASSERT_NE(bar, nullptr);
  Profile().UseGold(50);
  EXPECT_EQ(Label(bar), "70");
  EXPECT_FALSE(bar->counting());
}

// A second payment stops the first count and counts on from what is shown then.
TEST_F(CoinBarTest, ASecondPaymentCountsOnFromTheShownValue) {
  auto bar = MakeBar(100);
  ASSERT_NE(bar, nullptr);
  Profile().AddGold(100);
  // Stops in the middle of the first count, so the second payment meets a label that is neither
  // the old nor the new balance.
  Step(1.25f, false);
  const int shown = std::stoi(Label(bar));
  ASSERT_GT(shown, 100);
  ASSERT_LT(shown, 200);
  Profile().AddGold(100);
  Step(0.95f, false);
  // The second payment starts a new one-second hold. The label stays at the interrupted value and
  // does not jump to 200 first.
  EXPECT_EQ(Label(bar), std::to_string(shown));
  Step(0.6f, false);
  EXPECT_EQ(Label(bar), "300");
}

TEST_F(CoinBarTest, GoesWithItsViewAndFollowsTheTheme) {
  auto bar = MakeBar(5);
  ASSERT_NE(bar, nullptr);
  Profile().gameTheme = game::GameTheme::NIGHT;
  EXPECT_EQ(bar->ctrlTheme->selectedPage(), "NIGHT");
  EXPECT_EQ(bar->imgBg1->ctrlTheme->selectedPage(), "NIGHT");
  Profile().AddGold(5);
  // Disposed while the count for the income is still waiting, the moment at which a leftover
  // listener or tween would matter.
  bar->Dispose();
  EXPECT_EQ(Profile().ListenerCount(game::CharEvent::GOLDEN_UPDATE), 0u);
  // Runs past hold and count, so that a tween which outlived the view would act within this test.
  Step(2.0f, false);
}

// The coin bar of the full-screen windows is the counter, bound by its item.
TEST_F(CoinBarTest, TheFullScreenWindowsCoinBarIsTheCounter) {
  SetGold(321);
  WindowManager::Open(WindowId::SETTING);
  auto* w = Get<game::SettingWindow>(WindowId::SETTING);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->modalBG(), nullptr);
  // The cast succeeds only if the package item was built as the counter class and not as a plain
  // component.
  auto* bar = dynamic_cast<UICoinCom*>(w->coinBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->lblCoin->text(), "321");
}

// ---- package and stored data

TEST_F(CoinTest, EveryDeclaredBindingHoldsInTheShippedPackage) {
  // The declarations are shared between tests. Clearing before and after keeps the check to the
  // coin bindings and leaves none of them for the next test.
  gui::PackageChecker::ClearDeclarations();
  game::DeclareCoinBindings();
  EXPECT_DECLARED_PACKAGES_BIND();
  gui::PackageChecker::ClearDeclarations();
}

TEST_F(CoinTest, TheCoinItemsBuildWithoutWarnings) {
  platform::LogCapture log;
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  for (const char* item : {"AdGameTipsCom", "UseTipEffectFrame", "BuyTipsMenu", "BtnBuyTipsTop", "BtnBuyTipsMid",
                           "BtnBuyTipsDown", "CoinAchieveFrame", "CoinMoveFrame", "CoinIconFrame", "CoinCom",
                           "CharLevelFrame"})
    EXPECT_NE(gui::UIPackage::CreateObject<gui::GComponent>("Common", item), nullptr) << item;
  // Building can succeed and still log a problem, so each line above Info counts as a failure too.
  for (const auto& line : log.lines())
    if (line.level != platform::LogLevel::Info) ADD_FAILURE() << line.text;
}

TEST_F(CoinTest, TheBuyMenuShowsItsPricesAndOnlyHides) {
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  game::GameSltInfo::name = game::GameName::PLUMBER;
  // Enough for both offers (250 + 700 = 950), so the unchanged balance at the end is not down to a
  // lack of coins.
  SetGold(1000);
  auto menu = game::UIBuyTipsMenu::CreateInstance();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->btnBuy10Hints->title(), "250");
  EXPECT_EQ(menu->btnBuy30Hints->title(), "700");
  EXPECT_EQ(menu->btnViewAd->ctrlGameType->selectedIndex(), static_cast<int>(game::GameName::PLUMBER));
  int hides = 0;
  menu->onHide.Add([&] { ++hides; });
  menu->btnBuy10Hints->FireClick();
  menu->btnBuy30Hints->FireClick();
  menu->btnViewAd->FireClick();
  // Three clicks raise onHide twice, so not every button asks the menu to hide.
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(Profile().gold, 1000);
}

// readable false means that the text as a whole is rejected. Bad entries inside a readable text
// are only skipped.
struct LedgerCase {
  const char* text;
  bool readable;
  std::vector<game::PendingPayout> items;
  int64_t seq;
};

// A seq below the highest kept id is raised to it: seq 1 with id 5 reads as 5. Skipped entries do
// not count for this, so the rows with only bad coins stay at 0. A repeated id is kept once, and
// 99999999999 is dropped because it does not fit an int.
TEST(CoinLedgerTest, ReadsWhatItWroteAndSkipsBadEntries) {
  const LedgerCase cases[] = {
      {R"({"seq":3,"items":[{"id":2,"coins":50},{"id":3,"coins":7}]})", true, {{2, 50}, {3, 7}}, 3},
      {R"({"seq":1,"items":[{"id":5,"coins":10}]})", true, {{5, 10}}, 5},
      {R"({"items":[{"id":1,"coins":0},{"id":2,"coins":-4},{"id":0,"coins":9},{"id":3,"coins":1.5},"x"]})", true, {}, 0},
      {R"({"items":[{"id":4,"coins":9},{"id":4,"coins":9}]})", true, {{4, 9}}, 4},
      {R"({"items":[{"id":1,"coins":99999999999}]})", true, {}, 0},
      {R"({})", true, {}, 0},
      {R"([1,2])", false, {}, 0},
      {R"({"items":{}})", false, {}, 0},
      {R"({"items":[)", false, {}, 0},
  };
  for (const LedgerCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto ledger = game::ParseCoinLedger(c.text);
    ASSERT_EQ(ledger.has_value(), c.readable);
    if (!ledger) continue;
    EXPECT_EQ(ledger->items, c.items);
    EXPECT_EQ(ledger->seq, c.seq);
    // Writing the parsed ledger and reading it again must give the same one, also where the first
    // reading dropped entries or raised seq.
    EXPECT_EQ(game::ParseCoinLedger(game::DumpCoinLedger(*ledger)), ledger);
  }
}

// ---- screenshots

class CoinShots : public CoinShotTest {};

TEST_F(CoinShots, PayoutWindowAndCoinBarInNormalAndNight) {
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  std::map<std::string, gfx::Rgba8> seen;
  for (auto theme : {game::GameTheme::NORMAL, game::GameTheme::NIGHT}) {
    Profile().gameTheme = theme;
    const std::string page = game::ThemeSource::CurrentName();
    SetGold(1280);
    // Clears the views of the previous theme, so that they cannot show up in this round's samples.
    gui::GRoot::inst().Reset();
    Ground(640, 1136, theme == game::GameTheme::NIGHT ? 0x1B1F2A : 0xF4F1EA);
    auto bar = UICoinCom::CreateInstance();
    ASSERT_NE(bar, nullptr);
    bar->SetXY(420, 76);
    gui::GRoot::inst().AddChild(bar);
    auto barShot = Shot("coin_bar_" + page);
    ASSERT_NE(barShot, nullptr);
    // Inside the pill, right of the digits.
    seen["bar_" + page] = barShot->At(420 + 190, 76 + 30);
    CoinAchieveWindow* w = OpenPayout(150);
    ASSERT_NE(w, nullptr);
    auto shot = Shot("coin_achieve_" + page);
    ASSERT_NE(shot, nullptr);
    // Close to the middle of the 640 by 1136 ground, where the payout frame is drawn.
    seen["frame_" + page] = shot->At(320, 600);
    w->Close();
    WindowManager::Close(WindowId::COIN_MOVE);
  }
  // Compares the two themes with each other instead of with fixed colours, so new artwork does not
  // break the test as long as the themes differ at these points.
  EXPECT_NE(seen["frame_NORMAL"], seen["frame_NIGHT"]);
  EXPECT_NE(seen["bar_NORMAL"], seen["bar_NIGHT"]);
}

}  // namespace
}  // namespace coin_test
