#pragma once
// A headless engine with physics, and builders for the small scenes its tests drop and throw.
#include <functional>
#include <string>

#include "platform/physics.h"
#include "support/engine_fixture.h"

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() : physics(eng::installPhysics(engine())) { eng::registerPhysicsComponents(engine().classes()); }

  static constexpr float kDt = 1.0f / 60.0f;

  eng::GameObject& object(const std::string& name, eng::Vec2 at, eng::GameObject* parent = nullptr) {
    auto& o = scene().createObject(name, parent);
    o.setLocalPosition({at.x, at.y, 0});
    return o;
  }
  eng::BoxCollider2D& box(eng::GameObject& o, eng::Vec2 size = {1, 1}) {
    auto& c = o.addComponent<eng::BoxCollider2D>();
    c.setSize(size);
    return c;
  }
  eng::CircleCollider2D& ball(eng::GameObject& o, float radius = 0.25f) {
    auto& c = o.addComponent<eng::CircleCollider2D>();
    c.setRadius(radius);
    return c;
  }
  eng::Rigidbody2D& body(eng::GameObject& o, eng::Vec2 velocity = {}, float gravityScale = 1) {
    auto& rb = o.addComponent<eng::Rigidbody2D>();
    rb.setVelocity(velocity);
    rb.setGravityScale(gravityScale);
    return rb;
  }
  // Its top face at y = 0.
  eng::GameObject& ground() {
    auto& g = object("Ground", {0, -0.5f});
    box(g, {100, 1});
    return g;
  }
  // One frame per physics step; the steps taken, or -1 if `done` never held.
  int stepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      engine().frame(kDt);
      if (done()) return i;
    }
    return -1;
  }

  eng::PhysicsWorld& physics;
};
