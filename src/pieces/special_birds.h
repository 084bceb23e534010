#pragma once
// The four birds with a special power, each sent "SpecialAttack" once per flight
// by a tap: the black bird bursts, the white bird drops an egg and rises, the blue
// bird splits into its children, the yellow bird speeds up.
#include <vector>

#include "pieces/bird.h"

class BirdVorrelBlack : public BirdVorrel {
  ENG_COMPONENT(BirdVorrelBlack, BirdVorrel)
  float _explosionArea = 1;
  float _explosionPower = 1;
  float _explosionDamage = 1;

  void onCollisionEnter(const eng::Collision& contact) override;
  static void describe(eng::ClassBuilder<BirdVorrelBlack>& b);

 private:
  void SpecialAttack() { Die(true); }
  // Called by name when the "explode" animation has played.
  void Explode() { Die(true); }
};

class BirdVorrelWhite : public BirdVorrel {
  ENG_COMPONENT(BirdVorrelWhite, BirdVorrel)
  float _eggForce = 1;
  float _pushUpForce = 1;

  void awake() override;
  eng::Rigidbody2D* egg() const { return _eggRigidBody.get(); }
  static void describe(eng::ClassBuilder<BirdVorrelWhite>& b);

 private:
  void InitSpecialPower() {}
  void SpecialAttack();
  eng::Ref<eng::Rigidbody2D> _eggRigidBody;
};

class BirdBlueVorrel : public BirdVorrel {
  ENG_COMPONENT(BirdBlueVorrel, BirdVorrel)
  std::int32_t _childrenAmount = 3;
  float _angleBetweenBirds = 5;

  void update() override;
  const std::vector<eng::Ref<BirdBlueVorrel>>& children() const { return _childrenBirds; }
  static void describe(eng::ClassBuilder<BirdBlueVorrel>& b);

 private:
  void InitSpecialPower();
  void SpecialAttack();
  std::vector<eng::Ref<BirdBlueVorrel>> _childrenBirds;
  bool _hasChildren = false;  // the children were made, perhaps none
};

class BirdYelVorrel : public BirdVorrel {
  ENG_COMPONENT(BirdYelVorrel, BirdVorrel)
  float _specialAttackForce = 2;
  static void describe(eng::ClassBuilder<BirdYelVorrel>& b);

 private:
  void SpecialAttack();
};

// The white bird's egg: hidden until dropped, it bursts on its first contact and
// knocks the pieces near it about, harder the nearer they are.
class EggVorrel : public eng::Component {
  ENG_COMPONENT(EggVorrel, eng::Component)
  float _blastRadius = 1.2f;
  float _blastDamage = 12;
  float _blastImpulse = 3;
  eng::SoundClipRef _crackSound;

  // Made with its level and first woken when dropped, it bursts in play: room for a
  // level's pieces from the start.
  EggVorrel() { _pieces.reserve(256); }
  void onCollisionEnter(const eng::Collision& contact) override;
  bool burst() const { return _burst; }
  static void describe(eng::ClassBuilder<EggVorrel>& b);

 private:
  void Hide() { gameObject().setActive(false); }
  bool _burst = false;
  std::vector<GameObjectVorrel*> _pieces;  // those the blast may reach
};
