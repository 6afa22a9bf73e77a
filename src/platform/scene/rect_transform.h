#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform::ui {

class Canvas;

// Places an object inside its parent's rectangle. Everything is in design space
// (y down): anchor and pivot (0,0) are the top-left corner, (1,1) the bottom-right.
//
// The anchors pick a reference area in the parent rect (a point when min == max);
// the rect's size is that area plus sizeDelta, and the pivot sits at the reference
// point of the area plus anchoredPosition. The object's local origin is its pivot,
// so rotation and scale turn and grow the rect about it.
//
// The x/y of the engine Transform's local position are kept in step with the anchored
// position: a move made on the Transform directly (a tween, say) counts as a move of
// the anchored position. z, rotation, scale and sibling order are the Transform's own.
class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform* Of(GameObject* obj);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Sets the size the rect ends up with under its present anchors.
  void SetSize(Vec2 size);
  // Stretches over the whole parent with the given insets (left, top, right, bottom).
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  // The rect's size, and the rect itself in local coordinates (origin at the pivot).
  Vec2 size() const;
  Rect rect() const;

  Vec2 localScale() const;
  void SetLocalScale(Vec2 s);
  float rotation() const;  // degrees, clockwise on screen
  void SetRotation(float degrees);
  float localZ() const;
  void SetLocalZ(float z);
  int siblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // The root canvas this rect draws in (null outside any canvas).
  Canvas* canvas() const;
  // Local coordinates to design (screen) coordinates, through the root canvas.
  Matrix2D localToScreen() const;
  Vec2 ScreenToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The axis-aligned screen bounds of the rect.
  Rect screenRect() const;

  // Re-applies anchors and anchored position to the Transform, here and below
  // (canvases do it every frame; setters do it at once).
  void Sync();
  void SyncTree();

 private:
  Vec2 ParentSize() const;
  Vec2 ParentRectMin() const;
  Vec2 AnchorReference() const;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_, sizeDelta_{100, 100};
  Vec2 applied_;  // the local x/y last written to the Transform
  bool hasApplied_ = false;
};

// A new object with a RectTransform under `parent` (a root object when null).
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);

}  // namespace platform::ui
