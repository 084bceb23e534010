/*
 * Carries a piece from waking to destruction. Contacts and other callers deal their damage through
 * DealDamage, which steps through the stage sprites and ends in Die when the life is spent;
 * leaving the world leads to Die as well. Die lets the overridable onDie run once, and onDie hides
 * the piece and schedules its destruction. Stage sprites and sounds wait for IsSoundd, set one
 * second after the first update.
 */
#include "pieces/piece.h"

#include <stdexcept>

#include "audio/audio_controller.h"
#include "audio/sound_manager.h"
#include "particles/particle_system.h"
#include "platform/class_builder.h"
#include "world/game_world.h"
#include "world/world_events.h"

void GameObjectVorrel::describe(eng::ClassBuilder<GameObjectVorrel>& b) {
  using G = GameObjectVorrel;
  b.field("_sprites", &G::_sprites)
      .field("_clips", &G::_clips)
      .field("_life", &G::_life)
      .field("_timeToDie", &G::_timeToDie)
      .op("WaitParticlesAndDestroy", &G::WaitParticlesAndDestroy);
}

void GameObjectVorrel::awake() {
  eng::GameObject& obj = gameObject();
  _collider = obj.getComponent<eng::Collider2D>();
  _rigidBody = obj.getComponent<eng::Rigidbody2D>();
  _destroyEffect = obj.getComponent<ParticleSystemVorrel>();
  _spriteRenderer = obj.getComponent<eng::SpriteRenderer>();
  _audioSource = obj.getComponent<eng::AudioSource>();
  IsDying = false;
  // Life left is copied here, so a later change of _life alone moves the damage thresholds but not
  // the remaining life.
  _currentLife = _life;
}

eng::Rigidbody2D& GameObjectVorrel::rigidBody() const {
  if (!_rigidBody) throw std::runtime_error("the piece \"" + gameObject().name() + "\" has no Rigidbody2D");
  return *_rigidBody.get();
}

GameWorldVorrel& GameObjectVorrel::gameWorld() const { return _gameWorld.of(*this); }

GameWorldVorrel* GameObjectVorrel::gameWorldIfExists() const { return _gameWorld.ifExists(*this); }

void GameObjectVorrel::update() {
  DestroyIfOutScreen();
  // One settling routine per piece: a second one would change nothing.
  if (!_settlingStarted) {
    _settlingStarted = true;
    StartCoroutine(DelaySound());
  }
}

void GameObjectVorrel::DestroyIfOutScreen() {
  // Most pieces rest: one that has not moved since it was last found in the world still is.
  const std::uint64_t pose = gameObject().poseVersion();
  if (pose == _poseInWorld) return;
  eng::Collider2D* collider = _collider.get();
  if (!collider) return;
  // Stored only once a collider is found, so a piece without one is looked at again next frame.
  _poseInWorld = pose;
  if (gameWorld().IsObjectOutOfWorld(gameObject(), *collider)) {
    // Set before the death step; an egg's blast passes over pieces marked this way.
    IsDying = true;
    Die(false);
  }
}

eng::Routine GameObjectVorrel::DelaySound() {
  co_await eng::seconds(1);
  IsSoundd = true;
}

bool GameObjectVorrel::soundAllowed() const {
  return !gameWorld()._isSimulation && IsSoundd && SoundManager::IsOn(engine());
}

void GameObjectVorrel::onCollisionEnter(const eng::Collision& contact) {
  DealDamage(contact.relativeVelocity.length());
}

void GameObjectVorrel::DealDamage(float damage) {
  const float L = _life;
  const auto n = static_cast<std::int32_t>(_sprites.size());
  const std::int32_t k = _spriteChangedTimes;
  _currentLife -= damage;
  // With a life of 10 and two sprites the thresholds are about 6.67, 3.33 and 0. A first hit of 4
  // leaves 6 and shows sprite 0; a first hit of 8 does the same, as one call moves on by one stage
  // at most.
  const float threshold = L - (L / static_cast<float>(n + 1)) * static_cast<float>(k + 1);
  if (_currentLife <= threshold) {
    if (k < n && IsSoundd)
      if (auto* r = _spriteRenderer.get()) r->sprite = _sprites[static_cast<std::size_t>(k)];
    if (soundAllowed())
      if (auto* source = _audioSource.get())
        source->PlayOneShot(_clips.at(static_cast<std::size_t>(OBJECTS_SFX::DAMAGE)));
    // Counts even while IsSoundd is false, so a stage passed in that time never shows its sprite.
    ++_spriteChangedTimes;
  }
  if (_currentLife <= 0) Die(true);
}

void GameObjectVorrel::Die(bool withEffect) {
  if (_hasDied) return;
  // Set before onDie, so a call to Die from within the death step returns at once.
  _hasDied = true;
  onDie(withEffect);
}

void GameObjectVorrel::onDie(bool withEffect) {
  // Needed even for a death without a burst, because its lifetime times the destruction below.
  ParticleSystemVorrel* effect = _destroyEffect.get();
  if (!effect) throw std::runtime_error("the piece \"" + gameObject().name() + "\" has no ParticleSystemVorrel");
  if (!gameWorld()._isSimulation && withEffect) {
    effect->SetShooting(true);
    if (IsSoundd && SoundManager::IsOn(engine()))
      AudioControllerVorrel::Instance(engine()).PlayIndependentSFX(
          _clips.at(static_cast<std::size_t>(OBJECTS_SFX::DIE)), false);
  }
  if (auto* body = _rigidBody.get()) body->setVelocity({0, 0});
  // The object must outlast its death while the burst plays, so it is made invisible and
  // untouchable rather than destroyed here.
  if (auto* r = _spriteRenderer.get()) r->color = {0, 0, 0, 0};
  if (auto* c = _collider.get()) c->setEnabled(false);
  if (gameObject().compareTag("Rect"))
    WorldEvents::of(engine()).PointsScored.publish(pointsOnDeath(), gameObject().position());
  Invoke("WaitParticlesAndDestroy", effect->_systemLifetime);
}
