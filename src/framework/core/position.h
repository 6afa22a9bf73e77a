#pragma once
#include <optional>

#include "platform/core/json.h"

namespace game {

struct Position2D {
  float x = 0, y = 0;
  Position2D() = default;
  Position2D(float x_, float y_) : x(x_), y(y_) {}
  void Dispose() {}
  bool operator==(const Position2D&) const = default;
};

struct Position3D {
  float x = 0, y = 0, z = 0;
  Position3D() = default;
  Position3D(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  void Dispose() {}
  bool operator==(const Position3D&) const = default;
};

// A pair of any number type; as Position2<int> the cell of a level file, stored as
// the JSON object {"x": .., "y": ..}.
template <class T>
struct Position2 {
  T x{}, y{};
  Position2() = default;
  Position2(T x_, T y_) : x(x_), y(y_) {}
  bool operator==(const Position2&) const = default;

  // Reads {"x", "y"} without throwing: none when either member is missing or is
  // not a number.
  static std::optional<Position2> FromJson(const platform::Json& j) {
    if (!j.is_object()) return std::nullopt;
    auto x = j.find("x"), y = j.find("y");
    if (x == j.end() || y == j.end() || !x->is_number() || !y->is_number()) return std::nullopt;
    return Position2(x->template get<T>(), y->template get<T>());
  }
};

// nlohmann conversions (throwing on a malformed object, as get<> does).
template <class J>
void to_json(J& j, const Position2D& p) {
  j = J{{"x", p.x}, {"y", p.y}};
}
template <class J>
void from_json(const J& j, Position2D& p) {
  j.at("x").get_to(p.x);
  j.at("y").get_to(p.y);
}
template <class J, class T>
void to_json(J& j, const Position2<T>& p) {
  j = J{{"x", p.x}, {"y", p.y}};
}
template <class J, class T>
void from_json(const J& j, Position2<T>& p) {
  j.at("x").get_to(p.x);
  j.at("y").get_to(p.y);
}

}  // namespace game
