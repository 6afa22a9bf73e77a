// Writes the three Tangram level packs from fixed seeds, so a run reproduces the
// committed files. Run by hand:
//   tangram_levelgen [res-dir]
// bundle/Tangram/{tier+1}_{stage}.json: five tiers of squares cut along grid lines and
// cell diagonals (cut.h), more and smaller pieces tier by tier; EASY 1 is the guide.
// bundle/TangramShapes/1_{stage}.json: drawn silhouettes cut the same way into a few big
// pieces. bundle/TangramClassic/1_{stage}.json: figures laid from the seven classic
// pieces, turned and flipped.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cut.h"
#include "figures.h"
#include "modes/tangram/rules/tangram_defs.h"
#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/rules/tangram_model.h"
#include "platform/geometry/geometry.h"

namespace fs = std::filesystem;
using namespace tangram_pack;
using namespace game::tangram;

namespace {

constexpr int kStages = 30;
// Pieces with more corners are hard to read in the tray.
constexpr size_t kMaxCorners = 8;
// The tray's "Shapes" page lays out six slots.
constexpr int kShapesMostPieces = 6;

// A level before it is written: board-coordinate polygons in doubled units.
struct Level {
  int columns = 0, lines = 0;
  IPolygon container;
  std::vector<IPolygon> pieces;  // at their answers, in tray order
  std::vector<std::string> guide;
};

geom::Point Real(IPoint p) { return {p.x / 2.0, p.y / 2.0}; }

IPoint MinCorner(const IPolygon& polygon) {
  IPoint m = polygon.front();
  for (const IPoint& p : polygon) m.x = std::min(m.x, p.x), m.y = std::min(m.y, p.y);
  return m;
}

// Snap points: every vertex of every piece at its answer, once, top row first.
std::vector<geom::Point> BasePoints(const Level& level) {
  std::set<std::pair<int, int>> seen;
  for (const IPolygon& piece : level.pieces)
    for (const IPoint& p : piece) seen.insert({p.y, p.x});
  std::vector<geom::Point> out;
  for (const auto& [y, x] : seen) out.push_back(Real({x, y}));
  return out;
}

// The rules' record of a level: each piece moved to (0, 0), its answer offset beside it.
TangramLevelData Record(const Level& level, int mode, int stage) {
  TangramLevelData data;
  data.mode = mode;
  data.level = stage;
  data.lineCount = level.lines;
  data.columnCount = level.columns;
  data.canPlaceContainer = TangramPolygon{};
  for (const IPoint& p : level.container) data.canPlaceContainer->vertices.push_back(Real(p));
  data.basePoint = BasePoints(level);
  for (const IPolygon& piece : level.pieces) {
    const IPoint m = MinCorner(piece);
    TangramPolygon local;
    for (const IPoint& p : piece) local.vertices.push_back(Real({p.x - m.x, p.y - m.y}));
    data.lstPolygon.push_back(std::move(local));
    data.lstStandardPos.push_back(Real(m));
  }
  if (!level.guide.empty()) data.lstGuideTransition = level.guide;
  return data;
}

// What the play window would refuse: a piece not accepted at its answer with all the
// others placed, or a drag that ends at the answer (its raw offset, or the drawn view's
// corner VIEW_OFFSET up-left of it) and lands elsewhere or nowhere.
std::string CheckPlay(const TangramLevelData& level) {
  for (int i = 0; i < level.ShapeCount(); ++i) {
    const std::string what = "piece " + std::to_string(i);
    const geom::Polygon& piece = level.lstPolygon[i].vertices;
    for (double shrink : {TangramDefine::CONTAINER_OFFSET, TangramDefine::OVERLAP_OFFSET_2})
      if (geom::Offset(piece, shrink).empty()) return what + " vanishes under the shrink";
    TangramModel model;
    model.levelData = level;
    model.Init();
    for (int k = 0; k < level.ShapeCount(); ++k)
      if (k != i) model.dicPlacedPolygon[k] = level.AnswerPolygon(k);
    model.selectIndex = i;
    const TangramModelProxy proxy(model);
    if (!proxy.CanPlaceShape(level.AnswerPolygon(i))) return what + " is refused at its answer";
    const geom::Point answer = level.lstStandardPos[i];
    const geom::Bounds b = geom::GetBounds(piece);
    const double grow = TangramDefine::VIEW_OFFSET;
    for (geom::Point raw : {answer, geom::Point{answer.x - grow, answer.y - grow}}) {
      const std::optional<geom::Point> landing = proxy.FindLanding(
          GetAroundPos(raw, piece, b.width + 2 * grow, b.height + 2 * grow, &*level.basePoint, level.columnCount,
                       level.lineCount),
          piece);
      if (!landing || !(*landing == answer)) return what + ": a drag ending at its answer lands elsewhere";
    }
  }
  return "";
}

// Written by the rules' writer; the file must read back as the same level, validate and
// play out.
bool Write(const fs::path& res, const char* folder, int mode, int stage, const Level& level, std::string& why) {
  const TangramLevelData data = Record(level, mode, stage);
  if (std::string fault = ValidateLevel(data); !fault.empty()) {
    why = "the level is refused: " + fault;
    return false;
  }
  if (std::string fault = CheckPlay(data); !fault.empty()) {
    why = fault;
    return false;
  }
  const fs::path dir = res / "bundle" / folder;
  fs::create_directories(dir);
  const fs::path file = dir / (std::to_string(mode) + "_" + std::to_string(stage) + ".json");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << data.ToJson() << '\n';
    if (!out) {
      why = "cannot write " + file.string();
      return false;
    }
  }
  std::ifstream in(file, std::ios::binary);
  const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const TangramParsed parsed = ParseLevel(back);
  if (!parsed || !(*parsed.value == data)) {
    why = "the file does not read back: " + parsed.error;
    return false;
  }
  return true;
}

// A level from its container and its pieces as regions, the pieces in a random tray order.
std::optional<Level> Assemble(const Region& container, std::vector<Region> pieces, Rng& rng) {
  Level level;
  const std::optional<IPolygon> outline = Outline(container);
  if (!outline) return std::nullopt;
  level.container = *outline;
  for (const IPoint& p : level.container)
    level.columns = std::max(level.columns, p.x / 2), level.lines = std::max(level.lines, p.y / 2);
  for (int k = static_cast<int>(pieces.size()) - 1; k > 0; --k) std::swap(pieces[k], pieces[rng.Below(k + 1)]);
  for (const Region& piece : pieces) {
    const std::optional<IPolygon> o = Outline(piece);
    if (!o) return std::nullopt;
    level.pieces.push_back(*o);
  }
  return level;
}

// How plain a cut is: few vertices a piece, pieces of like size, no two alike.
std::optional<double> CutScore(const std::vector<Region>& pieces) {
  std::set<Region> shapes;
  size_t smallest = SIZE_MAX, largest = 0;
  double vertices = 0;
  for (const Region& p : pieces) {
    if (!shapes.insert(Normalized(p)).second) return std::nullopt;
    smallest = std::min(smallest, p.size()), largest = std::max(largest, p.size());
    const size_t corners = Outline(p)->size();
    if (corners > kMaxCorners) return std::nullopt;
    vertices += static_cast<double>(corners);
  }
  const double ratio = static_cast<double>(largest) / static_cast<double>(smallest);
  if (ratio > 3.0) return std::nullopt;
  return -vertices / static_cast<double>(pieces.size()) - 1.5 * ratio;
}

// The atoms of a container: its cells, each whole or cut along a random diagonal.
std::vector<Region> Atoms(const Region& container, double diagonalChance, Rng& rng) {
  std::set<std::pair<int, int>> cells;
  for (const Quarter& q : container) cells.insert({q.r, q.c});
  std::vector<Region> atoms;
  for (const auto& [r, c] : cells) {
    int have = 0;
    for (int side = kTop; side <= kLeft; ++side) have += container.contains({c, r, side});
    if (have == 4) {
      const Split split =
          rng.Chance(diagonalChance) ? (rng.Chance(0.5) ? Split::Slash : Split::Backslash) : Split::None;
      for (Region& a : CellAtoms(c, r, split)) atoms.push_back(std::move(a));
    } else {
      Region part;
      for (int side = kTop; side <= kLeft; ++side)
        if (container.contains({c, r, side})) part.insert({c, r, side});
      atoms.push_back(std::move(part));
    }
  }
  return atoms;
}

std::optional<Level> CutLevel(const Region& container, int pieceCount, double diagonalChance, int attempts,
                              Rng& rng) {
  std::optional<std::vector<Region>> best;
  double bestScore = 0;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const std::vector<Region> atoms = Atoms(container, diagonalChance, rng);
    std::optional<std::vector<Region>> cut = Partition(atoms, pieceCount, rng);
    if (!cut) continue;
    const std::optional<double> score = CutScore(*cut);
    if (score && (!best || *score > bestScore)) best = std::move(cut), bestScore = *score;
  }
  if (!best) return std::nullopt;
  return Assemble(container, *best, rng);
}

Region Rectangle(int columns, int lines) {
  Region out;
  for (int r = 0; r < lines; ++r)
    for (int c = 0; c < columns; ++c)
      for (const Region& a : CellAtoms(c, r, Split::None)) out.insert(a.begin(), a.end());
  return out;
}

// The guide of EASY 1: a square in three triangles, placed in tray order.
Level GuideLevel() {
  Level level;
  level.columns = level.lines = 4;
  level.container = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
  level.pieces = {{{0, 0}, {8, 0}, {0, 8}}, {{8, 0}, {8, 8}, {4, 4}}, {{4, 4}, {8, 8}, {0, 8}}};
  for (size_t i = 0; i < level.pieces.size(); ++i) level.guide.push_back("tGuide" + std::to_string(i));
  return level;
}

struct Tier {
  const char* name;
  int sizeFirst, sizeLast;      // square boards
  int piecesFirst, piecesLast;
  double diagonalFirst, diagonalLast;  // chance of a cell cut along a diagonal
};
// Boards and piece counts grow with the tier and never shrink from one tier to the next;
// the last stages of the top tier fill all eighteen tray slots.
constexpr Tier kTiers[] = {
    {"Easy", 4, 5, 3, 5, 0.3, 0.35},        {"Normal", 5, 6, 5, 8, 0.3, 0.35},
    {"Hard", 6, 7, 8, 11, 0.3, 0.4},        {"Elite", 7, 8, 11, 14, 0.35, 0.4},
    {"Elite II", 8, 9, 14, 18, 0.35, 0.4},
};

double Lerp(double a, double b, int stage) { return a + (b - a) * (stage - 1) / (kStages - 1); }
int LerpInt(int a, int b, int stage) { return static_cast<int>(std::lround(Lerp(a, b, stage))); }

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(PC_RES_DIR);
  int failures = 0;
  auto report = [&](const char* set, int mode, int stage, const std::optional<Level>& level, const char* folder) {
    std::string why = "no cut or figure meets the stage";
    if (!level || !Write(res, folder, mode, stage, *level, why)) {
      std::fprintf(stderr, "%s %d_%d: %s\n", set, mode, stage, why.c_str());
      ++failures;
      return;
    }
    std::printf("%s %d_%d\t%dx%d\tpieces %zu\n", set, mode, stage, level->columns, level->lines,
                level->pieces.size());
  };

  for (int t = 0; t < static_cast<int>(std::size(kTiers)); ++t) {
    const Tier& tier = kTiers[t];
    const int mode = t + 1;
    for (int stage = 1; stage <= kStages; ++stage) {
      std::optional<Level> level;
      if (mode == 1 && stage == 1) {
        level = GuideLevel();
      } else {
        Rng rng(5000 + static_cast<uint64_t>(mode) * 1000 + static_cast<uint64_t>(stage));
        const int size = LerpInt(tier.sizeFirst, tier.sizeLast, stage);
        level = CutLevel(Rectangle(size, size), LerpInt(tier.piecesFirst, tier.piecesLast, stage),
                         Lerp(tier.diagonalFirst, tier.diagonalLast, stage), 200, rng);
      }
      report("Tangram", mode, stage, level, "Tangram");
    }
  }

  const std::vector<Figure> shapes = ShapeFigures();
  for (int stage = 1; stage <= kStages; ++stage) {
    Rng rng(6000 + static_cast<uint64_t>(stage));
    std::optional<Level> level;
    if (stage <= static_cast<int>(shapes.size())) {
      const Figure& f = shapes[stage - 1];
      level = CutLevel(Silhouette(f.rows), LerpInt(3, kShapesMostPieces, stage), 0.5, 80, rng);
    }
    report("TangramShapes", 1, stage, level, "TangramShapes");
  }

  std::set<Region> figures;
  for (int stage = 1; stage <= kStages; ++stage) {
    Rng rng(7000 + static_cast<uint64_t>(stage));
    std::optional<Level> level;
    std::optional<std::vector<Region>> laid;
    if (stage == 1) {
      // The set opens with the square the seven pieces are cut from.
      laid.emplace();
      for (const IPolygon& p : ClassicPieces()) laid->push_back(Rasterize(p));
    } else {
      laid = ClassicFigure(stage, figures, rng);
    }
    if (laid) {
      Region all;
      for (const Region& p : *laid) all.insert(p.begin(), p.end());
      figures.insert(Normalized(all));
      level = Assemble(all, *laid, rng);
    }
    report("TangramClassic", 1, stage, level, "TangramClassic");
  }
  if (failures) std::fprintf(stderr, "%d stages failed\n", failures);
  return failures ? 1 : 0;
}
