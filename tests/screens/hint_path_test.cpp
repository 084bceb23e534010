// The hint's path against the flight the physics gives a launched body.
#include "screens/hint_path.h"

#include <gtest/gtest.h>

#include "support/physics_fixture.h"

namespace {

// Launches a real body with an impulse and steps the physics beside the points flightPoints
// predicts from the same start, gravity, drag and time step, so a change in how the engine
// integrates motion shows up here.
TEST_F(PhysicsTest, AHintPathFollowsTheFlightThePhysicsGives) {
  struct Case {
    const char* name;
    float mass, gravityScale, drag;
    eng::Vec2 impulse;
  } cases[] = {
      {"a red bird's lob", 1, 1, 0, {14, 6}},
      {"heavier, with drag", 2.5f, 1, 0.4f, {20, 9}},
      {"half the gravity", 1, 0.5f, 0.1f, {8, 2}},
  };
  constexpr int kStepsBetween = 5;
  constexpr std::size_t kDots = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    eng::GameObject& o = object("Bird", {-3, 1});
    ball(o);
    eng::Rigidbody2D& rb = body(o, {}, c.gravityScale);
    rb.setMass(c.mass);
    rb.setLinearDrag(c.drag);
    rb.AddImpulse(c.impulse);
    // The path takes a velocity, so the impulse is divided by mass: {20, 9} / 2.5 = {8, 3.6}.
    const std::vector<eng::Vec2> dots = flightPoints(
        {{-3, 1}, c.impulse / c.mass, physics.gravity() * c.gravityScale, c.drag, kDt}, kStepsBetween, kDots);
    ASSERT_EQ(dots.size(), kDots);
    for (std::size_t i = 0; i < kDots; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(o.position().x, dots[i].x, 1e-3f);
      EXPECT_NEAR(o.position().y, dots[i].y, 1e-3f);
      // Stepping after the check makes dot 0 the launch point and dot i the place after 5 * i
      // steps.
      for (int s = 0; s < kStepsBetween; ++s) engine().frame(kDt);
    }
  }
}

}  // namespace
