// What the board looks like, drawn headless in every theme: path pieces in their
// colours, empty cells as plain plates, and every kind of special cell. PC_SHOT_DIR
// keeps the pictures.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "colorfill_window_fixture.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"

namespace colorfill_test {
namespace {

using game::GameTheme;

// 6 × 6 with a key (2), a lock (9), straight arrows (14 right, 24 down, 28 left), a
// corner arrow (30, in from above and out to the right), a number cell (27) and a hole
// (35).
LevelData EverySpecialCell() {
  LevelData d = MakeLevel(6, 6,
                          {{RD, {0, 1, 2, 3, 4, 5}},
                           {BL, {6, 7, 8, 9, 10, 11}},
                           {GR, {12, 13, 14, 15, 16, 17}},
                           {YE, {18, 24, 30, 31, 25, 19}},
                           {ColorType::PURPLE, {20, 21, 22, 23, 29, 28, 27, 26}},
                           {BK, {32, 33, 34}}});
  d.lstKeys = std::vector<int32_t>{2};
  d.lstLocks = std::vector<int32_t>{9};
  d.lstArrowList = std::vector<Arrow>{
      {14, ArrowType::RIGHT}, {24, ArrowType::DOWN}, {28, ArrowType::LEFT}, {30, ArrowType::UP_RIGHT}};
  d.lstLimitNumList = std::vector<int32_t>{27};
  return d;
}

int Diff(gfx::Rgba8 a, gfx::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class ColorFillBoardLookTest : public ColorFillWindowTest {
 protected:
  gfx::Rgba8 PixelAt(const gfx::Image& shot, int cell, platform::Vec2 local) {
    const UIColorGridRender* v = Window()->CellView(cell);
    const platform::Vec2 p = v->LocalToGlobal(local);
    return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

TEST_F(ColorFillBoardLookTest, PiecesShowTheirColoursAndSpecialCellsTheirIconsInEveryTheme) {
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    ColorFillWindow* w = Play(EverySpecialCell());
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2, 3, 4, 5}));
    ASSERT_NO_FATAL_FAILURE(DragCells({6, 7, 8, 9}));
    ASSERT_NO_FATAL_FAILURE(DragCells({12, 13, 14, 15}));
    ASSERT_NO_FATAL_FAILURE(DragCells({18, 24, 30}));
    ASSERT_NO_FATAL_FAILURE(DragCells({32, 33}));
    ASSERT_EQ(Path(BL).size(), 4u) << "the key is coloured, so the lock opened";
    ASSERT_EQ(Path(YE).size(), 3u) << "in through the corner arrow's upper side";
    Step(0.6f);
    Shot("colorfill_board");
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);

    // The bar through the middle of a line piece is its colour; an empty cell is not.
    const platform::Vec2 mid{70, 70};
    EXPECT_LT(Diff(PixelAt(*shot, 1, mid), {0xFF, 0x4B, 0x62, 255}), 40);
    EXPECT_LT(Diff(PixelAt(*shot, 7, mid), {0x17, 0xAE, 0xE0, 255}), 40);
    EXPECT_GT(Diff(PixelAt(*shot, 21, mid), PixelAt(*shot, 1, mid)), 80);
    // Beside the bar a line piece is lightly tinted, and still differs from the plate.
    EXPECT_GT(Diff(PixelAt(*shot, 1, {70, 20}), PixelAt(*shot, 21, {70, 20})), 8);

    // Heads show how many cells their colour still needs, in its text colour.
    const UIColorGridRender* head = w->CellView(15);
    ASSERT_TRUE(head->lblCount->visible());
    EXPECT_EQ(head->lblCount->text(), "2");
    const UIColorGridRender* black = w->CellView(33);
    EXPECT_EQ(black->lblCount->text(), "1");
    // Every special cell shows its icon; a number cell its number.
    EXPECT_EQ(w->CellView(2)->icon_state->url(), "ui://ColorFill/icon_key2");
    EXPECT_EQ(w->CellView(9)->icon_state->url(), "ui://ColorFill/jies-zt2");
    EXPECT_EQ(w->CellView(14)->icon_state->url(), "ui://ColorFill/arrow2");
    EXPECT_EQ(w->CellView(28)->icon_state->url(), "ui://ColorFill/arrow1");
    EXPECT_EQ(w->CellView(30)->icon_state->url(), "ui://ColorFill/up-right2");
    EXPECT_FLOAT_EQ(w->CellView(14)->icon_state->rotation(), -90.0f);
    EXPECT_TRUE(w->CellView(27)->lblCount->visible());
    EXPECT_EQ(w->CellView(27)->lblCount->text(), "1");
    EXPECT_FALSE(w->CellView(35)->visible()) << "a hole is not drawn";
  }
}

// Where the guide hand's fingertip is in its frame (the pointing hand's pivot).
constexpr platform::Vec2 kFingerTip{78, 35};

TEST_F(ColorFillBoardLookTest, EachGuideAnimationLeadsTheFingerAlongItsColoursPath) {
  struct Level {
    int stage;
  } levels[] = {{1}, {2}};
  for (const Level& l : levels) {
    SCOPED_TRACE("stage " + std::to_string(l.stage));
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    ColorFillWindow* w = Join(GameMode::EASY, l.stage);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Model().levelData->lstGuide);
    const auto guides = *Model().levelData->lstGuide;
    Step(ColorFillWindow::kOpenLockSec + 0.6f);
    for (const ColorFillGuideStruct& g : guides) {
      SCOPED_TRACE(g.guideTranslation);
      gui::Transition* t = w->playFrame()->Guide(g.guideTranslation);
      ASSERT_EQ(w->currentGuide(), t);
      gui::GComponent* hand = w->playFrame()->GetChild<gui::GComponent>("guideHand");
      ASSERT_NE(hand, nullptr);
      const auto* tip = Model().lstColorPointTip.Find(g.guideColor);
      ASSERT_NE(tip, nullptr);
      std::vector<int> cells;
      for (int32_t pos : *tip) cells.push_back(Model().lstGridPointTip[static_cast<size_t>(pos)].idx);
      // From its start: the finger rests on the first cell, then arrives on each next one.
      t->Play(-1, 0);
      auto fingerOn = [&](int cell) {
        const platform::Vec2 finger = hand->LocalToGlobal(kFingerTip);
        const platform::Vec2 centre = Centre(cell);
        return std::abs(finger.x - centre.x) < 12 && std::abs(finger.y - centre.y) < 12;
      };
      // The package's timing: a press at the start, then 0.38 s a cell from 0.45 s on.
      int frames = 0;
      auto until = [&](float seconds) {
        for (; static_cast<float>(frames) / 45.0f < seconds; ++frames) driver_->Step();
      };
      until(0.3f);
      EXPECT_TRUE(hand->visible());
      EXPECT_TRUE(fingerOn(cells.front())) << "on the start";
      for (size_t k = 1; k < cells.size(); ++k) {
        until(0.45f + 0.38f * static_cast<float>(k));
        EXPECT_TRUE(fingerOn(cells[k])) << "on cell " << cells[k];
      }
      if (g.guideTranslation == "tzhiying1") Shot("colorfill_guide");
      ASSERT_NO_FATAL_FAILURE(DragCells(cells));
      EXPECT_FALSE(t->playing());
      if (!w->currentGuide()) {
        EXPECT_FALSE(hand->visible()) << "the last guide, stopped, hides its hand";
      }
    }
    EXPECT_TRUE(w->isComplete());
  }
}

}  // namespace
}  // namespace colorfill_test
