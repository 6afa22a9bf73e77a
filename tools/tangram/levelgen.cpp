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

namespace fs = std::filesystem;
using namespace tangram_pack;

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

// Coordinates are never negative here; cell middles write as halves.
std::string Number(int doubled) { return std::to_string(doubled / 2) + (doubled % 2 ? ".5" : ""); }

std::string PointJson(IPoint p) {
  std::string out = "{\"x\":";
  out += Number(p.x);
  out += ",\"y\":";
  out += Number(p.y);
  out += '}';
  return out;
}

std::string PolygonJson(const IPolygon& polygon) {
  std::string out = "{\"vertices\":[";
  for (size_t i = 0; i < polygon.size(); ++i) {
    if (i) out += ',';
    out += PointJson(polygon[i]);
  }
  out += "],\"Timestamp\":0}";
  return out;
}

IPoint MinCorner(const IPolygon& polygon) {
  IPoint m = polygon.front();
  for (const IPoint& p : polygon) m.x = std::min(m.x, p.x), m.y = std::min(m.y, p.y);
  return m;
}

// Snap points: every vertex of every piece at its answer, top row first.
std::vector<IPoint> BasePoints(const Level& level) {
  std::set<std::pair<int, int>> seen;
  for (const IPolygon& piece : level.pieces)
    for (const IPoint& p : piece) seen.insert({p.y, p.x});
  std::vector<IPoint> out;
  for (const auto& [y, x] : seen) out.push_back({x, y});
  return out;
}

std::string LevelJson(const Level& level, int mode, int stage) {
  std::string out = "{\"mode\":" + std::to_string(mode) + ",\"level\":" + std::to_string(stage) +
                    ",\"lineCount\":" + std::to_string(level.lines) +
                    ",\"columnCount\":" + std::to_string(level.columns) +
                    ",\"canPlaceContainer\":" + PolygonJson(level.container) + ",\"basePoint\":[";
  const std::vector<IPoint> base = BasePoints(level);
  for (size_t i = 0; i < base.size(); ++i) {
    if (i) out += ',';
    out += PointJson(base[i]);
  }
  out += "],\"lstPolygon\":[";
  for (size_t i = 0; i < level.pieces.size(); ++i) {
    const IPoint m = MinCorner(level.pieces[i]);
    IPolygon local;
    for (const IPoint& p : level.pieces[i]) local.push_back({p.x - m.x, p.y - m.y});
    if (i) out += ',';
    out += PolygonJson(local);
  }
  out += "],\"lstStandardPos\":[";
  for (size_t i = 0; i < level.pieces.size(); ++i) {
    if (i) out += ',';
    out += PointJson(MinCorner(level.pieces[i]));
  }
  out += "]";
  if (!level.guide.empty()) {
    out += ",\"lstGuideTransition\":[";
    for (size_t i = 0; i < level.guide.size(); ++i) {
      if (i) out += ',';
      out += '"';
      out += level.guide[i];
      out += '"';
    }
    out += "]";
  }
  return out + "}";
}

bool Write(const fs::path& res, const char* folder, int mode, int stage, const Level& level) {
  const fs::path dir = res / "bundle" / folder;
  fs::create_directories(dir);
  const fs::path file = dir / (std::to_string(mode) + "_" + std::to_string(stage) + ".json");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << LevelJson(level, mode, stage) << '\n';
  return static_cast<bool>(out);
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
    if (!level || !Write(res, folder, mode, stage, *level)) {
      std::fprintf(stderr, "%s %d_%d: no level\n", set, mode, stage);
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
    if (std::optional<std::vector<Region>> laid = ClassicFigure(stage, figures, rng)) {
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
