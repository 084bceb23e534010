#pragma once
// The game's particle emitter: while on, fires one pooled sprite particle every
// `_shootingRate` seconds with a random speed, direction, mass and lifetime. Its
// particles come from the pool every emitter of its look shares, at most
// BLOCK_PARTCICLE_PER_SYSTEM of them alive at once.
#include <array>
#include <limits>
#include <vector>

#include "particles/object_pool.h"
#include "particles/particle.h"
#include "platform/reflection.h"
#include "platform/resources.h"
#include "world/foundation.h"

class ParticleSystemVorrel : public eng::Component {
  ENG_COMPONENT(ParticleSystemVorrel, eng::Component)
  std::int32_t _minVel = 0, _maxVel = 0;
  std::int32_t _minAngle = 0, _maxAngle = 0;
  float _minMass = 0, _maxMass = 0;
  float _minLifetime = 0, _maxLifetime = 0;
  float _systemLifetime = 0;  // seconds of shooting before switching off; 0 or less: never
  float _shootingRate = 0;
  bool _addNoise = false;
  bool _applyGravity = false;
  std::vector<eng::TemplateRef> _particleSprites;

  void start() override;
  void update() override;

  // Switched off, the emitter leaves the frame's steps once it has started: a level
  // holds dozens of them, idle until their piece breaks.
  void SetShooting(bool on);
  bool IsShooting() const { return _shootParticles; }

  // Makes sure the pool of the emitter's look is there; run before its first frame.
  void CreatePartical();
  ParticleVorrel* ShootParticle();
  void KillParticle(ParticleVorrel& particle);
  void KillAllParticles();
  // In the order they were shot.
  std::vector<ParticleVorrel*> GetUsedParticles() const;
  // The same, one at a time without a list, for play.
  template <class Visit>
  void ForEachUsedParticle(Visit&& visit) const {
    for (std::size_t i = 0; i < _shot; ++i)
      if (ParticleVorrel* particle = _particles[i].get(); particle && Owns(*particle)) visit(*particle);
  }

  float shootingTimer() const { return _shootingTimer; }
  float groundLine() const { return _groundLine; }
  float selfDestructionTimer() const { return _selfDestructionTimer; }

  static void describe(eng::ClassBuilder<ParticleSystemVorrel>& b);

 private:
  ObjectPoolVorrel<ParticleVorrel>* Pool() const;
  // One of the shared pool's particles, made this emitter's; none while its own are all out.
  ParticleVorrel* TakeParticle();
  bool Owns(const ParticleVorrel& particle) const;

  bool _shootParticles = false;
  float _shootingTimer = 0;
  float _selfDestructionTimer = 0;
  float _groundLine = std::numeric_limits<float>::lowest();
  // Shot and not yet freed, by age; room for all at once, so shooting never allocates.
  std::array<eng::Ref<ParticleVorrel>, ConstantsVorrel::BLOCK_PARTCICLE_PER_SYSTEM> _particles;
  std::size_t _shot = 0;
};
