#pragma once
// A Box2D body or fixture described as it stands, to be made again in another
// world; what its user data points at is the caller's to carry over.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace eng::physics {

inline b2BodyDef bodyDefOf(const b2Body& b) {
  b2BodyDef def;
  def.type = b.GetType();
  def.position = b.GetPosition();
  def.angle = b.GetAngle();
  def.linearVelocity = b.GetLinearVelocity();
  def.angularVelocity = b.GetAngularVelocity();
  def.linearDamping = b.GetLinearDamping();
  def.angularDamping = b.GetAngularDamping();
  def.allowSleep = b.IsSleepingAllowed();
  def.awake = b.IsAwake();
  def.fixedRotation = b.IsFixedRotation();
  def.bullet = b.IsBullet();
  def.enabled = b.IsEnabled();
  def.gravityScale = b.GetGravityScale();
  return def;
}

// The shape is the fixture's own: the copy must be made while the fixture lives.
inline b2FixtureDef fixtureDefOf(const b2Fixture& f) {
  b2FixtureDef def;
  def.shape = f.GetShape();
  def.density = f.GetDensity();
  def.friction = f.GetFriction();
  def.restitution = f.GetRestitution();
  def.restitutionThreshold = f.GetRestitutionThreshold();
  def.isSensor = f.IsSensor();
  def.filter = f.GetFilterData();
  return def;
}

}  // namespace eng::physics
