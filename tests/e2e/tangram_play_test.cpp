// Tangram played through the real game with the shipped packs: the guide level from the
// launcher menu to the finish window, a stage of each set by drags that end near the
// answers and snap onto them, a drop that fits nowhere, a tip from the hint button, and
// the render quality put back when the window closes. Pieces are dragged by pointer
// paths from where they stand.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/tangram/rules/tangram_defs.h"
#include "modes/tangram/rules/tangram_model.h"
#include "modes/tangram/tangram_window.h"
#include "modes/tangram/views/tangram_views.h"
#include "platform/gui/transition.h"
#include "progress/brain_render_quality.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::tangram::TangramDefine;
using game::tangram::TangramModel;
using game::tangram::TangramWindow;

namespace {

class TangramPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  static TangramWindow* Window() { return dynamic_cast<TangramWindow*>(WindowManager::Get(WindowId::TANGRAM)); }
  static TangramModel& Model() { return TangramModel::inst(); }
  static bool Ready() { return Window() && Window()->shapeCount() > 0; }
  bool Join(GameName set, GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, set, false);
    if (!game.StepUntil(Ready, 120)) return false;
    game.driver().StepSeconds(0.3f);
    return true;
  }
  bool FinishOpens() { return game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150); }

  // The finger's way for piece `index`: from the middle of its view to where its
  // top-left would come to `offset` (board units), before snapping; then let go.
  void Drag(int index, geom::Point offset) {
    TangramWindow* w = Window();
    ASSERT_NE(w, nullptr);
    auto* view = w->ShapeView(index);
    ASSERT_NE(view, nullptr);
    const platform::Vec2 from = view->LocalToGlobal({view->width() / 2, view->height() / 2});
    const platform::Vec2 corner = w->BoardToPlayFrame(offset);
    const platform::Vec2 to = w->playFrame()->LocalToGlobal(
        {corner.x + view->width() / 2,
         corner.y + view->height() + static_cast<float>(TangramDefine::TOUCH_LIFT)});
    game.driver().DragThrough({from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to}, 4, 2);
    game.driver().StepSeconds(0.2f);
  }
  // Every piece in order, let go a little off its answer: each snaps onto it.
  void PlayByDrags() {
    const auto* level = Window()->level();
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < level->ShapeCount(); ++i) {
      SCOPED_TRACE("piece " + std::to_string(i));
      const geom::Point answer = level->lstStandardPos[static_cast<size_t>(i)];
      ASSERT_NO_FATAL_FAILURE(Drag(i, {answer.x + 0.2, answer.y - 0.15}));
      ASSERT_TRUE(Model().IsPlaced(i));
      EXPECT_EQ(Model().dicPlacedPolygon.at(i), level->AnswerPolygon(i)) << "snapped onto its answer";
    }
  }

  e2e::GameSession game;
};

TEST_F(TangramPlayTest, TheGuideLevelFromTheLauncherIsPlayedPieceByPieceToTheFinishWindow) {
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::TANGRAM)));
  ASSERT_TRUE(game.StepUntil(Ready, 120));
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  TangramWindow* w = Window();
  ASSERT_TRUE(w->level()->IsGuideLevel());
  game.driver().StepSeconds(0.5f);
  for (int i = 0; i < w->shapeCount(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    ASSERT_NE(w->currGuideTransition(), nullptr) << "the hand shows the way";
    ASSERT_NE(w->guideShape(), nullptr);
    EXPECT_TRUE(w->guideShape()->visible()) << "and the target flashes";
    // The next piece cannot be taken before this one.
    if (i + 1 < w->shapeCount()) {
      ASSERT_NO_FATAL_FAILURE(Drag(i + 1, w->level()->lstStandardPos[static_cast<size_t>(i + 1)]));
      EXPECT_FALSE(Model().IsPlaced(i + 1));
    }
    ASSERT_NO_FATAL_FAILURE(Drag(i, w->level()->lstStandardPos[static_cast<size_t>(i)]));
    ASSERT_TRUE(Model().IsPlaced(i));
  }
  EXPECT_TRUE(w->finished());
  ASSERT_TRUE(FinishOpens());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::TANGRAM, 1, 1).has_value());
}

TEST_F(TangramPlayTest, AStageOfEachSetIsWonByDragsThatSnap) {
  struct Case {
    GameName set;
    GameMode mode;
    int stage;
  };
  for (const Case& c : {Case{GameName::TANGRAM, GameMode::HARD, 6}, Case{GameName::TANGRAM_SHAPES, GameMode::EASY, 9},
                        Case{GameName::TANGRAM_CLASSIC, GameMode::EASY, 4}}) {
    SCOPED_TRACE(static_cast<int>(c.set));
    ASSERT_TRUE(Join(c.set, c.mode, c.stage));
    ASSERT_FALSE(Window()->level()->IsGuideLevel());
    ASSERT_NO_FATAL_FAILURE(PlayByDrags());
    EXPECT_TRUE(Window()->finished());
    ASSERT_TRUE(FinishOpens());
    EXPECT_TRUE(game::StageModel::inst().GetRecord(c.set, static_cast<int>(c.mode) + 1, c.stage).has_value());
    WindowManager::CloseAllWindow();
    game.driver().StepSeconds(0.2f);
  }
}

TEST_F(TangramPlayTest, ADropThatFitsNowhereGoesBackAndATipPlacesTheFirstPieceLeft) {
  game::CharModel::inst().AddGold(500);
  ASSERT_TRUE(Join(GameName::TANGRAM, GameMode::NORMAL, 4));
  TangramWindow* w = Window();
  const int tries = game::RouletteModel::inst().tryCount();
  // Far below the board, where no candidate lies in the container.
  ASSERT_NO_FATAL_FAILURE(Drag(0, {0, static_cast<double>(w->level()->lineCount) + 3}));
  EXPECT_FALSE(Model().IsPlaced(0));
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);

  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, w->bottom()->comAdTips));
  game.driver().StepSeconds(0.2f);
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
  EXPECT_TRUE(Model().IsPlaced(0));
  EXPECT_TRUE(Model().IsTipPlaced(0));
  EXPECT_EQ(Model().dicPlacedPolygon.at(0), w->level()->AnswerPolygon(0));
}

TEST_F(TangramPlayTest, TheRenderQualityIsRaisedWhileTheWindowIsOpenAndPutBackAsFound) {
  game::RenderQuality::SetAntiAliasing(1);
  ASSERT_TRUE(Join(GameName::TANGRAM_CLASSIC, GameMode::EASY, 2));
  EXPECT_EQ(game::RenderQuality::antiAliasing(), TangramWindow::kAntiAliasing);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->bottom()->btnHome));
  ASSERT_TRUE(game.StepUntil([] { return !WindowManager::Opened(WindowId::TANGRAM); }, 60));
  EXPECT_EQ(game::RenderQuality::antiAliasing(), 1);
  // The back key leaves the next one the same way.
  ASSERT_TRUE(Join(GameName::TANGRAM, GameMode::EASY, 3));
  game.driver().PressKey(platform::Key::Escape);
  ASSERT_TRUE(game.StepUntil([] { return !WindowManager::Opened(WindowId::TANGRAM); }, 60));
  EXPECT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(game::RenderQuality::antiAliasing(), 1);
  game::RenderQuality::SetAntiAliasing(0);
}

}  // namespace
