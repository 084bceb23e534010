#pragma once
// The base of everything that can be hit and broken: life, damage stages,
// damage and death sounds, death with its break burst, leaving the level.
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/reflection.h"
#include "platform/rendering.h"
#include "platform/routine.h"
#include "world/foundation.h"

class GameWorldVorrel;
class ParticleSystemVorrel;

// The slots of a piece's sounds.
enum class OBJECTS_SFX : std::int32_t {
  DAMAGE = 0,
  DIE = 1,
  FLYING = 2,
  SELECTED = 3,
  DRAGED = 4,
  SHOT = 5,
  MISC1 = 6,
  MISC2 = 7
};

class GameObjectVorrel : public eng::Component {
  ENG_COMPONENT(GameObjectVorrel, eng::Component)

  std::int32_t _spriteChangedTimes = 0;
  eng::Ref<eng::Collider2D> _collider;
  eng::Ref<eng::Rigidbody2D> _rigidBody;
  eng::Ref<eng::AudioSource> _audioSource;
  eng::Ref<eng::SpriteRenderer> _spriteRenderer;
  eng::Ref<ParticleSystemVorrel> _destroyEffect;
  std::vector<eng::SpriteRef> _sprites;
  std::vector<eng::SoundClipRef> _clips = std::vector<eng::SoundClipRef>(2);
  float _life = 10;
  float _timeToDie = 1;
  bool IsSoundd = false;
  bool IsDying = false;

  void awake() override;
  void update() override;
  void onCollisionEnter(const eng::Collision& contact) override;

  void DealDamage(float damage);
  // Takes the piece out of play, once: later calls, from whatever cause, do nothing.
  void Die(bool withEffect);
  bool hasDied() const { return _hasDied; }
  float currentLife() const { return _currentLife; }
  eng::Rigidbody2D& rigidBody() const;
  // The level's world, which every piece asks about every frame.
  GameWorldVorrel& gameWorld() const;
  GameWorldVorrel* gameWorldIfExists() const;

  static void describe(eng::ClassBuilder<GameObjectVorrel>& b);

 protected:
  // The death itself; a subclass does its own bookkeeping, then calls this base step.
  virtual void onDie(bool withEffect);
  // Points a dying piece awards; blocks have them.
  virtual std::uint32_t pointsOnDeath() const { return 0; }
  void setCurrentLife(float life) { _currentLife = life; }

 private:
  void WaitParticlesAndDestroy() { gameObject().destroy(); }
  void DestroyIfOutScreen();
  eng::Routine DelaySound();
  bool soundAllowed() const;

  mutable InstanceHandle<GameWorldVorrel> _gameWorld;
  float _currentLife = 0;
  std::uint64_t _poseInWorld = ~std::uint64_t{0};  // the pose last found inside the world
  bool _settlingStarted = false;
  bool _hasDied = false;
};
