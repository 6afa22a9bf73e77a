// Driver scripts come from files the user names: the parser must survive anything.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/log.h"
#include "platform/testing/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  auto parsed = platform::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (parsed)
    for (auto& c : *parsed)
      if (c.kind == platform::ScriptCommand::Kind::Wait && c.frames < 0) __builtin_trap();
  return 0;
}
