/*
 * Forwards the engine's physics module to the Box2D world it owns, and sets up that module and its
 * component classes.
 */
#include "platform/box2d/world.h"

namespace eng {

PhysicsWorld::PhysicsWorld(Vec2 gravity, const Scene& scene)
    : world_(std::make_unique<physics::World>(gravity, scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const { return world_->gravity(); }

Collider2D* PhysicsWorld::Raycast(Vec2 origin, Vec2 direction) const { return world_->raycast(origin, direction); }

void PhysicsWorld::fixedStep(float dt) { world_->step(dt); }

void PhysicsWorld::renew() { world_->renew(); }

PhysicsWorld& installPhysics(Engine& engine) {
  // Installing twice returns the first world; gravity and scene are taken from the engine only
  // when it is created.
  if (auto* existing = engine.module<PhysicsWorld>()) return *existing;
  return engine.addModule<PhysicsWorld>(engine.settings().gravity, engine.scene());
}

void registerPhysicsComponents(ClassRegistry& classes) {
  classes.add<Rigidbody2D>();
  classes.add<BoxCollider2D>();
  classes.add<CircleCollider2D>();
  classes.add<PolygonCollider2D>();
}

}  // namespace eng
