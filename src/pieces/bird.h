#pragma once
// The bird the player shoots: it hops while it waits, slides onto the slingshot
// when its turn comes, is pulled within a radius of the rest point and launched
// with an impulse proportional to the pull. Its first contact after leaving the
// slingshot ends the flight; it dies once it has come to rest.
#include <vector>

#include "pieces/character.h"
#include "world/world_pieces.h"

class ParticleSystemVorrel;
class BirdVorrel;

// The birds enabled in the scene, in the order they came, kept as they come and go
// so that whoever follows them every frame need not search the tree for them.
struct BirdsInPlay {
  std::vector<BirdVorrel*> birds;
  static BirdsInPlay& of(eng::Engine& engine) { return engine.service<BirdsInPlay>(); }
};

// The world queues it as a QueuedBird, which holds JumpToSlingshot.
class BirdVorrel : public CharacterVorrel, public QueuedBird {
  ENG_COMPONENT(BirdVorrel, CharacterVorrel)
  float _dragSpeed = 1;
  float _dragRadius = 1;
  float _launchGravity = 1;
  float _woodDamage = 1;
  float _stoneDamage = 1;
  float _iceDamage = 1;
  float _blockDamage = 1;
  float _jumpForce = 1;
  float _launchForce = 1;
  float _jumpTimer = 0;
  float _maxTimeToJump = 0;
  bool IsSelected = false;
  bool IsFlying = false;
  bool OutOfSlingShot = false;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onCollisionEnter(const eng::Collision& contact) override;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerStay(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;

  void SelectBird();
  void DragBird(eng::Vec3 dragPosition);
  void LaunchBird();
  // How far the bird stands from its rest point on the slingshot.
  float PullLength() const;
  // Back to rest on the slingshot, not held, the band slack: as if never taken.
  void ReturnToRest();
  void SetBirdOnSlingshot() override;
  // The piece's own, which the world asks for too.
  eng::Rigidbody2D& rigidBody() const override { return GameObjectVorrel::rigidBody(); }
  eng::GameObject& gameObject() const override { return Component::gameObject(); }
  BirdVorrel& bird() override { return *this; }
  bool Launched() const override { return OutOfSlingShot; }
  bool IsInFrontOfSlingshot() const;
  ParticleSystemVorrel* trail() const { return _trailParticles.get(); }

  static void describe(eng::ClassBuilder<BirdVorrel>& b);

 protected:
  void onDie(bool withEffect) override;
  // The flight is over: the trail stops and its dots become the world's marks of this
  // shot, retiring those of earlier shots. Once per bird; nothing for a bird never shot.
  void HandTrailToWorld();
  void slackenBand() const;

  eng::Ref<ParticleSystemVorrel> _trailParticles;
  // A blue bird's child: its marks join its parent's shot instead of replacing them.
  bool _continuesShot = false;

 private:
  void IdleJump();
  void CheckVelocityToDie();
  float colliderWidth() const;
  // Logs where a finger would take hold of it, for scripts that play by touch.
  void sayWhenReady();
  void drawHop();
  bool _trailHandedOver = false;
  float _hopFor = -1;  // seconds into the idle hop being drawn; below 0: none
  eng::Vec2 _readyAt;
  int _stillFrames = 0;
  bool _saidReady = false;
  // The walk onto the slingshot: from where it began, and for how long so far (below 0: not walking).
  eng::Vec3 _walkFrom;
  float _walkedFor = -1;
};
