#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/scene/signal.h"

namespace platform::ui {

class Canvas;
class Graphic;

// One pointer (the mouse, or a finger) as handlers see it; positions in design coordinates.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position, pressPosition, delta;
  GameObject* pointerEnter = nullptr;    // the hit object now under the pointer
  GameObject* pointerPress = nullptr;    // the object that took the press
  GameObject* rawPointerPress = nullptr; // the hit object the press began on
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
};

// Handlers: a component that implements one of these receives that event when it
// sits on the hit object or the nearest ancestor implementing it.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // False: dragging starts with the press itself (sliders follow the finger at once).
  virtual bool useDragThreshold() const { return true; }
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData&) {}
};

// Callbacks bound from outside (what a scene binds to a control's pointer events).
class PointerListener : public Component, public PointerDownHandler, public PointerUpHandler,
                        public PointerClickHandler {
 public:
  Signal<PointerEventData&> onPointerDown, onPointerUp, onPointerClick;
  void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
  void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
  void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }
};

struct RaycastHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the root canvas
};

// Who takes a touch that begins at a point where the scene UI and the toolkit both draw.
enum class PointerOwner { Scene, Gui };

// Routes the frame's pointer events (platform::Input) to the top-most raycast target
// under the pointer: down, up, click (down and up on the same object), enter/exit and
// drag. One per application, on a persistent object; the first canvas installs it.
//
// With the toolkit: a touch belongs, from its begin to its end, to whichever of the
// two draws on top at the point where it began (see docs/scene-ui.md). The toolkit's
// bare stage does not count as drawing there.
class EventSystem : public Component {
 public:
  // The running application's event system, made when missing (null without an application).
  static EventSystem* Ensure();
  static EventSystem* current();

  float dragThreshold = 10;  // design pixels before a press becomes a drag

  // Raycast targets under a design point, top-most first.
  static std::vector<RaycastHit> RaycastAll(Vec2 screen);
  static Graphic* Raycast(Vec2 screen);
  // Which system takes a touch beginning at `screen` now.
  static PointerOwner OwnerAt(Vec2 screen);
  // Whether the pointer (a finger, or the mouse for -1) is over scene UI or toolkit content.
  static bool IsPointerOverUI(int pointerId = -1);

  // Feeding by hand (the Update feeds the frame's input events).
  void PointerDown(int id, Vec2 p);
  void PointerMove(int id, Vec2 p);
  void PointerUp(int id, Vec2 p);
  void PointerCancel(int id);

  bool IsPointerDown(int id) const;
  // The object now pressed by the pointer (null when up).
  GameObject* pressed(int id) const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Pointer {
    PointerEventData data;
    bool down = false;
    bool foreign = false;  // held down, but the toolkit took it
    std::vector<Ref<GameObject>> hovered;  // the hit object and its ancestors
    Ref<GameObject> press, raw, click, drag;
  };
  void SetEnter(Pointer& p, GameObject* hit);
  void Fill(Pointer& p);
  void Release(Pointer& p, Vec2 pos, bool cancelled);
  std::map<int, Pointer> pointers_;
};

// Decides touch ownership once per touch and frame, so the toolkit and the event
// system agree whichever of them reads the touch first.
PointerOwner ClaimTouch(int id, Vec2 p, bool forGui);

}  // namespace platform::ui
