#include "figures.h"

#include <algorithm>
#include <array>
#include <climits>

namespace tangram_pack {

std::vector<Figure> ShapeFigures() {
  // Half cells: 'q' top-left, 'p' top-right, 'd' bottom-right, 'b' bottom-left filled.
  std::vector<Figure> figures = {
      {"house", {".db.", "d##b", ".##.", ".##."}},
      {"arrow", {"..b.", "###b", "###q", "..q."}},
      {"octagon", {"d##b", "####", "####", "p##q"}},
      {"diamond", {".db.", "d##b", "p##q", ".pq."}},
      {"heart", {"d#bd#b", "######", "p####q", ".p##q.", "..pq.."}},
      {"boat", {"..#b..", "..##b.", "######", "p####q"}},
      {"stairs", {"#...", "##..", "###.", "####"}},
      {"tree", {"..db..", ".d##b.", "d####b", "..##.."}},
      {"fish", {".d#b.d", "d#####", "p#####", ".p#q.p"}},
      {"tee", {"####", "####", ".##.", ".##."}},
      {"ell", {"##..", "##..", "##..", "####"}},
      {"rocket", {".db.", ".##.", ".##.", "d##b", "#..#"}},
      {"mushroom", {".d##b.", "d####b", "..##..", "..##.."}},
      {"trophy", {"####", "p##q", ".##.", "d##b"}},
      {"hourglass", {"####", "p##q", ".##.", "d##b", "####"}},
      {"triangle", {"..db..", ".d##b.", "d####b"}},
      {"trapezoid", {".d##b.", "d####b", "######"}},
      {"parallelogram", {".d###q", "d###q."}},
      {"zigzag", {"##..", "####", "..##"}},
      {"bolt", {"..d#", ".d#q", "d#q."}},
      {"hexagon", {".d##b.", "d####b", "p####q", ".p##q."}},
      {"cat", {"b..d", "####", "####", "p##q"}},
      {"crown", {"dbdbdb", "######", "######"}},
      {"cross", {".#.", "###", ".#.", ".#.", ".#."}},
      {"pyramid", {"..##..", ".####.", "######"}},
      {"cup", {"#..#", "#..#", "####", "p##q"}},
      {"pencil", {"d#####", "p#####"}},
      {"flag", {"####", "####", "#...", "#...", "#..."}},
      {"key", {"##....", "######", "##..#."}},
      {"ramp", {"b...", "#b..", "##b.", "###b"}},
  };
  std::stable_sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) {
    return Silhouette(a.rows).size() < Silhouette(b.rows).size();
  });
  return figures;
}

std::vector<IPolygon> ClassicPieces() {
  return {
      {{0, 0}, {8, 0}, {4, 4}},          // large triangle
      {{0, 0}, {4, 4}, {0, 8}},          // large triangle
      {{8, 4}, {8, 8}, {4, 8}},          // medium triangle
      {{8, 0}, {8, 4}, {6, 2}},          // small triangle
      {{4, 4}, {6, 6}, {2, 6}},          // small triangle
      {{4, 4}, {6, 2}, {8, 4}, {6, 6}},  // square
      {{0, 8}, {2, 6}, {6, 6}, {4, 8}},  // parallelogram
  };
}

IPolygon Oriented(const IPolygon& polygon, int quarterTurns, bool mirror) {
  IPolygon out;
  for (IPoint p : polygon) {
    if (mirror) p.x = -p.x;
    for (int k = 0; k < quarterTurns; ++k) p = {-p.y, p.x};
    out.push_back(p);
  }
  IPoint m = out.front();
  for (const IPoint& p : out) m.x = std::min(m.x, p.x), m.y = std::min(m.y, p.y);
  for (IPoint& p : out) p = {p.x - m.x, p.y - m.y};
  return out;
}

namespace {

constexpr int kGrid = 40;     // cells of the scratch board the figure is laid on
constexpr int kLimit = 8;     // cells a figure may span in each direction
constexpr int kTries = 600;   // random figures laid per stage
constexpr int kClimb = 4000;  // steps that better the best of them

struct Board {
  std::vector<char> cells = std::vector<char>(kGrid * kGrid * 4, 0);
  int minC = INT_MAX, minR = INT_MAX, maxC = INT_MIN, maxR = INT_MIN;

  bool At(int c, int r, int side) const {
    return c >= 0 && r >= 0 && c < kGrid && r < kGrid && cells[(r * kGrid + c) * 4 + side];
  }
  void Put(const Region& region) {
    for (const Quarter& q : region) {
      cells[(q.r * kGrid + q.c) * 4 + q.side] = 1;
      minC = std::min(minC, q.c), maxC = std::max(maxC, q.c);
      minR = std::min(minR, q.r), maxR = std::max(maxR, q.r);
    }
  }
};

// Length a region placed on the board shares with what lies there; -1 when they overlap.
double Touching(const Board& board, const Region& region) {
  constexpr double kHalfDiagonal = 0.70710678118654752;
  double shared = 0;
  for (const Quarter& q : region) {
    if (board.At(q.c, q.r, q.side)) return -1;
    static constexpr std::array<int, 4> kDc{0, 1, 0, -1}, kDr{-1, 0, 1, 0};
    if (board.At(q.c + kDc[q.side], q.r + kDr[q.side], (q.side + 2) % 4)) shared += 1;
    if (board.At(q.c, q.r, (q.side + 1) % 4)) shared += kHalfDiagonal;
    if (board.At(q.c, q.r, (q.side + 3) % 4)) shared += kHalfDiagonal;
  }
  return shared;
}

// The share of a figure's quarters whose mirror image is part of it too, for the best
// of its mirror lines: upright, level, or a diagonal of a square bounding box.
double Symmetry(const Region& figure) {
  int maxC = 0, maxR = 0;
  for (const Quarter& q : figure) maxC = std::max(maxC, q.c), maxR = std::max(maxR, q.r);
  static constexpr std::array<int, 4> kFlipX{kTop, kLeft, kBottom, kRight}, kFlipY{kBottom, kRight, kTop, kLeft},
      kTranspose{kLeft, kBottom, kRight, kTop}, kAntiTranspose{kRight, kTop, kLeft, kBottom};
  std::array<int, 4> across{};
  for (const Quarter& q : figure) {
    across[0] += figure.contains({maxC - q.c, q.r, kFlipX[q.side]});
    across[1] += figure.contains({q.c, maxR - q.r, kFlipY[q.side]});
    if (maxC == maxR) {
      across[2] += figure.contains({q.r, q.c, kTranspose[q.side]});
      across[3] += figure.contains({maxR - q.r, maxC - q.c, kAntiTranspose[q.side]});
    }
  }
  return static_cast<double>(*std::max_element(across.begin(), across.end())) / static_cast<double>(figure.size());
}

}  // namespace

namespace {

// A place for `shape` touching what lies on `board` along at least a unit of edge, the
// figure staying within kLimit cells; drawn with a weight growing with the touch, so
// figures stay close-knit. Nothing when there is none.
std::optional<Region> Place(const Board& board, const Region& shape, Rng& rng) {
  int w = 0, h = 0;
  for (const Quarter& q : shape) w = std::max(w, q.c + 1), h = std::max(h, q.r + 1);
  std::vector<std::pair<Region, double>> places;
  double total = 0;
  for (int r = board.maxR + 1 - kLimit; r <= board.minR + kLimit - h; ++r)
    for (int c = board.maxC + 1 - kLimit; c <= board.minC + kLimit - w; ++c) {
      Region at = Shift(shape, c, r);
      const double touch = Touching(board, at);
      if (touch < 1.0) continue;
      total += touch * touch;
      places.emplace_back(std::move(at), touch * touch);
    }
  if (places.empty()) return std::nullopt;
  double pick = rng.Unit() * total;
  size_t chosen = 0;
  for (; chosen + 1 < places.size(); ++chosen) {
    pick -= places[chosen].second;
    if (pick < 0) break;
  }
  return places[chosen].first;
}

// A piece of the classic set turned and flipped at random.
Region Turned(const IPolygon& piece, Rng& rng) { return Rasterize(Oriented(piece, rng.Below(4), rng.Chance(0.5))); }

// The pairs of like triangles are never turned alike, so no two pieces are the same.
bool PairsDiffer(const std::vector<Region>& shapes) {
  return Normalized(shapes[0]) != Normalized(shapes[1]) && Normalized(shapes[3]) != Normalized(shapes[4]);
}

// Laid pieces moved so that the figure starts at column and line kGrid / 2 of the scratch board.
void Recentre(std::vector<Region>& laid) {
  int minC = INT_MAX, minR = INT_MAX;
  for (const Region& p : laid)
    for (const Quarter& q : p) minC = std::min(minC, q.c), minR = std::min(minR, q.r);
  for (Region& p : laid) p = Shift(p, kGrid / 2 - minC, kGrid / 2 - minR);
}

// The stage's taste of a figure; nothing when it is not one simple outline or was used.
std::optional<double> Taste(const std::vector<Region>& laid, int stage, const std::set<Region>& seen) {
  Region all;
  for (const Region& p : laid) all.insert(p.begin(), p.end());
  const std::optional<IPolygon> outline = Outline(all);
  if (!outline) return std::nullopt;
  all = Normalized(all);
  if (seen.contains(all)) return std::nullopt;
  int w = 0, h = 0;
  for (const Quarter& q : all) w = std::max(w, q.c + 1), h = std::max(h, q.r + 1);
  const double compact = static_cast<double>(all.size()) / (4.0 * w * h);
  const double symmetry = Symmetry(all);
  const double corners = static_cast<double>(outline->size());
  return stage % 2 ? 2 * symmetry + 0.5 * compact - 0.04 * corners : compact + 0.3 * symmetry - 0.04 * corners;
}

}  // namespace

std::optional<std::vector<Region>> ClassicFigure(int stage, const std::set<Region>& seen, Rng& rng) {
  const std::vector<IPolygon> base = ClassicPieces();
  std::optional<std::vector<Region>> best;
  double bestScore = 0;
  // Random figures first, laid piece by piece in a random order.
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::vector<Region> shapes;
    for (const IPolygon& p : base) shapes.push_back(Turned(p, rng));
    if (!PairsDiffer(shapes)) continue;
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6};
    for (int k = 6; k > 0; --k) std::swap(order[k], order[rng.Below(k + 1)]);
    Board board;
    std::vector<Region> laid(base.size());
    laid[order[0]] = Shift(shapes[order[0]], kGrid / 2, kGrid / 2);
    board.Put(laid[order[0]]);
    bool stuck = false;
    for (size_t n = 1; n < order.size() && !stuck; ++n) {
      std::optional<Region> at = Place(board, shapes[order[n]], rng);
      if (!at) {
        stuck = true;
        break;
      }
      laid[order[n]] = std::move(*at);
      board.Put(laid[order[n]]);
    }
    if (stuck) continue;
    const std::optional<double> score = Taste(laid, stage, seen);
    if (score && (!best || *score > bestScore)) best = std::move(laid), bestScore = *score;
  }
  if (!best) return std::nullopt;
  // Then the best one is bettered a piece at a time: one piece taken off, turned anew
  // and laid elsewhere along the rest; kept when the taste is no worse.
  for (int step = 0; step < kClimb; ++step) {
    std::vector<Region> laid = *best;
    const int k = rng.Below(static_cast<int>(laid.size()));
    std::vector<Region> shapes;
    for (const Region& p : laid) shapes.push_back(Normalized(p));
    shapes[k] = Turned(base[k], rng);
    if (!PairsDiffer(shapes)) continue;
    Board board;
    for (int i = 0; i < static_cast<int>(laid.size()); ++i)
      if (i != k) board.Put(laid[i]);
    std::optional<Region> at = Place(board, shapes[k], rng);
    if (!at) continue;
    laid[k] = std::move(*at);
    const std::optional<double> score = Taste(laid, stage, seen);
    if (!score || *score < bestScore) continue;
    Recentre(laid);
    best = std::move(laid), bestScore = *score;
  }
  int minC = INT_MAX, minR = INT_MAX;
  for (const Region& p : *best)
    for (const Quarter& q : p) minC = std::min(minC, q.c), minR = std::min(minR, q.r);
  for (Region& p : *best) p = Shift(p, -minC, -minR);
  return best;
}

}  // namespace tangram_pack
