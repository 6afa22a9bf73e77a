/*
 * Registers the two grid path games with the rest of the program. RegisterColorFill is the entry
 * point: it adds the ColorFill package with its play window, calls the registrations of the
 * FillOneLine package, the editor and the showcases, and ends with the record that describes the
 * kind to the lobby.
 */
#include "modes/colorfill/colorfill_init.h"

#include "framework/window/win_tool.h"
#include "lobby/game_kind.h"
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

// checkLevel turns the zero-based tier into the loader's one-based class, as
// GridPathMain::LoadData does: tier value 0 asks for class 1. The two must agree, or the check
// would read other levels than play does.
void RegisterColorFillKind() {
  RegisterKind({.key = "colorfill",
                .package = "ColorFill",
                .games = ColorFillGames(),
                .checkLevel =
                    [](GameName game, GameMode tier, int stage) {
                      // The loader names a missing or malformed level in its own Error line.
                      return ColorFillLoadTool::inst()
                          .LoadLevelData(static_cast<int>(tier) + 1, stage, static_cast<int>(game))
                          .has_value();
                    },
                .declareViews =
                    [] {
                      // Three binders, because the kind also covers the editor's views and those
                      // of FillOneLine.
                      ColorFillBinder::DeclareBindings();
                      ColorFillEditorBinder::DeclareBindings();
                      FillOneLineBinder::DeclareBindings();
                    },
                // The guided level.
                .tutorial = GameKind::Stage{GameMode::EASY, 1},
                .start =
                    [](GameName game) {
                      // Every game other than FILL_ONE_LINE starts through ColorFillMain.
                      if (game == GameName::FILL_ONE_LINE) FillOneLineMain::inst().LoadData();
                      else ColorFillMain::inst().LoadData();
                    }});
}

}  // namespace

void RegisterColorFill() {
  WinTool::AddToPackage(
      "ColorFill", &ColorFillBinder::BindAll,
      {{WindowId::COLORFILL_MAIN, WindowClass<ColorFillWindow>(), ViewClass<UIColorFillFrame>(), true}});
  RegisterFillOneLinePackage();
  RegisterColorFillEditor();
  RegisterColorFillShowcases();
  RegisterColorFillKind();
}

}  // namespace game::colorfill
