// The four special powers.
#include "pieces/special_birds.h"

#include "particles/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "audio/audio_controller.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

class SpecialBirdTest : public GameTest {
 protected:
  // Builds the level around one bird of the given template and returns its component as T, which
  // may also be the base type BirdVorrel. The components entry is written only when there are
  // overrides. The pointer is not tested, so T has to fit the template.
  template <class T>
  T& load(const std::string& templ, const std::string& overrides = "") {
    writeAsset("scenes/Mini.json",
               miniLevel(R"({"name": "Bird1", "template": "Prefabs/GameWorld/Characters/Birds/)" + templ +
                             R"(", "position": [-9.15, -2.03, 1])" +
                             (overrides.empty() ? "" : R"(, "components": [)" + overrides + "]") + "}",
                         pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)));
    engine().scenes().loadNow("Mini");
    frames(1);
    return *scene().find("Bird1")->getComponent<T>();
  }
  // Puts a bird in the state of an armed shot without using the slingshot. Gravity is off so that
  // the velocity given here stays exact for the comparisons. The trail is not started; tests that
  // need it switch it on themselves.
  void fly(BirdVorrel& bird, eng::Vec2 velocity) {
    bird.IsFlying = true;
    bird.OutOfSlingShot = true;
    bird.rigidBody().setGravityScale(0);
    bird.rigidBody().setVelocity(velocity);
  }
};

TEST_F(SpecialBirdTest, TheBlueBirdsChildrenFanOutAndItStops) {
  auto& blue = load<BirdBlueVorrel>("BirdBlue");
  ASSERT_EQ(blue.children().size(), 3u);
  EXPECT_EQ(blue.children()[2]->gameObject().name(), "BlueBird_Child2");
  EXPECT_EQ(blue.children()[0]->_spriteRenderer->color.a, 0);
  // The flight is along x, so each child's angle can be read directly from its velocity. The
  // children keep the speed of 4 and leave 5 degrees apart, from 7.5 above the path to 2.5 below
  // it.
  fly(blue, {4, 0});
  blue.gameObject().SendMessage("SpecialAttack");
  const float expected[] = {7.5f, 2.5f, -2.5f};
  for (int i = 0; i < 3; ++i) {
    const eng::Vec2 v = blue.children()[static_cast<std::size_t>(i)]->rigidBody().velocity();
    EXPECT_NEAR(v.length(), 4, 1e-4);
    EXPECT_NEAR(std::atan2(v.y, v.x) * eng::kRadToDeg, expected[i], 1e-3);
    EXPECT_TRUE(blue.children()[static_cast<std::size_t>(i)]->IsFlying);
  }
  // After the split the parent is stopped, has no collider and is drawn fully transparent, but it
  // remains in the world while its children fly.
  EXPECT_EQ(blue.rigidBody().velocity(), (eng::Vec2{0, 0}));
  EXPECT_FALSE(blue._collider->enabled());
  EXPECT_EQ(blue._spriteRenderer->color.a, 0);
}

TEST_F(SpecialBirdTest, TheBlueBirdDiesAfterItsLastChild) {
  auto& blue = load<BirdBlueVorrel>("BirdBlue");
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  // With two children gone the parent is still the current bird. Only the loss of the third ends
  // it, and as the level has no other bird the current one becomes null.
  for (int i = 0; i < 2; ++i) blue.children()[static_cast<std::size_t>(i)]->gameObject().destroy();
  frames(2);
  EXPECT_EQ(world.GetCurrentBird(), &blue);
  blue.children()[2]->gameObject().destroy();
  frames(2);
  EXPECT_EQ(world.GetCurrentBird(), nullptr);
}

TEST_F(SpecialBirdTest, TheYellowBirdSpeedsUpAlongItsFlight) {
  auto& yellow = load<BirdYelVorrel>("BirdYellow", R"({"type": "BirdYelVorrel", "_specialAttackForce": 2})");
  fly(yellow, {3, 4});
  // The velocity (3, 4) has length 5 and so the direction (0.6, 0.8). With a force of 2 the added
  // impulse is (1.2, 1.6), measured as the change in velocity times the mass.
  const eng::Vec2 before = yellow.rigidBody().velocity();
  yellow.gameObject().SendMessage("SpecialAttack");
  const eng::Vec2 impulse = (yellow.rigidBody().velocity() - before) * yellow.rigidBody().mass();
  EXPECT_NEAR(impulse.x, 1.2f, 1e-4);
  EXPECT_NEAR(impulse.y, 1.6f, 1e-4);
}

TEST_F(SpecialBirdTest, TheBlackBirdBurstsOnTapOrAfterItsExplodeAnimation) {
  auto& black = load<BirdVorrelBlack>("BirdBlack");
  fly(black, {5, 0});
  // Unlike the other birds' first contact, this one starts the explode animation and schedules no
  // rest check. The bird stays current until the animation calls Explode.
  black.onCollisionEnter(eng::Collision{});
  EXPECT_EQ(black._animator->currentStateName(), "explode");
  EXPECT_FALSE(black.IsDying);
  EXPECT_FALSE(black.IsInvoking("CheckVelocityToDie"));
  EXPECT_EQ(GameWorldVorrel::Instance(engine()).GetCurrentBird(), &black);
  // 90 frames are 1.5 s, enough for the animation to end. After that only the world is asked,
  // because the bird itself may be gone.
  frames(90);  // the animation plays out and calls Explode
  EXPECT_EQ(GameWorldVorrel::Instance(engine()).GetCurrentBird(), nullptr);
}

TEST_F(SpecialBirdTest, TheWhiteBirdDropsItsEggAndRises) {
  auto& white = load<BirdVorrelWhite>("BirdWhite");
  ASSERT_NE(white.egg(), nullptr);
  // The egg is there from the start but inactive; the tap switches it on and sends it down while
  // the bird goes up.
  EXPECT_FALSE(white.egg()->gameObject().activeSelf());
  fly(white, {5, 0});
  white.gameObject().SendMessage("SpecialAttack");
  EXPECT_TRUE(white.egg()->gameObject().activeSelf());
  EXPECT_LT(white.egg()->velocity().y, 0);
  EXPECT_GT(white.rigidBody().velocity().y, 0);
  auto* egg = white.egg()->gameObject().getComponent<EggVorrel>();
  ASSERT_TRUE(runUntil([&] { return egg->burst(); }, 5));  // it bursts where it lands
}

TEST_F(SpecialBirdTest, AWhiteBirdWithoutAnEggIgnoresTheTap) {
  auto& white = load<BirdVorrelWhite>("BirdWhite");
  // Two ways to have no egg are covered: a bird whose egg was destroyed, and one put together in
  // code that never had the child. In both cases egg() must give null.
  scene().find("Bird1")->findChild("Egg")->destroy();
  frames(1);
  auto& bare = scene().createObject("Bare");
  bare.addComponent<eng::CircleCollider2D>();
  bare.addComponent<eng::Rigidbody2D>().setGravityScale(0);
  bare.addComponent<ParticleSystemVorrel>();
  auto& lone = bare.addComponent<BirdVorrelWhite>();
  EXPECT_EQ(lone.egg(), nullptr);
  bare.SendMessage("SpecialAttack");
  // Without an egg the tap must not give the upward kick either, so the velocity stays exactly
  // zero.
  EXPECT_EQ(lone.rigidBody().velocity(), (eng::Vec2{0, 0}));
  EXPECT_EQ(white.egg(), nullptr);
}

TEST_F(SpecialBirdTest, TheBlackBirdTappedWhileExplodingBurstsOnce) {
  auto& black = load<BirdVorrelBlack>("BirdBlack");
  frames(70);  // settled, so its death sounds
  fly(black, {3, 0});
  black.onCollisionEnter(eng::Collision{});  // starts "explode"
  // The tap bursts the bird while its animation is still running, and the call below plays the
  // part of the animation's end. A single independent audio source shows that the second burst did
  // nothing.
  black.gameObject().SendMessage("SpecialAttack");
  black.call("Explode");  // the animation's end
  EXPECT_EQ(AudioControllerVorrel::Instance(engine())._independentAudioSources.size(), 1u);
  EXPECT_TRUE(black.hasDied());
}

TEST_F(SpecialBirdTest, EveryBirdLeavesItsMarksAndRetiresTheEarlierOnes) {
  // Each row names a bird and a way for its flight to end: a contact, the special attack or
  // leaving the level. Whatever the way, the trail must stop, its dots must stay and older marks
  // must fade.
  struct Case {
    const char* templ;
    const char* end;
    std::function<void(BirdVorrel&)> endFlight;
  } cases[] = {
      {"BirdRed", "a hit", [](BirdVorrel& b) { b.onCollisionEnter(eng::Collision{}); }},
      {"BirdYellow", "a hit", [](BirdVorrel& b) { b.onCollisionEnter(eng::Collision{}); }},
      {"BirdWhite", "a hit", [](BirdVorrel& b) { b.onCollisionEnter(eng::Collision{}); }},
      {"BirdBlack", "a hit", [](BirdVorrel& b) { b.onCollisionEnter(eng::Collision{}); }},
      {"BirdBlack", "a burst in the air", [](BirdVorrel& b) { b.gameObject().SendMessage("SpecialAttack"); }},
      {"BirdBlue", "the split", [](BirdVorrel& b) { b.gameObject().SendMessage("SpecialAttack"); }},
      {"BirdRed", "leaving the level",
       [](BirdVorrel& b) {
         b.gameObject().setPosition({30, 0, 1});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.templ) + ", " + c.end);
    auto& bird = load<BirdVorrel>(c.templ);
    GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
    // A mark of an earlier shot, from another emitter.
    auto* pig = scene().find("Pig")->getComponent<ParticleSystemVorrel>();
    // A particle from the pig's emitter stands for the previous shot. It has to come from
    // elsewhere so that it is not among the bird's own dots.
    ParticleVorrel* earlier = pig->ShootParticle();
    ASSERT_NE(earlier, nullptr);
    world.AddTrajectoryParticle(earlier);
    fly(bird, {3, 0});
    // fly() skips the launch, so the trail is started by hand. The 25 frames, about 0.4 s, give it
    // time to leave some dots.
    bird.trail()->SetShooting(true);
    frames(25);
    // The dots are collected before the flight ends, so that the same particles can be looked at
    // afterwards.
    const auto dots = bird.trail()->GetUsedParticles();
    ASSERT_FALSE(dots.empty());
    c.endFlight(bird);
    // Leaving the level is noticed in a frame and not at the moment the position is set, so one
    // frame has to pass before the checks.
    frames(1);
    EXPECT_FALSE(bird.trail()->IsShooting());
    EXPECT_TRUE(earlier->_isDying);
    for (ParticleVorrel* dot : dots) {
      EXPECT_FALSE(dot->_isDying);
      EXPECT_NE(std::find(world._birdTrajectory.begin(), world._birdTrajectory.end(), eng::Ref<ParticleVorrel>(dot)),
                world._birdTrajectory.end());
    }
  }
}

TEST_F(SpecialBirdTest, TheBlueBirdsChildrenAddToItsShotsMarks) {
  auto& blue = load<BirdBlueVorrel>("BirdBlue");
  fly(blue, {3, 0});
  blue.trail()->SetShooting(true);
  frames(25);
  const auto parentDots = blue.trail()->GetUsedParticles();
  blue.gameObject().SendMessage("SpecialAttack");
  frames(25);
  // The parent and its three children make up one shot. When the children land, their marks must
  // not retire the parent's dots or one another's.
  for (auto& child : blue.children()) child->onCollisionEnter(eng::Collision{});
  for (ParticleVorrel* dot : parentDots) EXPECT_FALSE(dot->_isDying);
  for (auto& child : blue.children()) {
    EXPECT_FALSE(child->trail()->IsShooting());
    EXPECT_FALSE(child->trail()->GetUsedParticles().empty());
    for (ParticleVorrel* dot : child->trail()->GetUsedParticles()) EXPECT_FALSE(dot->_isDying);
  }
}

}  // namespace
