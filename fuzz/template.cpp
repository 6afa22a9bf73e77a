// Feeds arbitrary bytes to the ".prefab" parser the resource store uses.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto t = platform::ParseObjectTemplate("Prefabs/fuzz", text, &error);
  // Exactly one of a template or a reason.
  if (t ? (!error.empty() || !t->root.is_object() || t->name != "fuzz") : error.empty()) std::abort();
  if (t) (void)t->root.dump();  // walks the whole tree
  return 0;
}
