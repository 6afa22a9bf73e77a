/*
 * Wraps JSON parsing, dumping and member reads so that bad input yields a default or nothing.
 * JsonMember does the lookup for the keyed readers, which convert leniently and fall back to the
 * caller's default. JsonInt64Value and JsonIntValue take a value directly and accept integer
 * tokens only.
 */
#include "platform/core/json.h"

#include <charconv>
#include <climits>

#include "platform/core/log.h"

namespace platform {

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
  // The last argument turns exceptions off; a syntax error yields a discarded value instead.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    Log::Warning("@Json parse error in " + std::string(what));
    return std::nullopt;
  }
  return j;
}

std::string DumpJson(const Json& j, int indent) {
  // Invalid UTF-8 in a string is written as the replacement character; the default handler would
  // throw.
  return j.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const Json* JsonMember(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  // Points into `obj`, so it is valid only while that object lives and is not restructured.
  return it == obj.end() ? nullptr : &*it;
}

bool JsonIsInteger(const Json& v) { return v.is_number_integer(); }

std::optional<int64_t> JsonInt64Value(const Json& v) {
  if (!v.is_number_integer()) return std::nullopt;
  // Unsigned tokens also count as integers; without this check 9223372036854775808 would wrap to a
  // negative number.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  return v.get<int64_t>();
}

std::optional<int> JsonIntValue(const Json& v) {
  const std::optional<int64_t> n = JsonInt64Value(v);
  if (!n || *n < INT_MIN || *n > INT_MAX) return std::nullopt;
  return static_cast<int>(*n);
}

namespace {
template <class T>
std::optional<T> ParseDigits(const std::string& s) {
  T v{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be digits with an optional minus: "-12" parses, while "12px", "+12" and
  // "" do not.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}
}  // namespace

int64_t JsonInt64(const Json& obj, std::string_view key, int64_t def) {
  const Json* v = JsonMember(obj, key);
  if (!v) return def;
  if (v->is_number_unsigned()) {
    const uint64_t u = v->get<uint64_t>();
    return u > static_cast<uint64_t>(INT64_MAX) ? def : static_cast<int64_t>(u);
  }
  if (v->is_number_integer()) return v->get<int64_t>();
  if (v->is_number_float()) {
    // Out of range (or NaN) has no integer value: casting it would be undefined.
    const double d = v->get<double>();
    // The upper bound is exclusive because 2^63 itself does not fit. NaN fails both comparisons,
    // hence the negated form. Fractions are cut towards zero: -12.9 gives -12.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return def;
    return static_cast<int64_t>(d);
  }
  if (v->is_string())
    if (auto n = ParseDigits<int64_t>(v->get<std::string>())) return *n;
  return def;
}

int JsonInt(const Json& obj, std::string_view key, int def) {
  int64_t v = JsonInt64(obj, key, def);
  if (v > INT32_MAX || v < INT32_MIN) return def;
  return static_cast<int>(v);
}

double JsonNumber(const Json& obj, std::string_view key, double def) {
  const Json* v = JsonMember(obj, key);
  if (!v) return def;
  if (v->is_number()) return v->get<double>();
  if (v->is_string()) {
    const std::string& s = v->get_ref<const std::string&>();
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // The end check rejects trailing text such as "1.5x".
    if (!s.empty() && end == s.c_str() + s.size()) return d;
  }
  return def;
}

bool JsonBool(const Json& obj, std::string_view key, bool def) {
  const Json* v = JsonMember(obj, key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  // Integers count as flags, but 1.0 and "true" give the default.
  if (v->is_number_integer()) return v->get<int64_t>() != 0;
  return def;
}

std::string JsonString(const Json& obj, std::string_view key, std::string_view def) {
  const Json* v = JsonMember(obj, key);
  if (!v) return std::string(def);
  if (v->is_string()) return v->get<std::string>();
  // A number is returned as its JSON text, so 12 reads as "12".
  if (v->is_number()) return v->dump();
  return std::string(def);
}

}  // namespace platform
