#pragma once
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/tween.h"

// Ready-made tweens of toolkit objects. Each has the object as its target (so
// tween::Tweens::Kill(obj) stops it) and as its owner (so disposing the object stops
// it before a single write more). Each returns the tweener for SetEase, SetDelay,
// OnComplete and the rest. A null object gives an empty handle (every call on it is a
// no-op) and a Warning.
namespace gui {

class GObject;

// Position in the parent (GObject::SetXY), whole or one axis.
tween::Tweener TweenMove(GObject* obj, platform::Vec2 end, float duration);
tween::Tweener TweenMoveX(GObject* obj, float endX, float duration);
tween::Tweener TweenMoveY(GObject* obj, float endY, float duration);
// From where the object stands when the tween starts through `points`, at a speed
// constant by length (under Linear ease).
tween::Tweener TweenMovePath(GObject* obj, std::vector<platform::Vec2> points, float duration);
tween::Tweener TweenScale(GObject* obj, platform::Vec2 end, float duration);
tween::Tweener TweenScale(GObject* obj, float end, float duration);
tween::Tweener TweenFade(GObject* obj, float alpha, float duration);
// Degrees, clockwise; 0 to 360 goes all the way round.
tween::Tweener TweenRotate(GObject* obj, float degrees, float duration);
tween::Tweener TweenResize(GObject* obj, platform::Vec2 size, float duration);
// Through GObject::SetColor (the tint of images, the fill of graphs, the text colour).
tween::Tweener TweenColor(GObject* obj, platform::Color color, float duration);
// Counts from `from` to `to` in the object's text (GObject::SetText): every "{}" in
// `format` is replaced by the number; a format without one shows the number alone.
tween::Tweener TweenCounter(GObject* text, int from, int to, float duration, std::string_view format = "{}");

}  // namespace gui
