// The Tangram window with the real package: the board fitted to the level, the pieces
// and the tray of each set, drags that snap, the preview, refused drops, tips, reset,
// the guide level, the finish, themes, the render quality and leaving.
#include "modes/tangram/tangram_window_fixture.h"

#include <cmath>
#include <string>

#include "framework/core/game_theme.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/brain_render_quality.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"
#include "ui/Common/common_views.h"

namespace tangram_test {
namespace {

// Two 2 x 4 bars filling a 4 x 4 square, snap points on the corners and the cut.
TangramLevelData TwoBars(bool basePoints = true) {
  // Both bars are the same size, so either one can legally lie in either half. With basePoints
  // false an empty vector goes in, and MakeLevel then leaves the level's basePoint untouched,
  // which leaves drops to the rounded place alone.
  return MakeLevel(4, 4, Rect(0, 0, 4, 4), {Rect(0, 0, 2, 4), Rect(2, 0, 2, 4)},
                   basePoints ? std::vector<geom::Point>{{0, 0}, {2, 0}, {4, 0}, {0, 4}, {2, 4}, {4, 4}}
                              : std::vector<geom::Point>{});
}

// Two squares over a bar.
TangramLevelData ThreePieces() {
  // The areas 4 + 4 + 8 fill the 16 cells exactly. The order matters to the tip test: tips take
  // the lowest index that is not placed yet.
  return MakeLevel(4, 4, Rect(0, 0, 4, 4), {Rect(0, 0, 2, 2), Rect(2, 0, 2, 2), Rect(0, 2, 4, 2)});
}

// The tolerance is half a pixel and a little more, because positions are rounded to whole pixels:
// a view may stand up to 0.5 away from the unrounded value it is compared with.
void ExpectNear(platform::Vec2 got, platform::Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.51) << what;
  EXPECT_NEAR(got.y, want.y, 0.51) << what;
}

// Where a piece's anchor stands in the tray: its middle on its slot.
platform::Vec2 TrayAnchor(TangramWindow& w, int index) {
  // The slot is positioned inside the tray and the tray inside the play frame, so the two are
  // added to get play frame coordinates.
  UINotPlacedPosFrame* tray = w.playFrame()->frmNotPlacedPos;
  const platform::Vec2 slot = tray->xy() + tray->Slot(index)->xy();
  // The anchor is the bottom middle of a view, so it lies half the scaled height below the slot's
  // centre. A bar 4 cells high is about 480 pixels tall; at scale 0.25 that is 120, which puts the
  // anchor 60 below the slot.
  return {slot.x, slot.y + w.ShapeView(index)->height() * w.notPlacedSize() / 2};
}

// Where a piece's anchor stands once placed at `offset`.
platform::Vec2 PlacedAnchorAt(TangramWindow& w, int index, geom::Point offset) {
  // Width and height are used unscaled because a placed piece stands at full size. The anchor is
  // the bottom middle: a 2 x 4 bar at (2, 0) with cells of 120 has it about 360 right of and 480
  // below the board's corner.
  const UITangramShapeFrame* v = w.ShapeView(index);
  const platform::Vec2 p = w.BoardToPlayFrame(offset);
  return {std::nearbyint(p.x + v->width() / 2), std::nearbyint(p.y + v->height())};
}

// The level need not be solvable here, since nothing is dragged; two small pieces in a lopsided
// container are enough to check sizes, masks and picture offsets.
TEST_F(TangramWindowTest, TheBoardTakesTheLevelsAspectAndThePiecesShowTheirPartOfThePicture) {
  struct Case {
    int columns, lines;
    float width, height;
  };
  // The longer side of the board becomes 480 and the other follows the level's aspect, so cells
  // stay square: 480 / 4 = 120 for the first two cases and 480 / 6 = 80 for the third, whose
  // height is 5 x 80 = 400.
  for (const Case& c : {Case{4, 3, 480, 360}, Case{3, 4, 360, 480}, Case{6, 5, 480, 400}}) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.lines));
    const TangramLevelData level =
        MakeLevel(c.columns, c.lines, {{0, 0}, {double(c.columns), 0}, {double(c.columns), double(c.lines)}, {0, 1}},
                  {Rect(0, 0, 1, 1), {{1, 0}, {2, 0}, {2, 1}}});
    TangramWindow* w = Play(level);
    ASSERT_NE(w, nullptr);
    UITangramPlayFrame* play = w->playFrame();
    UICanPlaceFrame* bg = play->frmCanPlaceBg;
    EXPECT_FLOAT_EQ(bg->width(), c.width);
    EXPECT_FLOAT_EQ(bg->height(), c.height);
    for (gui::GObject* o : {static_cast<gui::GObject*>(play->frmShadow), static_cast<gui::GObject*>(play->frmFinish)}) {
      EXPECT_FLOAT_EQ(o->width(), c.width);
      EXPECT_FLOAT_EQ(o->height(), c.height);
    }
    EXPECT_DOUBLE_EQ(w->gridWidth(), c.width / c.columns);
    EXPECT_DOUBLE_EQ(w->gridHeight(), c.height / c.lines);
    // The container outline in pixels masks the floor, the preview and the shine.
    const double g = w->gridWidth();
    ASSERT_NE(bg->mask(), nullptr);
    EXPECT_EQ(bg->mask(), bg->graphMask);
    EXPECT_FLOAT_EQ(bg->graphMask->width(), c.width);
    EXPECT_FLOAT_EQ(bg->graphMask->height(), c.height);
    ASSERT_EQ(bg->graphMask->polygonPoints().size(), 4u);
    // Corner 3 of the container is (0, 1), so in pixels its y is exactly one cell: 120 on the 4 x
    // 3 board, 80 on the 6 x 5 one. A rectangle would not show whether the outline itself is
    // scaled.
    EXPECT_FLOAT_EQ(bg->graphMask->polygonPoints()[3].y, static_cast<float>(std::nearbyint(g)));
    EXPECT_EQ(play->frmShadow->graphMask->polygonPoints(), bg->graphMask->polygonPoints());
    ASSERT_NE(play->frmFinish->mask(), nullptr);
    EXPECT_EQ(static_cast<gui::GGraph*>(play->frmFinish->mask())->polygonPoints(), bg->graphMask->polygonPoints());

    // Piece 1 (the triangle at (1, 0)): its view as big as its outline grown by 0.01,
    // its picture moved by its answer, its picture page by its index.
    UITangramShapeFrame* tri = w->ShapeView(1);
    ASSERT_NE(tri, nullptr);
    // The stored polygon is in the piece's own coordinates, with its corner at (0, 0), and growing
    // it must give back a single outline for the bounds below to be those of the view.
    const std::vector<geom::Polygon> grown = geom::Offset(level.lstPolygon[1].vertices, TangramDefine::VIEW_OFFSET);
    ASSERT_EQ(grown.size(), 1u);
    const geom::Bounds gb = geom::GetBounds(grown[0]);
    // A unit box grown by 0.01 on each side would be 1.02 wide. The triangle's sharp corners reach
    // out farther, so a view sized as box plus margin would be too small.
    EXPECT_GT(gb.width, 1.02);
    EXPECT_NEAR(tri->width(), gb.width * g, 0.01);
    EXPECT_NEAR(tri->height(), gb.height * g, 0.01);
    EXPECT_EQ(tri->mask(), tri->graphMask);
    EXPECT_EQ(tri->graphMask->polygonPoints().size(), 3u);
    // The picture spans the whole board, so a piece whose answer is (1, 0) has to shift it one
    // cell to the left, to x = -120 on the 4 x 3 board, for its own part to show through the mask.
    ExpectNear(tri->imgIcon->xy(), {static_cast<float>(-std::nearbyint(g)), 0}, "picture offset");
    EXPECT_EQ(tri->imgIcon->size(), bg->size()) << "the picture spans the board";
    EXPECT_EQ(tri->ctrlImage->selectedIndex(), 1);
    EXPECT_NE(w->ShapeView(0)->ctrlImage->selectedIndex(), 1) << "neighbours differ";
    // The window is closed and a step run before the next case, so that each level is opened in a
    // new window and not over the one before.
    WindowManager::CloseAllWindow();
    Step(0.1f);
  }
}

TEST_F(TangramWindowTest, EachSetHasItsTrayLayoutAndScale) {
  struct Case {
    GameName game;
    const char* page;
    float scale;
  };
  // TANGRAM and TANGRAM_CLASSIC select the same page for this level but use different scales, so
  // the scale has to come from the set and cannot be read off the page.
  for (const Case& c : {Case{GameName::TANGRAM, "2", 0.25f}, Case{GameName::TANGRAM_SHAPES, "Shapes", 0.45f},
                        Case{GameName::TANGRAM_CLASSIC, "2", 0.3f}}) {
    SCOPED_TRACE(c.page);
    TangramWindow* w = Play(TwoBars(), c.game);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->playFrame()->frmNotPlacedPos->ctrlShapeCount->selectedPage(), c.page);
    EXPECT_FLOAT_EQ(w->notPlacedSize(), c.scale);
    for (int i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(w->ShapeView(i)->scaleX(), c.scale);
      ExpectNear(w->AnchorOf(i), TrayAnchor(*w, i), "in its slot");
    }
    // If both slots shared one x, the two pieces could lie on top of each other and still pass the
    // position checks above.
    EXPECT_NE(w->playFrame()->frmNotPlacedPos->Slot(0)->x(), w->playFrame()->frmNotPlacedPos->Slot(1)->x());
    WindowManager::CloseAllWindow();
    Step(0.1f);
  }
}

TEST_F(TangramWindowTest, ADropSnapsAVertexOntoABasePointBeforeTheRoundedPlace) {
  // Aimed at (0.6, 0.4): a corner within 1.05 of a base point wins over the rounded (1, 0).
  struct Case {
    bool basePoints;
    geom::Point aim, lands;
  };
  // From (0.6, 0.4) the bar's corner is about 0.72 from the base point (0, 0), inside the reach,
  // so it lands there. Without base points 0.6 rounds to 1 and 0.4 to 0. From (1.5, 0.5) the
  // nearest is (2, 0), about 0.71 away.
  for (const Case& c : {Case{true, {0.6, 0.4}, {0, 0}}, Case{false, {0.6, 0.4}, {1, 0}},
                        Case{true, {1.5, 0.5}, {2, 0}}}) {
    SCOPED_TRACE(std::to_string(c.aim.x) + (c.basePoints ? " with base points" : " without"));
    TangramWindow* w = Play(TwoBars(c.basePoints));
    ASSERT_NE(w, nullptr);
    // The count is compared before and after because it lives in a shared model. A drop that lands
    // leaves it alone, while a refused one adds to it, as the preview test shows.
    const int tries = game::RouletteModel::inst().tryCount();
    DragPiece(0, c.aim);
    // This has to be an ASSERT: at(0) on the next line throws when the piece has no placed
    // polygon.
    ASSERT_TRUE(Model().IsPlaced(0));
    EXPECT_EQ(Model().dicPlacedPolygon.at(0), geom::Translate(Rect(0, 0, 2, 4), c.lands));
    ExpectNear(w->AnchorOf(0), PlacedAnchorAt(*w, 0, c.lands), "on its place");
    EXPECT_FLOAT_EQ(w->ShapeView(0)->scaleX(), TangramWindow::PLACED_SIZE);
    EXPECT_FALSE(w->playFrame()->frmShadow->visible()) << "the preview goes with the drop";
    EXPECT_EQ(Model().selectIndex, -1);
    EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries);
    WindowManager::CloseAllWindow();
    Step(0.1f);
  }
}

TEST_F(TangramWindowTest, ThePreviewShowsWhereThePieceLandsAndADropWithNoPlaceGoesBackToTheTray) {
  for (GameName game : {GameName::TANGRAM, GameName::TANGRAM_SHAPES}) {
    SCOPED_TRACE(static_cast<int>(game));
    TangramWindow* w = Play(TwoBars(), game);
    ASSERT_NE(w, nullptr);
    UITangramShapeShadowFrame* preview = w->playFrame()->frmShadow;
    // The mask is copied before the drag so that it can be compared once the preview is up; a
    // reference would follow any change.
    const std::vector<platform::Vec2> container = preview->graphMask->polygonPoints();
    const double g = w->gridWidth();
    // The press, the moves and the release are sent one by one instead of through DragPiece,
    // because the preview can only be seen while the finger is still down.
    driver_->PointerDown(PieceOnStage(1));
    Step(0.2f);
    driver_->PointerMove(FingerFor(1, {2.3, 0.2}));
    Step(0.05f);
    ASSERT_TRUE(preview->visible());
    EXPECT_EQ(w->targetPos(), (geom::Point{2, 0}));
    // The finger aims at (2.3, 0.2) but the preview stands at the snapped place: with cells of 120
    // that is x = 240, and the 2 x 4 bar makes the shadow 240 by 480.
    ExpectNear(preview->imgShadow->xy(), {static_cast<float>(2 * g), 0}, "shadow at the landing place");
    ExpectNear(preview->imgShadow->size(), {static_cast<float>(2 * g), static_cast<float>(4 * g)}, "the piece's size");
    EXPECT_EQ(preview->ctrlCanPlace->selectedIndex(), 1);
    // The two sets mask the preview differently: TANGRAM keeps the container's outline, while
    // TANGRAM_SHAPES swaps in the outline of the dragged piece, moved to where it would land.
    if (game == GameName::TANGRAM) {
      EXPECT_EQ(preview->graphMask->polygonPoints(), container) << "the container keeps masking it";
    } else {
      ExpectNear(preview->graphMask->xy(), {static_cast<float>(2 * g), 0}, "the piece's outline");
      EXPECT_EQ(preview->graphMask->polygonPoints().size(), 4u);
      EXPECT_NEAR(preview->graphMask->width(), 2 * g, 0.01);
    }
    // Past the board's edge nothing fits: no preview, and the drop goes back.
    const int tries = game::RouletteModel::inst().tryCount();
    // At x = 3.5 the bar would reach 5.5 on a board 4 wide. The nearest legal place is x = 2, 1.5
    // cells away and out of the snap's 1.05 reach.
    driver_->PointerMove(FingerFor(1, {3.5, 0}));
    Step(0.05f);
    EXPECT_FALSE(preview->visible());
    driver_->PointerUp(FingerFor(1, {3.5, 0}));
    Step(0.3f);
    EXPECT_FALSE(Model().IsPlaced(1));
    ExpectNear(w->AnchorOf(1), TrayAnchor(*w, 1), "back in its slot");
    EXPECT_FLOAT_EQ(w->ShapeView(1)->scaleX(), w->notPlacedSize());
    // A refused drop counts as one try.
    EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);
    WindowManager::CloseAllWindow();
    Step(0.1f);
  }
}

TEST_F(TangramWindowTest, APlacedPieceMovesAgainAndAPieceDroppedOnAnotherIsRefused) {
  // Base points are left out on purpose. Aimed at (1, 0), the bar's corner is 1 away from both (0,
  // 0) and (2, 0), within the snap's reach, so with them it would be pulled off the middle place
  // this test needs.
  TangramWindow* w = Play(TwoBars(false));
  ASSERT_NE(w, nullptr);
  DragPiece(0, {0, 0});
  ASSERT_TRUE(Model().IsPlaced(0));
  // Its own place does not count against it: moved over by one.
  DragPiece(0, {1, 0});
  // The move from columns 0-2 to 1-3 overlaps the bar's own old place in column 1-2, so it is
  // legal only when the moving piece is left out of the overlap check.
  EXPECT_EQ(Model().dicPlacedPolygon.at(0), Rect(1, 0, 2, 4));
  // The other bar cannot land on it, nor beside it in the space left.
  DragPiece(1, {2, 0});
  // With the first bar on columns 1 to 3, a strip one cell wide is left on each side, and neither
  // can hold a bar two cells wide.
  EXPECT_FALSE(Model().IsPlaced(1));
  ExpectNear(w->AnchorOf(1), TrayAnchor(*w, 1), "back in its slot");
}

TEST_F(TangramWindowTest, TipsPlaceTheFirstPieceLeftForGoodAndResetKeepsThem) {
  // Gold goes in before the tip is asked for, so that OnTipHandle has something to spend; the tip
  // at the end comes through the FREE_USE_TIP message instead.
  game::CharModel::inst().AddGold(500);
  TangramWindow* w = Play(ThreePieces());
  ASSERT_NE(w, nullptr);
  // The second square on the first one's answer: the tip sends it back.
  DragPiece(1, {0, 0});
  // The second square's answer is (2, 0). On an ordinary level a legal place other than the answer
  // is accepted, which is how it gets in the way of the first square.
  ASSERT_TRUE(Model().IsPlaced(1));
  ASSERT_TRUE(w->OnTipHandle());
  EXPECT_TRUE(Model().IsPlaced(0));
  EXPECT_TRUE(Model().IsTipPlaced(0));
  EXPECT_FALSE(Model().IsPlaced(1));
  ExpectNear(w->AnchorOf(0), PlacedAnchorAt(*w, 0, {0, 0}), "the tip's piece at its answer");
  ExpectNear(w->AnchorOf(1), TrayAnchor(*w, 1), "the one in its way in the tray");
  // A tip's piece cannot be picked again.
  DragPiece(0, {2, 2});
  // The place aimed at, (2, 2), is empty and would fit the square, so the only thing that holds
  // the piece back is that a tip placed it.
  EXPECT_EQ(Model().dicPlacedPolygon.at(0), Rect(0, 0, 2, 2));

  DragPiece(2, {0, 2});
  ASSERT_TRUE(Model().IsPlaced(2));
  // Both counters are shared beyond this window, so the test checks by how much they grow and not
  // their values.
  const int resets = game::GamePlayMonitor::resetCount(), tries = game::RouletteModel::inst().tryCount();
  w->bottom()->btnReset->FireClick();
  Step(0.1f);
  EXPECT_TRUE(Model().IsPlaced(0)) << "the tip's piece stays";
  EXPECT_FALSE(Model().IsPlaced(2));
  ExpectNear(w->AnchorOf(2), TrayAnchor(*w, 2), "back in its slot");
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), resets + 1);
  // A reset also counts as a try, in the same counter that refused drops raise.
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);

  // A free tip goes on with the next piece.
  game::Message::Send(game::MsgType::FREE_USE_TIP);
  // After the reset pieces 1 and 2 are both in the tray, and the tip takes the lower index. The
  // message is handled inside Send, so no step is needed before checking.
  EXPECT_TRUE(Model().IsPlaced(1));
  EXPECT_TRUE(Model().IsTipPlaced(1));
}

TEST_F(TangramWindowTest, TheLastPieceFinishesTheLevelWithTheShineOverTheContainer) {
  TangramWindow* w = Play(TwoBars());
  ASSERT_NE(w, nullptr);
  DragPiece(0, {0, 0});
  // One bar covers half of the container, so the level must stay open until the second one lands.
  EXPECT_FALSE(w->finished());
  DragPiece(1, {2, 0});
  ASSERT_TRUE(w->finished());
  UITangramPlayFrame* play = w->playFrame();
  EXPECT_TRUE(play->frmFinish->visible());
  // Later children are drawn over earlier ones, so the shine has to be the last child or the
  // pieces would cover it.
  EXPECT_EQ(play->GetChildIndex(play->frmFinish), play->numChildren() - 1) << "over the pieces";
  EXPECT_EQ(w->finishShines(), 1);
  EXPECT_FALSE(w->frame()->touchable()) << "the board takes no more touches";
  // The finish window does not come up with the last drop; the step gives the shine time to run
  // first.
  Step(1.2f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
  // Stage 3 is the default stage of Play, and finishing must leave a record under it.
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::TANGRAM, 2, 3).has_value());
}

TEST_F(TangramWindowTest, TheGuideLevelLeadsEachPieceToItsPlaceInTurn) {
  // Join is used without writing a level, so this runs on the shipped first level and also checks
  // that its guide data fits the window's transitions.
  TangramWindow* w = Join(GameName::TANGRAM, GameMode::EASY, 1);
  ASSERT_NE(w, nullptr);
  const TangramLevelData& level = *w->level();
  // The loop dereferences lstGuideTransition, so the test has to stop here if the level has none.
  ASSERT_TRUE(level.IsGuideLevel());
  UITangramPlayFrame* play = w->playFrame();
  // The guide goes by piece index: step n plays transition n, flashes over the answer of piece n
  // and accepts that piece only.
  for (int step = 0; step < w->shapeCount(); ++step) {
    SCOPED_TRACE(step);
    ASSERT_NE(w->currGuideTransition(), nullptr);
    EXPECT_EQ(w->currGuideTransition(), play->GetTransition((*level.lstGuideTransition)[static_cast<size_t>(step)]));
    EXPECT_TRUE(w->currGuideTransition()->playing());
    UITangramShapeFrame* target = w->guideShape();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->visible());
    EXPECT_TRUE(target->tFlashing->playing());
    EXPECT_EQ(target->ctrlImage->selectedIndex(), step);
    // The flashing shape is positioned by the same bottom middle anchor as a placed piece, so it
    // lies exactly where the piece will land.
    ExpectNear(target->xy(), PlacedAnchorAt(*w, step, level.lstStandardPos[static_cast<size_t>(step)]), "over the answer");
    // Only the guided piece moves; the next one stays in the tray.
    if (step + 1 < w->shapeCount()) {
      // The wrong piece is tried first, and at its own correct answer, so the refusal can only
      // come from the turn order. It must not move the guide on, or the drag of the current piece
      // below would fail.
      DragPiece(step + 1, level.lstStandardPos[static_cast<size_t>(step + 1)]);
      EXPECT_FALSE(Model().IsPlaced(step + 1));
    }
    DragPiece(step, level.lstStandardPos[static_cast<size_t>(step)]);
    ASSERT_TRUE(Model().IsPlaced(step));
  }
  EXPECT_TRUE(w->finished());
  EXPECT_EQ(w->currGuideTransition(), nullptr);
  // When the guide is over there is no current transition, but the guide shape still exists and is
  // only hidden.
  EXPECT_FALSE(w->guideShape()->visible());
  EXPECT_FALSE(play->guideHand->visible());
  EXPECT_FALSE(play->txtGuide->visible());
}

TEST_F(TangramWindowTest, OnAGuideLevelALegalPlaceOtherThanTheAnswerIsRefused) {
  // No base points: the drop aimed at (2, 0) tries (2, 0) and its neighbours, not (0, 0).
  TangramLevelData level = TwoBars(false);
  // A list of transitions is what turns a written level into a guide level. The names must exist
  // in the play frame, since the window looks them up there, one for each piece.
  level.lstGuideTransition = std::vector<std::string>{"tGuide0", "tGuide1"};
  TangramWindow* w = Play(level);
  ASSERT_NE(w, nullptr);
  DragPiece(0, {2, 0});
  // The bar fits at (2, 0) and the board is empty, so an ordinary level would take it; here it is
  // refused because the answer of piece 0 is (0, 0).
  EXPECT_FALSE(Model().IsPlaced(0));
  // The drop need not be exact: (0.3, 0.2) rounds to the answer (0, 0) and is accepted.
  DragPiece(0, {0.3, 0.2});
  EXPECT_TRUE(Model().IsPlaced(0));
  EXPECT_EQ(w->currGuideTransition(), w->playFrame()->GetTransition("tGuide1"));
  w->OnResetClick();
  // Reset rewinds the guide together with the pieces; were the index left at 1, the guide would
  // ask for the second bar while the first is back in the tray.
  EXPECT_EQ(Model().currGuideIndex, 0);
  EXPECT_EQ(w->currGuideTransition(), w->playFrame()->GetTransition("tGuide0"));
}

TEST_F(TangramWindowTest, TheContainerFollowsTheThemeAndTheRenderQualityIsPutBackAsFound) {
  // The value is set before the window opens, because the window remembers what it finds then.
  // Using 1 tells a true restore from a plain reset to 0.
  game::RenderQuality::SetAntiAliasing(1);
  TangramWindow* w = Play(TwoBars());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(game::RenderQuality::antiAliasing(), TangramWindow::kAntiAliasing);
  gui::Controller* theme = w->playFrame()->frmCanPlaceBg->ctrlTheme;
  // No step runs between setting the theme and checking the page, so the container has to follow
  // at once. NORMAL comes last, which leaves the shared model on that theme.
  for (game::GameTheme t : {game::GameTheme::NIGHT, game::GameTheme::CHRISTMAS, game::GameTheme::NORMAL}) {
    game::CharModel::inst().gameTheme = t;
    EXPECT_EQ(theme->selectedPage(), game::ThemeSource::CurrentName());
  }
  WindowManager::CloseAllWindow();
  Step(0.1f);
  EXPECT_EQ(game::RenderQuality::antiAliasing(), 1) << "the value it found, not 0";
  // The setting is global and outlives the window, so the test puts it back to 0 itself.
  game::RenderQuality::SetAntiAliasing(0);
}

TEST_F(TangramWindowTest, HomeGoesToTheLobbyAndBackToTheStageGrid) {
  TangramWindow* w = Play(TwoBars());
  ASSERT_NE(w, nullptr);
  // The back message and the home button lead to different windows: the first to the stage grid,
  // the second to the lobby.
  game::Message::Send(game::MsgType::BACK_MENU_CLICK);
  driver_->Step(2);
  EXPECT_FALSE(WindowManager::Opened(WindowId::TANGRAM));
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
  // The first window is gone by now, so the pointer is taken anew before its button is used.
  w = Play(TwoBars());
  ASSERT_NE(w, nullptr);
  w->bottom()->btnHome->FireClick();
  driver_->Step(2);
  EXPECT_FALSE(WindowManager::Opened(WindowId::TANGRAM));
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
}

}  // namespace
}  // namespace tangram_test
