// The Block window played headless: the start path, the board and the tray, pieces
// dragged from the tray and snapped to the nearest legal place, refused drops, tips,
// reset, the guide level, the finish, home and back, and the hexagonal window.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "block_window_fixture.h"
#include "framework/core/message.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"
#include "ui/Common/common_views.h"

namespace block_test {
namespace {

using game::Message;
using game::MsgType;

// Instantiated as &Is<V>, this gives the id table at the end of the file one plain function
// pointer per view class. A null object answers false, since dynamic_cast of a null pointer is
// null.
template <class V>
bool Is(gui::GObject* o) {
  return dynamic_cast<V*>(o) != nullptr;
}

// Each axis is compared on its own with half a pixel of slack, so rounding in layout and scaling
// passes while a shift of a whole pixel fails.
void ExpectNear(platform::Vec2 got, platform::Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.5f) << what;
  EXPECT_NEAR(got.y, want.y, 0.5f) << what;
}

// Each case takes a stage number of its own, 901 to 907, so a file written for one case cannot
// answer for the next. The good level comes first and again last: five refusals in between must
// not spoil a later start.
TEST_F(BlockWindowTest, ALevelThatCannotBePlayedOpensNothingAndLeadsBackToItsStageGrid) {
  BlockLevelData hexes = TwoSquares();
  hexes.levelType = BlockLevelType::Hexes;
  BlockLevelData noPieces = TwoSquares();
  noPieces.lstShape.clear();
  BlockLevelData outside = TwoSquares();
  outside.lstShape[1].tipPos = 3;  // the square would stick out of the board
  struct Case {
    const char* what;
    std::string text;
    bool opens;
  } cases[] = {
      {"good level", TwoSquares().ToJson(), true},
      {"not JSON", "{", false},
      {"hexagonal cells", hexes.ToJson(), false},
      {"no pieces", noPieces.ToJson(), false},
      {"an answer off the board", outside.ToJson(), false},
      {"missing", "", false},
      {"good level again", TwoSquares().ToJson(), true},
  };
  int stage = 900;  // no shipped level has such a number
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++stage;
    // An empty text stands for a level with no file at all, so nothing is written and the start
    // has to cope with the missing resource.
    if (!c.text.empty()) WriteLevel(2, stage, c.text);
    ExpectLevelStart(GameName::BLOCK, stage, c.opens, [&] { return Join(GameMode::NORMAL, stage) != nullptr; });
    EXPECT_FALSE(WindowManager::Opened(WindowId::BLOCK_HEXES));
  }
}

// The window is opened directly, not through a level start. The log capture has to exist before
// the opening, as the single error line is expected between there and the end of the step.
TEST_F(BlockWindowTest, TheHexagonalWindowSaysOnceThatItCannotShowABoardAndCloses) {
  platform::LogCapture log;
  WindowManager::Open(WindowId::BLOCK_HEXES);
  Step(0.3f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::BLOCK_HEXES));
  EXPECT_EQ(ErrorLines(log), 1);
}

TEST_F(BlockWindowTest, TheBoardShowsTheFigureAsACheckerboardAndEveryPieceInItsTraySlot) {
  // An L-shaped figure with a hole outside it, three pieces of different boxes.
  const BlockLevelData level = Draw({"###.", "###.", "####"},
                                    {{{"##", "#."}, 0, 0}, {{"#", "#"}, 2, 0}, {{".#", "##", "##"}, 0, 0}});
  BlockWindow* w = Play(level);
  ASSERT_NE(w, nullptr);
  UIBlockPlayFrame* play = w->playFrame();
  // The area takes the size of the drawn board at 60 pixels a cell: 4 columns give 240 and 3 lines
  // give 180.
  EXPECT_EQ(play->gpMapArea->size(), (platform::Vec2{240, 180}));
  // Only figure cells get a view, so the list is shorter than the map: here 10 views for 12 map
  // entries.
  ASSERT_EQ(static_cast<int>(w->mapGrids().size()), level.CanPlaceCount());
  // The expected cells are gathered line by line with the holes skipped, the order the board's
  // views must have. The view at index 3 is therefore cell (0, 1), because (3, 0) lies outside the
  // figure.
  std::vector<platform::Vec2> cells;
  for (int line = 0; line < 3; ++line)
    for (int column = 0; column < 4; ++column)
      if (level.lstMapGrid[static_cast<size_t>(column + 4 * line)]) cells.push_back({float(column), float(line)});
  for (size_t i = 0; i < cells.size(); ++i) {
    auto* cell = dynamic_cast<UIBlockMapGridFrame*>(w->mapGrids()[i]);
    ASSERT_NE(cell, nullptr);
    ExpectNear(cell->xy(), play->gpMapArea->xy() + cells[i] * 60.0f, "board cell");
    // The colour page is the parity of column plus line, taken from the place on the map and not
    // from the view's index. Cell (0, 1) gives 1 and cell (1, 1) gives 0, which holds across the
    // holes.
    EXPECT_EQ(cell->ctrlGridType->selectedIndex(), static_cast<int>(cells[i].x + cells[i].y) % 2);
  }
  // The tray's layout is picked by a controller page whose name is the number of pieces.
  EXPECT_EQ(play->frmNotPlacedPos->ctrlShapeCount->selectedPage(), "3");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    UIBlockShapeFrame* v = w->ShapeView(i);
    ASSERT_NE(v, nullptr);
    const BlockShapeData& shape = level.lstShape[static_cast<size_t>(i)];
    // size() stays at full scale, 60 pixels a cell, even in the tray; the shrinking is in scaleX()
    // alone, checked below.
    EXPECT_EQ(v->size(), (platform::Vec2{60.0f * shape.width, 60.0f * shape.height}));
    ASSERT_EQ(static_cast<int>(v->lstGrid.size()), shape.CoveredCount());
    for (UIBlockGridFrame* cell : v->lstGrid) {
      // Pieces take colours in turn by their index, starting over when the controller has no more
      // pages. All cells of one piece share the colour.
      EXPECT_EQ(cell->ctrlGridColor->selectedIndex(), i % cell->ctrlGridColor->pageCount());
      EXPECT_FALSE(cell->imgTip->visible());
    }
    EXPECT_FLOAT_EQ(v->scaleX(), 0.4f);
    gui::GGraph* slot = play->frmNotPlacedPos->grapgNotPlacedPos[static_cast<size_t>(i)];
    EXPECT_TRUE(slot->visible());
    // The middles are compared in global coordinates, so the piece's tray scale is taken into
    // account whatever parents the two objects have.
    ExpectNear(v->LocalToGlobal(v->size() * 0.5f), slot->LocalToGlobal(slot->size() * 0.5f), "centred on its slot");
    gui::GComponent* shadow = w->ShapeShadowView(i);
    ExpectNear(shadow->xy(), v->xy() + platform::Vec2{0, 4}, "the shadow 10 px down at scale 0.4");
    EXPECT_TRUE(v->imgTouchRange->visible());
  }
  EXPECT_FALSE(play->frmNotPlacedPos->grapgNotPlacedPos[3]->visible()) << "no slot without a piece";
  Shot("block_board");
}

// Five and six pieces sit on either side of the change in layout, one and eighteen at its ends.
TEST_F(BlockWindowTest, TheTrayShowsUpToFivePiecesLargerAndMoreInTwoSmallerLines) {
  struct Case {
    int pieces;
    float scale;
    bool twoLines;
  } cases[] = {{1, 0.4f, false}, {5, 0.4f, false}, {6, 0.2f, true}, {18, 0.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pieces);
    // Every case starts with no window open, so the tray is built afresh for its own number of
    // pieces.
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    BlockWindow* w = Play(Singles(c.pieces));
    ASSERT_NE(w, nullptr);
    UINotPlacedPosFrame* tray = w->playFrame()->frmNotPlacedPos;
    EXPECT_EQ(tray->ctrlShapeCount->selectedPage(), std::to_string(c.pieces));
    // Both start beyond any real position, so the first visible slot sets them. With a single line
    // they end up equal, and bottom > top is false.
    float top = 1e9f, bottom = -1e9f;
    for (int i = 0; i < UINotPlacedPosFrame::kSlotCount; ++i) {
      gui::GGraph* slot = tray->grapgNotPlacedPos[static_cast<size_t>(i)];
      EXPECT_EQ(slot->visible(), i < c.pieces) << i;
      // Slots past the last piece are checked for being hidden and nothing more, as there is no
      // piece view to go with them.
      if (i >= c.pieces) continue;
      UIBlockShapeFrame* v = w->ShapeView(i);
      EXPECT_FLOAT_EQ(v->scaleX(), c.scale);
      ExpectNear(v->LocalToGlobal(v->size() * 0.5f), slot->LocalToGlobal(slot->size() * 0.5f), "on its slot");
      top = std::min(top, slot->y());
      bottom = std::max(bottom, slot->y());
      // Slots never overlap their neighbours in a line.
      if (i > 0) {
        gui::GGraph* prev = tray->grapgNotPlacedPos[static_cast<size_t>(i - 1)];
        if (prev->y() == slot->y()) {
          // The distance must be at least the half sum of the two widths, which is one full width
          // when both slots are equal. The last slot of the first line and the first of the second
          // are not compared.
          EXPECT_GE(slot->x() - prev->x(), (slot->width() + prev->width()) * 0.5f);
        }
      }
    }
    EXPECT_EQ(bottom > top, c.twoLines);
    if (c.pieces == 18) Shot("block_tray18");
    if (c.pieces == 5) Shot("block_tray5");
  }
}

TEST_F(BlockWindowTest, ADroppedPieceSnapsToTheNearestLegalPlaceWithinTwoCells) {
  struct Case {
    const char* what;
    float column, line;  // where the piece's top-left is let go, in cells
    // The index is column + 4 * line on this board; the check below splits it again with % 4 and /
    // 4.
    int placedAt;        // map index of the place it takes, -1: back to the tray
  } cases[] = {
      {"on a cell", 2, 0, 2},
      {"a little off rounds to the cell", 1.3f, 0.4f, 1},
      {"half a cell rounds to even", 0.5f, 0, 0},
      {"sticking out on the right: the last place in range", 3.6f, 0, 2},
      {"below the board: the nearest line", 1, 2, 1},
      {"far off the board", 7, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    // A 2 x 2 square on a 4 x 2 board, and a second piece to keep it unfinished.
    BlockWindow* w = Play(Draw({"####", "####", "#..."}, {{{"##", "##"}, 0, 0}, {{"#"}, 0, 2}}));
    ASSERT_NE(w, nullptr);
    // Read before the drop, because only the change matters: a placed piece leaves the count alone
    // and a refused one adds one try.
    const int tries = game::RouletteModel::inst().tryCount();
    DropOnCell(0, c.column, c.line);
    EXPECT_EQ(PlacedAt(0), c.placedAt);
    UIBlockShapeFrame* v = w->ShapeView(0);
    if (c.placedAt >= 0) {
      ExpectNear(v->xy(), w->CellInFrame(c.placedAt % 4, c.placedAt / 4), "on its cell");
      EXPECT_FLOAT_EQ(v->scaleX(), 1.0f);
      // The enlarged touch range belongs to the tray. On the board the piece is picked by its
      // cells, so the range is off.
      EXPECT_FALSE(v->imgTouchRange->visible());
      EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries);
    } else {
      EXPECT_FLOAT_EQ(v->scaleX(), 0.4f) << "back in the tray";
      EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);
    }
    // Whichever way the drop ends, the drag must leave no piece selected and no preview behind.
    EXPECT_EQ(Model().selectShapeIndex, -1);
    EXPECT_FALSE(w->landingPreview()->visible());
  }
}

TEST_F(BlockWindowTest, WhileDraggedThePreviewShowsWhereThePieceWouldLandAndNothingOverTheTray) {
  BlockWindow* w = Play(Draw({"####", "####"}, {{{"##", "##"}, 0, 0}, {{"##", "##"}, 2, 0}}));
  ASSERT_NE(w, nullptr);
  DropOnCell(0, 0, 0);
  ASSERT_TRUE(Placed(0));
  // Piece 1 held over the first square: the free place to its right is offered.
  const platform::Vec2 from = PieceMiddle(1);
  // The pointer is pressed, moved and released by hand here, since the checks look at the state in
  // the middle of a drag. The step after the press gives the piece time to be selected and grow to
  // full size.
  driver_->PointerDown(from);
  Step(0.15f);
  EXPECT_EQ(Model().selectShapeIndex, 1);
  EXPECT_FLOAT_EQ(w->ShapeView(1)->scaleX(), 1.0f) << "full size under the finger";
  // (0.8, 0.1) rounds to column 1, where the piece would overlap the first square in columns 0 and
  // 1. The nearest free place is (2, 0), 1.2 columns away and so within reach.
  driver_->PointerMove(DropPointFor(1, 0.8f, 0.1f));
  driver_->Step(2);
  EXPECT_EQ(w->targetPos(), (platform::Vec2{2, 0}));
  ASSERT_TRUE(w->landingPreview()->visible());
  ExpectNear(w->landingPreview()->xy(), w->CellInFrame(2, 0), "the preview on the place");
  // The preview holds one child for each covered cell of the dragged piece, four for a square of
  // two by two.
  EXPECT_EQ(w->landingPreview()->numChildren(), 4);
  Shot("block_preview");
  // Down over the tray: no place, no preview.
  UINotPlacedPosFrame* tray = w->playFrame()->frmNotPlacedPos;
  driver_->PointerMove(w->playFrame()->LocalToGlobal({320, tray->y() + 200}));
  driver_->Step(2);
  // (-1, -1) is the value for no landing place; the preview must go out together with it.
  EXPECT_EQ(w->targetPos(), (platform::Vec2{-1, -1}));
  EXPECT_FALSE(w->landingPreview()->visible());
  driver_->PointerUp(w->playFrame()->LocalToGlobal({320, tray->y() + 200}));
  Step(0.3f);
  EXPECT_FALSE(Placed(1));
  ExpectNear(w->ShapeView(1)->LocalToGlobal(w->ShapeView(1)->size() * 0.5f),
             tray->grapgNotPlacedPos[1]->LocalToGlobal(tray->grapgNotPlacedPos[1]->size() * 0.5f), "back on its slot");
}

TEST_F(BlockWindowTest, APlacedPieceCanBePickedAgainAndATraySlotPicksItsPiece) {
  BlockWindow* w = Play(TwoSquares());
  ASSERT_NE(w, nullptr);
  DropOnCell(0, 2, 0);
  ASSERT_EQ(PlacedAt(0), 2);
  // Picked from the board by one of its cells, it moves to the free place on the left.
  DropOnCell(0, 0, 0);
  // The piece's old place must be free again once it is picked up, otherwise the board would still
  // count it at index 2.
  EXPECT_EQ(PlacedAt(0), 0);
  // The slot of piece 1 picks it, even off the piece's own box.
  gui::GGraph* slot = w->playFrame()->frmNotPlacedPos->grapgNotPlacedPos[1];
  const platform::Vec2 edge = slot->LocalToGlobal({3, 3});
  driver_->DragThrough({edge, DropPointFor(1, 2, 0)}, 4, 1);
  Step(0.3f);
  EXPECT_EQ(PlacedAt(1), 2);
  // Slot 0 holds nothing while its piece is on the board.
  gui::GGraph* empty = w->playFrame()->frmNotPlacedPos->grapgNotPlacedPos[0];
  driver_->DragThrough({empty->LocalToGlobal(empty->size() * 0.5f), DropPointFor(0, 2, 0)}, 4, 1);
  EXPECT_EQ(Model().selectShapeIndex, -1);
}

TEST_F(BlockWindowTest, ATipPlacesTheFirstPieceLeftAtItsAnswerSendingBackThePiecesInTheWay) {
  game::CharModel::inst().AddGold(500);
  // The answer: the bar on the top line, the square under its left half, the cell beside.
  BlockWindow* w = Play(Draw({"###", "###", "###"}, {{{"###"}, 0, 0}, {{"##", "##"}, 0, 1}, {{"#", "#"}, 2, 1}}));
  ASSERT_NE(w, nullptr);
  // The square at (1, 0) takes columns 1 and 2 of the top line, which the bar needs whole. The
  // narrow piece at (0, 1) takes column 0 of the two lower lines and touches none of it, so the
  // tip must tell the two apart.
  DropOnCell(1, 1, 0);  // the square over the bar's answer
  DropOnCell(2, 0, 1);
  ASSERT_EQ(PlacedAt(1), 1);
  ASSERT_EQ(PlacedAt(2), 3);
  // Piece 0 is the only one still in the tray, so it is the one the tip places, at its answer,
  // index 0.
  w->bottom()->comAdTips->FireClick();
  Step(0.3f);
  EXPECT_EQ(PlacedAt(0), 0);
  EXPECT_FALSE(Placed(1)) << "in the way: back to the tray";
  EXPECT_EQ(PlacedAt(2), 3) << "not in the way: stays";
  EXPECT_FLOAT_EQ(w->ShapeView(1)->scaleX(), 0.4f);
  for (UIBlockGridFrame* cell : w->ShapeView(0)->lstGrid) EXPECT_TRUE(cell->imgTip->visible());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
  // The model remembers tipped pieces by index. The reset below has to leave exactly these on the
  // board.
  EXPECT_EQ(Model().lstTipPlacedShape, (std::vector<int>{0}));
  Shot("block_tip");

  // Reset keeps the tipped piece and sends the others back.
  const int tries = game::RouletteModel::inst().tryCount();
  // A reset counts as one more try, however many pieces it sends back.
  w->bottom()->btnReset->FireClick();
  Step(0.2f);
  EXPECT_EQ(PlacedAt(0), 0);
  EXPECT_FALSE(Placed(2));
  EXPECT_FLOAT_EQ(w->ShapeView(2)->scaleX(), 0.4f);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);

  // A free tip (a wheel prize) charges nothing and goes on with the next piece.
  const int gold = game::CharModel::inst().gold;
  // The message is handled at once: the placement is checked without a step in between. Piece 1 is
  // now the first one unplaced, and its answer (0, 1) is index 0 + 3 * 1 = 3.
  Message::Send(MsgType::FREE_USE_TIP);
  EXPECT_EQ(PlacedAt(1), 3);
  EXPECT_EQ(game::CharModel::inst().gold, gold);
  // The count stays at 1, so a free tip is not counted as a tip used.
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
}

// The level counts as finished right after the last drop, the shine follows two driver steps
// later, and the finish window opens only after it has played.
TEST_F(BlockWindowTest, TheLastPieceFinishesTheLevelWithTheShineOverThePieces) {
  BlockWindow* w = Play(TwoSquares());
  ASSERT_NE(w, nullptr);
  DropOnCell(0, 0, 0);
  EXPECT_FALSE(w->finished());
  DropOnCell(1, 2, 0, false);
  EXPECT_TRUE(w->finished());
  EXPECT_FALSE(w->frame()->touchable()) << "the board takes no more touches";
  // The record is looked up under mode 2 and stage 3, where a level started without a mode and
  // stage of its own is expected.
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::BLOCK, 2, 3).has_value()) << "the level is solved";
  driver_->Step(2);
  EXPECT_TRUE(w->finishShown());
  game::UIFinishEffectFrame* shine = w->playFrame()->frmFinish;
  EXPECT_TRUE(shine->visible());
  EXPECT_EQ(shine->mask(), shine->imgMask) << "the shine shows only over the pieces";
  EXPECT_NE(shine->imgMask->texture(), nullptr);
  // The layer of pieces must not be left in painting mode once the mask has its texture.
  EXPECT_FALSE(w->playFrame()->frmShapesLayer->paintingMode());
  Step(0.4f);
  Shot("block_finish");
  Step(1.0f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
}

TEST_F(BlockWindowTest, TheGuideLevelLetsOnlyTheGuidedPieceMoveAndOnlyToItsAnswer) {
  // Two pieces: the guide points at the first unplaced one.
  BlockWindow* w = Play(TwoSquares(), GameMode::EASY, 1);
  ASSERT_NE(w, nullptr);
  // The index names the piece being guided. It moves to 1 when piece 0 is placed and is -1 when
  // the level is finished.
  EXPECT_EQ(w->currGuideIndex(), 0);
  ASSERT_NE(w->guideHand(), nullptr);
  EXPECT_TRUE(w->guideHand()->visible());
  EXPECT_TRUE(w->guiding());
  ExpectNear(w->guideHand()->xy(), w->ShapeView(0)->xy() + w->ShapeView(0)->size() * 0.5f + BlockWindow::kHandOffset,
             "the hand starts on the piece");
  // ... and taps the middle of the answer's box: the piece is two by two at (0, 0).
  const platform::Vec2 target = w->CellInFrame(1, 1) + BlockWindow::kHandOffset;
  bool arrived = false;
  // The hand is moving, so its arrival is looked for step by step, with a limit of 120 steps so
  // that a hand that never arrives fails the test instead of hanging it.
  for (int i = 0; i < 120 && !arrived; ++i) {
    driver_->Step();
    const platform::Vec2 d = w->guideHand()->xy() - target;
    arrived = std::abs(d.x) < 1 && std::abs(d.y) < 1;
  }
  EXPECT_TRUE(arrived) << "the hand reaches the answer";
  ASSERT_TRUE(w->landingPreview()->visible());
  ExpectNear(w->landingPreview()->xy(), w->CellInFrame(0, 0), "the outline on the answer");
  // The extremes start reversed, so any sample replaces them. Twelve samples 0.2 s apart cover 2.4
  // s of the fading, enough to see it both nearly gone and nearly full.
  float least = 1, most = 0;
  for (int i = 0; i < 12; ++i) {
    Step(0.2f);
    least = std::min(least, w->landingPreview()->alpha());
    most = std::max(most, w->landingPreview()->alpha());
    if (i == 4) Shot("block_guide");
  }
  EXPECT_LT(least, 0.2f) << "the outline fades in and out";
  EXPECT_GT(most, 0.8f);

  // (2, 0) is the right answer of piece 1, and the same drop is accepted further down. Here it is
  // refused only because the guide is still on piece 0.
  DropOnCell(1, 2, 0);
  EXPECT_FALSE(Placed(1)) << "not the guided piece";
  // Without the guide this drop would snap to a nearer free place; with it the answer at column 0
  // is the one target, and that is three cells away.
  DropOnCell(0, 3, 0);
  EXPECT_FALSE(Placed(0)) << "the answer is more than two cells off";
  EXPECT_FLOAT_EQ(w->ShapeView(0)->scaleX(), 0.4f);
  DropOnCell(0, 0.3f, 0.2f);
  EXPECT_EQ(PlacedAt(0), 0);
  EXPECT_EQ(w->currGuideIndex(), 1);
  ExpectNear(w->landingPreview()->xy(), w->CellInFrame(2, 0), "the outline moves to the next answer");
  DropOnCell(1, 2, 0);
  EXPECT_EQ(PlacedAt(1), 2);
  EXPECT_TRUE(w->finished());
  EXPECT_EQ(w->currGuideIndex(), -1);
  EXPECT_FALSE(w->guiding());
}

TEST_F(BlockWindowTest, HomeGoesToTheLobbyAndTheBackKeyToTheStageGrid) {
  BlockWindow* w = Play(TwoSquares());
  ASSERT_NE(w, nullptr);
  w->bottom()->btnHome->FireClick();
  Step(0.3f);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  // The lobby opened by the home button is closed first, so the second half sees only what the
  // back key opens.
  WindowManager::CloseAllWindow();
  ASSERT_NE(Play(TwoSquares()), nullptr);
  Message::Send(MsgType::BACK_MENU_CLICK);
  Step(0.3f);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
  // Leaving a level unsolved must write no record, on either way out.
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::BLOCK, 2, 3).has_value());
}

TEST_F(BlockWindowTest, ABoardLargerThanItsAreaShrinksThePlayFrameAndDropsStillSnap) {
  // Twelve columns and ten lines: more than the 600 x 540 the package gives the board.
  std::vector<std::string> map(10, std::string(12, '#'));
  // At 60 pixels a cell the board would be 720 by 600. The second piece has its answer in the very
  // last cell, (11, 9), and stays in the tray so that the level goes on.
  BlockWindow* w = Play(Draw(map, {{{"##"}, 0, 0}, {{"#"}, 11, 9}}));
  ASSERT_NE(w, nullptr);
  UIBlockPlayFrame* play = w->playFrame();
  EXPECT_LT(play->scaleX(), 1.0f);
  // Cell (12, 10) is one past the last column and line, so its top-left corner is the bottom-right
  // corner of the whole board.
  const platform::Vec2 first = w->CellOnStage(0, 0), last = w->CellOnStage(12, 10);
  EXPECT_GE(first.x, 0);
  EXPECT_LE(last.x, 640);
  EXPECT_LE(last.y, play->frmNotPlacedPos->LocalToGlobal({0, 0}).y) << "the board stays above the tray";
  DropOnCell(0, 5.2f, 4.3f);
  // (5.2, 4.3) rounds to (5, 4), index 53. A drop point worked out without the frame's scale would
  // land on another cell.
  EXPECT_EQ(PlacedAt(0), 5 + 12 * 4);
  ExpectNear(w->ShapeView(0)->LocalToGlobal({0, 0}), w->CellOnStage(5, 4), "on its cell");
  Shot("block_large_board");
}

// Other parts of the game name the package's items by id; each builds as its view class.
TEST_F(BlockWindowTest, ThePackagesItemsBuildAsTheirViewClassesByIdAsByName) {
  ASSERT_NE(Play(TwoSquares()), nullptr);  // the package is loaded
  struct Case {
    const char* id;
    const char* name;
    bool (*isClass)(gui::GObject*);
  } cases[] = {
      {"ui://c7xvig0ybazn9", "BlockMapGridFrame", &Is<UIBlockMapGridFrame>},
      {"ui://c7xvig0yc0cr7", "BlockGridFrame", &Is<UIBlockGridFrame>},
      {"ui://c7xvig0ydvip3", "BlockFrame", &Is<UIBlockFrame>},
      {"ui://c7xvig0ydvip5", "BottomAreaFrame", &Is<UIBottomAreaFrame>},
      {"ui://c7xvig0ydvip6", "BlockPlayFrame", &Is<UIBlockPlayFrame>},
      {"ui://c7xvig0yikjit", "BlockMapGridBgFrame", &Is<UIBlockMapGridBgFrame>},
      {"ui://c7xvig0ynilkq", "BlockGridShadowFrame", &Is<UIBlockGridShadowFrame>},
      {"ui://c7xvig0ysbbpn", "BlockShapeFrame", &Is<UIBlockShapeFrame>},
      {"ui://c7xvig0yzdndu", "NotPlacedPosFrame", &Is<UINotPlacedPosFrame>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The id form and the name form must lead to the same item, so a renamed or re-exported item
    // shows up here.
    EXPECT_EQ(gui::UIPackage::NormalizeURL(c.id), std::string("ui://Block/") + c.name);
    const auto byId = gui::UIPackage::CreateObjectFromURL(c.id);
    EXPECT_TRUE(c.isClass(byId.get()));
    // An object created from a URL has no parent to dispose of it, so the test does so itself,
    // unless creation failed.
    if (byId) byId->Dispose();
  }
}

}  // namespace
}  // namespace block_test
