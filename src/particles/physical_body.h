#pragma once
// A light point mass the game moves itself, once per frame.
#include "platform/math.h"
#include "platform/reflection.h"

class PhysicalBody : public eng::Component {
  ENG_COMPONENT(PhysicalBody, eng::Component)
  float mass = 0;
  bool applyGravity = false;
  eng::Vec2 velocity;
  eng::Vec2 acceleration;  // collected for this frame, cleared after the step

  void ApplyForce(eng::Vec2 force) { acceleration += force / mass; }
  void update() override;

  static void describe(eng::ClassBuilder<PhysicalBody>& b);
};
