#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

// A screen as a player sees it in the middle of play, brought up from a fresh start
// without the menus: what the screen benchmark measures and what screenshots show.
// The lobby registers its own screens; each puzzle kind registers its busiest ones
// (its largest shipped board) when it registers itself.
struct Showcase {
  std::string name;               // "sudoku-board"
  std::string scene = "Preload";  // the first scene: the game, or a developer scene
  // Run once the first scene is up (for the game: the launcher menu, the start-up
  // cover gone); brings the screen up.
  std::function<void()> open;
  // True once the screen stands (windows opened, boards built).
  std::function<bool()> ready;
};

void RegisterShowcase(Showcase showcase);
// The lobby's own: the launcher menu, the mode list, the stage grid, the finish window.
void RegisterLobbyShowcases();
const std::vector<Showcase>& Showcases();
// Forgets every showcase and editor scene (a process that registers again).
void ClearShowcases();

// A kind's level editor: a developer scene, started with "--editor <kind>".
struct EditorScene {
  std::string kind;   // "plumber"
  std::string scene;  // "PlumberEditor"
  std::function<void()> build;  // makes the scene's start objects
};
void RegisterEditorScene(EditorScene editor);
const std::vector<EditorScene>& EditorScenes();
const EditorScene* FindEditorScene(const std::string& kind);

}  // namespace game
