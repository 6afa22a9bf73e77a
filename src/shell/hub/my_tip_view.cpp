#include "shell/hub/my_tip_view.h"

#include "platform/core/log.h"
#include "platform/scene/graphics.h"
#include "platform/scene/rect_transform.h"

namespace game {

void MyTipView::Awake() {
  // A second hub's toast (about to go with its hub) leaves the live one in place.
  if (!instance_) instance_ = platform::Ref<MyTipView>(this);
}

void MyTipView::Start() {
  // Hidden until asked, unless a message came before the first frame.
  if (!shownBeforeStart_) gameObject()->SetActive(false);
}

void MyTipView::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void MyTipView::ShowTips(const std::string& text, float time) {
  MyTipView* tip = instance();
  if (!tip) {
    platform::Log::Info("Tip: " + text);
    return;
  }
  tip->shownBeforeStart_ = true;
  tip->gameObject()->SetActive(true);
  platform::ui::RectTransform::Of(tip->gameObject())->SetAsLastSibling();
  tip->Show(text, time);
}

void MyTipView::Show(const std::string& text, float time) {
  if (lblText) lblText->SetText(text);
  Invoke([this] { gameObject()->SetActive(false); }, time);
}

}  // namespace game
