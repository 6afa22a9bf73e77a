#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

// Ready-made tweens of scene objects. Each takes the Transform as its target (so
// Tweens::Kill(&transform) stops it) and its GameObject as owner (so destroying the
// object stops it before it can write into freed memory).
namespace tween {

// World position (design pixels), whole or one axis.
Tweener DOMove(platform::Transform& t, platform::Vec2 end, float duration);
Tweener DOMoveX(platform::Transform& t, float endX, float duration);
Tweener DOMoveY(platform::Transform& t, float endY, float duration);
Tweener DOLocalMove(platform::Transform& t, platform::Vec2 end, float duration);
// Along the polyline from where the object stands through `points` (local position),
// at a speed constant by length (under Linear ease).
Tweener DOLocalPath(platform::Transform& t, std::vector<platform::Vec2> points, float duration);
// Local scale x and y (z is left alone).
Tweener DOScale(platform::Transform& t, float end, float duration);
Tweener DOScale(platform::Transform& t, platform::Vec2 end, float duration);
// Local rotation about z, in degrees (a turn from 0 to 360 goes all the way round).
Tweener DORotate(platform::Transform& t, float degreesZ, float duration);
// Turns the object by `degrees` in all about the line through world `point` along
// `axis` (Transform::RotateAround), each step adding what the eased value moved.
Tweener DORotateAround(platform::Transform& t, platform::Vec3 point, platform::Vec3 axis, float degrees,
                       float duration);

// Counts from `from` to `to`, handing every value written to `show` (a text, say).
// No owner: give it one with SetOwner when `show` reaches into an object.
Tweener DOCounter(int from, int to, float duration, std::function<void(int)> show);

}  // namespace tween
