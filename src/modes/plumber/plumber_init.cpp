/*
 * Ties the Plumber mode to the game: RegisterPlumber announces its window, showcases, editor scene
 * and kind, and PlumberInit opens levels. Start loads the UI package and then calls
 * LoadCurrentLevel, while OnLevelLoaded takes a level already read. Both hand OpenLevel a callback
 * that fills the shared PlumberModel and returns whether that worked.
 */
#include "modes/plumber/plumber_init.h"

#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/plumber/editor_scene.h"
#include "modes/plumber/plumber_kind.h"
#include "modes/plumber/plumber_window.h"
#include "modes/plumber/rules/plumber_model.h"
#include "modes/plumber/views/plumber_binder.h"
#include "modes/plumber/views/plumber_views.h"

namespace game::plumber {

PlumberInit& PlumberInit::inst() {
  static PlumberInit init;
  return init;
}

namespace {

// Without a level record the loader has said why; the model would say it again.
bool PutLevel(const PlumberLoadedLevel& loaded) { return loaded.levelData && PlumberModel::inst().Load(loaded); }

}  // namespace

void PlumberInit::Start() {
  // The selected mode counts from 0 but level records count from 1, so 0 becomes mode 1. The
  // callback copies both numbers, as they are locals of Start.
  const int mode = static_cast<int>(GameSltInfo::mode) + 1;
  const int level = GameSltInfo::num;
  UITool::LoadUIPackage(
      "Plumber", [mode, level] { PlumberInit::inst().LoadCurrentLevel(mode, level); }, true,
      [] { GameDispatch::RefuseLevel("the Plumber UI package did not load", true); });
}

bool PlumberInit::LoadCurrentLevel(int mode, int level) {
  return GameDispatch::OpenLevel(WindowId::PLUMBER_MAIN, [mode, level] {
    return PutLevel(PlumberLoadTool::inst().LoadLevel(mode, level));
  });
}

bool PlumberInit::OnLevelLoaded(const PlumberLoadedLevel& loaded) {
  // Captures loaded by reference, so the callback must not run after this call returns.
  return GameDispatch::OpenLevel(WindowId::PLUMBER_MAIN, [&loaded] { return PutLevel(loaded); });
}

void RegisterPlumber() {
  WinTool::AddToPackage("Plumber", &PlumberBinder::BindAll,
                        {{WindowId::PLUMBER_MAIN, WindowClass<PlumberWindow>(), ViewClass<UIPlumberWindow>(), true}});
  RegisterPlumberShowcases();
  RegisterPlumberEditorScene();
  RegisterPlumberKind();
}

}  // namespace game::plumber
