#pragma once
// Regions of the board cut along grid lines and cell diagonals, for the Tangram level
// packs. Every cell is seen as four quarters, the triangles between each side and the
// cell's middle; a region is a set of quarters, so pieces of whole cells, half cells
// and the classic pieces are all unions of them and their outlines come from cancelling
// the edges two quarters share. Coordinates are doubled (a grid point (x, y) is (2x, 2y),
// a cell's middle is odd), so everything here is exact integer work.
#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tangram_pack {

// A small generator of its own, so a run gives the same pack with any standard library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // 0 .. n-1; n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // True with probability `p`.
  bool Chance(double p) { return Unit() < p; }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  uint64_t state_;
};

struct IPoint {
  int x = 0, y = 0;
  auto operator<=>(const IPoint&) const = default;
};
using IPolygon = std::vector<IPoint>;  // doubled coordinates

enum Side { kTop, kRight, kBottom, kLeft };
struct Quarter {
  int c = 0, r = 0, side = kTop;
  auto operator<=>(const Quarter&) const = default;
};
using Region = std::set<Quarter>;

// The one loop around a region, without collinear vertices, starting at its top-left
// vertex; nothing when the region is not one simple polygon (parts apart or joined at a
// corner only, a hole, a vertex the outline passes twice).
std::optional<IPolygon> Outline(const Region& region);
// The quarters inside a polygon whose vertices lie on grid points or cell middles and
// whose edges run along grid lines and diagonals.
Region Rasterize(const IPolygon& polygon);
Region Shift(const Region& region, int dc, int dr);
// Quarters moved so that the region's cells start at column 0, line 0; compares shapes.
Region Normalized(const Region& region);
// Area in unit cells: each quarter is a quarter of a cell.
inline double Area(const Region& region) { return static_cast<double>(region.size()) / 4.0; }
// Sum of the lengths of the edges two regions share.
double SharedLength(const Region& a, const Region& b);

// A cell is kept whole or cut along one diagonal into two half cells.
enum class Split { None, Slash, Backslash };  // Slash runs bottom-left to top-right
std::vector<Region> CellAtoms(int c, int r, Split split);
// The half of a cell a shape character names (see Silhouette).
Region HalfCell(int c, int r, char code);

// The pieces a region of atoms is cut into: `count` simple regions grown from spread
// seeds, the smallest first, each growth step preferring atoms that share more edge with
// the piece. Nothing when the growth gets stuck.
std::optional<std::vector<Region>> Partition(const std::vector<Region>& atoms, int count, Rng& rng);

// A silhouette from a picture, one string per line of cells: '#' whole cell, '.' empty,
// and half cells named by their filled corner: 'q' top-left, 'p' top-right, 'd' bottom-
// right, 'b' bottom-left (each keeps the two sides that meet at that corner).
Region Silhouette(const std::vector<std::string>& rows);

}  // namespace tangram_pack
