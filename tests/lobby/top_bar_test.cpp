// The in-game top bar: caption, notch spacer, and where its buttons lead.
#include <any>
#include <memory>
#include <vector>

#include "framework/core/message.h"
#include "framework/ui/common_ui_fixture.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_test_support.h"
#include "lobby/top_bar.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "progress/char_model.h"
#include "ui/Lobby/top_bar_views.h"

namespace game {
namespace {

// Fixture that runs the bar against fresh models and two window factories of its own. A test sets
// the selection with Select, makes the bar with Build, then fires a button and looks at `opened`,
// the WindowManager or GameSltInfo.
class TopBarTest : public test::CommonUiTest {
 protected:
  void SetUp() override {
    test::CommonUiTest::SetUp();
    // Has to come before InitGameCfg: it resets LobbyModel, and run later it would drop the
    // catalogue just loaded.
    Models();
    ASSERT_TRUE(LobbyModel::inst().InitGameCfg(platform::DumpJson(lobby_test::Catalogue())));
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
    BindTopBarViews();
    for (WindowId id : {WindowId::LB_GAME_STAGE, WindowId::LB_GAME_MODE})
      WindowManager::Add(
          id, "Lobby",
          [this, id](const WindowArgs&) {
            // The factory notes the id and hands back an empty pointer, so no real page is built
            // and `opened` alone tells where a button led.
            opened.push_back(id);
            return std::shared_ptr<WindowExtend>();
          },
          nullptr, true);
  }
  void TearDown() override {
    if (bar) bar->Dispose();
    bar.reset();
    // The hook is static and the menu test's lambda refers to its loop variable, so it must not
    // outlive the test.
    TopBar::colorFillCanTouch = nullptr;
    test::CommonUiTest::TearDown();
    Models();
  }
  // These are process-wide, so they are reset on both sides of a test: nothing leaks in from an
  // earlier one or out to the next.
  static void Models() {
    GameDispatch::Clear();
    GameManager::ResetInstance();
    LobbyModel::ResetInstance();
    StageModel::ResetInstance();
    CharModel::ResetInstance();
  }
  void Select(GameName game, GameMode mode, int num) {
    GameSltInfo::name = game;
    GameSltInfo::mode = mode;
    GameSltInfo::num = num;
  }
  // `bar` keeps the ownership and the caller gets a plain pointer, good until `bar` is reset. The
  // null check is an EXPECT because gtest's ASSERT needs a function that returns void.
  UITopAreaFrame* Build() {
    bar = UITopAreaFrame::CreateInstance();
    EXPECT_NE(bar, nullptr);
    if (bar) gui::GRoot::inst().AddChild(bar);
    return bar.get();
  }

  std::shared_ptr<UITopAreaFrame> bar;
  std::vector<WindowId> opened;
};

TEST_F(TopBarTest, CaptionAndSpacerOnceOnStage) {
  // The caption is the tier's number, a dash and the stage: HARD is the third tier, so stage 12
  // reads "3-12". The spacer is flat without a notch and kBangsHeight with one.
  struct Case {
    GameMode mode;
    int num;
    bool notch;
    const char* caption;
    float spacer;
  } cases[] = {{GameMode::EASY, 1, false, "1-1", 0}, {GameMode::HARD, 12, true, "3-12", TopBar::kBangsHeight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Select(GameName::SUDOKU, c.mode, c.num);
    WindowDeviceHooks::hasBangs = [&] { return c.notch; };
    UITopAreaFrame* v = Build();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->txtLevel, nullptr);
    EXPECT_EQ(v->txtLevel->text(), c.caption);
    EXPECT_FLOAT_EQ(v->imgBangs->height(), c.spacer);
    bar->Dispose();
    bar.reset();
  }
}

TEST_F(TopBarTest, MissionButtonStaysHiddenAndItsRefreshDoesNothing) {
  Select(GameName::SUDOKU, GameMode::EASY, 1);
  // Counted before the bar exists, so the last check compares with whatever else was listening and
  // fails if the bar leaves its own listener behind.
  const size_t before = Message::ListenerCount(MsgType::MISSION_STAGE_UPDATE);
  UITopAreaFrame* v = Build();
  ASSERT_NE(v->btnMission, nullptr);
  EXPECT_FALSE(v->btnMission->visible());
  Message::Send(MsgType::MISSION_STAGE_UPDATE);
  Message::Send(MsgType::MISSION_CHECK_COUNT_UPDATE);
  EXPECT_EQ(v->missionRefreshes(), 0);
  bar->Dispose();
  bar.reset();
  EXPECT_EQ(Message::ListenerCount(MsgType::MISSION_STAGE_UPDATE), before);
}

TEST_F(TopBarTest, FollowsTheThemeFromTheStart) {
  // Set before Build and with no theme message sent, so the page has to come from the bar's own
  // creation.
  CharModel::inst().gameTheme = GameTheme::NIGHT;
  Select(GameName::SUDOKU, GameMode::EASY, 1);
  UITopAreaFrame* v = Build();
  EXPECT_EQ(test::PageOf(v->ctrlTheme), "NIGHT");
}

TEST_F(TopBarTest, MenuIsRefusedOnlyWhileColorFillRefusesTouches) {
  // The first and third rows both refuse touches; only the game differs, which shows that the hook
  // counts for COLOR_FILL alone.
  struct Case {
    GameName game;
    bool canTouch;
    bool opens;
  } cases[] = {{GameName::COLOR_FILL, false, false}, {GameName::COLOR_FILL, true, true}, {GameName::SUDOKU, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(GameNameKey(c.game) + (c.canTouch ? " touch" : " no touch"));
    // A menu left from the row before would make the check below pass or fail for the wrong
    // reason.
    WindowManager::CloseAllWindow();
    gui::FlushDisposed();
    Select(c.game, GameMode::EASY, 1);
    TopBar::colorFillCanTouch = [&] { return c.canTouch; };
    UITopAreaFrame* v = Build();
    v->btnMenu->FireClick();
    EXPECT_EQ(WindowManager::Opened(WindowId::MENU) || WindowManager::Opening(WindowId::MENU), c.opens);
    bar->Dispose();
    bar.reset();
  }
}

TEST_F(TopBarTest, BackClosesEveryWindowThenOpensTheStageGrid) {
  Select(GameName::SUDOKU, GameMode::NORMAL, 4);
  UITopAreaFrame* v = Build();
  // Something has to stand open for Back to close; the selection is checked afterwards because
  // Back must leave it alone.
  WindowManager::Open(WindowId::MENU);
  ASSERT_TRUE(WindowManager::Opened(WindowId::MENU) || WindowManager::Opening(WindowId::MENU));
  v->btnBack->FireClick();
  EXPECT_FALSE(WindowManager::Opened(WindowId::MENU));
  EXPECT_EQ(opened, std::vector<WindowId>{WindowId::LB_GAME_STAGE});
  EXPECT_EQ(GameSltInfo::mode, GameMode::NORMAL);
  EXPECT_EQ(GameSltInfo::name, GameName::SUDOKU);
}

TEST_F(TopBarTest, NextGoesOnOrBackToTheModesAfterTheLastStage) {
  struct Case {
    const char* label;
    GameMode mode;
    int num;
    int passed;  // of the tier played
    int joins;
    std::vector<WindowId> windows;
  } cases[] = {{"inside a tier", GameMode::EASY, 3, 3, 1, {}},
               {"a stage passed before", GameMode::EASY, 3, 8, 1, {}},
               {"last of a tier", GameMode::EASY, 10, 10, 1, {}},
               {"last of the last tier", GameMode::NORMAL, 10, 10, 0, {WindowId::LB_GAME_MODE}},
               {"stage not solved yet", GameMode::EASY, 3, 2, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    opened.clear();
    // The rows press Next in quick succession, and a press right after another is ignored; Reset
    // keeps one row from counting as the repeat of the last.
    TopBar::Reset();
    int joins = 0;
    // The callback refers to this row's `joins`, so the one registered by the row before must go.
    GameDispatch::Clear();
    GameDispatch::Register(GameName::SUDOKU, [&] { ++joins; });
    LobbyModel::inst().SavePassStageNum(GameName::SUDOKU, c.mode, c.passed, true);
    Select(GameName::SUDOKU, c.mode, c.num);
    UITopAreaFrame* v = Build();
    // Next shows whether it leads anywhere; a stage still to solve is not skipped.
    const bool leads = c.joins > 0 || !c.windows.empty();
    EXPECT_EQ(v->btnNextLevel->enabled(), leads);
    WindowManager::Open(WindowId::MENU);
    // Called directly and not through the button, so the row where the button is disabled tests
    // the handler's own refusal too.
    TopBar::OnNextLevelClick();
    // The menu serves as a probe: a Next that leads somewhere closes it, a refused one leaves it
    // open.
    EXPECT_EQ(WindowManager::Opened(WindowId::MENU), !leads);
    EXPECT_EQ(joins, c.joins);
    EXPECT_EQ(opened, c.windows);
    // With ten stages in a tier, 3 goes on to 4 and 10 wraps to stage 1 of the next tier; without
    // a join the number stays.
    EXPECT_EQ(GameSltInfo::num, c.joins ? (c.num % 10) + 1 : c.num);
    bar->Dispose();
    bar.reset();
    WindowManager::CloseAllWindow();
    gui::FlushDisposed();
  }
}

// One tap, one stage: a second Next while the first one's level opens does nothing.
TEST_F(TopBarTest, ASecondNextRightAfterTheFirstIsIgnored) {
  TopBar::Reset();
  int joins = 0;
  GameDispatch::Clear();
  GameDispatch::Register(GameName::SUDOKU, [&] { ++joins; });
  // With 8 stages passed, stage 4 is passed as well, so only the guard against a repeat keeps the
  // second press from going on to 5.
  LobbyModel::inst().SavePassStageNum(GameName::SUDOKU, GameMode::EASY, 8, true);
  Select(GameName::SUDOKU, GameMode::EASY, 3);
  TopBar::OnNextLevelClick();
  TopBar::OnNextLevelClick();
  EXPECT_EQ(joins, 1);
  EXPECT_EQ(GameSltInfo::num, 4);
}

}  // namespace
}  // namespace game
