/*
 * Teaches the prefab system to build this game's scene components from JSON. Each registered
 * function adds its component to the object, copies over the fields present in the data and
 * returns the component. A field that is absent keeps the value the component was created with, so
 * template data lists only what differs. A malformed vector, curve or colour is reported through
 * Bad and skipped, and the rest of the component is still read.
 */
#include "framework/scene/scene_components.h"

#include <string>

#include "framework/scene/camera_adapt.h"
#include "framework/scene/particle_auto.h"
#include "platform/core/camera.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/particle_system.h"
#include "platform/core/prefab.h"
#include "platform/gfx/assets.h"
#include "platform/gui/ubb.h"

namespace game {
namespace {

using platform::Json;

// Passes the current value of out as the fallback, so the defaults stay in the component classes
// and are not repeated here. ReadBool and ReadInt work the same way.
void ReadFloat(const Json& f, std::string_view key, float& out) {
  if (platform::JsonMember(f, key)) out = static_cast<float>(platform::JsonNumber(f, key, out));
}

void ReadBool(const Json& f, std::string_view key, bool& out) {
  if (platform::JsonMember(f, key)) out = platform::JsonBool(f, key, out);
}

void ReadInt(const Json& f, std::string_view key, int& out) {
  if (platform::JsonMember(f, key)) out = platform::JsonInt(f, key, out);
}

// Returns false only for a field that is present but malformed. An absent field counts as success,
// so the caller warns about real mistakes only; in both cases out is left alone. ReadCurve and
// ReadColor follow the same rule.
bool ReadVec2(const Json& f, std::string_view key, platform::Vec2& out) {
  const Json* v = platform::JsonMember(f, key);
  if (!v) return true;
  // Both elements are checked before either is converted, so out is never half written.
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) return false;
  out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  return true;
}

// A number is a constant; [a, b] a random value between the two.
bool ReadCurve(const Json& f, std::string_view key, platform::MinMaxCurve& out) {
  const Json* v = platform::JsonMember(f, key);
  if (!v) return true;
  if (v->is_number()) {
    out = platform::MinMaxCurve(v->get<float>());
    return true;
  }
  // [1, 3] gives a range from 1 to 3, while a plain 2 takes the branch above and is constant. An
  // array of any other length is malformed.
  if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
    out = platform::MinMaxCurve::Between((*v)[0].get<float>(), (*v)[1].get<float>());
    return true;
  }
  return false;
}

bool ReadColor(const Json& f, std::string_view key, platform::Color& out) {
  const Json* v = platform::JsonMember(f, key);
  if (!v) return true;
  if (v->is_string()) {
    // Text colours go through the toolkit's markup parser, so the forms accepted here are the ones
    // it understands.
    auto c = gui::UbbParser::ParseColor(v->get<std::string>());
    if (c) out = *c;
    return c.has_value();
  }
  if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
    // Every element must be a number before out is assigned, so a bad entry can't leave a mixed
    // colour.
    for (auto& e : *v)
      if (!e.is_number()) return false;
    // With three elements the fourth component becomes 1: [1, 0.5, 0] is stored as 1, 0.5, 0, 1.
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
           v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    return true;
  }
  return false;
}

// For an object called Spark this logs "@Prefab Spark: ParticleSystem has a bad gravity", which
// names the object, component and field to correct.
void Bad(const platform::GameObject& obj, std::string_view type, std::string_view field) {
  platform::Log::Warning("@Prefab " + obj.name + ": " + std::string(type) + " has a bad " + std::string(field));
}

platform::Component* MakeParticleSystem(platform::GameObject& obj, const Json& f) {
  auto* ps = obj.AddComponent<platform::ParticleSystem>();
  ReadFloat(f, "duration", ps->duration);
  ReadBool(f, "looping", ps->looping);
  ReadBool(f, "playOnAwake", ps->playOnAwake);
  // Pairs each JSON key with the curve it fills, so the key read and the key named in the warning
  // can't drift apart. A new curve field needs only another pair here.
  for (auto [key, curve] : {std::pair<const char*, platform::MinMaxCurve*>{"startDelay", &ps->startDelay},
                            {"startLifetime", &ps->startLifetime},
                            {"startSpeed", &ps->startSpeed},
                            {"startSize", &ps->startSize},
                            {"emissionRateOverTime", &ps->emissionRateOverTime}})
    if (!ReadCurve(f, key, *curve)) Bad(obj, "ParticleSystem", key);
  if (!ReadColor(f, "startColor", ps->startColor)) Bad(obj, "ParticleSystem", "startColor");
  ReadBool(f, "fadeOut", ps->fadeOut);
  if (!ReadVec2(f, "gravity", ps->gravity)) Bad(obj, "ParticleSystem", "gravity");
  ReadInt(f, "maxParticles", ps->maxParticles);
  ReadBool(f, "worldSpace", ps->worldSpace);
  ReadBool(f, "emissionEnabled", ps->emissionEnabled);
  if (const Json* bursts = platform::JsonMember(f, "bursts")) {
    // Only the outer type is checked here; the elements are read one by one and appended in file
    // order to the bursts the component already has.
    if (!bursts->is_array()) Bad(obj, "ParticleSystem", "bursts");
    else
      for (auto& b : *bursts)
        ps->bursts.push_back({static_cast<float>(platform::JsonNumber(b, "time")), platform::JsonInt(b, "count")});
  }
  ReadFloat(f, "shapeRadius", ps->shapeRadius);
  ReadFloat(f, "shapeAngle", ps->shapeAngle);
  if (!ReadVec2(f, "shapeDirection", ps->shapeDirection)) Bad(obj, "ParticleSystem", "shapeDirection");
  // With no texture name the loader is not called and the component's texture stays as it was.
  if (std::string tex = platform::JsonString(f, "texture"); !tex.empty()) ps->texture = gfx::LoadSprite(tex);
  ReadBool(f, "additive", ps->additive);
  ReadInt(f, "sortingLayer", ps->sortingLayer);
  ReadInt(f, "sortingOrder", ps->sortingOrder);
  return ps;
}

}  // namespace

// The strings registered here are the type names that template data uses, so renaming one breaks
// the data that refers to it. This includes the spelling of "ParticleAutoDestory".
void RegisterSceneComponentTypes() {
  using platform::ComponentTypes;
  ComponentTypes::Register("Camera", [](platform::GameObject& obj, const Json& f) -> platform::Component* {
    auto* cam = obj.AddComponent<platform::Camera>();
    ReadFloat(f, "orthographicSize", cam->orthographicSize);
    return cam;
  });
  ComponentTypes::Register("ParticleSystem", MakeParticleSystem);
  ComponentTypes::Register("MeshRenderer", [](platform::GameObject& obj, const Json& f) -> platform::Component* {
    auto* m = obj.AddComponent<platform::MeshRenderer>();
    // A missing mesh field reads as "Cube" and so passes without a warning.
    std::string mesh = platform::JsonString(f, "mesh", "Cube");
    // Only "Quad" assigns a shape. "Cube" and unknown names both keep the shape the component was
    // created with, and an unknown name also logs a warning.
    if (mesh == "Quad") m->mesh = platform::MeshShape::Quad;
    else if (mesh != "Cube") Bad(obj, "MeshRenderer", "mesh");
    if (!ReadColor(f, "color", m->color)) Bad(obj, "MeshRenderer", "color");
    ReadInt(f, "drawPriority", m->drawPriority);
    ReadInt(f, "sortingLayer", m->sortingLayer);
    ReadInt(f, "sortingOrder", m->sortingOrder);
    return m;
  });
  ComponentTypes::Register("CameraAutoAdapt", [](platform::GameObject& obj, const Json& f) -> platform::Component* {
    auto* c = obj.AddComponent<CameraAutoAdapt>();
    ReadFloat(f, "designWidth", c->designWidth);
    ReadFloat(f, "designHeight", c->designHeight);
    return c;
  });
  // Stores the camera paths as text only; CameraManager::Awake turns them into cameras. An empty
  // path makes ResolveCamera return null without a warning, so a scene may name just one camera.
  ComponentTypes::Register("CameraManager", [](platform::GameObject& obj, const Json& f) -> platform::Component* {
    auto* c = obj.AddComponent<CameraManager>();
    c->uiCameraPath = platform::JsonString(f, "uiCamera");
    c->mainCameraPath = platform::JsonString(f, "mainCamera");
    return c;
  });
  // These two have no fields to read, so they use the form of Register that takes only the type
  // and its name.
  ComponentTypes::Register<ParticleAutoDestory>("ParticleAutoDestory");
  ComponentTypes::Register<ParticleAutoHide>("ParticleAutoHide");
}

}  // namespace game
