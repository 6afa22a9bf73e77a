#include "modes/tangram/tangram_init.h"

#include "modes/tangram/tangram_editor_scene.h"

// PLACEHOLDER until the window work lands: registers only the level editor.
namespace game::tangram {

void RegisterTangram() { RegisterTangramEditor(); }

}  // namespace game::tangram
