/*
 * Runs a sprite particle from shot to release. Create binds the renderer and the emitter, so it
 * has to come before Shoot, which takes the start position and ground line from that emitter.
 * Kill, usually timed by Shoot, starts the fade in update, which ends by hiding the object.
 */
#include "particles/particle.h"

#include "particles/particle_system.h"
#include "platform/class_builder.h"
#include "platform/engine.h"

void ParticleVorrel::describe(eng::ClassBuilder<ParticleVorrel>& b) { b.op("Kill", &ParticleVorrel::Kill); }

void ParticleVorrel::Create(ParticleSystemVorrel& emitter) {
  mass = 0.15f;
  _renderer = gameObject().getComponent<eng::SpriteRenderer>();
  _emitter = &emitter;
}

void ParticleVorrel::Shoot(eng::Vec2 shotVelocity, float lifetime, bool gravity, bool addNoise) {
  _isDying = false;
  _lifetime = 0;
  _grounded = false;
  applyGravity = gravity;
  velocity = shotVelocity;
  eng::Random& random = engine().random();
  eng::Vec3 offset;
  if (addNoise) {
    offset = random.onUnitSphere() * 0.25f;
    offset.z = 0;
  }
  eng::GameObject& obj = gameObject();
  if (ParticleSystemVorrel* e = _emitter.get()) {
    obj.setPosition(e->gameObject().position() + offset);
    _groundLine = e->groundLine();
  }
  obj.setRotation(random.range(0.0f, 360.0f));
  obj.setActive(true);
  if (eng::SpriteRenderer* r = _renderer.get()) r->color.a = 1;
  // A lifetime of 0 or less schedules no Kill here.
  if (lifetime > 0) Invoke("Kill", lifetime);
}

void ParticleVorrel::update() {
  if (!_grounded) PhysicalBody::update();
  eng::GameObject& obj = gameObject();
  if (!_grounded && obj.position().y < _groundLine) {
    const eng::Vec3 p = obj.position();
    obj.setPosition({p.x, _groundLine, p.z});
    velocity = {};
    _grounded = true;
  }
  ParticleSystemVorrel* emitter = _emitter.get();
  // Copied after the step above, so while the emitter lives, the flag given to Shoot governs only
  // the first step.
  if (emitter) applyGravity = emitter->_applyGravity;
  if (!_isDying) return;
  const float dt = engine().time().deltaTime();
  // Reaches 1 after a tenth of a second: with a dt of 0.02 it grows by 0.2 a frame.
  _lifetime += 10 * dt;
  if (eng::SpriteRenderer* r = _renderer.get()) r->color.a = eng::lerp(r->color.a, 0.0f, 10 * dt);
  if (_lifetime < 1) return;
  if (emitter)
    emitter->KillParticle(*this);
  else
    gameObject().setActive(false);  // its emitter went with its piece: nothing else would hide it
}
