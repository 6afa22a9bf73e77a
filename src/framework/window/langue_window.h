#pragma once
#include <string>
#include <vector>

#include "framework/window/window_extend.h"

namespace game {

class LangueModel;
class UILangueWindow;

// The language list (LANGUE). Choosing a language other than the current one stores
// it and restarts the flow from the start-up scene; choosing the current one does
// nothing. The frame's close button closes without a change.
class LangueWindow : public WindowExtend {
 public:
  LangueWindow();

  // The offered codes, in list order.
  std::vector<std::string> lstLangueCode;
  LangueModel& langueModel;
  UILangueWindow* uiPanel = nullptr;

 protected:
  void OnInit() override;

 private:
  void RenderListItem(int index, gui::GObject* item);
  void OnClickItem(gui::EventContext& context);
};

}  // namespace game
