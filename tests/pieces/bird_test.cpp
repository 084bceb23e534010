// The bird on the slingshot: drag, launch, arming, first contact, rest checks.
#include "pieces/bird.h"

#include <gtest/gtest.h>

#include "particles/particle_system.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

class BirdTest : public GameTest {
 protected:
  BirdVorrel& load(const std::string& blocks = pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)) {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f) + "," + birdAt("Bird2", -10.5f, -3.08f), blocks));
    engine().scenes().loadNow("Mini");
    frames(2);
    return *world().GetCurrentBird();
  }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(); }
  eng::Vec3 P() { return world().SelectPosition(); }
};

TEST_F(BirdTest, TheDragIsClampedToTheRadius) {
  BirdVorrel& bird = load();
  bird._dragRadius = 1;
  bird._dragSpeed = 1000;  // lands on the target in one frame
  bird.SelectBird();
  EXPECT_TRUE(bird.IsSelected);
  bird.DragBird(P() + eng::Vec3{-3, 0, 5});
  EXPECT_NEAR(bird.gameObject().position().x, P().x - 1, 1e-5);
  EXPECT_NEAR(bird.gameObject().position().y, P().y, 1e-5);
  // The slingshot base sits just behind the bird, turned along the pull.
  EXPECT_LT(world().GetSlingshotBasePosition().x, bird.gameObject().position().x);
  bird.DragBird(P() + eng::Vec3{NAN, 0, 0});
  EXPECT_NEAR(bird.gameObject().position().x, P().x - 1, 1e-5);
}

TEST_F(BirdTest, TheDragFollowsAFractionPerFrame) {
  BirdVorrel& bird = load();
  bird._dragSpeed = 1;
  engine().frame(0.02f);
  const eng::Vec3 start = bird.gameObject().position();
  const eng::Vec3 target = P() + eng::Vec3{-0.5f, 0, 0};
  bird.DragBird(target);
  EXPECT_NEAR(bird.gameObject().position().x, start.x + (target.x - start.x) * 0.02f, 1e-5);
}

TEST_F(BirdTest, TheLaunchImpulseIsThePullTimesTheForce) {
  struct Case {
    eng::Vec2 pull, velocity;
  } cases[] = {{{-1, -0.5f}, {10, 5}}, {{0, 0}, {0, 0}}};
  for (const auto& c : cases) {
    BirdVorrel& bird = load();
    bird._launchForce = 10;
    bird.gameObject().setPosition(P() + eng::Vec3{c.pull.x, c.pull.y, 0});
    bird.LaunchBird();
    EXPECT_TRUE(bird.IsFlying);
    EXPECT_FALSE(bird.IsSelected);
    eng::Vec2 v = bird.rigidBody().velocity() * bird.rigidBody().mass();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-4);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-4);
    EXPECT_EQ(bird.rigidBody().gravityScale(), bird._launchGravity);
  }
}

TEST_F(BirdTest, InFrontOfTheSlingshotIsStrict) {
  BirdVorrel& bird = load();
  const float w = bird._collider->bounds().size().x;
  bird.gameObject().setPosition({P().x + 2 * bird._dragRadius - w, P().y, P().z});
  EXPECT_FALSE(bird.IsInFrontOfSlingshot());
  bird.gameObject().setPosition({P().x + 2 * bird._dragRadius - w + 0.01f, P().y, P().z});
  EXPECT_TRUE(bird.IsInFrontOfSlingshot());
}

TEST_F(BirdTest, AShotIsArmedByTheSlingshotEndsAtFirstContactAndDiesAtRest) {
  BirdVorrel& bird = load();
  bird.SelectBird();
  bird._dragSpeed = 1000;
  bird.DragBird(P() + eng::Vec3{-0.4f, -0.3f, 0});  // a short lob that lands well inside the level
  bird.LaunchBird();
  ASSERT_TRUE(runUntil([&] { return bird.OutOfSlingShot; }, 1));
  EXPECT_TRUE(bird.IsFlying);
  ASSERT_TRUE(runUntil([&] { return bird.IsDying; }, 5));
  EXPECT_FALSE(bird.IsFlying);
  EXPECT_FALSE(bird.trail()->_shootParticles);
  EXPECT_FALSE(world()._birdTrajectory.empty());  // the trail stays as the shot's marks
  EXPECT_TRUE(bird.IsInvoking("CheckVelocityToDie"));
  const float hitAt = engine().time().time();
  eng::Ref<BirdVorrel> ref = &bird;
  ASSERT_TRUE(runUntil([&] { return world().GetCurrentBird() != ref.get(); }, 30));
  EXPECT_GE(engine().time().time() - hitAt, 3.0f);
  EXPECT_TRUE(world().GetCurrentBird()->JumpToSlingshot);
}

TEST_F(BirdTest, AnUnarmedBirdIgnoresContacts) {
  BirdVorrel& bird = load();
  eng::Collision contact{};
  bird.onCollisionEnter(contact);
  EXPECT_FALSE(bird.IsDying);
  EXPECT_FALSE(bird.IsInvoking("CheckVelocityToDie"));
}

TEST_F(BirdTest, TheNextShotFadesThePreviousMarks) {
  BirdVorrel& first = load();
  first.SelectBird();
  first._dragSpeed = 1000;
  first.DragBird(P() + eng::Vec3{-1, -0.3f, 0});
  first.LaunchBird();
  ASSERT_TRUE(runUntil([&] { return first.IsDying; }, 5));
  const auto marks = world()._birdTrajectory;
  first.Die(true);
  BirdVorrel& second = *world().GetCurrentBird();
  ASSERT_TRUE(runUntil([&] { return !second.JumpToSlingshot; }, 10));
  second.SelectBird();
  second._dragSpeed = 1000;
  second.DragBird(P() + eng::Vec3{-1, 0.2f, 0});
  second.LaunchBird();
  ASSERT_TRUE(runUntil([&] { return second.IsDying; }, 5));
  for (auto& m : marks) {
    if (auto* p = static_cast<ParticleVorrel*>(m.get())) {
      EXPECT_TRUE(p->_isDying || !p->gameObject().activeSelf());
    }
  }
  auto fresh = second.trail()->GetUsedParticles();
  ASSERT_FALSE(fresh.empty());
  for (ParticleVorrel* p : fresh) EXPECT_FALSE(p->_isDying);
}

}  // namespace
