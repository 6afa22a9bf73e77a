#pragma once
#include <map>
#include <optional>
#include <vector>

#include "modes/tangram/rules/tangram_level.h"
#include "platform/geometry/geometry.h"

// The state of a level being played and its placement rules. The window moves views;
// what is placed where, the tips, the reset and the guide step are decided here.
namespace game::tangram {

class TangramModel {
 public:
  static TangramModel& inst();

  std::optional<TangramLevelData> levelData;
  int selectIndex = -1;  // the piece being dragged
  std::map<int, geom::Polygon> dicPlacedPolygon;  // piece -> its polygon as placed, board coordinates
  std::vector<int> lstTipPlacedShape;             // pieces placed by a tip, in that order
  int currGuideIndex = 0;                         // guide step and piece to place next

  // A fresh play of `levelData`: nothing placed, nothing selected, the guide at its start.
  void Init();
  void Dispose();

  int ShapeCount() const { return levelData ? levelData->ShapeCount() : 0; }
  bool IsGuideLevel() const { return levelData && levelData->IsGuideLevel(); }
  bool IsPlaced(int index) const { return dicPlacedPolygon.count(index) != 0; }
  bool IsTipPlaced(int index) const;
  // The lowest piece index not placed, or ShapeCount() when all are.
  int FirstUnplacedShape() const;
  // On a guide level only the guide piece; never a piece a tip placed.
  bool CanPick(int index) const;

  // Stores the piece as placed and moves the guide on. True when it was in the tray
  // (not moved from one place to another); false, and nothing stored, for an index
  // that is no piece.
  bool PlaceShape(int index, geom::Polygon polygon);
  // Back to the tray (a tip's mark goes with it).
  void SetShapeUnplaced(int index);

  struct Tip {
    int index = -1;                 // -1: every piece is placed, nothing was done
    geom::Point offset;             // the piece's answer offset
    geom::Polygon polygon;          // the piece at its answer
    std::vector<int> sentBack;      // placed pieces in its way, now in the tray
  };
  // Places the first unplaced piece at its answer, sending pieces that overlap it
  // back to the tray first; it stays there for good.
  Tip TipHandle();
  // Sends every piece a tip did not place back to the tray and returns them.
  std::vector<int> ResetHandle();

 private:
  // The first unplaced piece, so a tip that placed the guide piece never leaves the
  // guide waiting on a piece nobody can pick.
  void RefreshGuideIndex() { currGuideIndex = FirstUnplacedShape(); }
};

class TangramModelProxy {
 public:
  static TangramModelProxy& inst();
  explicit TangramModelProxy(TangramModel& model) : _modelTangram(&model) {}

  // The selected piece at `polygon` (board coordinates): on a guide level within 0.1
  // of its answer, shrunk by 0.05 inside the container, overlapping no other placed piece.
  bool CanPlaceShape(const geom::Polygon& polygon) const;
  // Shrunk by 0.049 and 0.051, the pieces' outlines cross or one holds the other;
  // pieces that only touch do not overlap.
  static bool IsShapeOverlap(const geom::Polygon& polygon1, const geom::Polygon& polygon2);
  bool IsGameFinish() const;
  // The editor's random-shape button: makes nothing.
  void RandomShapeHandle(int shapeCount) const;

  // The first of `candidates` at which the selected piece `piece` (its own coordinates)
  // can be placed.
  std::optional<geom::Point> FindLanding(const std::vector<geom::Point>& candidates, const geom::Polygon& piece) const;

 private:
  struct PlacedShrink {
    geom::Polygon polygon;
    std::vector<geom::Polygon> parts;
  };
  TangramModel* _modelTangram;
  // The overlap shrinks of placed pieces by piece, each valid while its polygon is the
  // one placed.
  mutable std::map<int, PlacedShrink> _placedShrink;
};

// The dragged piece's top-left in board units for a touch in play-frame pixels: the
// piece is drawn centred on the finger with its bottom edge TOUCH_LIFT pixels above it.
// `boardTopLeft` is the container background's corner, `viewWidth` x `viewHeight` the
// piece view's unscaled size and `gridWidth` x `gridHeight` the pixels of a unit.
geom::Point RawTargetPos(geom::Point touch, geom::Point boardTopLeft, double viewWidth, double viewHeight,
                         double gridWidth, double gridHeight);

// The landing offsets to try for a drag whose raw offset is `targetPos`, in order: the
// snaps of a piece vertex onto a base point less than SNAP_DISTANCE away on both axes
// (nearest first; the first base point, and for one base point its first vertex, wins
// ties), the offset rounded (halves to even), then its eight neighbours, towards the
// middle of the board first. `pieceWidth` x `pieceHeight` is the piece view's size in
// units.
std::vector<geom::Point> GetAroundPos(geom::Point targetPos, const geom::Polygon& piece, double pieceWidth,
                                      double pieceHeight, const std::vector<geom::Point>* basePoints,
                                      int columnCount, int lineCount);

}  // namespace game::tangram
