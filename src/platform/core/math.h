/*
 * Supplies the vector, rotation, matrix, colour and rectangle value types used for 2D and 3D
 * layout. Both matrix types and the quaternion compose right to left, so in a product the
 * rightmost factor acts first. Quaternions feed Mat4 through Rotate, and Compose builds a whole
 * placement from position, rotation and scale. Angles are passed in degrees and turned into
 * radians inside.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison with no tolerance, so results that differ by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float l = Length();
    // A zero vector stays zero instead of dividing by zero; Quat::AngleAxis relies on this to
    // detect a missing axis.
    return l > 0 ? Vec3{x / l, y / l, z / l} : Vec3{};
  }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
};

// Unit quaternion rotation. Angles in degrees, right-handed: a positive turn about
// +z takes +x towards +y.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quat Identity() { return {}; }
  // A zero axis gives no turn.
  static Quat AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    if (n == Vec3{}) return {};
    // Dividing by 360 rather than 180 gives the half-angle a quaternion needs. A 90 degree turn
    // about +z becomes (0, 0, 0.707, 0.707).
    float h = degrees * 3.14159265358979f / 360.0f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  // Turns about z first, then x, then y, as a Transform's Euler angles apply.
  static Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
  }
  // (this * o) applies o first, then this.
  constexpr Quat operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // The conjugate equals the inverse only at unit length; call Normalized() first if products have
  // drifted.
  constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A zero quaternion becomes the identity.
    return l > 0 ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  // Expands q * v * q⁻¹ into two cross products; it needs a unit quaternion. For 90 degrees about
  // +z and v = (1, 0, 0), t is (0, 1.414, 0), the w term adds (0, 1, 0) and the last term adds
  // (-1, 0, 0), giving (0, 1, 0).
  constexpr Vec3 Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
  }
  // Compares components, so q and its negation differ although they rotate alike.
  constexpr bool operator==(const Quat&) const = default;
};

// 4x4 transform, column vectors: m[col][row]. Points map as M * (x, y, z, 1).
struct Mat4 {
  // Each inner brace is a column, so the translation sits in m[3], not in the last entry of every
  // brace.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static constexpr Mat4 Identity() { return {}; }
  static constexpr Mat4 Translate(Vec3 t) {
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
  }
  static constexpr Mat4 Scale(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
  }
  static constexpr Mat4 Rotate(const Quat& q) {
    Mat4 r;
    // The columns of a rotation matrix are the rotated x, y and z axes.
    Vec3 cols[3] = {q.Rotate({1, 0, 0}), q.Rotate({0, 1, 0}), q.Rotate({0, 0, 1})};
    for (int c = 0; c < 3; ++c) {
      r.m[c][0] = cols[c].x;
      r.m[c][1] = cols[c].y;
      r.m[c][2] = cols[c].z;
    }
    return r;
  }
  static Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    // Scales first, then rotates, then moves, so the scale follows the object's own axes and the
    // position is not scaled.
    return Translate(position) * Rotate(rotation) * Scale(scale);
  }
  // (this * o) applies o first, then this.
  constexpr Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
        r.m[c][row] = s;
      }
    return r;
  }
  // Ignores the last row and does no perspective divide, so it suits affine matrices only.
  constexpr Vec3 ApplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
  }
  // Leaves out the translation, as directions and offsets have no position.
  constexpr Vec3 ApplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
  }
  // Of the 3x3 part: negative when the transform mirrors.
  constexpr float Determinant3() const {
    return m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2]) - m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2]) +
           m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]);
  }
  // Inverse of an affine transform (last row 0 0 0 1); identity when it is singular.
  Mat4 InverseAffine() const {
    float det = Determinant3();
    // Only an exact zero counts as singular; a tiny determinant still gives very large entries.
    if (det == 0) return Identity();
    float id = 1.0f / det;
    Mat4 r;
    // Swaps the indices so that the cofactor formulas below read in the usual row, column order.
    auto a = [this](int row, int col) { return m[col][row]; };
    float inv[3][3];  // [row][col]
    inv[0][0] = (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) * id;
    inv[0][1] = (a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2)) * id;
    inv[0][2] = (a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)) * id;
    inv[1][0] = (a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2)) * id;
    inv[1][1] = (a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0)) * id;
    inv[1][2] = (a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)) * id;
    inv[2][0] = (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0)) * id;
    inv[2][1] = (a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)) * id;
    inv[2][2] = (a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)) * id;
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) r.m[col][row] = inv[row][col];
      // Undoes the translation after the inverse 3x3 part: for scale 2 and translation 10 the
      // inverse has scale 0.5 and translation -5.
      r.m[3][row] = -(inv[row][0] * m[3][0] + inv[row][1] * m[3][1] + inv[row][2] * m[3][2]);
    }
    return r;
  }
};

// Straight (non-premultiplied) RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Takes 0xRRGGBB and ignores higher bits; alpha comes separately. 0xFF8000 gives about (1,
  // 0.502, 0).
  static constexpr Color Rgb(uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
  }
  constexpr bool operator==(const Color&) const = default;
  // Multiplies channel by channel, alpha included, so white leaves a colour unchanged. Results are
  // not clamped.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // The left and top edges are inside, the right and bottom ones outside, so rectangles sharing an
  // edge do not both claim a point on it. With zero width or height nothing is inside.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

struct RectInt {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const RectInt&) const = default;
};

// 2D affine transform: [a c tx; b d ty]. Points map as (a*x + c*y + tx, b*x + d*y + ty).
// Design space has its origin top-left and y pointing down, so a positive rotation
// turns clockwise on screen.
struct Matrix2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Matrix2D Identity() { return {}; }
  static constexpr Matrix2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Matrix2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix2D Rotate(float degrees) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    // At 90 degrees this is {0, 1, -1, 0}, which takes (1, 0) to (0, 1), down the screen.
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Child transform placed at `position`, turned by `rotation` degrees and scaled
  // about its local `pivot` (in local pixels).
  static Matrix2D Compose(Vec2 position, float rotation, Vec2 scale, Vec2 pivot = {}) {
    // The pivot goes to the origin first, so it ends up exactly at `position`. With position (100,
    // 50), scale 2, no turn and pivot (10, 0), the local point (15, 0) becomes (5, 0), (10, 0),
    // then (110, 50).
    return Translate(position.x, position.y) * Rotate(rotation) * Scale(scale.x, scale.y) *
           Translate(-pivot.x, -pivot.y);
  }
  // (this * o) applies o first, then this.
  constexpr Matrix2D operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
            b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The signed area scale: negative when the transform mirrors, zero when it flattens everything
  // to a line or point.
  constexpr float Determinant() const { return a * d - b * c; }
  // The axis-aligned bounds of `r` carried through this transform.
  Rect ApplyBounds(Rect r) const {
    // All four corners are needed, since a turn can make a different one the extreme. A 10x4
    // rectangle at the origin turned 90 degrees gives {-4, 0, 4, 10}.
    Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.x + r.w, r.y}), Apply({r.x, r.y + r.h}), Apply({r.x + r.w, r.y + r.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& v : p) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  Matrix2D Inverse() const {
    float det = Determinant();
    // A flattening transform, such as a scale of 0, has no inverse; callers get the identity and
    // no error.
    if (det == 0) return Identity();
    float id = 1.0f / det;
    // The last two terms carry the negated translation through the inverted 2x2 part: scale 2 with
    // tx = 10 gives scale 0.5 with tx = -5.
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
};

}  // namespace platform
