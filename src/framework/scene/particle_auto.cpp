/*
 * Works out when a one-shot particle effect is over and then destroys or hides its object. Start
 * measures the length once and schedules OnPlayComplete after that delay; the two subclasses
 * decide what happens then. Systems added or changed later do not move the end.
 */
#include "framework/scene/particle_auto.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/core/particle_system.h"

namespace game {

float ParticleSystemLength(platform::GameObject& root) {
  float length = 0;
  bool loops = false;
  root.Walk([&](platform::GameObject& o) {
    // Once a loop is found the result is settled, so the remaining objects are passed over.
    if (loops || o.destroyed() || !o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
      auto* ps = dynamic_cast<platform::ParticleSystem*>(c.get());
      if (!ps || ps->destroyed() || !ps->emissionEnabled) continue;
      if (ps->looping) {
        loops = true;
        // Leaves only this visit; the walk itself goes on, which is why the flag is tested above.
        return;
      }
      float lifetime = ps->startLifetime.Maximum();
      // Random ranges count with their maximum, so the end is never too early. With delay 0.5,
      // duration 2 and lifetime 1, a positive rate gives 0.5 + 2 = 2.5, and a zero rate gives 0.5
      // + 1 = 1.5.
      float end = ps->startDelay.Maximum() +
                  (ps->emissionRateOverTime.Maximum() <= 0 ? lifetime : std::max(ps->duration, lifetime));
      length = std::max(length, end);
    }
  });
  return loops ? -1.0f : length;
}

float ParticleAutoEnd::ParticleSystemLength() const { return game::ParticleSystemLength(*gameObject()); }

void ParticleAutoEnd::Start() {
  float length = ParticleSystemLength();
  // The exact comparison works because -1.0f is returned as a literal, not computed. A length of 0
  // goes on to Invoke, so an object without emitting systems is ended as well.
  if (length == -1.0f) {
    platform::Log::Error(loopError() + gameObject()->name);
    return;
  }
  // Hosted here, so it ends with the object (destroyed or deactivated first).
  Invoke([this] { OnPlayComplete(); }, length);
}

void ParticleAutoDestory::OnPlayComplete() { platform::GameObject::Destroy(gameObject()); }

void ParticleAutoHide::OnPlayComplete() { gameObject()->SetActive(false); }

}  // namespace game
