/*
 * Moves its object by velocity each frame; acceleration is added whole, then cleared, so it counts
 * once.
 */
#include "particles/physical_body.h"

#include "platform/engine.h"

void PhysicalBody::update() {
  const float dt = engine().time().deltaTime();
  if (applyGravity) ApplyForce(engine().settings().gravity * dt);
  velocity += acceleration;
  eng::GameObject& obj = gameObject();
  obj.setPosition(obj.position() + eng::Vec3(velocity.x, velocity.y, 0) * dt);
  acceleration = {};
}
