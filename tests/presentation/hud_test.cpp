// The HUD's pointer handling: the bird, the special-power tap, camera drag and
// zoom, and the simulated-input channel.
#include "presentation/hud.h"
#include "platform/class_builder.h"

#include <gtest/gtest.h>

#include "pieces/bird.h"
#include "platform/input.h"
#include "presentation/gameplay_camera.h"
#include "support/fixed_screen.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

class AttackCounter : public eng::Component {
  ENG_COMPONENT(AttackCounter, eng::Component)
  int attacks = 0;
  void SpecialAttack() { ++attacks; }
  static void describe(eng::ClassBuilder<AttackCounter>& b) { b.op("SpecialAttack", &AttackCounter::SpecialAttack); }
};

float millimetres(float mm, float dpi) { return mm / 25.4f * dpi; }

class HudTest : public GameTest {
 protected:
  HudTest() {
    writeAsset("scenes/Mini.json", miniLevel(birdAt("Bird1", -9.15f, -2.03f) + "," + birdAt("Bird2", -10.5f, -3.08f),
                                             pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)));
    engine().scenes().loadNow("Mini");
    frames(2);
    HUD::Instance(engine())._dragSpeed = 15;
    HUD::Instance(engine())._zoomSpeed = 45;
  }
  eng::Input& in() { return *engine().module<eng::Input>(); }
  eng::Vec2 screenOf(eng::Vec3 world) { return eng::Camera::main(engine())->WorldToScreenPoint(world).xy(); }
  BirdVorrel& bird() { return *GameWorldVorrel::Instance(engine()).GetCurrentBird(); }
  GameplayCameraVorrel& cam() { return *GameWorldVorrel::Instance(engine()).GameplayCam.get(); }
  eng::Vec2 birdOnScreen() { return screenOf(bird().gameObject().position()); }
  void pressAt(eng::Vec2 p) {
    in().injectMouseButton(true, p);
    frames(1);
  }
  void release(eng::Vec2 p) {
    in().injectMouseButton(false, p);
    frames(1);
  }
};

TEST_F(HudTest, PressDragAndReleaseLaunchTheBird) {
  const eng::Vec3 p = GameWorldVorrel::Instance(engine()).SelectPosition();
  pressAt(birdOnScreen());
  EXPECT_TRUE(bird().IsSelected);
  EXPECT_EQ(HUD::Instance(engine()).selectedBird(), &bird());
  const eng::Vec2 target = screenOf(p + eng::Vec3{-3, 0, 0});
  in().injectMouseMove(target);
  frames(30);
  EXPECT_NEAR(distance(bird().gameObject().position(), p), bird()._dragRadius, 0.02f);  // held at the radius
  EXPECT_LT(bird().gameObject().position().x, p.x);
  release(target);
  EXPECT_TRUE(bird().IsFlying);
  EXPECT_GT(bird().rigidBody().velocity().x, 0);
}

// On a screen that tells its size a hand pulls by its travel, the same millimetres
// for the same pull on any screen: a full pull is a thumb's reach, 18 mm.
TEST_F(HudTest, AHandPullsByItsTravelOnTheGlass) {
  struct Case {
    float dpi, mm, pull;  // the pull as a share of the radius
  } cases[] = {{96, 9, 0.5f}, {160, 9, 0.5f}, {480, 9, 0.5f}, {480, 4.5f, 0.25f}, {480, 40, 1}, {160, 18, 1}};
  auto& display = engine().addModule<FixedScreen>();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.mm << " mm");
    engine().scenes().loadNow("Mini");
    display.dpi = c.dpi;
    frames(180);  // the view settled
    const eng::Vec3 p = GameWorldVorrel::Instance(engine()).SelectPosition();
    const eng::Vec2 from = birdOnScreen() + eng::Vec2{3, 2};  // a finger is never quite on the centre
    pressAt(from);
    ASSERT_TRUE(bird().IsSelected);
    const eng::Vec2 to = from + eng::Vec2{-0.8f, -0.6f} * millimetres(c.mm, c.dpi);
    in().injectMouseMove(to);
    frames(60);
    const eng::Vec3 pulled = bird().gameObject().position() - p;
    EXPECT_NEAR(pulled.length(), c.pull * bird()._dragRadius, 0.02f);
    EXPECT_NEAR(std::atan2(pulled.y, pulled.x), std::atan2(-0.6f, -0.8f), 0.01f);
    release(to);
    EXPECT_TRUE(bird().IsFlying);
  }
}

// A press a fingertip from the rest point takes the bird there, whatever the
// pixels: 8 mm, room for a thumb.
TEST_F(HudTest, APressWithinAFingertipOfTheRestPointTakesTheBird) {
  struct Case {
    float dpi, mm;
    bool taken;
  } cases[] = {{160, 6, true}, {480, 6, true}, {480, 7.5f, true}, {480, 12, false}, {160, 12, false}};
  auto& display = engine().addModule<FixedScreen>();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.mm << " mm");
    engine().scenes().loadNow("Mini");
    display.dpi = c.dpi;
    frames(180);
    const eng::Vec2 rest = screenOf(GameWorldVorrel::Instance(engine()).SelectPosition());
    pressAt(rest + eng::Vec2{0, millimetres(c.mm, c.dpi)});
    EXPECT_EQ(bird().IsSelected, c.taken);
    release(rest);
  }
}

TEST_F(HudTest, TwoFingersNeitherPressNorDragButLiftingStillReleases) {
  in().injectTouch(7, eng::TouchPhase::Began, birdOnScreen());
  in().injectTouch(8, eng::TouchPhase::Began, {10, 10});
  frames(1);
  EXPECT_FALSE(bird().IsSelected);

  in().injectTouch(8, eng::TouchPhase::Ended, {10, 10});
  in().injectTouch(7, eng::TouchPhase::Ended, birdOnScreen());
  frames(3);
  in().injectTouch(7, eng::TouchPhase::Began, birdOnScreen());  // one finger takes hold
  frames(1);
  ASSERT_TRUE(bird().IsSelected);
  const eng::Vec2 pulled = birdOnScreen() + eng::Vec2{-80, -40};
  in().injectTouch(7, eng::TouchPhase::Moved, pulled);
  frames(20);
  const eng::Vec3 held = bird().gameObject().position();
  in().injectTouch(8, eng::TouchPhase::Began, {10, 10});
  in().injectTouch(7, eng::TouchPhase::Moved, pulled + eng::Vec2{-40, 0});
  frames(5);
  EXPECT_EQ(bird().gameObject().position(), held);  // no drag with two fingers
  in().injectTouch(7, eng::TouchPhase::Ended, pulled);
  frames(1);
  EXPECT_TRUE(bird().IsFlying);
}

TEST_F(HudTest, SimulatedInputRunsPressDragReleaseWithOneFingerDown) {
  HUD& hud = HUD::Instance(engine());
  const eng::Vec3 p = GameWorldVorrel::Instance(engine()).SelectPosition();
  hud.SimulateInputEvent = 1;
  frames(3);
  EXPECT_EQ(hud.SimulateInputEvent, 1);  // waits for exactly one finger
  hud.SimulateInputPos = eng::Vec3(birdOnScreen(), 0);
  hud.SimulateInputDelta = eng::Vec3(screenOf(p + eng::Vec3{-1, -0.5f, 0}), 0);
  pressAt(birdOnScreen());
  EXPECT_EQ(hud.SimulateInputEvent, 2);
  EXPECT_TRUE(bird().IsSelected);
  frames(31);
  EXPECT_EQ(hud.SimulateInputEvent, 3);
  EXPECT_LT(bird().gameObject().position().x, p.x);
  release(birdOnScreen());
  EXPECT_EQ(hud.SimulateInputEvent, 0);
  EXPECT_TRUE(bird().IsFlying);
}

TEST_F(HudTest, OneSpecialAttackPerBirdTakenHold) {
  auto& counter = bird().gameObject().addComponent<AttackCounter>();
  pressAt(birdOnScreen());
  const eng::Vec2 pulled = birdOnScreen() + eng::Vec2{-80, -40};
  in().injectMouseMove(pulled);
  frames(20);
  release(pulled);
  ASSERT_TRUE(bird().IsFlying);
  bird().gameObject().setPosition({0, 3, 1});  // ahead of the slingshot
  const eng::Vec2 sky{640, 650};
  pressAt(sky);
  release(sky);
  EXPECT_EQ(counter.attacks, 1);
  pressAt(sky);
  release(sky);
  EXPECT_EQ(counter.attacks, 1);
}

TEST_F(HudTest, AWheelNotchWhileAPinchFlagIsSetStepsOnceEachAndClearsBoth) {
  HUD& hud = HUD::Instance(engine());
  cam().ZoomCamera(2);
  const float width = cam()._initialCameraRect.width;
  // Two still fingers: equal distances, so no pinch step and no flag.
  in().injectTouch(7, eng::TouchPhase::Began, {300, 300});
  in().injectTouch(8, eng::TouchPhase::Began, {600, 300});
  frames(2);
  EXPECT_FALSE(hud._isZoomingIn);
  EXPECT_FALSE(hud._isZoomingOut);
  EXPECT_FLOAT_EQ(cam()._initialCameraRect.width, width);

  hud._isZoomingIn = true;  // as an opening pinch leaves it
  in().injectWheel(-1);
  frames(1);
  EXPECT_FALSE(hud._isZoomingIn);
  EXPECT_FALSE(hud._isZoomingOut);
  EXPECT_FLOAT_EQ(cam()._initialCameraRect.width, width);  // one step in, one out

  in().injectWheel(-1);
  frames(1);
  EXPECT_NEAR(cam()._initialCameraRect.width, width + 45.0f / 60.0f, 1e-4);
  in().injectTouch(8, eng::TouchPhase::Moved, {500, 300});  // closing: zoom out, and it keeps on
  frames(3);
  EXPECT_TRUE(hud._isZoomingOut);
  EXPECT_GT(cam()._initialCameraRect.width, width + 45.0f / 60.0f * 4);
  in().injectTouch(7, eng::TouchPhase::Ended, {300, 300});
  in().injectTouch(8, eng::TouchPhase::Ended, {500, 300});
  frames(2);
  EXPECT_FALSE(hud._isZoomingOut);
}

TEST_F(HudTest, APressOnTheSkyDragsTheCameraAgainstTheFinger) {
  cam().ZoomCamera(-100);
  frames(120);
  const float before = cam().gameObject().position().x;
  pressAt({900, 500});
  in().injectMouseMove({700, 500});
  frames(1);
  EXPECT_GT(cam().gameObject().position().x, before);
  EXPECT_EQ(HUD::Instance(engine()).selectedBird(), nullptr);
}

TEST_F(HudTest, APressOnTheGrabAreaIsAPressOnTheBird) {
  writeAsset("scenes/Grab.json", miniLevel(birdAt("Bird1", -9.15f, -2.03f) + "," + birdAt("Bird2", -10.5f, -3.08f),
                                           pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f),
                                           R"({"name": "GrabArea", "position": [-9.15, -2.03], "components": [
                            {"type": "BoxCollider2D", "isTrigger": true, "size": [2.6, 2.6]}, {"type": "AreaScript"}]})"));
  engine().scenes().loadNow("Grab");
  frames(2);
  HUD::Instance(engine())._dragSpeed = 15;
  const eng::Vec3 p = GameWorldVorrel::Instance(engine()).SelectPosition();
  const eng::Vec2 sky{640, 650};

  for (int shot = 0; shot < 2; ++shot) {
    SCOPED_TRACE(shot == 0 ? "first bird" : "right after the first bird's death");
    BirdVorrel& taken = bird();
    auto& counter = taken.gameObject().addComponent<AttackCounter>();
    const eng::Vec2 beside = screenOf(p + eng::Vec3{0.9f, 0.9f, 0});  // the view may have moved since
    pressAt(beside);
    EXPECT_TRUE(taken.IsSelected);  // in the press frame, as a press on the bird
    EXPECT_EQ(HUD::Instance(engine()).selectedBird(), &taken);
    in().injectMouseMove(beside + eng::Vec2{-30, 0});  // a small move left is a pull, not a pan
    frames(1);
    EXPECT_EQ(cam()._dragDistance, 1);
    in().injectMouseMove(screenOf(p + eng::Vec3{-1, -0.4f, 0}));
    frames(30);
    release(screenOf(p + eng::Vec3{-1, -0.4f, 0}));
    ASSERT_TRUE(taken.IsFlying);
    taken.gameObject().setPosition({0, 3, 1});  // ahead of the slingshot
    pressAt(sky);
    release(sky);
    EXPECT_EQ(counter.attacks, 1);  // its power was its own to use
    if (shot == 1) break;
    taken.Die(true);  // its remains stay a while; the next press must take the next bird
    ASSERT_TRUE(runUntil([&] { return !bird().JumpToSlingshot; }, 0.5f));
  }
}

TEST_F(HudTest, ALetGoAtTheRestPointPutsTheBirdBack) {
  const eng::Vec3 p = GameWorldVorrel::Instance(engine()).SelectPosition();
  struct Case {
    float pull;
    bool launched;
  } cases[] = {{0, false}, {0.1f, false}, {0.24f, false}, {0.3f, true}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pull);
    engine().scenes().loadNow("Mini");
    frames(180);  // the view settled, so a point on screen stays a point in the world
    pressAt(birdOnScreen());
    ASSERT_TRUE(bird().IsSelected);
    const eng::Vec2 to = screenOf(p + eng::Vec3{-c.pull, 0, 0});
    in().injectMouseMove(to);
    frames(40);
    release(to);
    EXPECT_EQ(bird().IsFlying, c.launched);
    if (c.launched) continue;
    EXPECT_FALSE(bird().IsSelected);
    EXPECT_EQ(bird().gameObject().position(), p);
    pressAt(birdOnScreen());
    EXPECT_TRUE(bird().IsSelected);  // to be taken again
    release(birdOnScreen());
  }
}

}  // namespace
