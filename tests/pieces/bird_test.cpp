// The bird on the slingshot: drag, launch, arming, first contact, rest checks.
#include "pieces/bird.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "particles/particle_system.h"
#include "pieces/block.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

class BirdTest : public GameTest {
 protected:
  // Writes a small level with two birds and, unless told otherwise, a pig, then loads it and runs
  // two frames. Bird1 is placed nearer the slingshot and is the current bird, Bird2 waits its
  // turn. The returned reference belongs to the scene just loaded, so a test that calls load() in
  // a loop takes a new one each round.
  BirdVorrel& load(const std::string& blocks = pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)) {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f) + "," + birdAt("Bird2", -10.5f, -3.08f), blocks));
    engine().scenes().loadNow("Mini");
    frames(2);
    return *world().GetCurrentBird();
  }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(engine()); }
  eng::Vec3 P() { return world().SelectPosition(); }
};

TEST_F(BirdTest, TheDragIsClampedToTheRadius) {
  BirdVorrel& bird = load();
  bird._dragRadius = 1;
  bird._dragSpeed = 1000;  // lands on the target in one frame
  bird.SelectBird();
  EXPECT_TRUE(bird.IsSelected);
  // The pull is 3 long and the radius 1, so the bird stops at P().x - 1. The 5 in z must not
  // count: if it did, the clamped x would be only about 0.51 from P().
  bird.DragBird(P() + eng::Vec3{-3, 0, 5});
  EXPECT_NEAR(bird.gameObject().position().x, P().x - 1, 1e-5);
  EXPECT_NEAR(bird.gameObject().position().y, P().y, 1e-5);
  // The slingshot base sits just behind the bird, turned along the pull.
  EXPECT_LT(world().GetSlingshotBasePosition().x, bird.gameObject().position().x);
  // A NaN in the target must leave the bird where the last drag put it, or the position would be
  // lost for good.
  bird.DragBird(P() + eng::Vec3{NAN, 0, 0});
  EXPECT_NEAR(bird.gameObject().position().x, P().x - 1, 1e-5);
}

TEST_F(BirdTest, TheDragEasesByTheTimePassed) {
  BirdVorrel& bird = load();
  bird._dragSpeed = 1;
  // DragBird takes its time step from the engine's last frame, so the frame has to run before the
  // drag. Here the share covered is 1 - exp(-1 * 0.02), about 0.0198.
  engine().frame(0.02f);
  const eng::Vec3 start = bird.gameObject().position();
  const eng::Vec3 target = P() + eng::Vec3{-0.5f, 0, 0};
  bird.DragBird(target);
  // About 2 % of the way in 0.02 s, and never past the target however long the frame.
  EXPECT_NEAR(bird.gameObject().position().x, start.x + (target.x - start.x) * (1 - std::exp(-0.02f)), 1e-5);
  bird._dragSpeed = 25;
  // Speed times time is 2.5 here. A plain linear step would go two and a half times the distance,
  // while 1 - exp(-2.5) covers about 92 % of it. The target lies to the left, so a greater x means
  // it was not reached.
  engine().frame(0.1f);
  bird.DragBird(target);
  EXPECT_GT(bird.gameObject().position().x, target.x);
}

TEST_F(BirdTest, TheLaunchImpulseIsThePullTimesTheForce) {
  struct Case {
    eng::Vec2 pull, velocity;
  } cases[] = {{{-1, -0.5f}, {10, 5}}, {{0, 0}, {0, 0}}};
  // The impulse points against the pull: (-1, -0.5) times the force 10 gives (10, 5). A zero pull
  // gives no speed, yet the bird still counts as flying. Each case loads the level again so that
  // no velocity carries over.
  for (const auto& c : cases) {
    BirdVorrel& bird = load();
    bird._launchForce = 10;
    bird.gameObject().setPosition(P() + eng::Vec3{c.pull.x, c.pull.y, 0});
    bird.LaunchBird();
    EXPECT_TRUE(bird.IsFlying);
    EXPECT_FALSE(bird.IsSelected);
    // Velocity times mass gives back the impulse, which keeps the expected numbers independent of
    // the bird's mass.
    eng::Vec2 v = bird.rigidBody().velocity() * bird.rigidBody().mass();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-4);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-4);
    EXPECT_EQ(bird.rigidBody().gravityScale(), bird._launchGravity);
  }
}

TEST_F(BirdTest, InFrontOfTheSlingshotIsStrict) {
  BirdVorrel& bird = load();
  // The limit is two drag radii past P() less the collider's width. Exactly on it the bird is not
  // yet in front; 0.01 further it is.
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
  // The first contact after arming ends the flight: IsFlying drops, the trail stops and the rest
  // check is scheduled, all before the bird is taken out.
  ASSERT_TRUE(runUntil([&] { return bird.IsDying; }, 5));
  EXPECT_FALSE(bird.IsFlying);
  EXPECT_FALSE(bird.trail()->IsShooting());
  EXPECT_FALSE(world()._birdTrajectory.empty());  // the trail stays as the shot's marks
  EXPECT_TRUE(bird.IsInvoking("CheckVelocityToDie"));
  const float hitAt = engine().time().time();
  // The bird can be destroyed while the loop runs, so it is held through a Ref and not by a plain
  // pointer.
  eng::Ref<BirdVorrel> ref = &bird;
  ASSERT_TRUE(runUntil([&] { return world().GetCurrentBird() != ref.get(); }, 30));
  EXPECT_GE(engine().time().time() - hitAt, 3.0f);
  EXPECT_TRUE(world().GetCurrentBird()->JumpToSlingshot);
}

// A waiting bird hops where it is drawn only: a body that hopped would stir the
// level's physics at the random source's moments.
TEST_F(BirdTest, AWaitingBirdHopsWithoutMovingItsBody) {
  load();
  BirdVorrel& waiting = world()._birds.at(1)->bird();
  frames(60);  // landed where it waits
  const eng::Vec3 rest = waiting.gameObject().position();
  auto& sprite = *waiting.gameObject().getComponent<eng::SpriteRenderer>();
  float highest = 0, drift = 0;
  // The condition returns false every time, so runUntil goes on to its limit and only the two
  // maxima matter. Its result is ignored on purpose.
  runUntil(
      [&] {
        highest = std::max(highest, sprite.poseOffset.y);
        drift = std::max(drift, distance(waiting.gameObject().position(), rest));
        return false;
      },
      10);
  EXPECT_GT(highest, 0.1f) << "no hop was drawn";
  EXPECT_LT(drift, 1e-3f);
}

TEST_F(BirdTest, AnUnarmedBirdIgnoresContacts) {
  // The bird is still on the slingshot, neither flying nor out of it, so a contact must not start
  // its death.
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
  // This is a copy, because the world's own list changes with the second shot.
  const auto marks = world()._birdTrajectory;
  // Killing the first bird directly saves the wait for it to come to rest and brings up the
  // second.
  first.Die(true);
  BirdVorrel& second = *world().GetCurrentBird();
  ASSERT_TRUE(runUntil([&] { return !second.JumpToSlingshot; }, 10));
  second.SelectBird();
  second._dragSpeed = 1000;
  second.DragBird(P() + eng::Vec3{-1, 0.2f, 0});
  second.LaunchBird();
  ASSERT_TRUE(runUntil([&] { return second.IsDying; }, 5));
  for (auto& m : marks) {
    // A mark's object may be gone by now, which leaves its reference empty. One that remains must
    // be fading or already switched off.
    if (auto* p = static_cast<ParticleVorrel*>(m.get())) {
      EXPECT_TRUE(p->_isDying || !p->gameObject().activeSelf());
    }
  }
  auto fresh = second.trail()->GetUsedParticles();
  ASSERT_FALSE(fresh.empty());
  for (ParticleVorrel* p : fresh) EXPECT_FALSE(p->_isDying);
}

TEST_F(BirdTest, AHitThatBreaksTheBlockStillEndsTheFlight) {
  // A cracked plank straight ahead of the bird: it breaks on the hit, whichever body hears first.
  BirdVorrel& bird = load(pieceAt("Plank", "Blocks/RectBig/wood", -6, -2.03f) + "," +
                          pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f));
  auto& plank = *scene().find("Plank")->getComponent<BlockVorrel>();
  plank.gameObject().setRotation(90);
  plank.rigidBody().setGravityScale(0);
  frames(1);
  plank.DealDamage(plank.currentLife() - 0.01f);
  // The flags and the velocity put the bird in flight without a launch. With gravity off for both
  // pieces it flies level and meets the plank, about 3 units away, in roughly a quarter of a
  // second.
  bird.IsFlying = true;
  bird.OutOfSlingShot = true;
  bird.rigidBody().setGravityScale(0);
  bird.rigidBody().setVelocity({12, 0});
  ASSERT_TRUE(runUntil([&] { return plank.hasDied(); }, 2));
  EXPECT_FALSE(bird.IsFlying);
  EXPECT_TRUE(bird.IsDying);
  EXPECT_TRUE(bird.IsInvoking("CheckVelocityToDie"));
  EXPECT_FALSE(bird.trail()->IsShooting());
}

TEST_F(BirdTest, APullLaunchesTheSameAtEveryFrameRate) {
  eng::Vec2 reference;
  for (float hz : {20.0f, 30.0f, 60.0f, 90.0f, 144.0f, 250.0f}) {
    SCOPED_TRACE(hz);
    BirdVorrel& bird = load();
    bird.SelectBird();
    const float dt = 1 / hz;
    // Each rate pulls for about half a second of game time, so only the number of steps differs.
    for (float t = 0; t < 0.5f; t += dt) {
      engine().frame(dt);
      bird.DragBird(P() + eng::Vec3{-1.5f, -0.6f, 0});
    }
    bird.LaunchBird();
    const eng::Vec2 v = bird.rigidBody().velocity();
    // The list starts with 20 Hz, so the reference is set before another rate is compared with it.
    if (hz == 20.0f) reference = v;
    EXPECT_NEAR(v.x, reference.x, 1e-3);
    EXPECT_NEAR(v.y, reference.y, 1e-3);
  }
}

}  // namespace
