/*
 * Builds tweens from a getter and a setter lambda that hold the raw object pointer. Each public
 * function turns null away, calls tween::To (or another function here that does) and passes the
 * result through Bind, which ties the tween to the object's life. The path and the counter need
 * state that outlives the call, so their lambdas share it through a shared_ptr.
 */
#include "platform/gui/gtween.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/gui/gobject.h"

namespace gui {

using platform::Vec2;

namespace {

// The lambdas do not keep the object alive; the owner token is what stops them from running on a
// disposed one, so a new tween here must go through Bind too.
tween::Tweener Bind(tween::Tweener t, GObject* obj) {
  return t.SetTarget(static_cast<const void*>(obj)).SetOwner(obj->lifeToken());
}

bool Check(GObject* obj, const char* what) {
  if (obj) return true;
  platform::Log::Warning(std::string(what) + " of a null object; nothing tweened");
  return false;
}

// A polyline measured when its tween starts (from where the object stands then).
struct Path {
  // Holds only the caller's points until Measure puts the start in front of them.
  std::vector<Vec2> points;
  std::vector<float> lengths;  // from the first point to each point
  bool measured = false;

  // Runs once, since it inserts into points. Start (0,0) with points (3,4) and (3,10) gives
  // lengths 0, 5, 11.
  void Measure(Vec2 start) {
    points.insert(points.begin(), start);
    lengths.assign(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) lengths[i] = lengths[i - 1] + (points[i] - points[i - 1]).Length();
    measured = true;
  }

  // Needs Measure first. With lengths 0, 5, 11, progress 0.5 wants 5.5, which falls in the second
  // segment: f is 0.5 / 6, so the point is (3, 4.5).
  Vec2 At(float progress) const {
    // No length to divide up, as when all points coincide: stay on the last point.
    if (points.size() < 2 || !(lengths.back() > 0)) return points.back();
    float want = progress * lengths.back();
    size_t i = 1;
    while (i + 1 < points.size() && lengths[i] < want) ++i;
    float span = lengths[i] - lengths[i - 1];
    // The search stops at the last segment, so progress 1.1 gives f above 1 there and runs on past
    // the end; negative progress gives a negative f on the first.
    float f = span > 0 ? (want - lengths[i - 1]) / span : 1.0f;  // past the ends for overshooting eases
    return points[i - 1] + (points[i] - points[i - 1]) * f;
  }
};

// Replaces each "{}": "{}/{}" with 7 gives "7/7", and "score" without a placeholder gives "7".
std::string Format(std::string_view format, int value) {
  std::string number = std::to_string(value);
  std::string out;
  bool placed = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{' && i + 1 < format.size() && format[i + 1] == '}') {
      out += number;
      placed = true;
      ++i;
    } else {
      out += format[i];
    }
  }
  return placed ? out : number;
}

}  // namespace

tween::Tweener TweenMove(GObject* obj, Vec2 end, float duration) {
  if (!Check(obj, "TweenMove")) return {};
  return Bind(tween::To<Vec2>([obj] { return obj->xy(); }, [obj](Vec2 v) { obj->SetXY(v); }, end, duration), obj);
}

tween::Tweener TweenMoveX(GObject* obj, float endX, float duration) {
  if (!Check(obj, "TweenMoveX")) return {};
  return Bind(tween::To<float>([obj] { return obj->x(); }, [obj](float x) { obj->SetX(x); }, endX, duration), obj);
}

tween::Tweener TweenMoveY(GObject* obj, float endY, float duration) {
  if (!Check(obj, "TweenMoveY")) return {};
  return Bind(tween::To<float>([obj] { return obj->y(); }, [obj](float y) { obj->SetY(y); }, endY, duration), obj);
}

tween::Tweener TweenMovePath(GObject* obj, std::vector<Vec2> points, float duration) {
  if (!Check(obj, "TweenMovePath")) return {};
  // Still a real tween of the full duration, so a completion callback has something to hang on.
  if (points.empty()) return TweenMove(obj, obj->xy(), duration);
  auto path = std::make_shared<Path>();
  path->points = std::move(points);
  // The tween runs a 0..1 progress; reading its start is when the path is measured.
  auto begin = [obj, path] {
    // The guard keeps a second read of the start from inserting it into the path again.
    if (!path->measured) path->Measure(obj->xy());
    return 0.0f;
  };
  // Relies on begin having run, since At reads lengths, which is empty until then.
  auto write = [obj, path](float progress) { obj->SetXY(path->At(progress)); };
  return Bind(tween::To<float>(begin, write, 1.0f, duration), obj);
}

tween::Tweener TweenScale(GObject* obj, Vec2 end, float duration) {
  if (!Check(obj, "TweenScale")) return {};
  return Bind(tween::To<Vec2>([obj] { return Vec2{obj->scaleX(), obj->scaleY()}; },
                              [obj](Vec2 s) { obj->SetScale(s.x, s.y); }, end, duration),
              obj);
}

tween::Tweener TweenScale(GObject* obj, float end, float duration) { return TweenScale(obj, Vec2{end, end}, duration); }

tween::Tweener TweenFade(GObject* obj, float alpha, float duration) {
  if (!Check(obj, "TweenFade")) return {};
  return Bind(tween::To<float>([obj] { return obj->alpha(); }, [obj](float a) { obj->SetAlpha(a); }, alpha, duration),
              obj);
}

tween::Tweener TweenRotate(GObject* obj, float degrees, float duration) {
  if (!Check(obj, "TweenRotate")) return {};
  // The angle is a plain number with no wrapping: 350 to 10 turns back through 340 degrees.
  return Bind(tween::To<float>([obj] { return obj->rotation(); }, [obj](float r) { obj->SetRotation(r); }, degrees,
                               duration),
              obj);
}

tween::Tweener TweenResize(GObject* obj, Vec2 size, float duration) {
  if (!Check(obj, "TweenResize")) return {};
  return Bind(tween::To<Vec2>([obj] { return obj->size(); }, [obj](Vec2 s) { obj->SetSize(s); }, size, duration),
              obj);
}

tween::Tweener TweenColor(GObject* obj, platform::Color color, float duration) {
  if (!Check(obj, "TweenColor")) return {};
  return Bind(tween::To<platform::Color>([obj] { return obj->color(); }, [obj](platform::Color c) { obj->SetColor(c); },
                                         color, duration),
              obj);
}

tween::Tweener TweenCounter(GObject* text, int from, int to, float duration, std::string_view format) {
  if (!Check(text, "TweenCounter")) return {};
  // The object holds only formatted text, so the current number lives here for the getter to read.
  auto value = std::make_shared<int>(from);
  // The format is copied into a string because the caller's view may be gone by the time a later
  // frame writes.
  return Bind(tween::To<int>([value] { return *value; },
                             [text, value, fmt = std::string(format)](int v) {
                               *value = v;
                               text->SetText(Format(fmt, v));
                             },
                             to, duration),
              text);
}

}  // namespace gui
