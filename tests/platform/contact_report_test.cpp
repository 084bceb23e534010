// The scripts hear one onCollisionEnter per pair of colliders that start touching,
// however many convex pieces the physics splits a collider into.
#include "platform/physics.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/physics_fixture.h"

namespace {

using eng::Vec2;

class Hits : public eng::Component {
  ENG_COMPONENT(Hits, eng::Component)

 public:
  int count = 0;
  void onCollisionEnter(const eng::Collision&) override { ++count; }
};

// Two legs under a beam: it stands on two pieces, whatever the split.
const std::vector<Vec2> kArch = {{-1.5f, 0}, {-0.5f, 0}, {-0.5f, 1}, {0.5f, 1},
                                 {0.5f, 0},  {1.5f, 0},  {1.5f, 2},  {-1.5f, 2}};
// A trough whose two rims are pieces of their own.
const std::vector<Vec2> kCup = {{-2, 0}, {2, 0}, {2, 2}, {1.5f, 2}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 2}, {-2, 2}};

using ContactReportTest = PhysicsTest;

enum class Mover { arch, plank, twoBoxes };

TEST_F(ContactReportTest, ACollisionIsReportedOncePerPairOfColliders) {
  struct Case {
    const char* name;
    Mover mover;
    float tilt;  // degrees
    bool ontoCup;
    bool thrownUpAgain;  // once at rest
    int hits;            // heard by each side
  } cases[] = {
      {"an arch landing on both legs at once", Mover::arch, 0, false, false, 1},
      {"an arch landing on one leg, then the other", Mover::arch, 6, false, false, 1},
      {"a plank landing across a cup's two rims", Mover::plank, 0, true, false, 1},
      {"an arch landing, thrown up and landing again", Mover::arch, 0, false, true, 2},
      {"a body of two colliders, one report each", Mover::twoBoxes, 0, false, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    auto& below = c.ontoCup ? object("Cup", {0, 0}) : ground();
    if (c.ontoCup) below.addComponent<eng::PolygonCollider2D>().setPoints(kCup);
    auto& mover = object("Mover", {0, 3});
    mover.setRotation(c.tilt);
    switch (c.mover) {
      case Mover::arch:
        mover.addComponent<eng::PolygonCollider2D>().setPoints(kArch);
        break;
      case Mover::plank:
        box(mover, {4, 0.5f});
        break;
      case Mover::twoBoxes:
        box(object("Left", {-1, 0}, &mover));
        box(object("Right", {1, 0}, &mover));
        break;
    }
    auto& rb = body(mover);
    auto& heard = below.addComponent<Hits>();
    auto& felt = mover.addComponent<Hits>();
    ASSERT_GT(stepUntil([&] { return rb.isSleeping(); }, 600), 0);
    if (c.thrownUpAgain) {
      rb.setVelocity({0, 4});
      ASSERT_GT(stepUntil([&] { return rb.isSleeping(); }, 600), 0);
    }
    EXPECT_EQ(heard.count, c.hits);
    EXPECT_EQ(felt.count, c.hits);
  }
}

}  // namespace
