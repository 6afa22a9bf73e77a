#pragma once
// The figures of the two drawn sets: the silhouettes of TangramShapes and the figures
// laid from the seven classic pieces.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cut.h"

namespace tangram_pack {

struct Figure {
  const char* name;
  std::vector<std::string> rows;  // as Silhouette reads them
};
// The silhouettes, smallest area first.
std::vector<Figure> ShapeFigures();

// The seven classic pieces of the 4 x 4 square (two large, one medium and two small
// triangles, the square, the parallelogram), in doubled coordinates.
std::vector<IPolygon> ClassicPieces();
// A polygon turned by quarter turns and, with `mirror`, flipped; moved back to (0, 0).
IPolygon Oriented(const IPolygon& polygon, int quarterTurns, bool mirror);

// A figure of the seven pieces, each turned or flipped at random (the two large and the
// two small triangles never alike), laid edge to edge into one simple outline at most
// 8 x 8 cells, starting at (0, 0). Of many tries the best by the stage's taste (mirror
// symmetry or compactness, turn by turn) that is not among `seen` (normalized unions).
std::optional<std::vector<Region>> ClassicFigure(int stage, const std::set<Region>& seen, Rng& rng);

}  // namespace tangram_pack
