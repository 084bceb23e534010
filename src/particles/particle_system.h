#pragma once
// The game's particle emitter: while on, fires one pooled sprite particle every
// `_shootingRate` seconds with a random speed, direction, mass and lifetime.
#include <limits>
#include <memory>
#include <vector>

#include "particles/object_pool.h"
#include "particles/particle.h"
#include "platform/reflection.h"
#include "platform/resources.h"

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
  bool _shootParticles = false;
  std::vector<eng::TemplateRef> _particleSprites;

  void start() override;
  void update() override;

  void CreatePartical();
  ParticleVorrel* ShootParticle();
  void KillParticle(ParticleVorrel& particle);
  void KillAllParticles();
  std::vector<ParticleVorrel*> GetUsedParticles() const;

  float shootingTimer() const { return _shootingTimer; }
  float groundLine() const { return _groundLine; }
  float selfDestructionTimer() const { return _selfDestructionTimer; }

  static void describe(eng::ClassBuilder<ParticleSystemVorrel>& b);

 private:
  void InitParticle(ParticleVorrel& particle) { particle.Create(*this); }

  float _shootingTimer = 0;
  float _selfDestructionTimer = 0;
  float _groundLine = std::numeric_limits<float>::lowest();
  std::unique_ptr<ObjectPoolVorrel<ParticleVorrel>> _particles;
};
