#pragma once
// A sprite particle: shot from its emitter, lives a while, fades out quickly and
// hands its pool slot back. Debris that comes down on the ground lies there.
#include <limits>

#include "particles/physical_body.h"
#include "platform/rendering.h"

class ParticleSystemVorrel;

class ParticleVorrel : public PhysicalBody {
  ENG_COMPONENT(ParticleVorrel, PhysicalBody)
  float _lifetime = 0;  // fade progress while dying, 0 to 1
  bool _isDying = false;
  bool _grounded = false;
  float _groundLine = std::numeric_limits<float>::lowest();  // the emitter's, kept for a particle that outlives it
  eng::Ref<eng::SpriteRenderer> _renderer;
  eng::Ref<ParticleSystemVorrel> _emitter;

  void Create(ParticleSystemVorrel& emitter);
  void Shoot(eng::Vec2 shotVelocity, float lifetime, bool gravity, bool addNoise);
  void Kill() { _isDying = true; }
  void update() override;

  static void describe(eng::ClassBuilder<ParticleVorrel>& b);
};
