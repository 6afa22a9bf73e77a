#include "modes/colorfill/colorfill_init.h"

#include "framework/window/win_tool.h"
#include "lobby/game_kind.h"
#include "lobby/game_manager.h"
#include "modes/colorfill/colorfill_kind.h"
#include "modes/colorfill/colorfill_main.h"
#include "modes/colorfill/colorfill_window.h"
#include "modes/colorfill/editor_scene.h"
#include "modes/colorfill/fillone_init.h"
#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/views/colorfill_binder.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "modes/colorfill/views/editor_views.h"
#include "modes/colorfill/views/fillone_binder.h"

namespace game::colorfill {
namespace {

void RegisterColorFillKind() {
  RegisterKind({"colorfill", "ColorFill", ColorFillGames(),
                [](GameName game, GameMode tier, int stage) {
                  // The loader names a missing or malformed level in its own Error line.
                  return ColorFillLoadTool::inst()
                      .LoadLevelData(static_cast<int>(tier) + 1, stage, static_cast<int>(game))
                      .has_value();
                },
                [] {
                  ColorFillBinder::DeclareBindings();
                  ColorFillEditorBinder::DeclareBindings();
                  FillOneLineBinder::DeclareBindings();
                },
                // The guided level.
                GameKind::Stage{GameMode::EASY, 1}});
}

}  // namespace

void RegisterColorFill() {
  WinTool::AddToPackage(
      "ColorFill", &ColorFillBinder::BindAll,
      {{WindowId::COLORFILL_MAIN, WindowClass<ColorFillWindow>(), ViewClass<UIColorFillFrame>(), true}});
  RegisterFillOneLinePackage();
  RegisterColorFillEditor();
  GameDispatch::Register(GameName::COLOR_FILL, [] { ColorFillMain::inst().LoadData(); });
  GameDispatch::Register(GameName::FILL_ONE_LINE, [] { FillOneLineMain::inst().LoadData(); });
  RegisterColorFillShowcases();
  RegisterColorFillKind();
}

}  // namespace game::colorfill
