#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace platform {

// Object templates (".prefab" files) describe a small object tree:
//   {"name": "Card", "active": true, "tag": "Untagged", "position": [x, y, z?],
//    "rotation": [x, y, z] or z, "scale": [x, y, z?] or s,
//    "components": [{"type": "CommonAssets", ...the component's own fields}],
//    "children": [ ...the same shape... ]}
// Component types are created by name through this registry; each factory adds its
// component to the object and reads its own fields.
class ComponentTypes {
 public:
  using Factory = std::function<Component*(GameObject& obj, const Json& fields)>;
  static void Register(std::string type, Factory factory);
  template <class T>
  static void Register(std::string type) {
    Register(std::move(type), [](GameObject& obj, const Json&) -> Component* { return obj.AddComponent<T>(); });
  }
  static bool Has(std::string_view type);
  static Component* Create(std::string_view type, GameObject& obj, const Json& fields);
};

// Builds the template's tree under `parent` (null: at the root of the scene being
// loaded or the active one). Every Awake runs once the whole tree exists. Unknown
// component types and malformed members are skipped with a Warning naming the
// template. Returns the root object, or null for a null template.
GameObject* Instantiate(const ObjectTemplate* tpl, Transform* parent = nullptr);
GameObject* Instantiate(const Json& description, Transform* parent, std::string_view what);

}  // namespace platform
