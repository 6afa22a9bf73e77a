/*
 * Makes the FillOneLine package known to the window tools: one entry ties the window id to its
 * window class and root view class, and showcases follow.
 */
#include "modes/colorfill/fillone_init.h"

#include "framework/window/win_tool.h"
#include "modes/colorfill/fillone_window.h"
#include "modes/colorfill/views/fillone_binder.h"
#include "modes/colorfill/views/fillone_views.h"

namespace game::colorfill {

void RegisterFillOneLinePackage() {
  WinTool::AddToPackage(fillone::kPackage, &FillOneLineBinder::BindAll,
                        {{WindowId::FILL_ONE_LINE, WindowClass<FillOneLineWindow>(),
                          ViewClass<fillone::UIFillOneLineFrame>(), true}});
  RegisterFillOneLineShowcases();
}

}  // namespace game::colorfill
