// What the board looks like, drawn headless in every theme: the figure's tiles and its
// rim against the background, pieces against the tiles, the landing preview, the trays
// at both scales, the tip mark, the guide's outline and the finish shine. PC_SHOT_DIR
// keeps the pictures.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "block_window_fixture.h"
#include "platform/gfx/renderer.h"
#include "progress/char_model.h"

namespace block_test {
namespace {

using game::GameTheme;

int Diff(gfx::Rgba8 a, gfx::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The stage pixel at (fx, fy) cells from the top-left of board cell (column, line).
gfx::Rgba8 At(const gfx::Image& shot, float column, float line, float fx = 0.5f, float fy = 0.5f) {
  BlockWindow* w = dynamic_cast<BlockWindow*>(WindowManager::Get(WindowId::BLOCK_RECT));
  const platform::Vec2 p = w->playFrame()->LocalToGlobal(w->CellInFrame(0, 0) +
                                                         platform::Vec2{(column + fx) * 60, (line + fy) * 60});
  return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
}

TEST_F(BlockWindowTest, TilesRimPiecesAndPreviewStandOutInEveryTheme) {
  // A 3 x 3 figure with its middle of the top line left out, six pieces (two tray lines).
  const BlockLevelData six = Draw({"#.#", "###", "###"}, {{{"#"}, 0, 0},
                                                         {{"#"}, 2, 0},
                                                         {{"###"}, 0, 1},
                                                         {{"#"}, 0, 2},
                                                         {{"#"}, 1, 2},
                                                         {{"#"}, 2, 2}});
  std::map<GameTheme, gfx::Rgba8> tiles;
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    BlockWindow* w = Play(six);
    ASSERT_NE(w, nullptr);
    DropOnCell(2, 0, 1);  // the bar on the middle line
    // Piece 0 held over the top-left cell: the preview shows there.
    driver_->PointerDown(PieceMiddle(0));
    Step(0.15f);
    driver_->PointerMove(DropPointFor(0, 0.2f, 0.1f));
    Step(0.15f);
    ASSERT_TRUE(w->landingPreview()->visible());
    Shot("block_drag_small_tray");
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    const gfx::Rgba8 background = At(*shot, 1, 0), tile = At(*shot, 2, 0), dark = At(*shot, 1, 2),
                     rim = At(*shot, 0, 2, 0.5f, 1.06f), piece = At(*shot, 1, 1, 0.5f, 0.6f),
                     preview = At(*shot, 0, 0, 0.5f, 0.9f);
    tiles[theme] = tile;
    EXPECT_GT(Diff(rim, background), 25) << "the figure's outline against the background";
    EXPECT_GT(Diff(rim, tile), 25) << "the rim around the figure";
    EXPECT_GT(Diff(dark, tile), 8) << "the checkerboard";
    EXPECT_GT(Diff(piece, tile), 60) << "a piece on the board";
    EXPECT_GT(Diff(preview, tile), 15) << "the landing preview";
    EXPECT_LT(Diff(At(*shot, 0, 1, 0.98f), At(*shot, 1, 1, 0.02f)), 30) << "a piece's cells join";
    driver_->PointerUp(DropPointFor(0, 0.2f, 0.1f));
    Step(0.3f);

    // Five pieces: one line at the larger scale, a tip's marks.
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    w = Play(Singles(5));
    ASSERT_NE(w, nullptr);
    w->OnFreeUseTip();
    Step(0.2f);
    driver_->PointerDown(PieceMiddle(3));
    Step(0.15f);
    driver_->PointerMove(DropPointFor(3, 2.6f, -0.3f));
    Step(0.15f);
    Shot("block_drag_large_tray");
    auto five = driver_->Capture();
    ASSERT_NE(five, nullptr);
    EXPECT_GT(Diff(At(*five, 0, 0, 0.5f, 0.5f), At(*five, 0, 0, 0.5f, 0.85f)), 40) << "the tip mark on the cell";
    driver_->PointerUp(DropPointFor(3, 2.6f, -0.3f));
    Step(0.3f);

    // The guide level: the outline of the guided piece flashes on its answer.
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    w = Play(TwoSquares(), GameMode::EASY, 1);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 120 && w->landingPreview()->alpha() < 0.9f; ++i) driver_->Step();
    Shot("block_guide_outline");
    auto guide = driver_->Capture();
    ASSERT_NE(guide, nullptr);
    EXPECT_GT(Diff(At(*guide, 0, 0, 0.5f, 0.3f), At(*guide, 2, 0, 0.5f, 0.3f)), 15) << "the outline at its brightest";

    // The finish: the shine runs over the pieces.
    DropOnCell(0, 0, 0);
    DropOnCell(1, 2, 0, false);
    ASSERT_TRUE(w->finished());
    Step(0.45f);
    Shot("block_finish");
  }
  EXPECT_GT(Diff(tiles[GameTheme::NORMAL], tiles[GameTheme::NIGHT]), 40) << "the tiles follow the theme";
}

}  // namespace
}  // namespace block_test
