#pragma once
#include "platform/core/object.h"

namespace game {

// How long the particle systems on `root` and its active children take to finish,
// in seconds: the latest end (start delay plus the longer of duration and lifetime,
// or just the lifetime when nothing is emitted over time) of the systems that emit.
// −1 when one of them loops; 0 without any.
float ParticleSystemLength(platform::GameObject& root);

// Ends a one-shot effect by itself once every particle system under its object has
// finished; template data puts it on effect objects.
class ParticleAutoEnd : public platform::Component {
 public:
  float ParticleSystemLength() const;
  void Start() override;
  virtual void OnPlayComplete() = 0;

 protected:
  // The error line's text before the object's name, for an effect that never ends.
  virtual const char* loopError() const = 0;
};

// Destroys its object when the effect is over.
class ParticleAutoDestory : public ParticleAutoEnd {
 public:
  void OnPlayComplete() override;

 protected:
  const char* loopError() const override { return "can auto destory loop particle:"; }
};

// Deactivates its object when the effect is over (pooled effects are shown again).
class ParticleAutoHide : public ParticleAutoEnd {
 public:
  void OnPlayComplete() override;

 protected:
  const char* loopError() const override { return "can auto hide loop particle:"; }
};

}  // namespace game
