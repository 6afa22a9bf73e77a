#include "lobby/showcase.h"

#include <algorithm>

#include "framework/window/window_manager.h"
#include "lobby/lobby_utils.h"
#include "platform/core/log.h"
#include "progress/char_model.h"

namespace game {
namespace {
std::vector<Showcase>& All() {
  static std::vector<Showcase> all;
  return all;
}
std::vector<EditorScene>& Editors() {
  static std::vector<EditorScene> all;
  return all;
}
}  // namespace

void RegisterShowcase(Showcase showcase) {
  auto& all = All();
  if (showcase.name.empty() || !showcase.open || !showcase.ready) {
    platform::Log::Error("Showcase: \"" + showcase.name + "\" needs a name, an open and a ready step");
    return;
  }
  auto same = [&](const Showcase& s) { return s.name == showcase.name; };
  if (auto it = std::find_if(all.begin(), all.end(), same); it != all.end()) {
    *it = std::move(showcase);  // registering again replaces
    return;
  }
  all.push_back(std::move(showcase));
}

const std::vector<Showcase>& Showcases() { return All(); }

void ClearShowcases() {
  All().clear();
  Editors().clear();
}

void RegisterEditorScene(EditorScene editor) {
  if (editor.kind.empty() || editor.scene.empty() || !editor.build) {
    platform::Log::Error("Editor scene: \"" + editor.kind + "\" needs a kind, a scene name and a build step");
    return;
  }
  auto& all = Editors();
  auto same = [&](const EditorScene& e) { return e.kind == editor.kind; };
  if (auto it = std::find_if(all.begin(), all.end(), same); it != all.end()) *it = std::move(editor);
  else all.push_back(std::move(editor));
}

const std::vector<EditorScene>& EditorScenes() { return Editors(); }

const EditorScene* FindEditorScene(const std::string& kind) {
  for (const EditorScene& e : Editors())
    if (e.kind == kind) return &e;
  return nullptr;
}

void RegisterLobbyShowcases() {
  auto opened = [](WindowId id) { return [id] { return WindowManager::Opened(id); }; };
  RegisterShowcase({"launcher", "Preload", [] {}, [] { return !WindowManager::Opened(WindowId::PRELOAD); }});
  RegisterShowcase({"mode-list", "Preload", [] { LobbyUtils::OpenGameMode(GameName::SUDOKU, GameMode::DEF); },
                    opened(WindowId::LB_GAME_MODE)});
  RegisterShowcase({"stage-grid", "Preload", [] { LobbyUtils::OpenGameStage(GameMode::EASY, GameName::SUDOKU); },
                    opened(WindowId::LB_GAME_STAGE)});
  RegisterShowcase({"finish", "Preload",
                    [] {
                      const CharModel& c = CharModel::inst();
                      LobbyUtils::OpenFinishWindow(GameName::SUDOKU, 95, 1, 3, true, c.level, c.exp);
                    },
                    opened(WindowId::FINISH)});
}

}  // namespace game
