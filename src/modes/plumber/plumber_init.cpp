#include "modes/plumber/plumber_init.h"

#include <optional>
#include <string>

#include "modes/plumber/editor_scene.h"

#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/plumber/plumber_kind.h"
#include "modes/plumber/plumber_window.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "modes/plumber/views/plumber_binder.h"
#include "modes/plumber/views/plumber_views.h"

namespace game::plumber {

PlumberInit& PlumberInit::inst() {
  static PlumberInit init;
  return init;
}

namespace {

// The level file read once, so that a missing file is the store's one Error line,
// and a refused level record checked first, so that its own line is not followed
// by the summary line PlumberLoadTool adds.
std::optional<PlumberLoadedLevel> ReadLevel(int mode, int level) {
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(LevelPath(mode, level));
  if (!asset) return std::nullopt;
  const platform::Json root = platform::Json::parse(asset->text, nullptr, false);
  const platform::Json* record = root.is_object() ? platform::JsonMember(root, "levelData") : nullptr;
  if (record && record->is_string() && !record->get_ref<const std::string&>().empty() &&
      !PlumberLoadTool::ParseLevelDataFromJson(record->get_ref<const std::string&>(), mode, level))
    return std::nullopt;
  return PlumberLoadTool::ParseLevelFile(asset->text, mode, level);
}

// Without a level record the loader has said why; the model would say it again.
bool PutLevel(const PlumberLoadedLevel& loaded) { return loaded.levelData && PlumberModel::inst().Load(loaded); }

}  // namespace

void PlumberInit::Start() {
  const int mode = static_cast<int>(GameSltInfo::mode) + 1;
  const int level = GameSltInfo::num;
  UITool::LoadUIPackage(
      "Plumber", [mode, level] { PlumberInit::inst().LoadCurrentLevel(mode, level); }, true,
      [] { GameDispatch::RefuseLevel("the Plumber UI package did not load", true); });
}

bool PlumberInit::LoadCurrentLevel(int mode, int level) {
  return GameDispatch::OpenLevel(WindowId::PLUMBER_MAIN, [mode, level] {
    const std::optional<PlumberLoadedLevel> loaded = ReadLevel(mode, level);
    return loaded && PutLevel(*loaded);
  });
}

bool PlumberInit::OnLevelLoaded(const PlumberLoadedLevel& loaded) {
  return GameDispatch::OpenLevel(WindowId::PLUMBER_MAIN, [&loaded] { return PutLevel(loaded); });
}

void RegisterPlumber() {
  WinTool::AddToPackage("Plumber", &PlumberBinder::BindAll,
                        {{WindowId::PLUMBER_MAIN, WindowClass<PlumberWindow>(), ViewClass<UIPlumberWindow>(), true}});
  GameDispatch::Register(GameName::PLUMBER, [] { PlumberInit::inst().Start(); });
  RegisterPlumberShowcases();
  RegisterPlumberEditorScene();
  RegisterPlumberKind();
}

}  // namespace game::plumber
