#pragma once
#include <string>

#include "platform/core/object.h"

namespace platform::ui {
class Text;
}

namespace game {

// The shell's toast: a short message over everything for a few seconds. Each call
// starts its own timer and the first one that runs out hides the toast.
class MyTipView : public platform::Component {
 public:
  static MyTipView* instance() { return instance_.get(); }

  platform::ui::Text* lblText = nullptr;

  // Shows `text` on the live toast for `time` seconds; without a toast, logs it.
  static void ShowTips(const std::string& text, float time);
  // The same on a toast that is already active.
  void Show(const std::string& text, float time);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline platform::Ref<MyTipView> instance_;
  bool shownBeforeStart_ = false;
};

}  // namespace game
