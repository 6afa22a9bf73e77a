/*
 * Answers which colliders lie under a point or along a ray. Enabling a collider puts it in one
 * shared registry, and disabling or destroying it takes it out. Each query scans that list,
 * filters it through Selected, lets the shape do its own geometry and then sorts the hits. The
 * list is in enabling order, which the queries reverse to settle ties. It holds plain pointers and
 * owns nothing.
 */
#include "platform/scene/physics2d.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
std::vector<Collider2D*>& Registry() {
  static std::vector<Collider2D*> all;
  return all;
}

bool Selected(const Collider2D* c, uint32_t mask) {
  const GameObject* go = c->gameObject();
  if (!go || c->destroyed() || !c->isActiveAndEnabled()) return false;
  int layer = go->layer;
  // The range check comes before the shift, since shifting by 32 or more is undefined. An object
  // on a layer outside 0 to 31 matches no mask, not even kAllLayers.
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

Vec2 Normalized(Vec2 v) {
  float l = v.Length();
  return l > 0 ? v / l : Vec2{};
}

// The linear part of a matrix applied to a direction.
Vec2 ApplyLinear(const Matrix2D& m, Vec2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }
}  // namespace

// ---------------------------------------------------------------- Collider2D

Collider2D::~Collider2D() { std::erase(Registry(), this); }

// Erasing first keeps a single entry per collider and moves it to the end, the place that wins
// ties.
void Collider2D::OnEnable() {
  std::erase(Registry(), this);
  Registry().push_back(this);
}

void Collider2D::OnDisable() { std::erase(Registry(), this); }

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

float Collider2D::worldZ() const {
  float z = 0;
  for (const Transform* t = &gameObject()->transform(); t; t = t->parent()) z += t->localPosition.z;
  return z;
}

// ---------------------------------------------------------------- shapes

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Matrix2D m = gameObject()->transform().worldMatrix();
  // A zero determinant, as from a scale of 0 on one axis, has no inverse, so a flattened box is
  // never hit.
  if (m.Determinant() == 0) return false;
  Vec2 l = m.Inverse().Apply(world) - offset;
  return std::fabs(l.x) <= size.x / 2 && std::fabs(l.y) <= size.y / 2;
}

// Finds for each axis the stretch of the ray between the box's two faces and keeps the overlap.
// From x = -5 along +x towards a unit box at the origin, t1 is 4.5 and t2 is 5.5, so the hit is at
// 4.5 with normal (-1, 0). dir must have unit length for the result to be a distance.
std::optional<float> BoxCollider2D::Cast(Vec2 origin, Vec2 dir, float maxDistance, Vec2* normal) const {
  Matrix2D m = gameObject()->transform().worldMatrix();
  if (m.Determinant() == 0) return std::nullopt;
  Matrix2D inv = m.Inverse();
  // An affine map keeps the ray's parameter, so distances found locally are world distances.
  Vec2 o = inv.Apply(origin) - offset;
  Vec2 d = ApplyLinear(inv, dir);
  Vec2 h{size.x / 2, size.y / 2};
  float tmin = 0, tmax = maxDistance;
  Vec2 n{};
  bool inside = true;
  for (int axis = 0; axis < 2; ++axis) {
    float oa = axis == 0 ? o.x : o.y, da = axis == 0 ? d.x : d.y, ha = axis == 0 ? h.x : h.y;
    if (oa < -ha || oa > ha) inside = false;
    // A ray parallel to these faces never crosses them: it misses if it starts outside them, and
    // otherwise this axis sets no limit. Dividing by da would not give usable numbers.
    if (std::fabs(da) < 1e-12f) {
      if (oa < -ha || oa > ha) return std::nullopt;
      continue;
    }
    float t1 = (-ha - oa) / da, t2 = (ha - oa) / da;
    // Moving towards positive values enters by the negative face, whose normal is -1; the swap
    // below marks the opposite case.
    float sign = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      n = axis == 0 ? Vec2{sign, 0} : Vec2{0, sign};
    }
    // tmin starts at 0, so a box wholly behind the origin has a negative t2 and misses here.
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (normal) {
    if (inside) {
      *normal = Normalized(Vec2{-dir.x, -dir.y});
    } else {
      // Normals carry through the inverse transpose.
      Vec2 wn{inv.a * n.x + inv.b * n.y, inv.c * n.x + inv.d * n.y};
      *normal = Normalized(wn);
    }
  }
  return inside ? 0.0f : tmin;
}

namespace {
// The matrix columns give the scale of each axis, and the larger one wins, so the shape stays a
// circle: radius 0.5 under scale 2 by 3 becomes 1.5.
float WorldRadius(const Matrix2D& m, float r) {
  float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  return r * std::max(sx, sy);
}
}  // namespace

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  Matrix2D m = gameObject()->transform().worldMatrix();
  Vec2 c = m.Apply(offset);
  return (world - c).Length() <= WorldRadius(m, radius);
}

std::optional<float> CircleCollider2D::Cast(Vec2 origin, Vec2 dir, float maxDistance, Vec2* normal) const {
  Matrix2D m = gameObject()->transform().worldMatrix();
  Vec2 c = m.Apply(offset);
  float r = WorldRadius(m, radius);
  Vec2 oc = origin - c;
  if (oc.Length() <= r) {
    if (normal) *normal = Normalized(Vec2{-dir.x, -dir.y});
    return 0.0f;
  }
  // Solves for where the distance to the centre equals r; a unit dir removes the leading
  // coefficient. With the centre 5 ahead and r = 1, b is -5, cc is 24 and disc is 1, so t = 4.
  float b = oc.x * dir.x + oc.y * dir.y;
  float cc = oc.x * oc.x + oc.y * oc.y - r * r;
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  // The origin is outside, so both roots share a sign and a negative t means the circle lies
  // behind.
  if (t < 0 || t > maxDistance) return std::nullopt;
  if (normal) *normal = Normalized(origin + dir * t - c);
  return t;
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : Registry())
    if (Selected(c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
  // Enabled last wins a tie, as it was put over the others last.
  std::reverse(out.begin(), out.end());
  // Must be stable, or the reversed order among equal z would be lost.
  std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->worldZ() < b->worldZ(); });
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  float len = direction.Length();
  if (len == 0) {
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.push_back({c, origin, {}, 0, 0});
    return hits;
  }
  Vec2 dir = direction / len;
  std::vector<std::pair<RaycastHit2D, float>> found;
  for (Collider2D* c : Registry()) {
    if (!Selected(c, layerMask)) continue;
    Vec2 n;
    if (auto t = c->Cast(origin, dir, distance, &n)) {
      // A hit 3 along a ray of 12 has fraction 0.25.
      RaycastHit2D h{c, origin + dir * *t, n, *t, distance < kInfinity && distance > 0 ? *t / distance : 0};
      // Stores z with the hit so that sorting does not walk the hierarchy at each comparison.
      found.push_back({h, c->worldZ()});
    }
  }
  std::reverse(found.begin(), found.end());
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first.distance != b.first.distance) return a.first.distance < b.first.distance;
    return a.second < b.second;
  });
  for (auto& f : found) hits.push_back(f.first);
  return hits;
}

// Gathers and sorts all hits before taking the first. A miss returns a hit with a null collider,
// which tests as false.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace platform::ui
