/*
 * Carries out the birds' powers and the blast of the white bird's egg. The operations are
 * registered by name in the describe functions, so messages and timed calls can reach them. The
 * blue bird needs InitSpecialPower before SpecialAttack, which only launches children that already
 * exist; the white bird finds its egg on waking. Once dropped, the egg works apart from the bird:
 * its first contact pushes and damages nearby pieces through their own DealDamage, and a timer
 * then hides it.
 */
#include "pieces/special_birds.h"

#include <cmath>
#include <string>

#include "audio/audio_controller.h"
#include "particles/particle_system.h"
#include "pieces/piece.h"
#include "platform/class_builder.h"
#include "platform/setup_error.h"
#include "world/game_world.h"
#include "world/world_assets.h"

namespace {
// Gives {0.6, 0.8} for {3, 4}. A vector too short to have a direction gives zero, which avoids
// dividing by zero and means no push for a bird at rest.
eng::Vec2 unitOf(eng::Vec2 v) { return v.length() > 0.00001f ? v / v.length() : eng::Vec2{}; }
}  // namespace

void BirdVorrelBlack::describe(eng::ClassBuilder<BirdVorrelBlack>& b) {
  using B = BirdVorrelBlack;
  b.field("_explosionArea", &B::_explosionArea)
      .field("_explosionPower", &B::_explosionPower)
      .field("_explosionDamage", &B::_explosionDamage)
      .op("SpecialAttack", &B::SpecialAttack)
      .op("Explode", &B::Explode);
}

void BirdVorrelBlack::onCollisionEnter(const eng::Collision&) {
  HandTrailToWorld();
  // Contacts before the bird has left the slingshot don't set it off. Afterwards the contact only
  // starts the animation; death follows when Explode is called.
  if (OutOfSlingShot)
    if (auto* animator = _animator.get()) animator->Play("explode");
}

void BirdVorrelWhite::describe(eng::ClassBuilder<BirdVorrelWhite>& b) {
  b.field("_eggForce", &BirdVorrelWhite::_eggForce)
      .field("_pushUpForce", &BirdVorrelWhite::_pushUpForce)
      .op("InitSpecialPower", &BirdVorrelWhite::InitSpecialPower)
      .op("SpecialAttack", &BirdVorrelWhite::SpecialAttack);
}

void BirdVorrelWhite::awake() {
  BirdVorrel::awake();
  // The egg rides hidden under the bird until it is dropped.
  if (eng::GameObject* egg = gameObject().findChild("Egg")) _eggRigidBody = egg->getComponent<eng::Rigidbody2D>();
}

void BirdVorrelWhite::SpecialAttack() {
  eng::Rigidbody2D* egg = _eggRigidBody.get();
  // Without an egg the whole attack is skipped, the upward push included.
  if (!egg) return;
  eng::GameObject& eggObject = egg->gameObject();
  // Dropped, it falls on its own: out from under the bird, into the level's added objects.
  if (eng::GameObject* added = gameWorld().AddParent.get()) eggObject.setParent(added);
  eggObject.setPosition(gameObject().position());
  // Activated only after it has been placed, so it enters play at the bird's position and not
  // where it was hidden.
  eggObject.setActive(true);
  egg->AddImpulse({0, -_eggForce});
  rigidBody().AddImpulse({0, _pushUpForce});
}

void BirdBlueVorrel::describe(eng::ClassBuilder<BirdBlueVorrel>& b) {
  b.field("_childrenAmount", &BirdBlueVorrel::_childrenAmount)
      .field("_angleBetweenBirds", &BirdBlueVorrel::_angleBetweenBirds)
      .op("InitSpecialPower", &BirdBlueVorrel::InitSpecialPower)
      .op("SpecialAttack", &BirdBlueVorrel::SpecialAttack);
}

void BirdBlueVorrel::InitSpecialPower() {
  // Checked before the cast below, which would turn a negative count into a huge size.
  if (_childrenAmount < 0) throw std::runtime_error("BirdBlueVorrel._childrenAmount is negative");
  const eng::TemplateRef& child = TivWorldAssets::BIRDS(engine()).at("BirdBlue");
  eng::Scene& scene = engine().scene();
  _childrenBirds.assign(static_cast<std::size_t>(_childrenAmount), nullptr);
  // Set for a count of zero too, in which case update finds no child and ends the bird.
  _hasChildren = true;
  for (std::int32_t i = 0; i < _childrenAmount; ++i) {
    eng::GameObject& clone = scene.instantiate(child->root(), gameObject().parent());
    clone.setName("BlueBird_Child" + std::to_string(i));
    clone.setPosition(gameObject().position());
    _childrenBirds[static_cast<std::size_t>(i)] = &eng::requireComponent<BirdBlueVorrel>(clone, "the template");
    // The clones stay active but transparent until SpecialAttack restores their colour.
    if (auto* r = clone.getComponent<eng::SpriteRenderer>()) r->color = {0, 0, 0, 0};
  }
}

void BirdBlueVorrel::SpecialAttack() {
  const float a = _angleBetweenBirds;
  const auto n = static_cast<float>(_childrenBirds.size());
  eng::Rigidbody2D& body = rigidBody();
  const eng::Vec2 v = body.velocity();
  const float s = v.length();
  HandTrailToWorld();
  // With 3 children and an angle of 5, the turns from the bird's own course are 7.5, 2.5 and -2.5,
  // each child keeping the full speed s.
  eng::Vec2 u = eng::rotated(unitOf(v), a * 0.5f * n);
  for (auto& ref : _childrenBirds) {
    BirdBlueVorrel* child = ref.get();
    // A missing child also skips the turn at the end of the loop, so the next one takes its
    // course.
    if (!child) continue;
    child->IsFlying = IsFlying;
    child->OutOfSlingShot = OutOfSlingShot;
    child->JumpToSlingshot = JumpToSlingshot;
    child->_continuesShot = true;
    child->gameObject().setPosition(gameObject().position());
    // Drops a pending IdleJump so that it can't fire during the flight.
    child->CancelInvoke("IdleJump");
    if (auto* r = child->_spriteRenderer.get()) r->color = {1, 1, 1, 1};
    eng::Rigidbody2D& childBody = child->rigidBody();
    childBody.setGravityScale(body.gravityScale());
    childBody.setVelocity(u * s);
    if (ParticleSystemVorrel* trail = child->_trailParticles.get()) trail->SetShooting(true);
    u = eng::rotated(u.normalized(), -a);
  }
  // The velocity was read above, before this stop. The parent stays on, unseen and without
  // collisions, until update finds its children gone.
  body.setVelocity({0, 0});
  if (auto* c = _collider.get()) c->setEnabled(false);
  if (auto* r = _spriteRenderer.get()) r->color = {0, 0, 0, 0};
}

void BirdBlueVorrel::update() {
  BirdVorrel::update();
  // Without this flag, a bird that has not made its children yet would look like one that has lost
  // them all, and die.
  if (!_hasChildren) return;
  for (auto& child : _childrenBirds)
    if (child) return;
  Die(false);
}

void BirdYelVorrel::describe(eng::ClassBuilder<BirdYelVorrel>& b) {
  b.field("_specialAttackForce", &BirdYelVorrel::_specialAttackForce)
      .op("SpecialAttack", &BirdYelVorrel::SpecialAttack);
}

void BirdYelVorrel::SpecialAttack() {
  eng::Rigidbody2D& body = rigidBody();
  // At velocity {3, 4} and a force of 2 the impulse is {1.2, 1.6}: the strength doesn't depend on
  // the speed.
  body.AddImpulse(unitOf(body.velocity()) * _specialAttackForce);
}

void EggVorrel::describe(eng::ClassBuilder<EggVorrel>& b) {
  b.field("_blastRadius", &EggVorrel::_blastRadius)
      .field("_blastDamage", &EggVorrel::_blastDamage)
      .field("_blastImpulse", &EggVorrel::_blastImpulse)
      .field("_crackSound", &EggVorrel::_crackSound)
      .op("Hide", &EggVorrel::Hide);
}

void EggVorrel::onCollisionEnter(const eng::Collision&) {
  if (_burst) return;
  // Set first, so further contacts before Hide runs cause no second blast.
  _burst = true;
  const eng::Vec2 at = gameObject().position().xy();
  std::vector<GameObjectVorrel*>& pieces = _pieces;
  pieces.clear();
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  for (auto* container : {world._blocksTransform.get(), world._pigsTransform.get()})
    if (container) container->getComponentsInChildren(pieces);
  for (GameObjectVorrel* piece : pieces) {
    const eng::Vec2 d = piece->gameObject().position().xy() - at;
    // Falls evenly from 1 at the egg to 0 at the radius, measured between object positions. With
    // the default fields, a piece 0.3 away gets 0.75: an impulse of 2.25 and 9 damage.
    const float near = 1 - d.length() / _blastRadius;
    if (near <= 0 || piece->IsDying) continue;
    // The push comes before the damage because a piece killed by DealDamage has its velocity set
    // to zero, which a later impulse would undo.
    if (eng::Rigidbody2D* body = piece->gameObject().getComponent<eng::Rigidbody2D>())
      body->AddImpulse(d.normalized() * (_blastImpulse * near));
    piece->DealDamage(_blastDamage * near);
  }
  if (auto* r = gameObject().getComponent<eng::SpriteRenderer>()) r->color.a = 0;
  if (auto* c = gameObject().getComponent<eng::Collider2D>()) c->setEnabled(false);
  if (auto* burst = gameObject().getComponent<ParticleSystemVorrel>()) burst->SetShooting(true);
  if (_crackSound) AudioControllerVorrel::Instance(engine()).PlayIndependentSFX(_crackSound, false);
  // The object stays active for this time so that the burst can be seen.
  Invoke("Hide", 0.6f);
}
