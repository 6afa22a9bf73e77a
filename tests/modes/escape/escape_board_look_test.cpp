// What the board looks like, drawn headless in every theme: the plate and floor, the
// three block colours, the exit door, a guided step's ghost and arrow, and the cover
// shown while a tip is searched. PC_SHOT_DIR keeps the pictures.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "escape_window_fixture.h"
#include "platform/gfx/renderer.h"
#include "progress/char_model.h"

namespace escape_test {
namespace {

using game::GameTheme;

int Diff(gfx::Rgba8 a, gfx::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class EscapeBoardLookTest : public EscapeWindowTest {
 protected:
  gfx::Rgba8 At(const gfx::Image& shot, int cell, float fx = 0.5f, float fy = 0.5f) {
    const platform::Vec2 a = Window()->CellOnStage(cell);
    const platform::Vec2 step = CellStep();
    return shot.At(static_cast<int>(a.x + fx * step.x), static_cast<int>(a.y + fy * step.y));
  }
};

TEST_F(EscapeBoardLookTest, BlocksFloorDoorAndGuideStandOutInEveryTheme) {
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    EscapeWindow* w = Play(TwoSteps());
    ASSERT_NE(w, nullptr);
    Step(0.5f);
    Shot("escape_board");
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    const gfx::Rgba8 floor = At(*shot, 35), red = At(*shot, 12), green = At(*shot, 8), yellow = At(*shot, 20);
    EXPECT_GT(Diff(red, floor), 60) << "the red block";
    EXPECT_GT(Diff(green, floor), 60) << "a vertical block";
    EXPECT_GT(Diff(yellow, floor), 60) << "a horizontal block";
    EXPECT_GT(Diff(red, green), 60);
    EXPECT_GT(Diff(green, yellow), 40);
    EXPECT_GT(red.r, red.g + 60) << "red reads red";
    EXPECT_LT(Diff(At(*shot, 12, 0.98f, 0.5f), At(*shot, 13, 0.02f, 0.5f)), 20) << "a block's cells join";
    EXPECT_GT(Diff(At(*shot, 17, 0.5f, 0.5f), floor), 30) << "the way out is marked on the exit cell";
    EXPECT_GT(Diff(At(*shot, 17, 1.12f, 0.5f), At(*shot, 11, 1.12f, 0.5f)), 40) << "the door in the rim";

    w->OnFreeUseTip();
    Shot("escape_solving");
    for (int i = 0; i < 100 && w->solving(); ++i) driver_->Step();
    ASSERT_NE(w->guider(), nullptr);
    Step(0.45f);  // the arrow on its way
    Shot("escape_guide");
    auto guided = driver_->Capture();
    ASSERT_NE(guided, nullptr);
    EXPECT_GT(Diff(At(*guided, 18, 0.25f, 0.5f), floor), 15) << "the ghost shows on its target";

    // The way cleared, the red block leaves through the door and is gone past the rim.
    for (int i = 0; i < 40 && !w->solveSteps().empty(); ++i) {
      const SolveStep st = w->solveSteps().front();
      const float n = static_cast<float>(st.moveStepCnt);
      DragBlock(st.escaperIndex, st.direction == EscapeDirection::Left ? -n : st.direction == EscapeDirection::Right ? n : 0,
                st.direction == EscapeDirection::Up ? -n : st.direction == EscapeDirection::Down ? n : 0);
    }
    DragBlock(0, 0.3f, 0, false);
    ASSERT_TRUE(w->escaped());
    // Until it is half past the door: the plate's rim cuts it there.
    UIEscaper* leaver = w->EscaperView(0);
    const float door = static_cast<float>(Model().width() * EscapeDef::BLOCK_EDGE);
    for (int i = 0; i < 60 && leaver->x() + leaver->width() * 0.5f < door; ++i) driver_->Step();
    ASSERT_GT(leaver->x() + leaver->width() * 0.5f, door);
    ASSERT_LT(leaver->x() + leaver->width() * 0.5f, door + 60);
    Shot("escape_leaving");
    auto leaving = driver_->Capture();
    ASSERT_NE(leaving, nullptr);
    const gfx::Rgba8 outside = At(*leaving, 17, 1.45f, 0.5f), above = At(*leaving, 11, 1.45f, 0.5f);
    EXPECT_LT(Diff(outside, above), 20) << "nothing of the block shows outside the plate";

    // The shipped first level: the tutorial's finger on its first step.
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    w = Join(GameMode::EASY, 1);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 200 && w->solving(); ++i) driver_->Step();
    ASSERT_NE(w->guider(), nullptr);
    Step(0.45f);
    Shot("escape_tutorial");
  }
}

}  // namespace
}  // namespace escape_test
