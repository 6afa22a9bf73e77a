#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modes/colorfill/rules/colorfill_model.h"

namespace game::colorfill {

// How a cell's colour image is turned: the window only applies these values.
struct SpriteOrientation {
  float rotation = 0.0f;  // degrees, the UI toolkit's convention
  float scaleY = 1.0f;    // -1: mirrored vertically
  bool operator==(const SpriteOrientation&) const = default;
};

// The model-side rules and display helpers of ColorFill, working on one model.
class ColorFillTool {
 public:
  explicit ColorFillTool(GridPathModel& model) : _colorFillModel(model) {}
  static ColorFillTool& inst();  // on ColorFillModel::inst()
  GridPathModel& model() { return _colorFillModel; }
  const GridPathModel& model() const { return _colorFillModel; }

  // -- setting up a level for play --
  // Each colour's play path becomes its solution start alone (NONE included).
  void SetStartPoint();
  // Key-only colours, then key-and-lock, then lock-only, then the rest; NONE skipped;
  // within a pass, in order of first appearance in the grid data.
  void SetColorTipOrder();
  // FillOneLine's order: first appearance only.
  void SetPlainTipOrder();
  void SetArrowTip();

  // -- shapes, lengths, completion --
  // The position of the first node of `_lstPoint` without a predecessor, or -1.
  int GetFirstPoint(const std::vector<int32_t>& _lstPoint, const GridBoard& board) const;
  // The shape of the play node at board position `pos` on its player's path.
  ShapeType GetShapeType(int pos) const;
  // The same on any board and path (the editor's).
  static ShapeType GetShapeType(const GridBoard& board, int pos, const std::vector<int32_t>* path);
  int GetColorInitLength(ColorType colorType) const;
  int GetColorCurrCount(ColorType colorType) const;
  int GetColorRemainLength(ColorType colorType) const;
  bool IsColorComplete(ColorType colorType) const;
  bool IsCompleteLevel() const;
  // Cells that follow the cell on its solution path; 0 for a hole or an unknown index.
  int GetGridLimitNum(int index) const;

  // -- special cells --
  bool IsOnlyKeyList(ColorType colorType) const;
  bool IsKeyAndLockList(ColorType colorType) const;
  bool IsOnlyLockList(ColorType colorType) const;
  bool IsArrowGrid(int index) const;
  // The arrow rule: `lastPoint` the head, `nextPoint` the cell it would take (positions
  // on the play board).
  bool IsArrowRight(int lastPoint, int nextPoint) const;
  bool IsRightNextDirection(int lastPoint, int nextPoint) const;
  bool IsRightLastDirection(int lastPoint, int nextPoint) const;
  // The same on bare data, for the arrow table: may a path leave an arrow cell of `dir`
  // at (row, col) for (toRow, toCol), and enter one coming from (fromRow, fromCol)?
  static bool ArrowAllowsExit(ArrowType dir, int row, int col, int toRow, int toCol);
  static bool ArrowAllowsEntry(ArrowType dir, int row, int col, int fromRow, int fromCol);

  // -- names and colours --
  static std::string GetGridColorResName(ColorType colorType, ShapeType shapeType, bool isLock);
  static std::string GetArrowUrlName(ArrowType type);
  static std::string GetColorEffectName(ColorType colorType, int effectCount);
  static uint32_t GetTextColor(ColorType colorType);  // 0xRRGGBB
  static constexpr uint32_t kPlainTextColor = 0x666666;
  // The arrow icon's turn: 180 UP, -90 RIGHT, 90 LEFT, 0 otherwise.
  static float GetArrowIconRotation(ArrowType type);

  // -- orientation of a cell's colour image on the play board --
  // By the node's stored shape; an empty cell gets {0, 1}. `mirrorStart` false: the
  // start image is never mirrored (FillOneLine).
  SpriteOrientation GetOrientation(int pos, bool mirrorStart = true) const;
  static SpriteOrientation GetOrientation(const GridBoard& board, int pos, int maxCol, int maxRow,
                                          bool mirrorStart = true);
  static SpriteOrientation StartPointOrientation(const GridBoard& board, int pos, int maxCol, int maxRow);
  static SpriteOrientation CornerPointOrientation(const GridBoard& board, int pos);
  static SpriteOrientation LinePointOrientation(const GridBoard& board, int pos);
  static SpriteOrientation EndPointOrientation(const GridBoard& board, int pos);

 private:
  bool PassesOver(ColorType colorType, const std::optional<std::vector<int32_t>>& cells) const;
  GridPathModel& _colorFillModel;
};

}  // namespace game::colorfill
