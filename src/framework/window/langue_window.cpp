/*
 * Lists the offered languages and switches to the one clicked. OnInit fills the code list, and
 * RenderListItem and OnClickItem both use an item's index to find its code there. A click on a new
 * language stores it, closes the windows and restarts the flow through FlowHooks.
 */
#include "framework/window/langue_window.h"

#include <algorithm>

#include "framework/core/theme_source.h"
#include "framework/langue/langue_def.h"
#include "framework/langue/langue_model.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"

namespace game {

LangueWindow::LangueWindow() : langueModel(LangueModel::inst()) {
  SetModal(true);
  closeOnBack = true;
}

void LangueWindow::OnInit() {
  WindowExtend::OnInit();
  uiPanel = dynamic_cast<UILangueWindow*>(contentPane());
  gui::GList* list = uiPanel ? uiPanel->lstLangue : nullptr;
  if (!list) {
    platform::Log::Error("LangueWindow: its content is not a UILangueWindow with its list");
    return;
  }
  // Must be filled before the list is told its item count, because rendering reads the codes by
  // index.
  lstLangueCode = {std::string(LangueCode::en_US)};
  list->itemRenderer = [this](int index, gui::GObject* item) { RenderListItem(index, item); };
  list->SetNumItems(static_cast<int>(lstLangueCode.size()));
  auto it = std::find(lstLangueCode.begin(), lstLangueCode.end(), langueModel.langueCode());
  // The stored code may not be among those offered; then no row is marked. With en_US stored,
  // index 0 is selected.
  if (it != lstLangueCode.end()) {
    const int index = static_cast<int>(it - lstLangueCode.begin());
    list->SetSelectedIndex(index);
    list->ScrollToView(index);
  } else {
    list->ClearSelection();
  }
  list->onClickItem.Add([this](gui::EventContext& c) { OnClickItem(c); });
}

// Rows take the theme when rendered; they do not follow later changes.
void LangueWindow::RenderListItem(int index, gui::GObject* item) {
  auto* row = dynamic_cast<UILangueRender*>(item);
  if (!row || index < 0 || index >= static_cast<int>(lstLangueCode.size())) return;
  if (row->txtLangue) row->txtLangue->SetText(LangueDef::GetLangueName(lstLangueCode[index]));
  if (row->ctrlTheme) row->ctrlTheme->SetSelectedPage(ThemeSource::CurrentName());
}

void LangueWindow::OnClickItem(gui::EventContext& context) {
  gui::GList* list = uiPanel ? uiPanel->lstLangue : nullptr;
  // The pointer form of any_cast gives null instead of throwing when the event carries another
  // type.
  auto* const* row = std::any_cast<gui::GObject*>(&context.data);
  if (!list || !row) return;
  // A list's child index can differ from its item index, for example when only visible rows exist,
  // so it is converted before it is used on the codes.
  const int index = list->ChildIndexToItemIndex(list->GetChildIndex(*row));
  if (index < 0 || index >= static_cast<int>(lstLangueCode.size())) return;
  const std::string code = lstLangueCode[index];
  if (code == langueModel.langueCode()) return;
  // Changed before the restart, so the flow starts again with the new language already in place.
  langueModel.ChangeLangue(code);
  // Every window goes before the restart, this one included, so none is left
  // half-disposed while the start-up scene loads; stay alive until the call ends.
  auto keep = self();
  WindowManager::CloseAllWindow();
  FlowHooks::RestartGame();
}

}  // namespace game
