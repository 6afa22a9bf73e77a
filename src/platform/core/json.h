#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;  // member order is kept: stored files and peers rely on it

// Parses `text`; on a syntax error logs a Warning naming `what` and returns nothing.
std::optional<Json> ParseJson(std::string_view text, std::string_view what = "json");
std::string DumpJson(const Json& j, int indent = -1);

// Typed reads that never throw. Numbers may also come as digit strings ("12"),
// which some stored files use.
int JsonInt(const Json& obj, std::string_view key, int def = 0);
int64_t JsonInt64(const Json& obj, std::string_view key, int64_t def = 0);
double JsonNumber(const Json& obj, std::string_view key, double def = 0);
bool JsonBool(const Json& obj, std::string_view key, bool def = false);
std::string JsonString(const Json& obj, std::string_view key, std::string_view def = "");
// The member, or null when `obj` is no object or has no such key.
const Json* JsonMember(const Json& obj, std::string_view key);
// True for an integer token (12), false for a real one (12.0) or anything else.
bool JsonIsInteger(const Json& value);
// An integer token that fits the type; nothing for reals, digit strings, other types
// or values out of range. For files that must hold plain numbers.
std::optional<int> JsonIntValue(const Json& value);
std::optional<int64_t> JsonInt64Value(const Json& value);

}  // namespace platform
