/*
 * Fires particles on a timer and keeps track of its own among those borrowed from a pool shared
 * with other emitters. update counts the time and calls ShootParticle, which gets a particle from
 * TakeParticle, gives it random values and shoots it. The first _shot entries of _particles are
 * the emitter's record, and Owns decides whether an entry still counts, since a hidden particle
 * may already have been handed to another emitter. Entries that no longer count are swept out at
 * the next take.
 */
#include "particles/particle_system.h"

#include <algorithm>

#include "particles/particle_pools.h"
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

ObjectPoolVorrel<ParticleVorrel>* ParticleSystemVorrel::Pool() const {
  if (_particleSprites.empty()) return nullptr;  // nothing to make particles of
  return &ParticlePools::of(engine()).forLooks(engine(), _particleSprites,
                                               GameWorldVorrel::Instance(engine()).AddParent.get());
}

// Called for its side effect: the pool's objects are built at start instead of at the first shot.
void ParticleSystemVorrel::CreatePartical() { Pool(); }

void ParticleSystemVorrel::SetShooting(bool on) {
  _shootParticles = on;
  // Switching off only clears the flag; the next update then disables the component.
  if (on) setEnabled(true);
}

void ParticleSystemVorrel::update() {
  if (!_shootParticles) {
    setEnabled(false);
    return;
  }
  const float dt = engine().time().deltaTime();
  if (_systemLifetime > 0) {
    _selfDestructionTimer += dt;
    if (_selfDestructionTimer >= _systemLifetime) _shootParticles = false;  // this frame may still shoot
  }
  _shootingTimer += dt;
  // The timer restarts from 0 and the excess is dropped, so a frame fires at most one shot: a rate
  // of 0.1 with a dt of 0.04 fires every 0.12 seconds.
  if (_shootingTimer >= _shootingRate) {
    ShootParticle();
    _shootingTimer = 0;
  }
}

bool ParticleSystemVorrel::Owns(const ParticleVorrel& particle) const {
  return particle.gameObject().activeInHierarchy() && particle._emitter.get() == this;
}

ParticleVorrel* ParticleSystemVorrel::TakeParticle() {
  // Those that faded out, or went with their level, are free again.
  const auto mine = _particles.begin();
  // remove_if keeps the survivors in order, so the record stays sorted by age; their number is the
  // new count.
  _shot =
      static_cast<std::size_t>(std::remove_if(mine, mine + static_cast<std::ptrdiff_t>(_shot),
                                              [this](const eng::Ref<ParticleVorrel>& p) { return !p || !Owns(*p); }) -
                               mine);
  // With the record full the shot is dropped; no older particle is cut short.
  if (_shot == _particles.size()) return nullptr;
  ObjectPoolVorrel<ParticleVorrel>* pool = Pool();
  ParticleVorrel* p = pool ? pool->GetFreeObject() : nullptr;
  if (!p) return nullptr;
  _particles[_shot++] = p;
  // Sets _emitter, without which Owns would reject the new entry at the next sweep.
  p->Create(*this);
  return p;
}

ParticleVorrel* ParticleSystemVorrel::ShootParticle() {
  ParticleVorrel* p = TakeParticle();
  if (!p) return nullptr;
  eng::Random& random = engine().random();
  float mass = random.range(_minMass, _maxMass);
  int speed = random.range(_minVel, _maxVel);
  int angle = random.range(_minAngle, _maxAngle);
  float lifetime = random.range(_minLifetime, _maxLifetime);
  float radians = static_cast<float>(angle) * 0.0174532924f;
  eng::Vec2 v = eng::Vec2{std::cos(radians), std::sin(radians)} * static_cast<float>(speed);
  // Has to follow TakeParticle, whose call to Create resets the mass to 0.15.
  p->mass = mass;
  p->Shoot(v, lifetime, _applyGravity, _addNoise);
  return p;
}

// Hidden is free: the shared pool hands it out again as it stands.
void ParticleSystemVorrel::KillParticle(ParticleVorrel& particle) {
  if (Owns(particle)) particle.gameObject().setActive(false);
}

void ParticleSystemVorrel::KillAllParticles() {
  for (std::size_t i = 0; i < _shot; ++i)
    if (ParticleVorrel* particle = _particles[i].get()) KillParticle(*particle);
  _shot = 0;
}

std::vector<ParticleVorrel*> ParticleSystemVorrel::GetUsedParticles() const {
  std::vector<ParticleVorrel*> used;
  ForEachUsedParticle([&used](ParticleVorrel& particle) { used.push_back(&particle); });
  return used;
}
