/*
 * Supplies the non-template helpers of the JSON and map conversions: strict number parsing for
 * member names, and logging. ParseKey narrows the parsed number to the key type and throws when
 * there is none or it does not fit.
 */
#include "framework/core/json_utlis.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "platform/core/log.h"

namespace game {

std::optional<long long> JsonUtlis::ParseSigned(std::string_view s) {
  long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be the number: "12a", " 12" and "" give none.
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<unsigned long long> JsonUtlis::ParseUnsigned(std::string_view s) {
  unsigned long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars takes no minus sign for an unsigned type, so "-1" is refused, not wrapped to a huge
  // key.
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

void JsonUtlis::WarnUnhandledKey(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On failure
  // the raw type name is logged.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string shown = (status == 0 && name) ? name.get() : type.name();
  platform::Log::Warning("@JsonUtlis JsonToDic un handle type = " + shown + "!");
}

void JsonUtlis::LogError(std::string_view prefix, std::string_view message) {
  std::string line(prefix);
  line.append(message);
  platform::Log::Error(line);
}

}  // namespace game
