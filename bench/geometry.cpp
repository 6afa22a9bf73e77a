// Cost of the polygon operations the piece-fitting kinds call while a piece is dragged:
// each operation alone, and one whole placement test on a board of 18 pieces (the
// dragged one shrunk into the container, then checked against the 17 placed ones).
// The placement test must stay under 0.5 ms.
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/geometry/geometry.h"

using namespace geom;

namespace {

// A U of nine 2 x 2 blocks, each cut in two: dominoes, triangles, or an L and a square.
const Polygon kContainer = {{0, 0}, {8, 0}, {8, 2}, {4, 2}, {4, 4}, {6, 4}, {6, 6}, {0, 6}};

std::vector<Polygon> Pieces() {
  const int blocks[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}};
  std::vector<Polygon> pieces;
  int kind = 0;
  for (const auto& b : blocks) {
    const Point o{2.0 * b[0], 2.0 * b[1]};
    std::vector<Polygon> two;
    switch (kind++ % 3) {
      case 0:
        two = {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 1}, {2, 1}, {2, 2}, {0, 2}}};
        break;
      case 1:
        two = {{{0, 0}, {2, 0}, {0, 2}}, {{2, 0}, {2, 2}, {0, 2}}};
        break;
      default:
        two = {{{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}};
        break;
    }
    for (const Polygon& p : two) pieces.push_back(Translate(p, o));
  }
  return pieces;
}

bool Overlap(const Polygon& a, const Polygon& b) {
  const std::vector<Polygon> pa = Offset(a, -0.049), pb = Offset(b, -0.051);
  if (pa.empty() || pb.empty()) return false;
  return EdgesIntersect(pa[0], pb[0]) || Contains(a, pb[0]) || Contains(b, pa[0]);
}

// Shrunk copies cannot meet when the bounds, shrunk alike, are apart.
bool BoundsApart(const Polygon& a, const Polygon& b) {
  const Bounds ba = GetBounds(a), bb = GetBounds(b);
  const double gap = 0.1;
  return ba.min.x + ba.width - gap <= bb.min.x || bb.min.x + bb.width - gap <= ba.min.x ||
         ba.min.y + ba.height - gap <= bb.min.y || bb.min.y + bb.height - gap <= ba.min.y;
}

bool CanPlace(const Polygon& moved, const std::vector<Polygon>& placed, bool boundsFirst) {
  const std::vector<Polygon> shrunk = Offset(moved, -0.05);
  if (shrunk.empty() || !Contains(kContainer, shrunk[0])) return false;
  for (const Polygon& p : placed) {
    if (boundsFirst && BoundsApart(moved, p)) continue;
    if (Overlap(moved, p)) return false;
  }
  return true;
}

double MicrosPerCall(int calls, const std::function<void(int)>& body) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) body(i);
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / calls;
}

}  // namespace

int main() {
  const std::vector<Polygon> pieces = Pieces();
  const std::vector<Polygon> placed(pieces.begin(), pieces.end() - 1);
  const Polygon& dragged = pieces.back();
  const Polygon ell = pieces[4];
  const Polygon shrunkEll = Offset(ell, -0.05)[0];
  int sink = 0;
  const int n = 20000;

  std::printf("Offset, triangle:        %7.3f us\n",
              MicrosPerCall(n, [&](int i) { sink += int(Offset(Translate(pieces[2], {0.01 * (i % 7), 0}), -0.05).size()); }));
  std::printf("Offset, concave piece:   %7.3f us\n",
              MicrosPerCall(n, [&](int i) { sink += int(Offset(Translate(ell, {0.01 * (i % 7), 0}), -0.05).size()); }));
  std::printf("Contains, in container:  %7.3f us\n",
              MicrosPerCall(n, [&](int i) { sink += Contains(kContainer, Translate(shrunkEll, {0.01 * (i % 7), 0})); }));
  std::printf("EdgesIntersect, near:    %7.3f us\n",
              MicrosPerCall(n, [&](int i) { sink += EdgesIntersect(shrunkEll, Translate(shrunkEll, {0.5 + 0.01 * (i % 7), 0})); }));
  std::printf("Locate, in container:    %7.3f us\n",
              MicrosPerCall(n, [&](int i) { sink += int(Locate({0.5 + 0.01 * (i % 7), 5}, kContainer)); }));

  // The dragged piece at its own place (accepted: every placed piece is tested) and
  // moved half a unit (refused at its neighbour).
  bool ok = true;
  for (bool boundsFirst : {false, true}) {
    const Polygon away = Translate(dragged, {0.5, 0});
    if (!CanPlace(dragged, placed, boundsFirst) || CanPlace(away, placed, boundsFirst)) ok = false;
    const double us = MicrosPerCall(n / 10, [&](int i) {
      sink += CanPlace(i % 2 ? dragged : away, placed, boundsFirst);
    });
    std::printf("Placement test, 17 placed, %s: %7.3f us (goal under 500 us)%s\n",
                boundsFirst ? "bounds first" : "all pairs   ", us, us < 500 ? "" : "  TOO SLOW");
  }
  if (!ok) std::printf("placement results wrong\n");
  return ok && sink >= 0 ? 0 : 1;
}
