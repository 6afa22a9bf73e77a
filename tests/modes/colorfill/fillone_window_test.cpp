// The FillOneLine window driven by a finger: drags along the solution, the pieces they
// draw, going back, hints that reveal five more cells, reset, the guide and closing.
#include <algorithm>
#include <string>
#include <vector>

#include "modes/colorfill/fillone_window_fixture.h"
#include "modes/colorfill/views/fillone_binder.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/package_checker.h"
#include "platform/tween/tween.h"
#include "playkit/hint_button.h"
#include "playkit/screen_offset.h"
#include "ui/Common/common_views.h"

namespace fillone_test {
namespace {

int ShapePage(int cell) {
  auto* w = dynamic_cast<FillOneLineWindow*>(WindowManager::Get(WindowId::FILL_ONE_LINE));
  auto* v = w ? w->CellView(cell) : nullptr;
  return v && v->frmShape && v->frmShape->frmOntology ? v->frmShape->frmOntology->ctrlShapeType->selectedIndex() : -1;
}

// A 4 × 4 board, one black path over every cell.
LevelData Snake16(int classId = 1, int stage = 3) {
  return MakeLevel(4, 4, {{ColorType::BLACK, Snake(4, 4)}}, classId, stage);
}

TEST_F(FillOneLineWindowTest, ThePackageHoldsWhatItsViewsBind) {
  FillOneLineBinder::DeclareBindings();
  std::vector<std::string> problems;
  for (const std::string& p : gui::PackageChecker::CheckDeclared())
    if (p.rfind("FillOneLine/", 0) == 0) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
}

// Dragged along its solution, a level is solved: each cell shows its piece turned to its
// neighbours, the finish is reported and the board takes no more touches. Locks, arrows
// and number cells of a FillOneLine level are plain cells.
TEST_F(FillOneLineWindowTest, DraggingTheSolutionDrawsItsPiecesAndFinishes) {
  LevelData plain = MakeLevel(3, 3, {{ColorType::BLACK, Snake(3, 3)}});
  LevelData special = plain;
  special.lstLocks = std::vector<int32_t>{4};
  special.lstArrowList = std::vector<Arrow>{{3, ArrowType::UP}};
  special.lstLimitNumList = std::vector<int32_t>{7};
  for (const LevelData& level : {plain, special}) {
    SCOPED_TRACE(level.lstLocks ? "with special cells" : "plain");
    FillOneLineWindow* w = Open(level);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(PathOf(ColorType::BLACK), std::vector<int>{0});
    EXPECT_EQ(ShapePage(0), static_cast<int>(ShapeType::INIT));
    EXPECT_FALSE(w->CellView(1)->frmShape->visible());

    DragAlong(Snake(3, 3));
    EXPECT_EQ(PathOf(ColorType::BLACK), Snake(3, 3));
    // 0 1 2 / 5 4 3 / 6 7 8: the start leaves right, 1 is straight, 2 turns down from the
    // left, 8 is the head coming in from the left.
    EXPECT_EQ(ShapePage(0), static_cast<int>(ShapeType::START));
    EXPECT_EQ(ShapePage(1), static_cast<int>(ShapeType::LINE));
    EXPECT_EQ(ShapePage(2), static_cast<int>(ShapeType::CORNER));
    EXPECT_EQ(ShapePage(8), static_cast<int>(ShapeType::END));
    auto* start = w->CellView(0)->frmShape;
    EXPECT_EQ(start->frmOntology->rotation(), 180.0f);
    EXPECT_EQ(start->frmShadow->rotation(), 180.0f);
    EXPECT_EQ(start->frmShadow->ctrlShapeType->selectedIndex(), static_cast<int>(ShapeType::START));
    EXPECT_EQ(w->CellView(2)->frmShape->frmOntology->rotation(), 0.0f);
    EXPECT_EQ(w->CellView(8)->frmShape->frmOntology->rotation(), 180.0f);
    EXPECT_TRUE(w->CellView(8)->frmShape->visible());
    EXPECT_TRUE(game::GamePlayMonitor::finishPending());
    EXPECT_FALSE(w->view()->touchable());
    EXPECT_FALSE(w->countdownRunning());
    game::GamePlayMonitor::CancelPendingFinish();
  }
}

// The colour of the pieces follows the level's class round the package's colour pages.
TEST_F(FillOneLineWindowTest, ThePiecesTakeTheColourOfTheClass) {
  struct Case {
    int classId, page;
  };
  for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{6, 0}, Case{12, 1}}) {
    SCOPED_TRACE("class " + std::to_string(c.classId));
    FillOneLineWindow* w = Open(MakeLevel(3, 1, {{ColorType::RED, {0, 1, 2}}}, c.classId, 2));
    ASSERT_NE(w, nullptr);
    auto* shape = w->CellView(0)->frmShape;
    EXPECT_EQ(shape->frmOntology->ctrlColor->selectedIndex(), c.page);
    EXPECT_EQ(shape->frmShadow->ctrlColor->selectedIndex(), c.page);
  }
}

TEST_F(FillOneLineWindowTest, TheBarsShowAndTheBottomControlsSitHigherByTheScreenOffset) {
  FillOneLineWindow* w = Open(Snake16());
  ASSERT_NE(w, nullptr);
  fillone::UIBottomAreaFrame* bar = w->bottomBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->visible());
  EXPECT_TRUE(w->view()->frmTopArea->visible());
  const float lift = game::playkit::ScreenOffsetY();
  ASSERT_GT(lift, 0.0f);
  // The package places them at these heights.
  EXPECT_FLOAT_EQ(bar->btnReset->y(), 56 - lift);
  EXPECT_FLOAT_EQ(bar->btnHome->y(), 56 - lift);
  EXPECT_FLOAT_EQ(bar->comAdTips->y(), 46 - lift);
  EXPECT_FLOAT_EQ(bar->comPlay->y(), 44 - lift);
}

// A piece whose colour controller has no pages (a damaged package) keeps its page and
// says so, instead of dividing by the page count.
TEST_F(FillOneLineWindowTest, APieceWithoutColourPagesIsLoggedNotDividedBy) {
  FillOneLineWindow* w = Open(MakeLevel(3, 1, {{ColorType::RED, {0, 1, 2}}}, 4, 2));
  ASSERT_NE(w, nullptr);
  auto* shape = w->CellView(0)->frmShape;
  shape->frmOntology->ctrlColor->ClearPages();
  platform::LogCapture log;
  shape->SetClassColor(4);
  EXPECT_TRUE(log.Contains("no colour pages", platform::LogLevel::Warning));
  EXPECT_EQ(shape->frmShadow->ctrlColor->selectedIndex(), 3);
}

TEST_F(FillOneLineWindowTest, GoingBackOneCellCutsTheHeadAndCountsOnceATouch) {
  FillOneLineWindow* w = Open(Snake16());
  ASSERT_NE(w, nullptr);
  auto& roulette = game::RouletteModel::inst();
  const int tries = roulette.tryCount();
  // Out to 3, back over 2 and 1 in the same touch.
  driver_->PointerDown(CellSpot(0));
  driver_->Step();
  for (int cell : {1, 2, 3, 2, 1}) {
    driver_->PointerMove(CellSpot(cell));
    driver_->StepSeconds(0.1f);
  }
  driver_->PointerUp(CellSpot(1));
  driver_->Step();
  EXPECT_EQ(PathOf(ColorType::BLACK), (std::vector<int>{0, 1}));
  EXPECT_EQ(roulette.tryCount(), tries + 1);
  // A new touch that goes back counts again.
  DragAlong({1, 2, 1});
  driver_->StepSeconds(0.2f);
  EXPECT_EQ(PathOf(ColorType::BLACK), (std::vector<int>{0, 1}));
  EXPECT_EQ(roulette.tryCount(), tries + 2);
  EXPECT_TRUE(w->view()->touchable());
}

TEST_F(FillOneLineWindowTest, TouchingAnEarlierCellCutsThePathBackOneCellAtATime) {
  FillOneLineWindow* w = Open(Snake16());
  ASSERT_NE(w, nullptr);
  DragAlong({0, 1, 2, 3, 7, 6});
  ASSERT_EQ(PathOf(ColorType::BLACK).size(), 6u);
  driver_->Tap(CellSpot(2));
  EXPECT_TRUE(w->cutting());
  EXPECT_FALSE(w->view()->touchable());
  size_t last = PathOf(ColorType::BLACK).size();
  for (int i = 0; i < 30 && w->cutting(); ++i) {
    driver_->Step();
    const size_t now = PathOf(ColorType::BLACK).size();
    EXPECT_LE(last - now, 1u) << "more than one cell in a step";
    last = now;
  }
  EXPECT_EQ(PathOf(ColorType::BLACK), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(w->view()->touchable());
}

// The first hint shows cells 1 to 5 one by one; the second shows those at once and then
// 6 to 10 one by one; a reset keeps the reach, so the next hint shows 1 to 10 at once.
TEST_F(FillOneLineWindowTest, EachHintRevealsFiveMoreCellsOneByOne) {
  FillOneLineWindow* w = Open(Snake16());
  ASSERT_NE(w, nullptr);
  const std::vector<int> solution = Snake(4, 4);
  auto prefix = [&](size_t n) { return std::vector<int>(solution.begin(), solution.begin() + static_cast<long>(n)); };
  auto hintFromTo = [&](size_t atOnce, size_t reach, bool solves = false) {
    ASSERT_TRUE(w->OnClickHint());
    EXPECT_EQ(PathOf(ColorType::BLACK), prefix(atOnce));
    EXPECT_FALSE(w->view()->touchable());
    size_t last = atOnce;
    for (int i = 0; i < 40 && w->revealing(); ++i) {
      driver_->Step();
      const size_t now = PathOf(ColorType::BLACK).size();
      EXPECT_LE(now - last, 1u);
      last = now;
    }
    EXPECT_FALSE(w->revealing());
    EXPECT_EQ(PathOf(ColorType::BLACK), prefix(reach));
    // A solved board takes no more touches.
    EXPECT_EQ(w->view()->touchable(), !solves);
  };
  hintFromTo(1, 6);
  hintFromTo(6, 11);
  EXPECT_EQ(Model().tipGridCount, 10);

  const int tries = game::RouletteModel::inst().tryCount();
  w->OnReset();
  EXPECT_EQ(PathOf(ColorType::BLACK), prefix(1));
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
  EXPECT_EQ(Model().tipGridCount, 10);
  driver_->StepSeconds(1.1f);
  EXPECT_TRUE(w->view()->touchable());
  // 15 is the last position: the last hint stops there and solves the level.
  hintFromTo(11, 16, true);
  EXPECT_TRUE(game::GamePlayMonitor::finishPending());
  game::GamePlayMonitor::CancelPendingFinish();
}

TEST_F(FillOneLineWindowTest, AHintKeepsThePlayersCorrectBeginning) {
  FillOneLineWindow* w = Open(Snake16());
  ASSERT_NE(w, nullptr);
  const std::vector<int> solution = Snake(4, 4);
  // The start and six more as the solution has them, then one cell off it.
  std::vector<int> drawn(solution.begin(), solution.begin() + 7);
  DragAlong(drawn);
  ASSERT_EQ(PathOf(ColorType::BLACK), drawn);
  ASSERT_TRUE(w->OnClickHint());
  EXPECT_EQ(PathOf(ColorType::BLACK), drawn);
  driver_->StepSeconds(0.5f);
  EXPECT_EQ(PathOf(ColorType::BLACK), std::vector<int>(solution.begin(), solution.begin() + 12));
}

// With nothing left to reveal (the hinted colour is done) the hint changes nothing,
// clears nothing and the button charges nothing.
TEST_F(FillOneLineWindowTest, AHintWithNothingToRevealCostsNothingAndClearsNothing) {
  FillOneLineWindow* w = Open(MakeLevel(3, 2, {{ColorType::BLACK, {0, 1, 2}}, {ColorType::BLUE, {3, 4, 5}}}));
  ASSERT_NE(w, nullptr);
  DragAlong({0, 1, 2});
  DragAlong({3, 4});
  ASSERT_EQ(PathOf(ColorType::BLUE), (std::vector<int>{3, 4}));
  game::UIAdGameTipsCom* button = w->bottomBar()->comAdTips;
  ASSERT_NE(button, nullptr);
  button->FireClick();
  driver_->StepSeconds(0.2f);
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0);
  EXPECT_EQ(PathOf(ColorType::BLACK), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(PathOf(ColorType::BLUE), (std::vector<int>{3, 4}));
  EXPECT_TRUE(w->view()->touchable());
  // A hint that shows something is charged.
  w->OnReset();
  driver_->StepSeconds(1.1f);
  button->FireClick();
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
}

// On the guide level the finger walks the first path for as long as the window lives,
// starting over after every step the player draws; it goes with the window.
TEST_F(FillOneLineWindowTest, TheGuideLoopsOverTheFirstPathAndGoesWithTheWindow) {
  FillOneLineWindow* w = Open(MakeLevel(3, 3, {{ColorType::BLACK, Snake(3, 3)}}, 1, 1));
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->guideFrame(), nullptr);
  EXPECT_TRUE(w->guideRunning());
  EXPECT_TRUE(w->guideFrame()->visible());
  EXPECT_EQ(w->guideFrame()->parent(), w->view()->frmPlay);
  const auto near = [&](int cell) {
    const platform::Vec2 spot = w->GuideSpotFor(cell), at = w->guideFrame()->xy();
    return std::abs(spot.x - at.x) < 1 && std::abs(spot.y - at.y) < 1;
  };
  // One loop: press, pause, eight moves of 0.15 s, pause, release, pause.
  bool reachedEnd = false, backAtStart = false;
  for (int i = 0; i < 200; ++i) {
    driver_->Step();
    if (near(8)) reachedEnd = true;
    if (reachedEnd && near(0)) backAtStart = true;
  }
  EXPECT_TRUE(reachedEnd);
  EXPECT_TRUE(backAtStart);
  // Somewhere along the path, away from its start, when the player draws a step.
  const auto away = [&] {
    const platform::Vec2 start = w->GuideSpotFor(0), at = w->guideFrame()->xy();
    return std::abs(start.x - at.x) + std::abs(start.y - at.y) > 100;
  };
  for (int i = 0; i < 60 && !away(); ++i) driver_->Step();
  ASSERT_TRUE(away());
  DragAlong({0, 1});
  EXPECT_TRUE(near(0)) << "a drawn step starts the finger over";
  EXPECT_TRUE(w->guideRunning());

  const int tweens = tween::Tweens::Count();
  WindowManager::Close(WindowId::FILL_ONE_LINE);
  driver_->Step(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_LT(tween::Tweens::Count(), tweens);
  driver_->StepSeconds(3.0f);  // nothing of it runs on

  // Another level, or the same level of another game, has no finger.
  w = Open(MakeLevel(3, 3, {{ColorType::BLACK, Snake(3, 3)}}, 1, 2));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->guideFrame(), nullptr);
  w = Open(MakeLevel(3, 3, {{ColorType::BLACK, Snake(3, 3)}}, 1, 1), GameName::COLOR_FILL);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->guideFrame(), nullptr);
}

TEST_F(FillOneLineWindowTest, ClosingTakesItsListenersAndTimers) {
  using game::Message;
  using game::MsgType;
  const MsgType keys[] = {MsgType::FREE_USE_TIP, MsgType::MENU_OPEN, MsgType::MENU_CLOSE, MsgType::BACK_MENU_CLICK};
  std::vector<size_t> before;
  for (MsgType k : keys) before.push_back(Message::ListenerCount(k));
  FillOneLineWindow* w = Open(Snake16());
  ASSERT_NE(w, nullptr);
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(Message::ListenerCount(keys[i]), before[i] + 1);
  // A free hint from the wheel is given at once, and not charged.
  Message::Send(MsgType::FREE_USE_TIP);
  EXPECT_TRUE(w->revealing());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0);
  // The pause menu holds the drag steps.
  Message::Send(MsgType::MENU_OPEN);
  EXPECT_FALSE(w->countdownRunning());
  Message::Send(MsgType::MENU_CLOSE);
  EXPECT_TRUE(w->countdownRunning());

  const size_t timers = game::TimeManager::Count();
  WindowManager::Close(WindowId::FILL_ONE_LINE);
  driver_->Step();
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(Message::ListenerCount(keys[i]), before[i]);
  EXPECT_LT(game::TimeManager::Count(), timers);
  Message::Send(MsgType::FREE_USE_TIP);
  driver_->StepSeconds(0.5f);
}

TEST_F(FillOneLineWindowTest, BackGoesToTheStageGridAndHomeToTheLobby) {
  ASSERT_NE(Open(Snake16()), nullptr);
  game::Message::Send(game::MsgType::BACK_MENU_CLICK);
  driver_->Step(3);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
  FillOneLineWindow* w = Open(Snake16());
  ASSERT_NE(w, nullptr);
  w->bottomBar()->btnHome->FireClick();
  driver_->Step(3);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
}

// The guide level in every theme, as a player sees it after a few steps.
TEST_F(FillOneLineWindowTest, TheGuideLevelInEveryTheme) {
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    LevelData level = MakeLevel(4, 4, {{ColorType::BLACK, Snake(4, 4)}}, 1, 1);
    FillOneLineWindow* w = Open(level);
    ASSERT_NE(w, nullptr);
    DragAlong({0, 1, 2, 3, 7, 6});
    driver_->StepSeconds(0.7f);
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    // A drawn cell shows the class's colour in its middle; an empty one its tile.
    const platform::Vec2 drawn = CellSpot(1), empty = CellSpot(12);
    const gfx::Rgba8 a = shot->At(static_cast<int>(drawn.x), static_cast<int>(drawn.y));
    const gfx::Rgba8 b = shot->At(static_cast<int>(empty.x), static_cast<int>(empty.y));
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 60);
    Shot("fillone_guide");
  }
}

}  // namespace
}  // namespace fillone_test
