/*
 * Holds a rigidbody's settings in plain fields and mirrors them into a Box2D body while one
 * exists. Enabling registers the component with the physics world, which builds a body from the
 * fields and stores its host in host_. From then on a setter writes the field and the body alike,
 * while velocities are read from the body, since the simulation moves that and not the fields.
 * Disabling copies the velocities back, so the next enable resumes with them.
 */
#include <box2d/b2_body.h>

#include "platform/box2d/conversions.h"
#include "platform/box2d/world.h"
#include "platform/class_builder.h"

namespace eng {

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

namespace {
// A gram to ten tonnes: Box2D solves mass ratios far inside this well.
constexpr Limits kMasses{1e-3, 1e4};
constexpr Limits kGravityScales{-1e2, 1e2};
constexpr Limits kDrags{0, 1e3};
constexpr Limits kRollingResistances{0, 1};
}  // namespace

void Rigidbody2D::describe(ClassBuilder<Rigidbody2D>& b) {
  b.field("mass", &Rigidbody2D::mass_, kMasses)
      .field("gravityScale", &Rigidbody2D::gravityScale_, kGravityScales)
      .field("kinematic", &Rigidbody2D::kinematic_)
      .field("linearDrag", &Rigidbody2D::linearDrag_, kDrags)
      .field("angularDrag", &Rigidbody2D::angularDrag_, kDrags)
      .field("rollingResistance", &Rigidbody2D::rollingResistance_, kRollingResistances)
      .field("fixedRotation", &Rigidbody2D::fixedRotation_)
      .field("continuous", &Rigidbody2D::continuous_);
}

void Rigidbody2D::onEnable() {
  if (auto* physics = engine().module<PhysicsWorld>()) {
    world_ = physics->world_.get();
    world_->add(*this);
  }
}

void Rigidbody2D::onDisable() {
  // There is no host if enabling found no PhysicsWorld; otherwise remove() needs host_ still set
  // and takes it away.
  if (host_) world_->remove(*this);
  world_ = nullptr;
}

Vec2 Rigidbody2D::velocity() const { return host_ ? physics::fromB2(host_->body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (host_) host_->body->SetLinearVelocity(physics::toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return host_ ? host_->body->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (host_) host_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (host_) host_->body->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
  mass_ = mass;
  if (host_) world_->refreshMass(*host_);
}

void Rigidbody2D::setKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (!host_) return;
  // The type goes first: refreshMass() returns at once unless the body is already dynamic.
  host_->body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
  world_->refreshMass(*host_);
}

void Rigidbody2D::setRollingResistance(float resistance) {
  rollingResistance_ = resistance;
  if (host_) host_->rollingResistance = resistance;
}

void Rigidbody2D::setLinearDrag(float drag) {
  linearDrag_ = drag;
  if (host_) host_->body->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
  angularDrag_ = drag;
  if (host_) host_->body->SetAngularDamping(drag);
}

void Rigidbody2D::setFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!host_) return;
  // Box2D recomputes the mass from the fixtures when this flag changes, which would lose the set
  // mass, hence the refresh.
  host_->body->SetFixedRotation(fixed);
  world_->refreshMass(*host_);
}

void Rigidbody2D::setContinuous(bool continuous) {
  continuous_ = continuous;
  if (host_) host_->body->SetBullet(continuous);
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (host_) host_->body->ApplyForceToCenter(physics::toB2(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  // Without a body the impulse goes into the velocity the next body starts with: an impulse of 6
  // on a mass of 2 adds 3.
  if (host_)
    host_->body->ApplyLinearImpulseToCenter(physics::toB2(impulse), true);
  else
    velocity_ += impulse / mass_;
}

bool Rigidbody2D::isSleeping() const { return host_ && !host_->body->IsAwake(); }

}  // namespace eng
