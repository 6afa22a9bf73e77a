// Writes the Block level pack, <res>/bundle/Block/{mode}_{stage}.json for the five tiers,
// from fixed seeds, so a run reproduces the committed pack. Run by hand:
//   block_levelgen [res-dir]
// A stage's figure is a random polyomino grown on its board until it fills the tier's
// share of it and touches all four sides; it is then cut into the tier's number of
// pieces, grown together from spread-out seed cells, the smallest piece first, so the
// sizes stay close. Every piece's answer is where it was cut from. The file is written
// by the rules' writer and must read back as the same level, pass the rules' checks and
// accept every piece at its answer with the others placed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "modes/block/rules/block_level.h"
#include "modes/block/rules/block_model.h"

namespace fs = std::filesystem;
using namespace game::block;

namespace {

// splitmix64: the same draws from any standard library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : _s(seed) {}
  uint64_t Next() {
    uint64_t z = (_s += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t _s;
};

// A tier's first and last stage; the stages between move from one to the other.
struct Tier {
  const char* name;
  int sideFirst, sideLast;      // board columns and lines
  int piecesFirst, piecesLast;  // pieces, at most BlockDefine::MAX_SHAPE_COUNT
  double fillFirst, fillLast;   // share of the board the figure covers
};
constexpr Tier kTiers[] = {
    {"Easy", 4, 5, 3, 5, 0.70, 0.74},
    {"Normal", 5, 6, 5, 7, 0.74, 0.78},
    {"Hard", 6, 7, 7, 10, 0.78, 0.80},
    {"Elite", 7, 8, 10, 14, 0.80, 0.82},
    {"Elite II", 8, 9, 14, 18, 0.82, 0.84},
};
constexpr int kStages = 30;
constexpr uint64_t kSeed = 1010;
constexpr int kAttempts = 4000;
constexpr int kMinPieceCells = 2;
constexpr int kMaxPieceSide = 4;  // a piece's box, so the tray slots hold it
// From this stage on the top tier's boards have the tray's full 18 pieces.
constexpr int kFullTrayFromStage = 21;

double Lerp(double a, double b, int stage) { return a + (b - a) * (stage - 1) / (kStages - 1); }
int LerpInt(int a, int b, int stage) { return static_cast<int>(std::lround(Lerp(a, b, stage))); }

struct Plan {
  int width = 0, height = 0, pieces = 0, cells = 0;
};

Plan PlanOf(int tier, int stage) {
  const Tier& t = kTiers[tier];
  Plan p;
  // Boards grow a column first, then a line, over the tier.
  const int steps = 2 * (t.sideLast - t.sideFirst);
  const int step = LerpInt(0, steps, stage);
  p.width = t.sideFirst + (step + 1) / 2;
  p.height = t.sideFirst + step / 2;
  p.pieces = LerpInt(t.piecesFirst, t.piecesLast, stage);
  if (tier == 4 && stage >= kFullTrayFromStage) p.pieces = BlockDefine::MAX_SHAPE_COUNT;
  p.cells = static_cast<int>(std::lround(Lerp(t.fillFirst, t.fillLast, stage) * p.width * p.height));
  p.cells = std::max(p.cells, p.pieces * (kMinPieceCells + 1));
  return p;
}

std::vector<int> Neighbours(int cell, int w, int h) {
  std::vector<int> out;
  const int x = cell % w, y = cell / w;
  if (x > 0) out.push_back(cell - 1);
  if (x + 1 < w) out.push_back(cell + 1);
  if (y > 0) out.push_back(cell - w);
  if (y + 1 < h) out.push_back(cell + w);
  return out;
}

// The figure: `cells` connected cells that reach all four sides of the board.
std::optional<std::vector<int>> GrowFigure(const Plan& p, Rng& rng) {
  const int n = p.width * p.height;
  std::vector<int> grid(n, 0);
  std::vector<int> frontier;
  const int start = rng.Below(n);
  grid[start] = 1;
  for (int c : Neighbours(start, p.width, p.height)) frontier.push_back(c);
  for (int placed = 1; placed < p.cells;) {
    if (frontier.empty()) return std::nullopt;
    const int k = rng.Below(static_cast<int>(frontier.size()));
    const int c = frontier[k];
    frontier[k] = frontier.back();
    frontier.pop_back();
    if (grid[c]) continue;
    grid[c] = 1;
    ++placed;
    for (int d : Neighbours(c, p.width, p.height))
      if (!grid[d]) frontier.push_back(d);
  }
  bool left = false, right = false, top = false, bottom = false;
  for (int c = 0; c < n; ++c)
    if (grid[c]) {
      left |= c % p.width == 0;
      right |= c % p.width == p.width - 1;
      top |= c / p.width == 0;
      bottom |= c / p.width == p.height - 1;
    }
  if (!(left && right && top && bottom)) return std::nullopt;
  return grid;
}

// Cuts the figure into `pieces` connected parts; owner per cell (-1 off the figure).
std::optional<std::vector<int>> Split(const std::vector<int>& grid, const Plan& p, Rng& rng) {
  const int n = static_cast<int>(grid.size());
  std::vector<int> figure;
  for (int c = 0; c < n; ++c)
    if (grid[c]) figure.push_back(c);
  std::vector<int> owner(n, -1);
  std::vector<int> size(p.pieces, 0);
  // Seeds: each next one the figure cell farthest (in steps of the board) from those
  // taken, with a random first one and random ties, so the pieces start spread out.
  std::vector<int> seeds{figure[rng.Below(static_cast<int>(figure.size()))]};
  while (static_cast<int>(seeds.size()) < p.pieces) {
    int best = -1, bestD = -1, ties = 0;
    for (int c : figure) {
      int d = n;
      for (int s : seeds) d = std::min(d, std::abs(c % p.width - s % p.width) + std::abs(c / p.width - s / p.width));
      if (d > bestD) {
        bestD = d, best = c, ties = 1;
      } else if (d == bestD && rng.Below(++ties) == 0) {
        best = c;
      }
    }
    if (bestD <= 0) return std::nullopt;
    seeds.push_back(best);
  }
  for (int i = 0; i < p.pieces; ++i) owner[seeds[i]] = i, size[i] = 1;
  int left = static_cast<int>(figure.size()) - p.pieces;
  while (left > 0) {
    // The smallest piece that can still grow takes a random free neighbour cell.
    std::vector<int> order(p.pieces);
    for (int i = 0; i < p.pieces; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return size[a] < size[b]; });
    bool grown = false;
    for (int i : order) {
      std::vector<int> options;
      for (int c : figure)
        if (owner[c] == i)
          for (int d : Neighbours(c, p.width, p.height))
            if (grid[d] && owner[d] < 0) options.push_back(d);
      if (options.empty()) continue;
      owner[options[rng.Below(static_cast<int>(options.size()))]] = i;
      ++size[i];
      --left;
      grown = true;
      break;
    }
    if (!grown) return std::nullopt;
  }
  for (int s : size)
    if (s < kMinPieceCells) return std::nullopt;
  return owner;
}

std::optional<BlockLevelData> Build(const std::vector<int>& grid, const std::vector<int>& owner, const Plan& p) {
  BlockLevelData l;
  l.levelType = BlockLevelType::Rect;
  l.mapWidth = p.width;
  l.mapHeight = p.height;
  l.lstMapGrid = grid;
  for (int i = 0; i < p.pieces; ++i) {
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int c = 0; c < static_cast<int>(owner.size()); ++c)
      if (owner[c] == i) {
        x0 = std::min(x0, c % p.width), x1 = std::max(x1, c % p.width);
        y0 = std::min(y0, c / p.width), y1 = std::max(y1, c / p.width);
      }
    BlockShapeData s;
    s.width = x1 - x0 + 1;
    s.height = y1 - y0 + 1;
    if (s.width > kMaxPieceSide || s.height > kMaxPieceSide) return std::nullopt;
    s.lstGrid.assign(static_cast<size_t>(s.width * s.height), 0);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (owner[y * p.width + x] == i) s.lstGrid[(y - y0) * s.width + (x - x0)] = 1;
    s.tipPos = y0 * p.width + x0;
    l.lstShape.push_back(std::move(s));
  }
  return l;
}

// Tray order should not give the answer away: pieces are shuffled.
void Shuffle(BlockLevelData& l, Rng& rng) {
  for (int i = static_cast<int>(l.lstShape.size()) - 1; i > 0; --i) std::swap(l.lstShape[i], l.lstShape[rng.Below(i + 1)]);
}

// The tutorial board, drawn by hand: a full 4 x 3 rectangle of three pieces.
//   A A B B
//   A C C B
//   C C C B
BlockLevelData GuideLevel() {
  BlockLevelData l;
  l.mapWidth = 4;
  l.mapHeight = 3;
  l.lstMapGrid.assign(12, 1);
  l.lstShape = {{2, 2, {1, 1, 1, 0}, 0}, {2, 3, {1, 1, 0, 1, 0, 1}, 2}, {3, 2, {0, 1, 1, 1, 1, 1}, 4}};
  return l;
}

// The checks the pack test makes, so a bad board never gets written.
std::string Check(const BlockLevelData& l) {
  if (std::string e = ValidateLevel(l); !e.empty()) return e;
  int covered = 0;
  for (const BlockShapeData& s : l.lstShape) covered += s.CoveredCount();
  if (covered != l.CanPlaceCount()) return "the pieces do not cover the figure exactly";
  BlockModel model;
  model.Enter(2, 2, l);  // not the guide level: the full rules apply
  BlockModelProxy proxy(model);
  for (size_t i = 0; i < l.lstShape.size(); ++i) model.dicPlacedShape[static_cast<int>(i)] = l.lstShape[i].tipPos;
  for (size_t i = 0; i < l.lstShape.size(); ++i)
    if (!proxy.CanPlaceShape(proxy.GetColumnAndLine(l.lstShape[i].tipPos), static_cast<int>(i)))
      return "piece " + std::to_string(i) + " is refused at its answer";
  const auto back = ParseLevel(l.ToJson());
  if (!back || !(*back.value == l)) return "the file does not read back as written";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? argv[1] : "res";
  int failed = 0;
  for (int tier = 0; tier < 5; ++tier)
    for (int stage = 1; stage <= kStages; ++stage) {
      const int mode = tier + 1;
      std::optional<BlockLevelData> level;
      if (mode == 1 && stage == 1) {
        level = GuideLevel();
      } else {
        const Plan plan = PlanOf(tier, stage);
        Rng rng(kSeed * 1000003ULL + static_cast<uint64_t>(mode * 100 + stage));
        for (int attempt = 0; attempt < kAttempts && !level; ++attempt) {
          auto grid = GrowFigure(plan, rng);
          if (!grid) continue;
          auto owner = Split(*grid, plan, rng);
          if (!owner) continue;
          level = Build(*grid, *owner, plan);
        }
        if (level) Shuffle(*level, rng);
      }
      const std::string name = std::to_string(mode) + "_" + std::to_string(stage);
      if (!level) {
        std::fprintf(stderr, "%s: no board found\n", name.c_str());
        ++failed;
        continue;
      }
      if (std::string e = Check(*level); !e.empty()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.c_str());
        ++failed;
        continue;
      }
      if (std::string e = BlockIOManager::inst().SaveLevelData(mode, stage, *level, res); !e.empty()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.c_str());
        ++failed;
        continue;
      }
      std::printf("%s %s: %d x %d, %zu pieces, %d cells\n", kTiers[tier].name, name.c_str(), level->mapWidth,
                  level->mapHeight, level->lstShape.size(), level->CanPlaceCount());
    }
  return failed ? 1 : 0;
}
