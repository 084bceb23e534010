#include "pieces/bird.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "audio/audio_manager.h"
#include "particles/particle_system.h"
#include "platform/class_builder.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "world/game_world.h"
#include "world/world_assets.h"

void BirdVorrel::describe(eng::ClassBuilder<BirdVorrel>& b) {
  using B = BirdVorrel;
  b.field("_dragSpeed", &B::_dragSpeed)
      .field("_dragRadius", &B::_dragRadius)
      .field("_launchGravity", &B::_launchGravity)
      .field("_woodDamage", &B::_woodDamage)
      .field("_stoneDamage", &B::_stoneDamage)
      .field("_iceDamage", &B::_iceDamage)
      .field("_blockDamage", &B::_blockDamage)
      .field("_jumpForce", &B::_jumpForce)
      .field("_launchForce", &B::_launchForce)
      .field("_jumpTimer", &B::_jumpTimer)
      .field("_maxTimeToJump", &B::_maxTimeToJump)
      .op("IdleJump", &B::IdleJump)
      .op("CheckVelocityToDie", &B::CheckVelocityToDie);
}

namespace {
bool isSlingshot(const eng::Collider2D& c) { return c.gameObject().compareTag("Slingshot"); }
eng::Vec3 unit(eng::Vec3 v) { return v.length() > 0.00001f ? v / v.length() : eng::Vec3{}; }
}  // namespace

float BirdVorrel::colliderWidth() const { return _collider ? _collider->bounds().size().x : 0.0f; }

void BirdVorrel::onEnable() { BirdsInPlay::of(engine()).birds.push_back(this); }

void BirdVorrel::onDisable() { std::erase(BirdsInPlay::of(engine()).birds, this); }

void BirdVorrel::start() {
  Invoke("IdleJump", randomPause(_maxTimeToJump));
  auto& trail = gameObject().addComponent<ParticleSystemVorrel>();
  trail._particleSprites = TivWorldAssets::TRAIL_PARTICLES(engine());
  trail._shootingRate = 0.1f;
  _trailParticles = &trail;
}

void BirdVorrel::IdleJump() {
  if (IsFlying || OutOfSlingShot) return;
  if (IsIdle() && rigidBody().gravityScale() > 0 && _hopFor < 0) _hopFor = 0;
  Invoke("IdleJump", randomPause(_maxTimeToJump));
}

void BirdVorrel::update() {
  CharacterVorrel::update();
  drawHop();
  sayWhenReady();
}

void BirdVorrel::drawHop() {
  if (_hopFor < 0) return;
  // Drawn only: a body that hopped would stir the whole level's physics (the order
  // Box2D meets its contacts in) at the random source's moments. As high and as
  // long as the push `_jumpForce` gives the body over one step.
  auto* sprite = _spriteRenderer.get();
  auto* physics = engine().module<eng::PhysicsWorld>();
  const eng::Rigidbody2D& body = rigidBody();
  _hopFor += engine().time().deltaTime();
  const float up = body.mass() > 0 ? _jumpForce * engine().time().fixedDeltaTime() / body.mass() : 0;
  const float g = physics ? std::fabs(physics->gravity().y) * body.gravityScale() : 0;
  float height = up * _hopFor - g * _hopFor * _hopFor / 2;
  if (height <= 0 || g <= 0 || JumpToSlingshot || OutOfSlingShot || IsSelected) {
    height = 0;
    _hopFor = -1;
  }
  if (sprite) sprite->poseOffset = {0, height};
}

void BirdVorrel::SetBirdOnSlingshot() {
  // The walk takes as long as the farthest place in the queue is away, wherever an
  // idle hop has left the bird, and ends with the bird upright and still: when it is
  // ready, and how it is launched, do not hang on the hops' random moments.
  constexpr float kLongestWalk = 2;
  const eng::Vec3 p = gameWorld().SelectPosition();
  eng::GameObject& obj = gameObject();
  if (_walkedFor < 0) {
    _walkFrom = obj.position();
    _walkedFor = 0;
  }
  _walkedFor += engine().time().deltaTime();
  const float done = _dragSpeed > 0 ? _walkedFor * _dragSpeed / kLongestWalk : 1;
  if (done < 1) {
    obj.setPosition(_walkFrom + (p - _walkFrom) * done);
    return;
  }
  obj.setPose(p, 0);
  eng::Rigidbody2D& body = rigidBody();
  body.setVelocity({0, 0});
  body.setAngularVelocity(0);
  _walkedFor = -1;
  OutOfSlingShot = false;
  JumpToSlingshot = false;
}

// Said once a rest, when the point to press has held still a moment: the view
// eases to the slingshot at the start of a level and after each shot.
void BirdVorrel::sayWhenReady() {
  constexpr int kStillFrames = 5;
  constexpr float kStillPixels = 0.25f;  // a frame's drift, in window coordinates
  const GameWorldVorrel* world =
      !JumpToSlingshot && !IsFlying && !IsDying && !OutOfSlingShot && !IsSelected ? gameWorldIfExists() : nullptr;
  const bool resting = world && world->GetCurrentBird() == this;
  if (resting && _saidReady) return;  // said once; again only after it has been away
  const eng::Camera* camera = resting ? eng::Camera::main(engine()) : nullptr;
  if (!camera) {
    _stillFrames = 0;
    _saidReady = false;
    return;
  }
  const eng::Vec2 at = eng::windowPoint(engine(), camera->WorldToScreenPoint(gameObject().position()).xy());
  _stillFrames = distance(at, _readyAt) <= kStillPixels ? _stillFrames + 1 : 0;
  _readyAt = at;
  if (_stillFrames < kStillFrames) return;
  _saidReady = true;
  std::array<char, 64> line;  // on the stack: said in play
  const int length =
      std::snprintf(line.data(), line.size(), "bird ready at screen %ld,%ld", std::lround(at.x), std::lround(at.y));
  engine().log().line({line.data(), static_cast<std::size_t>(length)});
}

void BirdVorrel::SelectBird() {
  if (IsFlying || IsDying) return;
  IsSelected = true;
  gameWorld().SetSlingshotBaseActive(false);
}

void BirdVorrel::DragBird(eng::Vec3 dragPosition) {
  if (std::isnan(dragPosition.x) || std::isnan(dragPosition.y)) return;
  GameWorldVorrel& world = gameWorld();
  eng::GameObject& obj = gameObject();
  const eng::Vec3 p = world.SelectPosition();
  eng::Vec3 target{dragPosition.x, dragPosition.y, obj.position().z};
  if (distance(target.xy(), p.xy()) > _dragRadius) target = p + unit(target - p) * _dragRadius;
  // Eased by the time passed, not per frame, so a pull ends in the same place at any frame rate.
  obj.setPosition(eng::lerp(obj.position(), target, 1 - std::exp(-_dragSpeed * engine().time().deltaTime())));

  const eng::Vec3 d = world.DragDistance();
  world.ChangeSlingshotBaseRotation(std::atan2(d.y, d.x) * 57.29578f);
  world.ChangeSlingshotBasePosition(obj.position() + unit(obj.position() - p) * (colliderWidth() / 2.25f));
}

void BirdVorrel::LaunchBird() {
  const eng::Vec3 p = gameWorld().SelectPosition();
  const eng::Vec2 d = (gameObject().position() - p).xy();
  if (auto* animator = _animator.get()) animator->Play("flying", 0);
  IsSelected = false;
  IsFlying = true;
  eng::Rigidbody2D& body = rigidBody();
  body.setVelocity({0, 0});
  body.setGravityScale(_launchGravity);
  body.AddImpulse(-d * _launchForce);
  if (!gameWorld()._isSimulation) _trailParticles->SetShooting(true);
  if (auto* audio = Quorvane::AudioManager::Singleton(engine())) audio->changePossound();
}

float BirdVorrel::PullLength() const {
  return distance(gameObject().position().xy(), gameWorld().SelectPosition().xy());
}

void BirdVorrel::ReturnToRest() {
  IsSelected = false;
  gameObject().setPosition(gameWorld().SelectPosition());
  rigidBody().setVelocity({0, 0});
  slackenBand();
}

void BirdVorrel::slackenBand() const {
  GameWorldVorrel& world = gameWorld();
  const eng::Vec3 p = world.SelectPosition();
  world.ChangeSlingshotBasePosition({p.x, p.y, gameObject().position().z + 0.5f});
  world.ChangeSlingshotBaseRotation(0);
}

bool BirdVorrel::IsInFrontOfSlingshot() const {
  const eng::Vec3 p = gameWorld().SelectPosition();
  return gameObject().position().x + colliderWidth() > p.x + 2 * _dragRadius;
}

void BirdVorrel::onTriggerEnter(eng::Collider2D& other) {
  if (isSlingshot(other) && JumpToSlingshot) gameWorld().SetSlingshotBaseActive(false);
}

void BirdVorrel::onTriggerStay(eng::Collider2D& other) {
  if (!isSlingshot(other)) return;
  GameWorldVorrel& world = gameWorld();
  if (JumpToSlingshot) world.SetSlingshotBaseActive(false);
  if (IsFlying) {
    OutOfSlingShot = true;
    slackenBand();
  }
}

void BirdVorrel::onTriggerExit(eng::Collider2D& other) {
  if (isSlingshot(other) && IsSelected && !IsFlying)
    if (auto* audio = Quorvane::AudioManager::Singleton(engine())) audio->Slingsound();
}

void BirdVorrel::onCollisionEnter(const eng::Collision&) {
  if (!OutOfSlingShot || IsDying) return;
  IsFlying = false;
  HandTrailToWorld();
  InvokeRepeating("CheckVelocityToDie", 3, 1);
  if (auto* animator = _animator.get()) animator->Play("die", 0);
  IsDying = true;
}

void BirdVorrel::CheckVelocityToDie() {
  if (rigidBody().velocity().length() >= 0.001f) return;
  CancelInvoke();
  Die(true);
}

void BirdVorrel::HandTrailToWorld() {
  ParticleSystemVorrel* trail = _trailParticles.get();
  if (!trail || _trailHandedOver || !trail->IsShooting()) return;
  _trailHandedOver = true;
  trail->SetShooting(false);
  GameWorldVorrel& world = gameWorld();
  if (!_continuesShot) world.RemoveLastTrajectoryParticle();
  trail->ForEachUsedParticle([&world](ParticleVorrel& dot) { world.AddTrajectoryParticle(&dot); });
}

void BirdVorrel::onDie(bool withEffect) {
  // A bird that bursts, or leaves the level, without touching anything still leaves its marks.
  HandTrailToWorld();
  gameWorld().KillBird(this);
  CharacterVorrel::onDie(withEffect);
}
