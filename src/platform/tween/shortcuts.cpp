/*
 * Builds tweens that move, scale or turn a Transform, or count an int into a callback. Each gives
 * To a getter, a setter, an end value and a duration, and Bind ties the Transform ones to their
 * object. The lambdas keep a plain pointer to the Transform, so it must outlive their use. State
 * the Transform doesn't hold (path, angle turned, counter) sits in a shared_ptr, because getter
 * and setter both need it.
 */
#include "platform/tween/shortcuts.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace tween {

using platform::Transform;
using platform::Vec2;

namespace {

Tweener Bind(Tweener t, Transform& tr) { return t.SetTarget(&tr).SetOwner(tr.gameObject()); }

// A polyline measured once, when its tween starts.
struct Path {
  std::vector<Vec2> points;
  std::vector<float> lengths;  // distance from the first point to each point
  bool measured = false;

  // Puts the start in front of the given points and sums the distances: start (0,0) with (3,4) and
  // (3,10) gives lengths 0, 5, 11.
  void Measure(Vec2 start) {
    points.insert(points.begin(), start);
    lengths.assign(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) lengths[i] = lengths[i - 1] + (points[i] - points[i - 1]).Length();
    measured = true;
  }

  Vec2 At(float progress) const {
    float total = lengths.back();
    // All points coincide, or only the start is there. Leaving here also means points[1] exists
    // below.
    if (!(total > 0)) return points.back();
    float want = progress * total;
    // An ease that dips below 0 carries on backwards along the first segment's line. The floor on
    // the length avoids dividing by zero when the first two points are equal.
    if (want <= 0) return points.front() + (points[1] - points[0]) * (want / std::max(lengths[1], 1e-6f));
    size_t i = 1;
    while (i + 1 < points.size() && lengths[i] < want) ++i;
    float span = lengths[i] - lengths[i - 1];
    // With lengths 0, 5, 11 a `want` of 8 falls in the second segment: f = 3 / 6, giving (3,7).
    // Past the total, f exceeds 1 and the point overshoots along the last segment.
    float f = span > 0 ? (want - lengths[i - 1]) / span : 1.0f;
    return points[i - 1] + (points[i] - points[i - 1]) * f;
  }
};

}  // namespace

Tweener DOMove(Transform& t, Vec2 end, float duration) {
  Transform* tr = &t;
  return Bind(To<Vec2>([tr] { return tr->position(); }, [tr](Vec2 v) { tr->SetPosition(v); }, end, duration), t);
}

// The setter reads y afresh at each write, so an X and a Y tween can run on one object together.
Tweener DOMoveX(Transform& t, float endX, float duration) {
  Transform* tr = &t;
  return Bind(To<float>([tr] { return tr->position().x; },
                        [tr](float x) { tr->SetPosition({x, tr->position().y}); }, endX, duration),
              t);
}

Tweener DOMoveY(Transform& t, float endY, float duration) {
  Transform* tr = &t;
  return Bind(To<float>([tr] { return tr->position().y; },
                        [tr](float y) { tr->SetPosition({tr->position().x, y}); }, endY, duration),
              t);
}

// Writes x and y separately and so leaves the local z as it is.
Tweener DOLocalMove(Transform& t, Vec2 end, float duration) {
  Transform* tr = &t;
  return Bind(To<Vec2>([tr] { return Vec2{tr->localPosition.x, tr->localPosition.y}; },
                       [tr](Vec2 v) {
                         tr->localPosition.x = v.x;
                         tr->localPosition.y = v.y;
                       },
                       end, duration),
              t);
}

Tweener DOLocalPath(Transform& t, std::vector<Vec2> points, float duration) {
  Transform* tr = &t;
  auto path = std::make_shared<Path>();
  path->points = std::move(points);
  // The tween runs a 0..1 progress; reading its start value is the moment the
  // object's position becomes the path's first point.
  auto begin = [tr, path] {
    // Measure inserts the start point, so a second read of the start value must not run it again.
    if (!path->measured) path->Measure({tr->localPosition.x, tr->localPosition.y});
    return 0.0f;
  };
  auto write = [tr, path](float progress) {
    Vec2 p = path->At(progress);
    tr->localPosition.x = p.x;
    tr->localPosition.y = p.y;
  };
  // The tweened number is a share of the path's length, so long and short segments are crossed at
  // the same speed under a linear ease.
  return Bind(To<float>(begin, write, 1.0f, duration), t);
}

Tweener DOScale(Transform& t, float end, float duration) { return DOScale(t, Vec2{end, end}, duration); }

Tweener DOScale(Transform& t, Vec2 end, float duration) {
  Transform* tr = &t;
  return Bind(To<Vec2>([tr] { return Vec2{tr->localScale.x, tr->localScale.y}; },
                       [tr](Vec2 s) {
                         tr->localScale.x = s.x;
                         tr->localScale.y = s.y;
                       },
                       end, duration),
              t);
}

// The angle is a plain float with no wrap at 360: from 350 to 10 it turns back through 340
// degrees.
Tweener DORotate(Transform& t, float degreesZ, float duration) {
  Transform* tr = &t;
  return Bind(To<float>([tr] { return tr->localEulerAngles.z; }, [tr](float z) { tr->localEulerAngles.z = z; },
                        degreesZ, duration),
              t);
}

Tweener DORotateAround(Transform& t, platform::Vec3 point, platform::Vec3 axis, float degrees, float duration) {
  Transform* tr = &t;
  auto turned = std::make_shared<float>(0.0f);
  return Bind(To<float>([turned] { return *turned; },
                        [tr, turned, point, axis](float v) {
                          // RotateAround turns from the present pose, so only the difference since
                          // the last write is applied: writes of 30 and then 45 turn by 30 and
                          // then 15.
                          tr->RotateAround(point, axis, v - *turned);
                          *turned = v;
                        },
                        degrees, duration),
              t);
}

// Has no Transform to bind, so the tween is returned without a target or owner.
Tweener DOCounter(int from, int to, float duration, std::function<void(int)> show) {
  auto value = std::make_shared<int>(from);
  return To<int>([value] { return *value; },
                 [value, show = std::move(show)](int v) {
                   *value = v;
                   // An empty callback is allowed; the count then runs unseen.
                   if (show) show(v);
                 },
                 to, duration);
}

}  // namespace tween
