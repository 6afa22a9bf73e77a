// What the folding board looks like, drawn headless over the game background of every
// theme: blocks on tiles at rest, mid-fold and in a refused fold, the solved board, the
// guide hand and a large board. PC_SHOT_DIR keeps the pictures.
#include <algorithm>
#include <cstdlib>

#include "board_fixture.h"
#include "platform/gfx/renderer.h"
#include "progress/char_model.h"

namespace fb_board_test {
namespace {

using game::GameTheme;

int Diff(gfx::Rgba8 a, gfx::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class FoldingBlocksLookTest : public FoldingBlocksBoardTest {
 protected:
  void SetUp() override {
    FoldingBlocksBoardTest::SetUp();
    GameObject::Create("GameBg")->AddComponent<game::CommonGameBgBehaviour>();
  }

  gfx::Rgba8 At(const gfx::Image& shot, Vec2 p) { return shot.At(static_cast<int>(p.x), static_cast<int>(p.y)); }
  // A point of cell (x, y) a quarter of a cell off its middle (where a tipped block's mark sits).
  gfx::Rgba8 Cell(const gfx::Image& shot, int x, int y) {
    return At(shot, holder->CellDesignPoint(x, y) * 0.75f + holder->CellDesignPoint(x + 1, y + 1) * 0.25f);
  }
  // The hue a block of `color` shows, however shaded: its colour's strongest channel
  // leads and the channels stand apart about as much as in the colour.
  static bool Reads(gfx::Rgba8 p, int color) {
    const platform::Color c = FoldingBlocksAssets::inst->arrBlockMat[static_cast<size_t>(color)];
    const float want[3] = {c.r, c.g, c.b};
    const int got[3] = {p.r, p.g, p.b};
    const int lead = static_cast<int>(std::max_element(want, want + 3) - want);
    const float spread = (*std::max_element(want, want + 3) - *std::min_element(want, want + 3)) * 255;
    const int gotSpread = *std::max_element(got, got + 3) - *std::min_element(got, got + 3);
    return std::max_element(got, got + 3) - got == lead && got[lead] > 60 && gotSpread > spread * 0.3f;
  }
};

// Three colours on a 5 x 6 board with a hole; colour 0 folds right in the shots.
const std::vector<std::string> kBoard = {"#bbbcc", "bBbbCc", "aaaacc", "Aaaacc", "aaaacc", "aaa#cc"};

TEST_F(FoldingBlocksLookTest, BlocksTilesFoldsAndTheSolvedBoardInEveryTheme) {
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    Play(kBoard);
    driver_->Step(2);
    Shot("foldingblocks_board");
    auto rest = driver_->Capture();
    ASSERT_NE(rest, nullptr);
    const gfx::Rgba8 tile = Cell(*rest, 2, 2), hole = Cell(*rest, 0, 5), a = Cell(*rest, 0, 2), b = Cell(*rest, 1, 4),
                     c = Cell(*rest, 4, 4);
    EXPECT_GT(Diff(tile, hole), 30) << "a tile stands out of the background at a hole";
    EXPECT_GT(Diff(a, tile), 60);
    EXPECT_GT(Diff(b, tile), 60);
    EXPECT_GT(Diff(a, b), 60);
    EXPECT_GT(Diff(b, c), 40);
    EXPECT_TRUE(Reads(a, 0) && Reads(b, 1) && Reads(c, 2));

    // A refused fold lifts a copy over the edge it cannot cross; it falls back.
    const Vec2 edge = holder->CellDesignPoint(0, 2) * 1.6f - holder->CellDesignPoint(1, 2) * 0.6f;
    holder->TryFoldBlocks(0, Direction::LEFT);
    Step(0.15f);  // near the top of its swing
    Shot("foldingblocks_refused");
    auto refused = driver_->Capture();
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(Reads(At(*refused, edge), 0)) << "the copy hangs over the left edge";
    EXPECT_FALSE(Reads(At(*rest, edge), 0));
    Settle();

    // Mid-fold the turning blocks stand up over the fold line, off their cells.
    holder->TryFoldBlocks(0, Direction::RIGHT);
    Step(FoldingBlocksDefine::ROTATE_TWEEN_TIME * 0.5f);
    Shot("foldingblocks_midfold");
    auto mid = driver_->Capture();
    ASSERT_NE(mid, nullptr);
    EXPECT_TRUE(Reads(Cell(*mid, 0, 2), 0)) << "the colour stays where it was";
    const Vec2 line = (holder->CellDesignPoint(0, 2) + holder->CellDesignPoint(1, 2)) * 0.5f;
    EXPECT_TRUE(Reads(At(*mid, line), 0)) << "the new block stands on the fold line";
    EXPECT_GT(Diff(At(*rest, line), At(*mid, line)), 40);
    Settle();
    auto folded = driver_->Capture();
    ASSERT_NE(folded, nullptr);
    EXPECT_TRUE(Reads(Cell(*folded, 1, 2), 0));

    // Solved by hints: the whole board is blocks.
    while (holder->GameTip()) {
    }
    ASSERT_EQ(model.gameState(), GameState::COMPLETE);
    Step(1.0f);
    Shot("foldingblocks_solved");
    auto solved = driver_->Capture();
    ASSERT_NE(solved, nullptr);
    EXPECT_TRUE(Reads(Cell(*solved, 2, 2), 0));
    EXPECT_TRUE(Reads(Cell(*solved, 3, 5), 1));
    EXPECT_GT(Diff(Cell(*solved, 2, 2), tile), 60);
  }
}

TEST_F(FoldingBlocksLookTest, TheGuideHandPointsAtTheStepsColour) {
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    Play({"aaBbbb", "AabBbb"}, {{1, Direction::RIGHT}});
    driver_->Step(2);
    auto before = driver_->Capture();
    Step(0.3f);
    Shot("foldingblocks_guide");
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(holder->guideFrame(), nullptr);
    // The hand's picture lies below and right of its fingertip, over the board.
    const Vec2 tip = holder->guideFrame()->xy() + Vec2{78, 34};
    int changed = 0;
    for (int dy = 10; dy < 110; dy += 10)
      for (int dx = -10; dx < 60; dx += 10)
        if (Diff(At(*shot, tip + Vec2{static_cast<float>(dx), static_cast<float>(dy)}),
                 At(*before, tip + Vec2{static_cast<float>(dx), static_cast<float>(dy)})) > 40)
          ++changed;
    EXPECT_GT(changed, 6) << "the hand shows";
    const Vec2 cell = holder->CellDesignPoint(2, 1);
    EXPECT_LT(std::abs(tip.x - cell.x), holder->gridSize() * 60);
    EXPECT_LT(std::abs(tip.y - cell.y), holder->gridSize() * 60);
  }
}

TEST_F(FoldingBlocksLookTest, ALargeBoardFitsTheScreenAboveTheButtons) {
  // 8 x 10 with eight colours in bands, a few holes, about sixty blocks.
  std::vector<std::string> rows;
  for (int r = 0; r < 10; ++r) {
    std::string row;
    for (int x = 0; x < 8; ++x) {
      const int color = (r / 2 + x / 4 * 5) % 8;
      row += (r == 9 && x == 2) || (r == 0 && x == 7) ? '#' : static_cast<char>((x % 4 == 3 && r % 2 ? 'a' : 'A') + color);
    }
    rows.push_back(row);
  }
  Play(rows);
  driver_->Step(2);
  Shot("foldingblocks_large");
  auto shot = driver_->Capture();
  ASSERT_NE(shot, nullptr);
  const Vec2 lowLeft = holder->CellDesignPoint(0, 0), topRight = holder->CellDesignPoint(7, 9);
  EXPECT_GT(lowLeft.x, 20);
  EXPECT_LT(topRight.x, 620);
  EXPECT_GT(topRight.y, 150) << "clear of the top bar";
  EXPECT_LT(lowLeft.y, 960) << "clear of the bottom buttons";
  EXPECT_TRUE(Reads(Cell(*shot, 0, 0), 4));
  EXPECT_TRUE(Reads(Cell(*shot, 5, 0), 1));
  EXPECT_GT(Diff(Cell(*shot, 3, 0), Cell(*shot, 0, 1)), 40) << "a tip cell stays a bare tile";
}

}  // namespace
}  // namespace fb_board_test
