// What a player sees: the trays of each set, a drag with its landing preview, the
// flashing guide piece and the finish shine, in every theme (PC_SHOT_DIR keeps them).
#include "modes/tangram/tangram_window_fixture.h"

#include "framework/core/game_theme.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "ui/Common/common_views.h"

namespace tangram_test {
namespace {

using Look = TangramWindowTest;

TEST_F(Look, TraysDragsTheGuideAndTheFinishInEveryTheme) {
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    struct Case {
      const char* name;
      GameName game;
      GameMode mode;
      int stage;
    };
    for (const Case& c : {Case{"tangram_tray_big", GameName::TANGRAM, GameMode::ELITE2, 28},
                          Case{"tangram_tray_shapes", GameName::TANGRAM_SHAPES, GameMode::EASY, 22},
                          Case{"tangram_tray_classic", GameName::TANGRAM_CLASSIC, GameMode::EASY, 1}}) {
      SCOPED_TRACE(c.name);
      TangramWindow* w = Join(c.game, c.mode, c.stage);
      ASSERT_NE(w, nullptr);
      ASSERT_GT(w->shapeCount(), 1);
      const TangramLevelData* level = w->level();
      w->OnFreeUseTip();
      // Piece 1 held over its answer: the preview shows where it lands.
      driver_->PointerDown(PieceOnStage(1));
      Step(0.2f);
      driver_->PointerMove(FingerFor(1, level->lstStandardPos[1]) + platform::Vec2{24, 18});
      Step(0.1f);
      EXPECT_TRUE(w->playFrame()->frmShadow->visible());
      Shot(c.name);
      driver_->PointerUp(FingerFor(1, level->lstStandardPos[1]));
      Step(0.2f);
      EXPECT_TRUE(Model().IsPlaced(1));
      WindowManager::CloseAllWindow();
      Step(0.1f);
    }
    TangramWindow* w = Join(GameName::TANGRAM, GameMode::EASY, 1);
    ASSERT_NE(w, nullptr);
    Step(0.9f);
    Shot("tangram_guide");
    for (int i = 0; i < w->shapeCount(); ++i) w->OnFreeUseTip();
    Step(0.45f);
    Shot("tangram_finish");
    WindowManager::CloseAllWindow();
    Step(1.5f);
  }
}

}  // namespace
}  // namespace tangram_test
