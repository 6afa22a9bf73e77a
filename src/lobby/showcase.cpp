/*
 * Keeps two process-wide lists, showcases and editor scenes, that registration fills and lookups
 * read. Incomplete entries are logged and refused at registration, so callers can run the stored
 * steps without testing them for being empty. The lobby's own showcases drive LobbyUtils to open a
 * screen and ask WindowManager whether it stands.
 */
#include "lobby/showcase.h"

#include <algorithm>

#include "framework/window/window_manager.h"
#include "lobby/game_kind.h"
#include "lobby/lobby_utils.h"
#include "platform/core/log.h"
#include "progress/char_model.h"

namespace game {
namespace {
// Built on the first call, so registration does not depend on the order in which other static
// objects are set up.
std::vector<Showcase>& All() {
  static std::vector<Showcase> all;
  return all;
}
std::vector<EditorScene>& Editors() {
  static std::vector<EditorScene> all;
  return all;
}

// Registering again under the same key replaces.
template <class T>
void Put(std::vector<T>& all, T item, std::string T::*key) {
  auto same = [&](const T& t) { return t.*key == item.*key; };
  // The search ends before the item is moved, since it reads the item's key. A replacement keeps
  // its place in the list; a new key goes to the end.
  if (auto it = std::find_if(all.begin(), all.end(), same); it != all.end()) *it = std::move(item);
  else all.push_back(std::move(item));
}

// The lobby's screens show the first registered kind's main game.
GameName ShownGame() {
  if (Kinds().empty() || Kinds().front().games.empty()) {
    platform::Log::Error("Showcase: no puzzle kind is registered to show");
    return GameName::DEF;
  }
  return Kinds().front().games.front().game;
}
}  // namespace

void RegisterShowcase(Showcase showcase) {
  if (showcase.name.empty() || !showcase.open || !showcase.ready) {
    platform::Log::Error("Showcase: \"" + showcase.name + "\" needs a name, an open and a ready step");
    return;
  }
  Put(All(), std::move(showcase), &Showcase::name);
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
  Put(Editors(), std::move(editor), &EditorScene::kind);
}

const std::vector<EditorScene>& EditorScenes() { return Editors(); }

// The pointer goes into the list itself: a later registration or ClearShowcases can invalidate it,
// so use it at once.
const EditorScene* FindEditorScene(const std::string& kind) {
  for (const EditorScene& e : Editors())
    if (e.kind == kind) return &e;
  return nullptr;
}

void RegisterLobbyShowcases() {
  auto opened = [](WindowId id) { return [id] { return WindowManager::Opened(id); }; };
  // The launcher is already there after start-up, so there is nothing to open, only the PRELOAD
  // window to wait out.
  RegisterShowcase({"launcher", "Preload", [] {}, [] { return !WindowManager::Opened(WindowId::PRELOAD); }});
  RegisterShowcase({"mode-list", "Preload", [] { LobbyUtils::OpenGameMode(ShownGame(), GameMode::DEF); },
                    opened(WindowId::LB_GAME_MODE)});
  RegisterShowcase({"stage-grid", "Preload", [] { LobbyUtils::OpenGameStage(GameMode::EASY, ShownGame()); },
                    opened(WindowId::LB_GAME_STAGE)});
  RegisterShowcase({"finish", "Preload",
                    [] {
                      // The arguments stand for 95 as duration, level 1 (tier number 0, as levels
                      // are tier plus one), stage 3 and a first pass. The current level and
                      // experience are passed as the old ones.
                      const CharModel& c = CharModel::inst();
                      LobbyUtils::OpenFinishWindow(ShownGame(), 95, 1, 3, true, c.level, c.exp);
                    },
                    opened(WindowId::FINISH)});
}

}  // namespace game
