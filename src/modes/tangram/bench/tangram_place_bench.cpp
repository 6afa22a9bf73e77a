// Time of the placement test while a piece is dragged: one candidate test with 17 placed
// pieces (goal: under 0.5 ms), and whole drag moves (the candidates of one touch tried in
// order) on a board of 18 triangles and on the busiest packaged level, where every
// piece in turn is dragged over the whole board with the others at their answers.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/rules/tangram_model.h"
#include "platform/core/log.h"

using namespace game::tangram;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kGoalMs = 0.5;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The best of a few runs, so a stray interruption does not count as the move's cost.
template <class F>
double Best(F&& f, int runs = 5) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = Clock::now();
    f();
    best = std::min(best, Ms(t0, Clock::now()));
  }
  return best;
}

// A 6 x 6 board cut into nine 2 x 2 squares, each halved along a diagonal.
TangramLevelData Triangles() {
  TangramLevelData l;
  l.columnCount = l.lineCount = 6;
  l.canPlaceContainer = TangramPolygon{{{0, 0}, {6, 0}, {6, 6}, {0, 6}}};
  l.basePoint.emplace();
  for (int y = 0; y <= 6; y += 2)
    for (int x = 0; x <= 6; x += 2) l.basePoint->push_back({double(x), double(y)});
  for (int y = 0; y < 6; y += 2)
    for (int x = 0; x < 6; x += 2) {
      const bool slash = (x + y) % 4 == 0;
      const geom::Polygon a = slash ? geom::Polygon{{0, 0}, {2, 0}, {0, 2}} : geom::Polygon{{0, 0}, {2, 0}, {2, 2}};
      const geom::Polygon b = slash ? geom::Polygon{{2, 0}, {2, 2}, {0, 2}} : geom::Polygon{{0, 0}, {2, 2}, {0, 2}};
      for (const geom::Polygon& p : {a, b}) {
        l.lstPolygon.push_back({p});
        l.lstStandardPos.push_back({double(x), double(y)});
      }
    }
  return l;
}

struct Moves {
  std::vector<double> ms;
  double worstCandidate = 0;
  std::string worst;
};

// Piece `index` dragged over the board on a grid of raw offsets, with every other piece
// at its answer.
void DragOver(const TangramLevelData& level, int index, Moves& out) {
  TangramModel model;
  TangramModelProxy proxy(model);
  model.levelData = level;
  model.Init();
  for (int i = 0; i < level.ShapeCount(); ++i)
    if (i != index) model.PlaceShape(i, level.AnswerPolygon(i));
  model.selectIndex = index;
  const geom::Polygon& piece = level.lstPolygon[static_cast<size_t>(index)].vertices;
  const geom::Bounds b = geom::GetBounds(piece);
  const std::vector<geom::Point>* bases = level.basePoint ? &*level.basePoint : nullptr;
  for (double y = -1; y <= level.lineCount; y += 0.25)
    for (double x = -1; x <= level.columnCount; x += 0.25) {
      std::vector<geom::Point> candidates;
      std::optional<geom::Point> landing;
      const double ms = Best([&] {
        candidates = GetAroundPos({x, y}, piece, b.width, b.height, bases, level.columnCount, level.lineCount);
        landing = proxy.FindLanding(candidates, piece);
      });
      out.ms.push_back(ms);
      if (ms >= *std::max_element(out.ms.begin(), out.ms.end())) {
        char name[96];
        std::snprintf(name, sizeof name, "piece %d at (%.2f, %.2f), %zu candidates, %s", index, x, y, candidates.size(),
                      landing ? "lands" : "none legal");
        out.worst = name;
      }
      for (geom::Point c : candidates) {
        const geom::Polygon at = geom::Translate(piece, c);
        out.worstCandidate = std::max(out.worstCandidate, Best([&] { (void)proxy.CanPlaceShape(at); }, 3));
      }
    }
}

void Report(const std::string& title, Moves m) {
  if (m.ms.empty()) return;
  std::sort(m.ms.begin(), m.ms.end());
  std::printf("%s: %zu moves: p50 %.3f ms  p99 %.3f ms  max %.3f ms (%s)\n", title.c_str(), m.ms.size(),
              m.ms[m.ms.size() / 2], m.ms[m.ms.size() * 99 / 100], m.ms.back(), m.worst.c_str());
  std::printf("  slowest single candidate test: %.4f ms -> %s\n", m.worstCandidate,
              m.worstCandidate < kGoalMs ? "under 0.5 ms" : "OVER 0.5 ms");
}

}  // namespace

int main(int argc, char** argv) {
  // Another resource folder may be named (to measure a pack not yet in this tree).
  const std::filesystem::path res = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(PC_RES_DIR);
  platform::Log::SetEchoLevel(platform::LogLevel::Warning);

  // One candidate test with 17 placed pieces: the last triangle at its answer (every
  // check runs and passes) and pushed half a unit into its neighbour.
  const TangramLevelData tri = Triangles();
  {
    TangramModel model;
    TangramModelProxy proxy(model);
    model.levelData = tri;
    model.Init();
    const int last = tri.ShapeCount() - 1;
    for (int i = 0; i < last; ++i) model.PlaceShape(i, tri.AnswerPolygon(i));
    model.selectIndex = last;
    const geom::Polygon answer = tri.AnswerPolygon(last);
    const geom::Polygon pushed = geom::Translate(answer, {-0.5, 0});
    bool ok = false, refused = true;
    constexpr int kRuns = 2000;
    auto t0 = Clock::now();
    for (int i = 0; i < kRuns; ++i) ok = proxy.CanPlaceShape(answer);
    const double accepted = Ms(t0, Clock::now()) / kRuns;
    t0 = Clock::now();
    for (int i = 0; i < kRuns; ++i) refused = !proxy.CanPlaceShape(pushed);
    const double overlapping = Ms(t0, Clock::now()) / kRuns;
    std::printf("one candidate test, 17 placed: at the answer %.4f ms (%s), overlapping %.4f ms (%s) -> %s\n", accepted,
                ok ? "accepted" : "REFUSED", overlapping, refused ? "refused" : "ACCEPTED",
                std::max(accepted, overlapping) < kGoalMs ? "under 0.5 ms" : "OVER 0.5 ms");
  }
  Moves triMoves;
  for (int i = 0; i < tri.ShapeCount(); ++i) DragOver(tri, i, triMoves);
  Report("18 triangles on 6 x 6", triMoves);

  // The busiest packaged level: most pieces, then most vertices.
  std::string busiestName;
  std::optional<TangramLevelData> busiest;
  size_t busiestVertices = 0;
  int levels = 0;
  for (const char* set : {"bundle/Tangram", "bundle/TangramShapes", "bundle/TangramClassic"}) {
    const std::filesystem::path dir = res / set;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      TangramParsed parsed = ParseLevel(text.str());
      if (!parsed) {
        std::printf("%s/%s refused: %s\n", set, entry.path().filename().c_str(), parsed.error.c_str());
        continue;
      }
      ++levels;
      size_t vertices = 0;
      for (const TangramPolygon& p : parsed.value->lstPolygon) vertices += p.vertices.size();
      if (!busiest || parsed.value->ShapeCount() > busiest->ShapeCount() ||
          (parsed.value->ShapeCount() == busiest->ShapeCount() && vertices > busiestVertices)) {
        busiest = std::move(parsed.value);
        busiestVertices = vertices;
        busiestName = std::string(set) + "/" + entry.path().stem().string();
      }
    }
  }
  if (!busiest) {
    std::printf("no packaged levels under %s\n", res.c_str());
    return 0;
  }
  Moves shipped;
  for (int i = 0; i < busiest->ShapeCount(); ++i) DragOver(*busiest, i, shipped);
  std::printf("%d packaged levels; the busiest is %s: %d pieces, %zu vertices, %d x %d\n", levels, busiestName.c_str(),
              busiest->ShapeCount(), busiestVertices, busiest->columnCount, busiest->lineCount);
  Report("busiest packaged level", shipped);
  return 0;
}
