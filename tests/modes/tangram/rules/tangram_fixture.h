#pragma once
#include <string>
#include <vector>

#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/rules/tangram_model.h"

// Small boards for the rules tests: pieces as axis-aligned rectangles or vertex lists.
namespace game::tangram::testfix {

inline geom::Polygon Rect(double x, double y, double w, double h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

inline TangramPolygon Poly(geom::Polygon vertices, int64_t stamp = 0) { return {std::move(vertices), stamp}; }

// A board of `columns` x `lines` whose container is the whole board, with the given
// pieces (their own coordinates) and answers.
inline TangramLevelData Level(int columns, int lines, const std::vector<geom::Polygon>& pieces,
                              const std::vector<geom::Point>& answers) {
  TangramLevelData l;
  l.columnCount = columns;
  l.lineCount = lines;
  l.canPlaceContainer = Poly(Rect(0, 0, columns, lines));
  for (const geom::Polygon& p : pieces) l.lstPolygon.push_back(Poly(p));
  l.lstStandardPos = answers;
  return l;
}

// A 4 x 2 board filled by four unit-high pieces: two 1 x 1 squares on the left of each
// row and two 3 x 1 bars on their right.
inline TangramLevelData FourPieces() {
  return Level(4, 2, {Rect(0, 0, 1, 1), Rect(0, 0, 3, 1), Rect(0, 0, 1, 1), Rect(0, 0, 3, 1)},
               {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
}

// A model of its own playing `level`.
struct Play {
  explicit Play(TangramLevelData level) : proxy(model) {
    model.levelData = std::move(level);
    model.Init();
  }
  // Drags piece `index` to `offset` and drops it when the rules accept it.
  bool Drop(int index, geom::Point offset) {
    model.selectIndex = index;
    const geom::Polygon at = geom::Translate(model.levelData->lstPolygon[static_cast<size_t>(index)].vertices, offset);
    const bool ok = proxy.CanPlaceShape(at);
    if (ok) model.PlaceShape(index, at);
    model.selectIndex = -1;
    return ok;
  }
  TangramModel model;
  TangramModelProxy proxy;
};

}  // namespace game::tangram::testfix
