/*
 * Moves a point mass by hand: ApplyForce collects into acceleration, and update adds that to
 * velocity, then moves the object.
 */
#include "particles/physical_body.h"

#include "platform/class_builder.h"
#include "platform/engine.h"

void PhysicalBody::describe(eng::ClassBuilder<PhysicalBody>& b) {
  b.field("mass", &PhysicalBody::mass)
      .field("applyGravity", &PhysicalBody::applyGravity)
      .field("velocity", &PhysicalBody::velocity);
}

void PhysicalBody::update() {
  const float dt = engine().time().deltaTime();
  // Gravity goes in as a force and is divided by mass: mass 0.5 falls twice as fast as mass 1.
  if (applyGravity) ApplyForce(engine().settings().gravity * dt);
  velocity += acceleration;
  eng::GameObject& obj = gameObject();
  obj.setPosition(obj.position() + eng::Vec3(velocity.x, velocity.y, 0) * dt);
  acceleration = {};
}
