#include "particles/particle_system.h"

#include "platform/class_builder.h"
#include "world/game_world.h"

namespace {
// Particles divide forces by their mass.
constexpr eng::Limits kMasses{1e-3, 1e4};
}  // namespace

void ParticleSystemVorrel::describe(eng::ClassBuilder<ParticleSystemVorrel>& b) {
  using P = ParticleSystemVorrel;
  b.field("_minVel", &P::_minVel)
      .field("_maxVel", &P::_maxVel)
      .field("_minAngle", &P::_minAngle)
      .field("_maxAngle", &P::_maxAngle)
      .field("_minMass", &P::_minMass, kMasses)
      .field("_maxMass", &P::_maxMass, kMasses)
      .field("_minLifetime", &P::_minLifetime)
      .field("_maxLifetime", &P::_maxLifetime)
      .field("_systemLifetime", &P::_systemLifetime)
      .field("_shootingRate", &P::_shootingRate)
      .field("_addNoise", &P::_addNoise)
      .field("_applyGravity", &P::_applyGravity)
      .field("_shootParticles", &P::_shootParticles)
      .field("_particleSprites", &P::_particleSprites, eng::kNeedsEntries);  // the pool picks among them
}

void ParticleSystemVorrel::start() {
  _groundLine = GameWorldVorrel::GroundLine(engine().scene());
  CreatePartical();
}

void ParticleSystemVorrel::CreatePartical() {
  _particles = std::make_unique<ObjectPoolVorrel<ParticleVorrel>>(
      engine(), ConstantsVorrel::BLOCK_PARTCICLE_PER_SYSTEM, &_particleSprites,
      [this](ParticleVorrel& p) { InitParticle(p); }, GameWorldVorrel::Instance(engine()).AddParent.get());
}

void ParticleSystemVorrel::update() {
  if (!_shootParticles) return;
  const float dt = engine().time().deltaTime();
  if (_systemLifetime > 0) {
    _selfDestructionTimer += dt;
    if (_selfDestructionTimer >= _systemLifetime) _shootParticles = false;  // this frame may still shoot
  }
  _shootingTimer += dt;
  if (_shootingTimer >= _shootingRate) {
    ShootParticle();
    _shootingTimer = 0;
  }
}

ParticleVorrel* ParticleSystemVorrel::ShootParticle() {
  ParticleVorrel* p = _particles ? _particles->GetFreeObject() : nullptr;
  if (!p) return nullptr;
  eng::Random& random = engine().random();
  float mass = random.range(_minMass, _maxMass);
  int speed = random.range(_minVel, _maxVel);
  int angle = random.range(_minAngle, _maxAngle);
  float lifetime = random.range(_minLifetime, _maxLifetime);
  float radians = static_cast<float>(angle) * 0.0174532924f;
  eng::Vec2 v = eng::Vec2{std::cos(radians), std::sin(radians)} * static_cast<float>(speed);
  p->mass = mass;
  p->Shoot(v, lifetime, _applyGravity, _addNoise);
  return p;
}

void ParticleSystemVorrel::KillParticle(ParticleVorrel& particle) {
  if (_particles) _particles->SetFreeObject(particle.gameObject());
}

void ParticleSystemVorrel::KillAllParticles() {
  if (_particles) _particles->FreeAllObjects();
}

std::vector<ParticleVorrel*> ParticleSystemVorrel::GetUsedParticles() const {
  return _particles ? _particles->GetUsedObjects() : std::vector<ParticleVorrel*>{};
}
