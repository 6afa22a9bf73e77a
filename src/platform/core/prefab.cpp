/*
 * Turns a JSON description into a tree of GameObjects, finding component factories by name in one
 * shared registry. Both Instantiate overloads end in the recursive Build, run inside a World
 * batch. Build creates an object, fills in its tag and transform, adds components, then children,
 * and applies the active flag last. A factory must be registered before a description that names
 * it is built, or that component is skipped.
 */
#include "platform/core/prefab.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {
namespace {

// The map is constructed on the first call, so Register can run from static initializers in any
// order. std::less<> allows lookup by string_view without building a string.
std::map<std::string, ComponentTypes::Factory, std::less<>>& Registry() {
  static std::map<std::string, ComponentTypes::Factory, std::less<>> registry;
  return registry;
}

// [x, y, z?] or a single number for every axis; `def` fills what is missing.
bool ReadVec3(const Json& v, Vec3& out, float def) {
  if (v.is_number()) {
    float f = v.get<float>();
    out = {f, f, f};
    return true;
  }
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
  for (auto& e : v)
    if (!e.is_number()) return false;
  // out is written only on success, so a malformed member leaves the transform's earlier value.
  // With def 1, [2, 3] gives {2, 3, 1}, while a plain 2 gives {2, 2, 2}.
  out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : def};
  return true;
}

// The root is depth 0, so objects at depths 0 to 64 are built; one at 65 is dropped with its
// subtree.
constexpr int kMaxDepth = 64;

GameObject* Build(const Json& d, Transform* parent, std::string_view what, int depth) {
  if (!d.is_object()) {
    Log::Warning("@Prefab " + std::string(what) + ": an object entry is not a JSON object");
    return nullptr;
  }
  if (depth > kMaxDepth) {
    Log::Warning("@Prefab " + std::string(what) + ": nested too deeply");
    return nullptr;
  }
  GameObject* obj = GameObject::Create(JsonString(d, "name", "GameObject"), parent);
  obj->tag = JsonString(d, "tag", "Untagged");
  Transform& t = obj->transform();
  if (const Json* p = JsonMember(d, "position"))
    if (!ReadVec3(*p, t.localPosition, 0)) Log::Warning("@Prefab " + std::string(what) + ": bad position");
  if (const Json* r = JsonMember(d, "rotation")) {
    // A single number turns about z only, so it is handled before ReadVec3, which would spread it
    // over all three axes.
    if (r->is_number())
      t.localEulerAngles = {0, 0, r->get<float>()};
    else if (!ReadVec3(*r, t.localEulerAngles, 0))
      Log::Warning("@Prefab " + std::string(what) + ": bad rotation");
  }
  if (const Json* s = JsonMember(d, "scale"))
    if (!ReadVec3(*s, t.localScale, 1)) Log::Warning("@Prefab " + std::string(what) + ": bad scale");

  if (const Json* comps = JsonMember(d, "components"); comps && comps->is_array()) {
    for (auto& c : *comps) {
      std::string type = JsonString(c, "type");
      if (!ComponentTypes::Has(type)) {
        Log::Warning("@Prefab " + std::string(what) + ": unknown component type '" + type + "'");
        continue;
      }
      ComponentTypes::Create(type, *obj, c);
    }
  }
  if (const Json* kids = JsonMember(d, "children"); kids && kids->is_array())
    for (auto& k : *kids) Build(k, &t, what, depth + 1);
  // Deactivate last, so children are placed under an object that is already there.
  if (!JsonBool(d, "active", true)) obj->SetActive(false);
  return obj;
}

}  // namespace

// Registering a name again replaces its earlier factory.
void ComponentTypes::Register(std::string type, Factory factory) { Registry()[std::move(type)] = std::move(factory); }

bool ComponentTypes::Has(std::string_view type) { return Registry().find(type) != Registry().end(); }

Component* ComponentTypes::Create(std::string_view type, GameObject& obj, const Json& fields) {
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : it->second(obj, fields);
}

GameObject* Instantiate(const Json& description, Transform* parent, std::string_view what) {
  World* world = World::Current();
  world->BeginBatch();
  GameObject* root = Build(description, parent, what, 0);
  world->EndBatch();
  return root;
}

GameObject* Instantiate(const ObjectTemplate* tpl, Transform* parent) {
  if (!tpl) return nullptr;
  return Instantiate(tpl->root, parent, tpl->path);
}

}  // namespace platform
