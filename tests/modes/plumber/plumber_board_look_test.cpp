// What the board looks like, drawn headless: every pipe shows its open ends where the
// model has them, and blended water reads as its colour in every theme. PC_SHOT_DIR
// keeps the pictures.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "modes/plumber/plumber_window_fixture.h"
#include "platform/core/log.h"

namespace plumber_test {
namespace {

using game::GameTheme;

// Every kind at every rotation: straights on row 0, elbows row 1, Ts row 2, sources
// row 3, sinks row 4; a cross at 4 and a double elbow at 9.
LevelFile EveryKindAndTurn() {
  LevelFile f{5, {}, {}};
  const PipeType kinds[] = {S, K, T, SRC, SNK};
  for (int row = 0; row < 5; ++row)
    for (int r = 0; r < 4; ++r) f.pipes.push_back({row * 5 + r, kinds[row], row == 3 ? R : row == 4 ? B : W, r * 90});
  f.pipes.push_back({4, S, W, 0});
  f.pipes.push_back({4, S, W, 90});
  f.pipes.push_back({9, K, W, 0});
  f.pipes.push_back({9, K, W, 180});
  return f;
}

int Diff(gfx::Rgba8 a, gfx::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

gfx::Rgba8 PixelAt(const gfx::Image& shot, const gui::GObject* node, platform::Vec2 local) {
  const platform::Vec2 p = node->LocalToGlobal(local);
  return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
}

class PlumberBoardLookTest : public PlumberWindowTest {};

TEST_F(PlumberBoardLookTest, EveryPipeOpensWhereItsModelOpensInEveryRotation) {
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    WindowManager::CloseAllWindow();
    driver_->Step();
    ASSERT_NE(Play(EveryKindAndTurn()), nullptr);
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    // Beside the middle of each edge, on the collar and off the water.
    const platform::Vec2 edge[4] = {{82, 4}, {116, 82}, {38, 116}, {4, 38}};
    for (UIPipeNode* node : Board()->AllNodes()) {
      const PipeList* pipes = PlumberModel::inst().GetPipeModel(node->indexInMap());
      if (!pipes) continue;
      const gfx::Rgba8 tile = PixelAt(*shot, node, {14, 14});
      for (int d = 0; d < 4; ++d) {
        bool open = false;
        for (const PipePtr& p : *pipes) open = open || p->IsExitOpen(d);
        EXPECT_EQ(Diff(PixelAt(*shot, node, edge[d]), tile) > 40, open)
            << "cell " << node->indexInMap() << " exit " << d << " (" << PipeTypeName(pipes->front()->pipeType) << " at "
            << pipes->front()->rotation << ")";
      }
    }
    Shot("plumber_kinds");
  }
}

// Water as it reads on screen: which of the three channels lead.
struct Reading {
  bool red, green, blue;
};
Reading Read(gfx::Rgba8 p) {
  const int hi = std::max({p.r, p.g, p.b});
  return {p.r > hi - 80, p.g > hi - 80, p.b > hi - 80};
}

TEST_F(PlumberBoardLookTest, BlendedWaterFlowsInItsOwnColourInEveryTheme) {
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    WindowManager::CloseAllWindow();
    driver_->Step();
    platform::LogCapture log;
    PlumberWindow* w = Play(BlendLevel());
    ASSERT_NE(w, nullptr);
    // Red and blue in place (two hints), green halfway.
    ASSERT_TRUE(w->OnClickTip());
    ASSERT_TRUE(w->OnClickTip());
    TapCell(16);
    Settle();
    Step(0.2f);  // the water's fade
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    const platform::Vec2 mid{60, 60};
    // Pipes at their middle, sources on their body above the arrow.
    struct Probe {
      int cell;
      platform::Vec2 at;
      bool red, green, blue;
    } probes[] = {{1, mid, true, false, true},       {7, mid, true, false, true},
                  {3, mid, true, false, true},       {16, mid, false, true, false},
                  {0, {60, 30}, true, false, false}, {4, {60, 30}, false, false, true}};
    for (const Probe& p : probes) {
      const Reading r = Read(PixelAt(*shot, Node(p.cell), p.at));
      EXPECT_EQ(r.red, p.red) << "cell " << p.cell;
      EXPECT_EQ(r.green, p.green) << "cell " << p.cell;
      EXPECT_EQ(r.blue, p.blue) << "cell " << p.cell;
    }
    // A dry pipe shows no colour of its own, and the purple sink's ring reads purple.
    const gfx::Rgba8 dry = PixelAt(*shot, Node(23), mid);
    EXPECT_LT(std::max({dry.r, dry.g, dry.b}) - std::min({dry.r, dry.g, dry.b}), 40);
    const Reading ring = Read(PixelAt(*shot, Node(12), {60, 29}));
    EXPECT_TRUE(ring.red && ring.blue && !ring.green);
    EXPECT_TRUE(w->view()->groupColorTip->visible());
    for (const auto& line : log.lines())
      if (line.level >= platform::LogLevel::Warning) ADD_FAILURE() << line.text;
    Shot("plumber_blend");
  }
}

}  // namespace
}  // namespace plumber_test
