// Cost of the rules on the largest board (12 × 12, four colours in bands of three rows,
// a key on the first and a lock on each of the others): one drag step as the window
// makes it every 0.01 s (the step, its change report and the shapes), and a whole hint
// replay from a fresh board to the finished level.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "modes/colorfill/rules/colorfill_play.h"
#include "platform/core/log.h"

using namespace game::colorfill;

namespace {

constexpr int kSide = ColorFillDefine::MAX_SIDE;

LevelData Board() {
  LevelData d;
  d.level = d.stage = 1;
  d.maxCol = d.maxRow = kSide;
  d.lstGridData.resize(kSide * kSide);
  for (int band = 0; band < 4; ++band) {
    // a snake through rows 3b..3b+2, column by column
    std::vector<int> cells;
    for (int c = 0; c < kSide; ++c)
      for (int k = 0; k < 3; ++k) cells.push_back((3 * band + (c % 2 ? 2 - k : k)) * kSide + c);
    for (size_t p = 0; p < cells.size(); ++p)
      d.lstGridData[cells[p]] = {cells[p], static_cast<ColorType>(band), static_cast<int>(p)};
  }
  d.lstKeys = std::vector<int32_t>{1 * kSide + 5};
  d.lstLocks = std::vector<int32_t>{4 * kSide + 6, 7 * kSide + 7, 10 * kSide + 8};
  return d;
}

struct Stats {
  double mean, median, p99, max;
};

Stats Summarise(std::vector<double>& us) {
  std::sort(us.begin(), us.end());
  double sum = 0;
  for (double v : us) sum += v;
  return {sum / us.size(), us[us.size() / 2], us[us.size() * 99 / 100], us.back()};
}

void Print(const char* name, size_t n, const Stats& s) {
  std::printf("%s: %zu runs\n  mean %.2f us   median %.2f us   p99 %.2f us   max %.2f us\n", name, n, s.mean, s.median,
              s.p99, s.max);
}

double DragSteps(const LevelData& level, int steps) {
  ColorFillModel model;
  if (!model.SetLevelData(level)) return -1;
  ColorFillPlay play(model);
  play.SetUpLevel();
  play.SetCellCentres(ColorFillPlay::GridCentres(kSide, kSide, ColorFillDefine::ColorFillSize));
  // The key colour first, so the lock colours can be drawn through their locks.
  play.OnClickHint();
  const ColorType color = ColorType::GREEN1;  // the bottom band, through its lock
  const std::vector<int32_t> tip = *model.lstColorPointTip.Find(color);
  std::vector<double> us;
  us.reserve(steps);
  while (static_cast<int>(us.size()) < steps) {
    play.OnTouchBegin();
    if (auto cut = play.OnGridTouchBegin(model.lstGridPointTip[tip.front()].idx)) play.CutAll(*cut);
    (void)play.TakeChanges();
    for (size_t j = 1; j + 1 < tip.size() && static_cast<int>(us.size()) < steps; ++j) {
      const int cell = model.lstGridPointTip[tip[j]].idx;
      const CellCentre c = play.cellCentres()[cell];
      const auto t0 = std::chrono::steady_clock::now();
      const int near = play.GetNearestGrid(c.x, c.y);
      DragResult r = play.OnGridTouchOver(near, c.x, c.y);
      PlayChanges ch = play.TakeChanges();
      const auto t1 = std::chrono::steady_clock::now();
      if (r.step != 1 || ch.filled.size() != 1) {
        std::fprintf(stderr, "drag step %zu did not add its cell\n", j);
        std::exit(1);
      }
      us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    play.OnTouchEnd();
  }
  const Stats s = Summarise(us);
  Print("drag step on 12x12", us.size(), s);
  return s.p99;
}

double HintReplays(const LevelData& level, int runs) {
  std::vector<double> us;
  int hints = 0;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    const bool done = ReplayHints(level, &hints);
    const auto t1 = std::chrono::steady_clock::now();
    if (!done) {
      std::fprintf(stderr, "the hints do not finish the board\n");
      std::exit(1);
    }
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  const Stats s = Summarise(us);
  std::printf("full hint replay (%d hints, load included)\n", hints);
  Print("  replay", us.size(), s);
  return s.p99;
}

}  // namespace

int main(int argc, char** argv) {
  int steps = 20000, runs = 300;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) steps = std::max(100, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(10, std::atoi(argv[++i]));
  }
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);
  const LevelData level = Board();
  const double drag = DragSteps(level, steps);
  const double replay = HintReplays(level, runs);
  // A drag step runs every 0.01 s and a hint on a click: both must stay far below a frame.
  std::printf("goal: drag step under 100 us (p99 %.2f us) -> %s\n", drag, drag >= 0 && drag < 100.0 ? "met" : "MISSED");
  std::printf("goal: hint replay under 5000 us (p99 %.2f us) -> %s\n", replay, replay < 5000.0 ? "met" : "MISSED");
  return 0;
}
