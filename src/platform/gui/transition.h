#pragma once
#include <string>

#include <pugixml.hpp>

namespace gui {

class GComponent;

// A named animation of a component's children. This is the owner-side shell the
// component keeps and looks up by name; the timeline itself (tracks, Play, Stop,
// hooks) is built on this class.
class Transition {
 public:
  explicit Transition(GComponent* owner) : owner_(owner) {}
  virtual ~Transition() = default;
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  std::string name;
  GComponent* owner() const { return owner_; }

  // Called when the owner is disposed: stop and drop every callback.
  virtual void Dispose() {}

 private:
  GComponent* owner_;
};

}  // namespace gui
