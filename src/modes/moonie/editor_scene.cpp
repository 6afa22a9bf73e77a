#include "modes/moonie/editor_scene.h"

#include "framework/startup/start_objects.h"
#include "lobby/showcase.h"
#include "modes/moonie/editor_window.h"
#include "modes/moonie/views/editor_views.h"
#include "platform/core/world.h"
#include "platform/gui/gtextinput.h"

#include <iterator>
#include <string>
#include <string_view>

namespace game::moonie {

namespace {

// '#' a wall, 'S' the start, '.' walkable.
// A spiral: one slide after another paints it all.
constexpr const char* kExample[] = {
    "#########",
    "#S......#",
    "#######.#",
    "#.....#.#",
    "#.###.#.#",
    "#.#.#.#.#",
    "#.#.#.#.#",
    "#.#...#.#",
    "#.#####.#",
    "#.......#",
    "#########",
};

void LayOutExample() {
  CreateMoonieLevel* editor = CreateMoonieLevel::Current();
  UIMoonieEditorFrame* f = editor ? editor->frame() : nullptr;
  if (!f || !f->Field_X || !f->Field_Y || !f->LevelName) return;
  const int h = static_cast<int>(std::size(kExample)), w = static_cast<int>(std::string_view(kExample[0]).size());
  f->Field_X->SetText(std::to_string(w));
  f->Field_Y->SetText(std::to_string(h));
  f->LevelName->SetText("1_1");
  editor->OnClickButtonCreateMap();
  for (int pass = 0; pass < 2; ++pass) {
    // Walls first, then the start in the start-placing mode.
    if (pass == 1) editor->OnClickButtonSetPlayer();
    for (int y = 1; y + 1 < h; ++y)
      for (int x = 1; x + 1 < w; ++x)
        if (kExample[y][x] == (pass == 0 ? '#' : 'S')) editor->OnClickML(x, y);
  }
  editor->OnClickButtonSetPlayer();
  editor->OnClickButtonFindPath();
}

}  // namespace

void RegisterMoonieEditorScene() {
  RegisterEditorScene({"moonie", kMoonieEditorScene, [] {
                         // The two start objects keep themselves alone when the scene is
                         // entered from the game, where they already live.
                         platform::GameObject::Create("Core")->AddComponent<Core>();
                         platform::GameObject::Create("FGUIInit")->AddComponent<FGUIInit>();
                         platform::GameObject::Create("CreateMoonieLevel")->AddComponent<CreateMoonieLevel>();
                       }});
  // A laid-out map with its solution found, made through the panel's own controls:
  // the busiest the editor gets.
  RegisterShowcase({"moonie-editor", kMoonieEditorScene, [] { LayOutExample(); },
                    [] {
                      CreateMoonieLevel* editor = CreateMoonieLevel::Current();
                      return editor && editor->frame() && editor->model().runState() != MoonieEditorModel::RunState::PENDING &&
                             editor->model().HasMap();
                    }});
}

}  // namespace game::moonie
