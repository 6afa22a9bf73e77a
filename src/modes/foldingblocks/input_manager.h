#pragma once
#include <functional>
#include <vector>

#include "framework/core/listener_identity.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace game::foldingblocks {

// The board's touch source: at most one event a frame, with the pointer's screen
// position in design pixels with y UP (0 at the bottom edge), so that a swipe up has
// a growing y. The primary mouse button is the finger: pressed this frame -> begin,
// held -> move (every frame, moved or not), released this frame -> end. An event
// without subscribers is skipped.
class InputManager : public platform::Component {
 public:
  using Handler = std::function<void(platform::Vec2)>;

  // The one source, on a persistent object named "InputManager" made on first use.
  static InputManager& inst();
  // The instance if it exists (tests tear it down between runs).
  static InputManager* existing();

  // A screen point with y up from a design point (y down), and back: the one flip.
  static platform::Vec2 FromDesign(platform::Vec2 design);
  static platform::Vec2 ToDesign(platform::Vec2 screen);

  ListenerToken AddTouchBegin(Handler h);
  ListenerToken AddTouchMove(Handler h);
  ListenerToken AddTouchEnd(Handler h);
  void Remove(ListenerToken token);
  int subscriberCount() const;

  ~InputManager() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Entry {
    ListenerToken token;
    Handler handler;
  };
  static void Raise(const std::vector<Entry>& list, platform::Vec2 p);
  ListenerToken Add(std::vector<Entry>& list, Handler h);

  std::vector<Entry> onTouchBegin_, onTouchMove_, onTouchEnd_;
  ListenerToken next_ = 0;
};

}  // namespace game::foldingblocks
