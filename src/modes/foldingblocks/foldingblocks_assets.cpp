/*
 * Turns the JSON fields of object templates into the folding board's components.
 * RegisterFoldingBlocksComponentTypes installs one factory per component type; a factory adds its
 * component to the object it is given and fills it, for the assets through LoadTemplate and
 * ReadColors. A missing path or a bad colour is logged and leaves a null template or a grey entry,
 * so code that reads the assets has to cope with both.
 */
#include "modes/foldingblocks/foldingblocks_assets.h"

#include "framework/scene/scene_components.h"
#include "modes/foldingblocks/foldingblocks_game_holder.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/gui/ubb.h"

namespace game::foldingblocks {

FoldingBlocksAssets::~FoldingBlocksAssets() {
  // The pointer is cleared only by the component it names, so an old component that goes away late
  // leaves a newer one in place.
  if (inst == this) inst = nullptr;
}

void FoldingBlocksAssets::OnDestroy() {
  if (inst == this) inst = nullptr;
}

namespace {

std::shared_ptr<platform::ObjectTemplate> LoadTemplate(const platform::Json& fields, std::string_view key) {
  std::string path = platform::JsonString(fields, key);
  if (path.empty()) {
    platform::Log::Error("FoldingBlocksAssets: no " + std::string(key));
    return nullptr;
  }
  return platform::Resources::Instance().Load<platform::ObjectTemplate>(path);  // logs when missing
}

// One colour per colour index; a bad entry turns grey (its index keeps its place) with a log line.
std::vector<platform::Color> ReadColors(const platform::Json& fields) {
  std::vector<platform::Color> out;
  const platform::Json* list = platform::JsonMember(fields, "arrBlockMat");
  if (!list || !list->is_array()) {
    platform::Log::Error("FoldingBlocksAssets: arrBlockMat is not a list");
    return out;
  }
  for (const platform::Json& e : *list) {
    std::optional<platform::Color> c;
    // An entry that is no string leaves c empty and ends up grey below, just like a string
    // ParseColor gives no colour for.
    if (e.is_string()) c = gui::UbbParser::ParseColor(e.get<std::string>());
    if (!c) {
      platform::Log::Error("FoldingBlocksAssets: bad colour " + platform::DumpJson(e) + " at " +
                           std::to_string(out.size()));
      c = platform::Color(0.6f, 0.6f, 0.6f);
    }
    out.push_back(*c);
  }
  return out;
}

}  // namespace

void RegisterFoldingBlocksComponentTypes() {
  RegisterSceneComponentTypes();  // the templates' MeshRenderer
  platform::ComponentTypes::Register(
      "FoldingBlocksAssets", [](platform::GameObject& obj, const platform::Json& fields) -> platform::Component* {
        auto* c = obj.AddComponent<FoldingBlocksAssets>();
        c->gameHolder = LoadTemplate(fields, "gameHolder");
        c->blockBgPrefab = LoadTemplate(fields, "blockBgPrefab");
        c->blockPrefab = LoadTemplate(fields, "blockPrefab");
        c->arrBlockMat = ReadColors(fields);
        c->foldSound = platform::JsonString(fields, "foldSound");
        return c;
      });
  platform::ComponentTypes::Register(
      "FoldingBlocksShake", [](platform::GameObject& obj, const platform::Json& fields) -> platform::Component* {
        auto* c = obj.AddComponent<FoldingBlocksShake>();
        // The component's own initial value is the default, so a template without the field keeps
        // it.
        c->duration = static_cast<float>(platform::JsonNumber(fields, "duration", c->duration));
        c->strength = static_cast<float>(platform::JsonNumber(fields, "strength", c->strength));
        return c;
      });
}

}  // namespace game::foldingblocks
