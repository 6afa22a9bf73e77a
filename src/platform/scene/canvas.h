#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/host.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform::ui {

class Graphic;

// Fades and switches off everything below it: alpha multiplies down the tree, and
// interactable / blocksRaycasts are and-ed with the groups above (unless
// ignoreParentGroups starts afresh here).
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// What the groups above an object allow, multiplied down.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
// The combined groups of `obj` and its ancestors.
GroupState GroupStateOf(const GameObject* obj);

// One graphic as the canvas draws it, in draw order.
struct CanvasItem {
  Graphic* graphic = nullptr;
  Matrix2D toScreen;  // graphic's local space (pivot origin) to design coordinates
  GroupState group;
};

// The root of a screen-space UI tree: lays its RectTransforms out every frame and
// draws their graphics in hierarchy order (a parent before its children, siblings
// in sibling order), all in one renderer.
//
// The canvas is scaled to the design screen (640x1136) from its reference
// resolution, blending the width and height ratios by matchWidthOrHeight as
// logarithms; its rect is the screen divided by that scale (height() is what layout
// code reads). Canvases sort among themselves and against the toolkit stage by
// (sortingLayer, sortingOrder): by default they draw above world renderers and below
// the toolkit's stage; SetAboveGui puts one over it. A canvas under another canvas
// draws as part of it, in its place in the hierarchy.
class Canvas : public Renderable {
 public:
  static int DefaultSortingLayer();
  Canvas();
  ~Canvas() override;

  Vec2 referenceResolution{static_cast<float>(kDesignWidth), static_cast<float>(kDesignHeight)};
  float matchWidthOrHeight = 0;  // 0: match width, 1: match height

  float scaleFactor() const;
  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }

  // Draws above the toolkit stage (true) or at the default layer below it (false).
  void SetAboveGui(bool above);
  bool aboveGui() const;

  // True when no canvas encloses this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Canvas space (the rect, origin top-left) to design coordinates.
  Matrix2D canvasToScreen() const;

  // Lays out every RectTransform below, then lists the graphics to draw in order.
  void Layout();
  void Collect(std::vector<CanvasItem>& out);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Render(gfx::Renderer& renderer) override;

  // Enabled root canvases, the one drawn on top first: by (sortingLayer,
  // sortingOrder), ties by the order they were drawn in the last frame.
  static std::vector<Canvas*> RootCanvasesTopFirst();
  uint64_t lastDrawSerial() const { return drawSerial_; }
  // Graphics drawn and skipped (invisible or off screen) in the last Render.
  int lastDrawn() const { return lastDrawn_; }
  int lastSkipped() const { return lastSkipped_; }

 private:
  std::vector<CanvasItem> items_;
  uint64_t drawSerial_ = 0;
  uint64_t enableSerial_ = 0;
  int lastDrawn_ = 0, lastSkipped_ = 0;
};

}  // namespace platform::ui
