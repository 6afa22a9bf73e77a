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
constexpr int kTries = 2500;  // figures laid per stage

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

std::optional<std::vector<Region>> ClassicFigure(int stage, const std::set<Region>& seen, Rng& rng) {
  const std::vector<IPolygon> base = ClassicPieces();
  std::optional<std::vector<Region>> best;
  double bestScore = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::vector<Region> shapes;
    for (const IPolygon& p : base) shapes.push_back(Rasterize(Oriented(p, rng.Below(4), rng.Chance(0.5))));
    if (Normalized(shapes[0]) == Normalized(shapes[1]) || Normalized(shapes[3]) == Normalized(shapes[4])) continue;
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6};
    for (int k = 6; k > 0; --k) std::swap(order[k], order[rng.Below(k + 1)]);

    Board board;
    std::vector<Region> laid(base.size());
    bool stuck = false;
    for (size_t n = 0; n < order.size() && !stuck; ++n) {
      const Region& shape = shapes[order[n]];
      int w = 0, h = 0;
      for (const Quarter& q : shape) w = std::max(w, q.c + 1), h = std::max(h, q.r + 1);
      if (n == 0) {
        laid[order[n]] = Shift(shape, kGrid / 2, kGrid / 2);
        board.Put(laid[order[n]]);
        continue;
      }
      // Every place that touches the figure along at least a unit of edge, weighted by
      // how much it touches, so figures stay close-knit.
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
      if (places.empty()) {
        stuck = true;
        break;
      }
      double pick = rng.Unit() * total;
      size_t chosen = 0;
      for (; chosen + 1 < places.size(); ++chosen) {
        pick -= places[chosen].second;
        if (pick < 0) break;
      }
      laid[order[n]] = places[chosen].first;
      board.Put(laid[order[n]]);
    }
    if (stuck) continue;
    Region all;
    for (const Region& p : laid) all.insert(p.begin(), p.end());
    const std::optional<IPolygon> outline = Outline(all);
    if (!outline) continue;
    const int dc = -board.minC, dr = -board.minR;
    all = Shift(all, dc, dr);
    if (seen.contains(all)) continue;
    const double compact = static_cast<double>(all.size()) /
                           (4.0 * (board.maxC - board.minC + 1) * (board.maxR - board.minR + 1));
    const double symmetry = Symmetry(all);
    const double corners = static_cast<double>(outline->size());
    const double score = stage % 2 ? 2 * symmetry + 0.5 * compact - 0.01 * corners
                                   : compact + 0.3 * symmetry - 0.02 * corners;
    if (!best || score > bestScore) {
      for (Region& p : laid) p = Shift(p, dc, dr);
      best = std::move(laid);
      bestScore = score;
    }
  }
  return best;
}

}  // namespace tangram_pack
