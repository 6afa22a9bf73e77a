// The package's views: every declared binding holds, the items build cleanly, and the
// screens look right in each theme (PC_SHOT_DIR keeps the pictures).
#include "modes/sudoku/sudoku_window_fixture.h"

#include <set>
#include <string>
#include <vector>

#include "modes/sudoku/sudoku_stop_window.h"
#include "platform/core/log.h"
#include "platform/gui/package_checker.h"
#include "modes/sudoku/views/sudoku_binder.h"

namespace sudoku_test {
namespace {

using game::GameTheme;

struct Box {
  int x0, y0, x1, y1;
};

// The stage rect of a view, shrunk by `inset` on each side.
Box BoxOf(gui::GObject* view, int inset = 0) {
  const auto a = view->LocalToGlobal({0, 0});
  const auto b = view->LocalToGlobal({view->width(), view->height()});
  return {static_cast<int>(a.x) + inset, static_cast<int>(a.y) + inset, static_cast<int>(b.x) - inset,
          static_cast<int>(b.y) - inset};
}

int Luma(const gfx::Rgba8& p) { return (p.r * 299 + p.g * 587 + p.b * 114) / 1000; }

int MeanLuma(const gfx::Image& img, Box b) {
  long sum = 0, n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x, ++n) sum += Luma(img.At(x, y));
  return n ? static_cast<int>(sum / n) : 0;
}

std::set<uint32_t> Colours(const gfx::Image& img, Box b) {
  std::set<uint32_t> out;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const gfx::Rgba8 p = img.At(x, y);
      out.insert((uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b);
    }
  return out;
}

int Differing(const gfx::Image& a, const gfx::Image& b, Box box) {
  int n = 0;
  for (int y = box.y0; y < box.y1; y += 2)
    for (int x = box.x0; x < box.x1; x += 2) {
      const gfx::Rgba8 p = a.At(x, y), q = b.At(x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

class ViewsTest : public SudokuWindowTest {
 protected:
  void TearDown() override {
    SetTheme(GameTheme::NORMAL);
    SudokuWindowTest::TearDown();
  }
};

TEST_F(ViewsTest, EveryDeclaredBindingHoldsInTheShippedPackage) {
  gui::PackageChecker::ClearDeclarations();
  game::sudoku::SudokuBinder::DeclareAll();
  EXPECT_GE(gui::PackageChecker::declarations().size(), 8u);
  EXPECT_DECLARED_PACKAGES_BIND();
  gui::PackageChecker::ClearDeclarations();
}

TEST_F(ViewsTest, TheItemsBuildWithoutWarnings) {
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Sudoku"), nullptr);
  platform::LogCapture log;
  for (const char* item : {"Candidate", "SudokuNode", "AniNumTips", "GuideNode", "SudokuGuideFrame", "SudokuPlayFrame",
                           "TimerBtn", "ToolBtn", "NoteBtn", "InputNum", "SudokuWindow", "SudokuStopWindow"}) {
    auto obj = gui::UIPackage::CreateObject<gui::GComponent>("Sudoku", item);
    EXPECT_NE(obj, nullptr) << item;
    if (obj) obj->Dispose();
  }
  for (const auto& line : log.lines())
    if (line.level != platform::LogLevel::Info) ADD_FAILURE() << line.text;
}

// Digits (given, entered, clashing), notes, the selection's units and digit.
TEST_F(ViewsTest, TheBoardInEachTheme) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  Enter(3, 1);   // right
  Enter(16, 3);
  TapCell(26);
  TapNoteSwitch();
  for (int d : {2, 5, 9}) TapPad(d);
  TapCell(33);
  for (int d : {1, 4, 6, 7}) TapPad(d);
  TapNoteSwitch();
  TapCell(22);  // a given 6: its units and every other 6 light up
  std::vector<std::shared_ptr<gfx::Image>> shots;
  for (GameTheme t : {GameTheme::NORMAL, GameTheme::NIGHT, GameTheme::CHRISTMAS}) {
    SetTheme(t);
    Step();
    shots.push_back(Shot("board_" + game::ThemeSource::CurrentName()));
    ASSERT_NE(shots.back(), nullptr);
  }
  const Box board = BoxOf(win->uiPanel()->frmPlay);
  for (size_t a = 0; a < shots.size(); ++a)
    for (size_t b = a + 1; b < shots.size(); ++b)
      EXPECT_GT(Differing(*shots[a], *shots[b], board), 5000) << a << " and " << b << " look alike";
  // Each theme draws digits and notes legibly: a cell with a digit holds strongly
  // contrasting pixels, an empty one none.
  for (const auto& shot : shots) {
    auto contrast = [&](int cell) {
      int lo = 255, hi = 0;
      const Box b = BoxOf(win->NodeView(cell), 6);
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
          lo = std::min(lo, Luma(shot->At(x, y)));
          hi = std::max(hi, Luma(shot->At(x, y)));
        }
      return hi - lo;
    };
    EXPECT_GT(contrast(0), 100);   // given
    EXPECT_GT(contrast(3), 60);    // entered
    EXPECT_GT(contrast(26), 40);   // notes
    EXPECT_LT(contrast(80), 10);   // empty
  }
}

TEST_F(ViewsTest, ThePauseCoverHidesEveryCell) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const Box given = BoxOf(win->NodeView(0), 2);
  for (GameTheme t : {GameTheme::NORMAL, GameTheme::NIGHT, GameTheme::CHRISTMAS}) {
    SetTheme(t);
    Step();
    auto open = Shot("open_" + game::ThemeSource::CurrentName());
    ASSERT_NE(open, nullptr);
    EXPECT_GT(Colours(*open, given).size(), 3u);
    Tap(win->uiPanel()->lblTimer);
    ASSERT_TRUE(IsOpen(WindowId::SUDOKU_STOP));
    auto paused = Shot("pause_" + game::ThemeSource::CurrentName());
    ASSERT_NE(paused, nullptr);
    // Under the cover a given's cell is one flat (dimmed) colour.
    EXPECT_EQ(Colours(*paused, given).size(), 1u);
    Tap(Get<game::sudoku::SudokuStopWindow>(WindowId::SUDOKU_STOP)->uiPanel()->btnContinue);
  }
}

TEST_F(ViewsTest, TheTutorialDimsAllButItsUnits) {
  auto* win = OpenLevel(GameMode::EASY, 1, kLevelGuide1);
  ASSERT_NE(win, nullptr);
  for (GameTheme t : {GameTheme::NORMAL, GameTheme::NIGHT}) {
    SetTheme(t);
    Step();
    auto shot = Shot("tutorial_" + game::ThemeSource::CurrentName());
    ASSERT_NE(shot, nullptr);
    // Two empty cells, one in the open block and one outside it: the outside one is dimmed.
    const Box inside = BoxOf(win->NodeView(20), 4), outside = BoxOf(win->NodeView(40), 4);
    EXPECT_GT(MeanLuma(*shot, inside), MeanLuma(*shot, outside) + 15);
  }
}

}  // namespace
}  // namespace sudoku_test
