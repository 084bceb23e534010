#pragma once
// The bodies of the engine's physics as they stand, copied into a b2World of their
// own with nothing around it, so a step of the game can be set beside a step of
// Box2D alone on the same bodies in the same run.
#include <box2d/box2d.h>

#include "platform/box2d/body_copy.h"
#include "platform/box2d/world.h"
#include "platform/physics.h"

class RawWorld {
 public:
  explicit RawWorld(const eng::PhysicsWorld& physics) : world_(physics.simulation().box2d().GetGravity()) {
    const b2World& from = physics.simulation().box2d();
    world_.SetAllowSleeping(from.GetAllowSleeping());
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) copy(*b);
  }
  void step(float dt) { world_.Step(dt, 8, 3); }
  int bodyCount() const { return world_.GetBodyCount(); }
  int awakeCount() const { return awakeIn(world_); }

  static int awakeIn(const b2World& world) {
    int n = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) n += b->IsAwake() && b->GetType() != b2_staticBody;
    return n;
  }

 private:
  void copy(const b2Body& b) {
    const b2BodyDef def = eng::physics::bodyDefOf(b);
    b2Body* to = world_.CreateBody(&def);
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
      const b2FixtureDef fixture = eng::physics::fixtureDefOf(*f);
      to->CreateFixture(&fixture);
    }
    b2MassData mass;
    b.GetMassData(&mass);
    if (b.GetType() == b2_dynamicBody) to->SetMassData(&mass);
  }

  b2World world_;
};
