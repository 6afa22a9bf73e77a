#pragma once
#include <memory>

#include "platform/core/object.h"

namespace gui {
class GComponent;
}

namespace game {

// The privacy note of the very first start. Shown while its object is active; it
// outlives the start-up scene until the player accepts it, which deactivates it.
class PrivacyPopup : public platform::Component {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The player accepts: the object is deactivated.
  void Accept();
  gui::GComponent* panel() const { return panel_.get(); }

 private:
  void Show();
  void Hide();
  std::shared_ptr<gui::GComponent> panel_;
  bool started_ = false;
};

}  // namespace game
