#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/json.h"

namespace game {

// Converts between a JSON object and a map whose keys are integers or text.
class JsonUtlis {
 public:
  // Each member of the object becomes one entry, the member name parsed as K.
  // Keys of another type are skipped with a Warning. A syntax error, a member name
  // that is no number of K, or a value that is no V logs an Error and returns the
  // entries read before it.
  template <class K, class V>
  static std::map<K, V> JsonToDic(std::string_view json) {
    std::map<K, V> dic;
    try {
      platform::Json root = platform::Json::parse(json);
      if (!root.is_object()) throw std::runtime_error("not a JSON object");
      for (auto& [name, value] : root.items()) {
        if constexpr (std::is_same_v<K, std::string>) {
          dic[name] = value.template get<V>();
        } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
          dic[ParseKey<K>(name)] = value.template get<V>();
        } else {
          WarnUnhandledKey(typeid(K));
        }
      }
    } catch (const std::exception& e) {
      LogError("@JsonUtlis parse json error !@", e.what());
    }
    return dic;
  }

  // The map as a JSON object, keys in their text form, in the map's order. A value
  // that cannot be written logs an Error and gives the empty text.
  template <class K, class V>
  static std::string DicToJson(const std::map<K, V>& dic) {
    try {
      platform::Json root = platform::Json::object();
      for (auto& [key, value] : dic) {
        if constexpr (std::is_convertible_v<const K&, std::string>)
          root[std::string(key)] = value;
        else
          root[std::to_string(key)] = value;
      }
      return root.dump();
    } catch (const std::exception& e) {
      LogError("@JsonUtlis DicToJson error !@", e.what());
      return {};
    }
  }

 private:
  template <class K>
  static K ParseKey(const std::string& name) {
    if constexpr (std::is_signed_v<K>) {
      auto v = ParseSigned(name);
      if (!v || *v < static_cast<long long>(std::numeric_limits<K>::min()) ||
          *v > static_cast<long long>(std::numeric_limits<K>::max()))
        throw std::runtime_error("key '" + name + "' is not an integer");
      return static_cast<K>(*v);
    } else {
      auto v = ParseUnsigned(name);
      if (!v || *v > static_cast<unsigned long long>(std::numeric_limits<K>::max()))
        throw std::runtime_error("key '" + name + "' is not an unsigned integer");
      return static_cast<K>(*v);
    }
  }
  static std::optional<long long> ParseSigned(std::string_view s);
  static std::optional<unsigned long long> ParseUnsigned(std::string_view s);
  static void WarnUnhandledKey(const std::type_info& type);
  static void LogError(std::string_view prefix, std::string_view message);
};

}  // namespace game
