// The hint button: free hints, then paid ones; what is charged and counted, and when.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coin_fixture.h"
#include "progress/coin_tips.h"
#include "framework/langue/game_text.h"
#include "framework/window/confirm_window.h"
#include "lobby/game_slt_info.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"
#include "ui/Lobby/coin_views.h"

namespace coin_test {
namespace {

using game::GameMode;
using game::GameName;
using game::MissionCheckType;
using game::UIAdGameTipsCom;

enum class Form { Direct, Delayed };
const char* FormName(const ::testing::TestParamInfo<Form>& info) {
  return info.param == Form::Direct ? "Direct" : "Delayed";
}

struct MissionCount {
  MissionCheckType type;
  int count;
  GameName game;
  std::string key;
};

// A game window's side of the button: counts the hints it is asked for, gives them
// (or not), and in the delayed form either completes at once or holds the action.
class HintTest : public CoinTest {
 protected:
  void SetUp() override {
    CoinTest::SetUp();
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
    game::GameSltInfo::name = GameName::FLOW;
    game::GameSltInfo::mode = GameMode::NORMAL;
    game::GameSltInfo::num = 5;
    tipsBefore_ = game::GamePlayMonitor::tipCount();
    game::HintButton::countMission = [this](MissionCheckType t, int n, GameName g, const std::string& key) {
      missions.push_back({t, n, g, key});
    };
    game::CoinTips::show = [this](const std::string& text, float) { tips.push_back(text); };
  }
  void TearDown() override {
    game::CoinTips::show = nullptr;
    CoinTest::TearDown();
  }

  // A button on the stage, wired for `form`.
  UIAdGameTipsCom* MakeButton(Form form) {
    button_ = UIAdGameTipsCom::CreateInstance();
    EXPECT_NE(button_, nullptr);
    if (!button_) return nullptr;
    if (form == Form::Direct) {
      button_->calleeInvokeTip = [this] {
        ++asked;
        return give;
      };
    } else {
      button_->calleeDelayInvoke = [this](std::function<void()> done) {
        ++asked;
        if (!give) return;  // no hint: the action is dropped uncalled
        if (holdCompletions)
          held.push_back(std::move(done));
        else
          done();
      };
    }
    gui::GRoot::inst().AddChild(button_);
    return button_.get();
  }

  int TipsCounted() const { return game::GamePlayMonitor::tipCount() - tipsBefore_; }
  int Used() const { return Profile().FreeTipCnt(); }
  int Page() const { return button_->ctrlState->selectedIndex(); }

  int asked = 0;
  bool give = true;
  bool holdCompletions = false;
  std::vector<std::function<void()>> held;
  std::vector<MissionCount> missions;
  std::vector<std::string> tips;  // what the toast was asked to say

 private:
  std::shared_ptr<UIAdGameTipsCom> button_;
  int tipsBefore_ = 0;
};

class HintFormTest : public HintTest, public ::testing::WithParamInterface<Form> {};

TEST_P(HintFormTest, ThreeFreeHintsThenFiftyCoinsEach) {
  SetGold(120);
  UIAdGameTipsCom* button = MakeButton(GetParam());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Page(), 1);
  struct After {
    int used, gold, page;
  };
  const After expected[] = {{1, 120, 1}, {2, 120, 1}, {3, 120, 0}, {3, 70, 0}, {3, 20, 0}, {3, 20, 0}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("press " + std::to_string(i + 1));
    button->FireClick();
    EXPECT_EQ(Used(), expected[i].used);
    EXPECT_EQ(Profile().gold, expected[i].gold);
    EXPECT_EQ(Page(), expected[i].page);
  }
  // Each paid hint told what it took; the sixth press found 20 coins: no hint was
  // asked for, nothing counted, and the player was told why.
  EXPECT_EQ(tips, (std::vector<std::string>{"Spent 50 coins, 70 left", "Spent 50 coins, 20 left",
                                            "Not enough coins\nYou have 20 coins"}));
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(TipsCounted(), 5);
  ASSERT_EQ(missions.size(), 5u);
  for (const auto& m : missions) {
    EXPECT_EQ(m.type, MissionCheckType::USE_TIP);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.game, GameName::FLOW);
    EXPECT_EQ(m.key, "2_5");
  }
}

// The window could not give a hint: neither a free hint nor coins go, nothing counts,
// and the next press is served again.
TEST_P(HintFormTest, AHintTheWindowCannotGiveCostsNothing) {
  for (int used : {0, 3}) {
    SCOPED_TRACE("free hints used " + std::to_string(used));
    SetFreeTipsUsed(used);
    SetGold(100);
    asked = 0;
    give = false;
    UIAdGameTipsCom* button = MakeButton(GetParam());
    ASSERT_NE(button, nullptr);
    button->FireClick();
    button->FireClick();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Used(), used);
    EXPECT_EQ(Profile().gold, 100);
    EXPECT_EQ(TipsCounted(), 0);
    EXPECT_TRUE(missions.empty());
    EXPECT_FALSE(button->delayPending());
  }
}

TEST_P(HintFormTest, FortyNineCoinsGiveNoPaidHint) {
  SetFreeTipsUsed(3);
  SetGold(49);
  UIAdGameTipsCom* button = MakeButton(GetParam());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Page(), 0);
  button->FireClick();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(tips, std::vector<std::string>{"Not enough coins\nYou have 49 coins"});
  EXPECT_EQ(Profile().gold, 49);
  EXPECT_EQ(TipsCounted(), 0);
  EXPECT_TRUE(missions.empty());
}

// The hint offered by the reminder is a present: not a free hint of the three, not
// counted for the level or the missions.
TEST_P(HintFormTest, TheReminderHintIsGivenWithoutCountingAnything) {
  SetFreeTipsUsed(1);
  SetGold(100);
  game::NotificationCenter::inst().setShowTips(true);
  UIAdGameTipsCom* button = MakeButton(GetParam());
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(game::NotificationCenter::inst().showTips());
  auto* box = Get<game::ConfirmWindow>(WindowId::CONFIRM);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ubbContent, game::GameText::NOTIFICATION_5());
  ASSERT_NE(box->confirmWidow, nullptr);
  box->confirmWidow->btnConfirm->FireClick();

  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Used(), 1);
  EXPECT_EQ(Profile().gold, 100);
  EXPECT_EQ(TipsCounted(), 0);
  EXPECT_TRUE(missions.empty());
  EXPECT_FALSE(button->delayPending());
}

INSTANTIATE_TEST_SUITE_P(Forms, HintFormTest, ::testing::Values(Form::Direct, Form::Delayed), FormName);

// Presses while a delayed hint is under way are ignored, so one price buys one hint.
TEST_F(HintTest, ADelayedHintTakesNoSecondPressUntilItEnds) {
  struct Case {
    int used, gold;
    int usedAfter, goldAfter;
  };
  const Case cases[] = {{3, 60, 3, 10}, {2, 0, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("used " + std::to_string(c.used) + ", gold " + std::to_string(c.gold));
    SetFreeTipsUsed(c.used);
    SetGold(c.gold);
    asked = 0;
    held.clear();
    holdCompletions = true;
    UIAdGameTipsCom* button = MakeButton(Form::Delayed);
    ASSERT_NE(button, nullptr);
    button->FireClick();
    button->FireClick();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(button->delayPending());
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    held[0]();  // a second call of the same action charges nothing more
    EXPECT_FALSE(button->delayPending());
    EXPECT_EQ(Used(), c.usedAfter);
    EXPECT_EQ(Profile().gold, c.goldAfter);
    // No price left: the next press gives nothing.
    button->FireClick();
    EXPECT_EQ(asked, 1);
  }
  EXPECT_EQ(TipsCounted(), 2);
  EXPECT_EQ(missions.size(), 2u);
}

// The price is taken at the completion: coins spent meanwhile leave the hint unpaid,
// which is logged; the level still counts the hint it was given.
TEST_F(HintTest, ADelayedHintWhosePriceWentMeanwhileIsLoggedNotPaid) {
  SetFreeTipsUsed(3);
  SetGold(60);
  holdCompletions = true;
  UIAdGameTipsCom* button = MakeButton(Form::Delayed);
  ASSERT_NE(button, nullptr);
  button->FireClick();
  ASSERT_EQ(held.size(), 1u);
  Profile().UseGold(40);
  platform::LogCapture log;
  held[0]();
  EXPECT_EQ(Profile().gold, 20);
  EXPECT_EQ(TipsCounted(), 1);
  EXPECT_TRUE(missions.empty());
  bool warned = false;
  for (const auto& line : log.lines()) warned = warned || line.level == platform::LogLevel::Warning;
  EXPECT_TRUE(warned);
}

// A window closing with its hint still under way: the hint it gives later is paid.
TEST_F(HintTest, ACompletionAfterTheButtonWentStillCharges) {
  SetFreeTipsUsed(3);
  SetGold(100);
  holdCompletions = true;
  UIAdGameTipsCom* button = MakeButton(Form::Delayed);
  ASSERT_NE(button, nullptr);
  button->FireClick();
  button->Dispose();
  EXPECT_FALSE(button->calleeDelayInvoke);
  gui::FlushDisposed();
  ASSERT_EQ(held.size(), 1u);
  held[0]();
  EXPECT_EQ(Profile().gold, 50);
  EXPECT_EQ(TipsCounted(), 1);
}

TEST_F(HintTest, TheButtonFollowsTheTheme) {
  UIAdGameTipsCom* button = MakeButton(Form::Direct);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->ctrlTheme, nullptr);
  Profile().gameTheme = game::GameTheme::NIGHT;
  EXPECT_EQ(button->ctrlTheme->selectedPage(), "NIGHT");
  EXPECT_EQ(button->textState->selectedIndex(), 0);
}

// The hint animation closes itself at its end, then runs its callback once.
TEST_F(HintTest, TheHintAnimationClosesThenCallsBack) {
  int calls = 0;
  bool openAtCall = true;
  WindowManager::Open(WindowId::USE_TIP_EFFECT, nullptr, {std::function<void()>([&] {
                        ++calls;
                        openAtCall = IsOpen(WindowId::USE_TIP_EFFECT);
                      })});
  ASSERT_TRUE(IsOpen(WindowId::USE_TIP_EFFECT));
  Step(0.5f);
  EXPECT_EQ(calls, 0);
  Step(2.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(openAtCall);
  EXPECT_FALSE(IsOpen(WindowId::USE_TIP_EFFECT));
  // Without a callback it closes the same way.
  WindowManager::Open(WindowId::USE_TIP_EFFECT);
  ASSERT_TRUE(IsOpen(WindowId::USE_TIP_EFFECT));
  Step(2.5f);
  EXPECT_FALSE(IsOpen(WindowId::USE_TIP_EFFECT));
}

// ---- screenshots

class HintShotTest : public CoinShotTest {};

// The free and the paid page, in the light and the dark theme, on a bottom bar-sized stage.
TEST_F(HintShotTest, FreeAndPaidPagesInNormalAndNight) {
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  std::map<std::string, gfx::Rgba8> seen;
  for (auto theme : {game::GameTheme::NORMAL, game::GameTheme::NIGHT}) {
    Profile().gameTheme = theme;
    for (int used : {0, 3}) {
      SetFreeTipsUsed(used);
      gui::GRoot::inst().Reset();
      Ground(200, 200, theme == game::GameTheme::NIGHT ? 0x1B1F2A : 0xF4F1EA);
      auto button = UIAdGameTipsCom::CreateInstance();
      ASSERT_NE(button, nullptr);
      button->SetXY(36, 32);
      gui::GRoot::inst().AddChild(button);
      EXPECT_EQ(button->ctrlState->selectedIndex(), used == 0 ? 1 : 0);
      const std::string name = "hint_" + std::string(used == 0 ? "free_" : "paid_") + game::ThemeSource::CurrentName();
      auto shot = Shot(name);
      ASSERT_NE(shot, nullptr);
      // The middle of the price or free label.
      seen[name] = shot->At(36 + 64, 32 + 114);
    }
  }
  EXPECT_NE(seen["hint_free_NORMAL"], seen["hint_paid_NORMAL"]);
  EXPECT_NE(seen["hint_paid_NORMAL"], seen["hint_paid_NIGHT"]);
}

}  // namespace
}  // namespace coin_test
