// What the board looks like, drawn headless in every theme: floor, holes, every item,
// two bodies with a turn, a portal trail and the stuck guide. PC_SHOT_DIR keeps the
// pictures.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "mazedash_window_fixture.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/transition.h"

namespace mazedash_test {
namespace {

using game::GameTheme;

// The largest difference in one colour channel; alpha is left out. For (200, 180, 10) and (190,
// 100, 10) the differences are 10, 80 and 0, so the result is 80.
int Diff(gfx::Rgba8 a, gfx::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// 7 x 7: two players, a wall, a breakable wall, arrows, a pair of portals, a key and its
// lock, holes in two corners.
MazeDashLevelData EveryItem() {
  return Draw({"P....W.",  //
               "..B....",  //
               ".>..T..",  //
               "#..K...",  //
               "...T.L.",  //
               "P...v..",  //
               "..W...#"});
}

class MazeDashBoardLookTest : public MazeDashWindowTest {
 protected:
  gfx::Rgba8 At(const gfx::Image& shot, int cell, float fx = 0.5f, float fy = 0.5f) {
    const platform::Vec2 c = Window()->CellCentreOnStage(cell);
    const platform::Vec2 n = Window()->CellCentreOnStage(cell + 1);
    const float size = n.x - c.x;
    return shot.At(static_cast<int>(c.x + (fx - 0.5f) * size), static_cast<int>(c.y + (fy - 0.5f) * size));
  }
};

// The checks compare contrasts instead of exact colours, so the same limits serve all three
// themes.
TEST_F(MazeDashBoardLookTest, FloorItemsBodiesAndTrailsStandOutInEveryTheme) {
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    // The theme is set and the old windows are closed before Play, so the next window is built
    // under the new theme.
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    MazeDashWindow* w = Play(EveryItem());
    ASSERT_NE(w, nullptr);
    // One swipe moves both players, each until something stops it.
    SwipeAndSettle(D::RIGHT);
    // Stops at cell 4, in front of the wall in 5.
    EXPECT_EQ(Body(0), (std::vector<int>{0, 1, 2, 3, 4}));
    // The arrow is in cell 39, and one row down is 39 + 7 = 46, the last row, where the slide ends
    // at the edge of the board.
    EXPECT_EQ(Body(1), (std::vector<int>{35, 36, 37, 38, 39, 46})) << "turned down by the arrow";
    Step(0.5f);
    Shot("mazedash_every_item");
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    const gfx::Rgba8 floor = At(*shot, 13, 0.2f, 0.2f), hole = At(*shot, 21), body = At(*shot, 2);
    EXPECT_GT(Diff(floor, hole), 12) << "a hole shows the background, not the floor";
    EXPECT_GT(Diff(At(*shot, 5), floor), 60) << "walls are solid and dark against the floor";
    EXPECT_GT(Diff(At(*shot, 9, 0.5f, 0.2f), floor), 40) << "the breakable wall";
    EXPECT_GT(Diff(body, floor), 60) << "bodies are coloured";
    // 0.02 is just inside the left edge of cell 2, where its piece meets the one in cell 1.
    EXPECT_LT(Diff(At(*shot, 2, 0.02f, 0.5f), body), 30) << "a straight piece joins its neighbours";
    // 0.05 from the top is still floor, because a straight piece is narrower than its cell.
    EXPECT_GT(Diff(At(*shot, 38, 0.5f, 0.05f), body), 30) << "with the floor showing above and below it";
    EXPECT_GT(Diff(At(*shot, 24, 0.35f, 0.5f), floor), 60) << "the key";
    EXPECT_GT(Diff(At(*shot, 33), floor), 60) << "the lock";
    EXPECT_GT(Diff(At(*shot, 32), floor), 60) << "a portal";

    // The player enters the portal in cell 1, comes out of the one in 6 and ends in 7.
    w = Play(Draw({"PT##", "##T."}, {D::RIGHT}));
    ASSERT_NE(w, nullptr);
    SwipeAndSettle(D::RIGHT);
    ASSERT_NE(w->TrailAt(1), nullptr);
    Step(0.5f);
    Shot("mazedash_portal_trail");

    // The counter is a stored preference that decides which guide appears, so it is set to a known
    // value for each theme.
    platform::Prefs::SetInt(game::PrefsDef::SHOW_MAZE_DASH_FAIL_GUIDE, 0);
    w = Play(Draw({"P.....", ".#####", "......"}));
    ASSERT_NE(w, nullptr);
    // Six columns are shrunk to the width of five.
    EXPECT_FLOAT_EQ(w->playFrame()->scaleX(), 5.0f / 6.0f);
    // This swipe fills the top row and leaves the head in the corner at cell 5, with its own body
    // to the left and a hole below. The next two swipes are therefore blocked, and the guide must
    // still be showing after them.
    SwipeAndSettle(D::RIGHT);
    SwipeAndSettle(D::LEFT);
    SwipeAndSettle(D::DOWN);
    Step(0.5f);
    ASSERT_TRUE(w->frame()->frmGuide2->visible());
    Shot("mazedash_stuck_guide");
  }
}

}  // namespace
}  // namespace mazedash_test
