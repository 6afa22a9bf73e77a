/*
 * Models board areas as sets of triangular quarter cells, turns them into outlines and back, and
 * cuts a list of atoms into pieces. Corners supplies the geometry for outlines, rasterizing and
 * shared edges; its uniform winding is what lets touching edges cancel. Partition links atoms by
 * shared edges, spreads seeds, then grows pieces, testing each tentative merge with Outline. The
 * only state kept between calls is the caller's Rng, so adding, dropping or reordering a draw
 * changes what a seed produces.
 */
#include "cut.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <utility>

namespace tangram_pack {

// The state steps by an odd constant with unsigned wraparound, so it passes through all 2^64
// values before repeating, and a zero seed works too. The mixing below acts on a copy.
uint64_t Rng::Next() {
  // splitmix64
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

namespace {

using Edge = std::pair<IPoint, IPoint>;

// The three corners of a quarter, all quarters turning the same way, so an edge two
// quarters share is walked once in each direction.
std::vector<IPoint> Corners(const Quarter& q) {
  // Cell (1, 0) gives tl (2, 0), br (4, 2) and mid (3, 1): doubling keeps the middle an integer.
  const IPoint tl{2 * q.c, 2 * q.r}, tr{2 * q.c + 2, 2 * q.r}, br{2 * q.c + 2, 2 * q.r + 2},
      bl{2 * q.c, 2 * q.r + 2}, mid{2 * q.c + 1, 2 * q.r + 1};
  switch (q.side) {
    case kTop: return {tl, tr, mid};
    case kRight: return {tr, br, mid};
    case kBottom: return {br, bl, mid};
    default: return {bl, tl, mid};
  }
}

// Puts the smaller point first, so both walking directions give the same key.
Edge Undirected(IPoint a, IPoint b) { return a < b ? Edge{a, b} : Edge{b, a}; }

// Halving undoes the doubled coordinates: a cell side is 1, a half diagonal about 0.707.
double Length(const Edge& e) {
  return std::hypot(e.second.x - e.first.x, e.second.y - e.first.y) / 2.0;
}

// Zero when the three points lie on one line. Widening comes before the multiplication, so the
// products are 64-bit.
int64_t Cross(IPoint o, IPoint a, IPoint b) {
  return static_cast<int64_t>(a.x - o.x) * (b.y - o.y) - static_cast<int64_t>(a.y - o.y) * (b.x - o.x);
}

}  // namespace

std::optional<IPolygon> Outline(const Region& region) {
  if (region.empty()) return std::nullopt;
  std::set<Edge> edges;
  for (const Quarter& q : region) {
    const std::vector<IPoint> v = Corners(q);
    for (int i = 0; i < 3; ++i) {
      const Edge e{v[i], v[(i + 1) % 3]};
      // If the reverse edge is already stored, the edge is interior and both vanish. The top and
      // right quarters of a cell leave 4 of their 6 edges.
      if (!edges.erase(Edge{e.second, e.first})) edges.insert(e);
    }
  }
  std::map<IPoint, IPoint> next;
  for (const Edge& e : edges)
    if (!next.emplace(e.first, e.second).second) return std::nullopt;  // the outline passes here twice
  IPolygon loop;
  const IPoint start = next.begin()->first;
  IPoint at = start;
  do {
    loop.push_back(at);
    // Triangles enter and leave each corner equally often and cancelling keeps that balance, so
    // each end point is also a start and at() finds it.
    at = next.at(at);
    if (loop.size() > next.size()) return std::nullopt;
  } while (at != start);
  if (loop.size() != next.size()) return std::nullopt;  // more than one loop: parts apart or a hole

  // Drops points where the outline runs straight on, such as (2, 0) between (0, 0) and (4, 0). The
  // indices wrap, so the walk's start is tested like the rest.
  IPolygon out;
  const size_t n = loop.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n]) != 0) out.push_back(loop[i]);
  // Start at the top-left vertex, so equal shapes write equal files.
  const auto first = std::min_element(out.begin(), out.end(), [](IPoint a, IPoint b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  std::rotate(out.begin(), first, out.end());
  return out;
}

Region Rasterize(const IPolygon& polygon) {
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const IPoint& p : polygon) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  Region out;
  // Even-odd ray test. Comparing both ends with the same strict > counts a crossing at a vertex
  // once and skips level edges, which would divide by zero.
  auto inside = [&](double x, double y) {
    bool in = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const double xi = polygon[i].x, yi = polygon[i].y, xj = polygon[j].x, yj = polygon[j].y;
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  // A quarter's centroid never lies on such an edge, so the test is clear-cut.
  for (int r = static_cast<int>(std::floor(minY / 2.0)); 2 * r < maxY; ++r)
    for (int c = static_cast<int>(std::floor(minX / 2.0)); 2 * c < maxX; ++c)
      for (int side = kTop; side <= kLeft; ++side) {
        const Quarter q{c, r, side};
        const std::vector<IPoint> v = Corners(q);
        const double cx = (v[0].x + v[1].x + v[2].x) / 3.0, cy = (v[0].y + v[1].y + v[2].y) / 3.0;
        if (inside(cx, cy)) out.insert(q);
      }
  return out;
}

Region Shift(const Region& region, int dc, int dr) {
  Region out;
  for (const Quarter& q : region) out.insert({q.c + dc, q.r + dr, q.side});
  return out;
}

// Only moves the region, so turned or mirrored copies still compare as different. An empty region
// is returned before the INT_MAX limits could be used as a shift.
Region Normalized(const Region& region) {
  int minC = INT_MAX, minR = INT_MAX;
  for (const Quarter& q : region) minC = std::min(minC, q.c), minR = std::min(minR, q.r);
  return region.empty() ? region : Shift(region, -minC, -minR);
}

// Edges inside a are collected too, but do not count: an edge borders at most two quarters, so one
// with both in a cannot belong to a quarter outside it.
double SharedLength(const Region& a, const Region& b) {
  std::set<Edge> ofA;
  for (const Quarter& q : a) {
    const std::vector<IPoint> v = Corners(q);
    for (int i = 0; i < 3; ++i) ofA.insert(Undirected(v[i], v[(i + 1) % 3]));
  }
  double shared = 0;
  for (const Quarter& q : b) {
    if (a.contains(q)) continue;
    const std::vector<IPoint> v = Corners(q);
    for (int i = 0; i < 3; ++i) {
      const Edge e = Undirected(v[i], v[(i + 1) % 3]);
      if (ofA.contains(e)) shared += Length(e);
    }
  }
  return shared;
}

std::vector<Region> CellAtoms(int c, int r, Split split) {
  switch (split) {
    case Split::Slash: return {HalfCell(c, r, 'q'), HalfCell(c, r, 'd')};
    case Split::Backslash: return {HalfCell(c, r, 'p'), HalfCell(c, r, 'b')};
    default: return {Region{{c, r, kTop}, {c, r, kRight}, {c, r, kBottom}, {c, r, kLeft}}};
  }
}

Region HalfCell(int c, int r, char code) {
  switch (code) {
    case 'q': return {{c, r, kTop}, {c, r, kLeft}};
    case 'p': return {{c, r, kTop}, {c, r, kRight}};
    case 'd': return {{c, r, kBottom}, {c, r, kRight}};
    case 'b': return {{c, r, kBottom}, {c, r, kLeft}};
    // '.' and unknown characters end here, so Silhouette leaves those cells empty.
    default: return {};
  }
}

Region Silhouette(const std::vector<std::string>& rows) {
  Region out;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      const char code = rows[r][c];
      const Region part = code == '#' ? CellAtoms(c, r, Split::None)[0] : HalfCell(c, r, code);
      out.insert(part.begin(), part.end());
    }
  return out;
}

// Expects atoms that do not overlap. On success each atom belongs to exactly one piece, and pieces
// come in seed order.
std::optional<std::vector<Region>> Partition(const std::vector<Region>& atoms, int count, Rng& rng) {
  const int n = static_cast<int>(atoms.size());
  if (count < 1 || count > n) return std::nullopt;
  // Atoms that share an edge, with the length they share.
  std::map<Edge, std::vector<int>> byEdge;
  for (int i = 0; i < n; ++i)
    for (const Quarter& q : atoms[i]) {
      const std::vector<IPoint> v = Corners(q);
      for (int k = 0; k < 3; ++k) byEdge[Undirected(v[k], v[(k + 1) % 3])].push_back(i);
    }
  std::vector<std::map<int, double>> near(n);
  // An edge with one owner is on the rim, and one listed twice for the same atom is inside it. Two
  // whole cells side by side share 1; the halves of a cut cell share two half diagonals, about
  // 1.414.
  for (const auto& [edge, owners] : byEdge)
    if (owners.size() == 2 && owners[0] != owners[1]) {
      near[owners[0]][owners[1]] += Length(edge);
      near[owners[1]][owners[0]] += Length(edge);
    }

  // Seeds apart from each other: each next one the farthest (in atom steps) of a few draws.
  auto distances = [&](int from) {
    // Breadth-first, so the first visit gives the fewest steps. Unreachable atoms keep INT_MAX and
    // therefore win as later seeds.
    std::vector<int> d(n, INT_MAX);
    std::vector<int> queue{from};
    d[from] = 0;
    for (size_t head = 0; head < queue.size(); ++head)
      for (const auto& [to, len] : near[queue[head]])
        if (d[to] == INT_MAX) d[to] = d[queue[head]] + 1, queue.push_back(to);
    return d;
  };
  std::vector<int> owner(n, -1);
  std::vector<Region> pieces;
  std::vector<int> nearestSeed(n, INT_MAX);
  for (int k = 0; k < count; ++k) {
    int best = -1, bestDist = -1;
    for (int draw = 0; draw < 4; ++draw) {
      const int a = rng.Below(n);
      if (owner[a] != -1) continue;
      const int d = k == 0 ? 0 : nearestSeed[a];
      if (d > bestDist) best = a, bestDist = d;
    }
    // All four draws hit atoms that are already seeds.
    if (best < 0) return std::nullopt;
    owner[best] = k;
    pieces.push_back(atoms[best]);
    const std::vector<int> d = distances(best);
    for (int i = 0; i < n; ++i) nearestSeed[i] = std::min(nearestSeed[i], d[i]);
  }

  int left = n - count;
  while (left > 0) {
    // The smallest pieces grow first; among equals a random one.
    std::vector<int> order(count);
    for (int k = 0; k < count; ++k) order[k] = k;
    for (int k = count - 1; k > 0; --k) std::swap(order[k], order[rng.Below(k + 1)]);
    // Stability keeps the shuffled order among equal sizes.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return pieces[a].size() < pieces[b].size(); });
    bool grown = false;
    for (int k : order) {
      std::map<int, double> frontier;
      for (int i = 0; i < n; ++i)
        if (owner[i] == k)
          for (const auto& [to, len] : near[i])
            if (owner[to] == -1) frontier[to] += len;
      std::vector<std::pair<int, double>> options(frontier.begin(), frontier.end());
      while (!options.empty()) {
        double total = 0;
        // Cubing favours long contact: lengths 1 and 2 weigh 1 and 8, so the second is drawn 8
        // times in 9.
        for (const auto& o : options) total += o.second * o.second * o.second;
        double pick = rng.Unit() * total;
        size_t chosen = 0;
        // Stops short of the last option, which takes whatever rounding leaves over.
        for (; chosen + 1 < options.size(); ++chosen) {
          pick -= options[chosen].second * options[chosen].second * options[chosen].second;
          if (pick < 0) break;
        }
        const int a = options[chosen].first;
        Region grownPiece = pieces[k];
        grownPiece.insert(atoms[a].begin(), atoms[a].end());
        // Tested on a copy, so a merge that would enclose a hole or join only at a corner leaves
        // the piece untouched.
        if (Outline(grownPiece)) {
          pieces[k] = std::move(grownPiece);
          owner[a] = k;
          --left;
          grown = true;
          break;
        }
        // The refused atom is out for this pass only; the next pass rebuilds the frontier.
        options.erase(options.begin() + static_cast<long>(chosen));
      }
      // One atom per pass, so sizes are ranked again before the next.
      if (grown) break;
    }
    // No piece can take another atom while some remain unowned; CutLevel then moves on to its next
    // attempt.
    if (!grown) return std::nullopt;
  }
  return pieces;
}

}  // namespace tangram_pack
