// The gameplay camera's bounds, easing, drag and zoom.
#include "presentation/gameplay_camera.h"

#include <gtest/gtest.h>

#include "pieces/bird.h"
#include "screens/playing_script.h"
#include "support/fixed_screen.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

// Loads a small level with one bird and one pig. Each load builds the scene anew, so use only the
// camera returned by the latest call.
class CameraTest : public GameTest {
 protected:
  GameplayCameraVorrel& load() {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f), pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)));
    engine().scenes().loadNow("Mini");
    frames(1);
    return *GameWorldVorrel::Instance(engine()).GameplayCam.get();
  }
  static float x(const GameplayCameraVorrel& c) { return c.gameObject().position().x; }
};

// The wanted width changes at once while position and size ease over frames, so the width is
// checked straight away and the rest after 300 frames. At 1280 by 720 the narrowest view is 9 *
// 1280 / 720 = 16 units, and requests past either limit stop there.
TEST_F(CameraTest, RestsOnTheSlingshotSideAndZoomsWithinItsWidths) {
  GameplayCameraVorrel& cam = load();
  const float minWidth = cam._minWidth;
  EXPECT_NEAR(minWidth, 9 * 1280.0f / 720.0f, 1e-3);
  frames(300);
  EXPECT_NEAR(x(cam), cam.LeftBound(), 1e-3);
  cam.ZoomCamera(-5);
  EXPECT_EQ(cam._initialCameraRect.width, minWidth);
  cam.ZoomCamera(100);
  EXPECT_EQ(cam._initialCameraRect.width, cam._maxWidth);
  EXPECT_EQ(cam.LeftBound(), 0);
  EXPECT_EQ(cam.RightBound(), 0);
  frames(300);
  EXPECT_NEAR(x(cam), 0, 1e-3);
  EXPECT_NEAR(cam._camera->orthographicSize, 25.5f / cam._camera->aspect() / 2, 1e-3);
  cam.DragCamera({-3, 0, 0});
  EXPECT_NEAR(x(cam), 0, 1e-3);
  cam.SetCameraWidth(1);
  EXPECT_EQ(cam._initialCameraRect.width, minWidth);
}

TEST_F(CameraTest, ADragLeftSendsItToTheFarSide) {
  GameplayCameraVorrel& cam = load();
  frames(10);
  // A negative drag moves the view right at once, and the camera then travels on to the far bound
  // without another drag.
  cam.DragCamera({-0.5f, 0, 0});
  EXPECT_EQ(cam._dragDistance, -0.5f);
  EXPECT_GT(x(cam), cam.LeftBound());
  frames(600);
  EXPECT_NEAR(x(cam), cam.RightBound(), 1e-3);
}

TEST_F(CameraTest, AZeroDragOnlySuppressesTheNextFollow) {
  GameplayCameraVorrel& cam = load();
  // Two frames leave the camera still easing towards its resting place. Had it already arrived,
  // the last check could not see the follow resume.
  frames(2);
  const float before = x(cam);
  cam.DragCamera({0, 0, 0});
  EXPECT_EQ(cam._dragDistance, 1);
  EXPECT_EQ(x(cam), before);
  frames(1);  // the follow of this frame is skipped
  EXPECT_EQ(x(cam), before);
  frames(1);
  EXPECT_NE(x(cam), before);
}

TEST_F(CameraTest, DragsWhileTheBirdFliesChangeNothing) {
  GameplayCameraVorrel& cam = load();
  GameWorldVorrel::Instance(engine()).GetCurrentBird()->IsFlying = true;
  const float before = x(cam);
  cam.DragCamera({-2, 0, 0});
  EXPECT_EQ(x(cam), before);
  EXPECT_FALSE(cam._isDraging);
  EXPECT_EQ(cam._dragDistance, 1);
}

TEST_F(CameraTest, BehindAnotherScreenOnlyTheSizeEases) {
  GameplayCameraVorrel& cam = load();
  PlayingScript::Instance(engine())->PlayingPanel->setActive(false);
  cam.ZoomCamera(100);
  const float before = x(cam);
  frames(60);
  EXPECT_EQ(x(cam), before);
  // The narrowest view is 9 units high, a size of 4.5, so passing 4.6 shows that the zoom still
  // eases.
  EXPECT_GT(cam._camera->orthographicSize, 4.6f);
}

TEST_F(CameraTest, BoundsStayOrderedAtEveryScreenShape) {
  struct Case {
    const char* name;
    float w, h;
  } cases[] = {
      {"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2520, 1080}, {"32:9", 2560, 720}, {"portrait", 720, 1280}};
  auto& screen = engine().addModule<FixedScreen>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the load, because the camera's starting width follows the screen's shape.
    screen.size = {c.w, c.h};
    GameplayCameraVorrel& cam = load();
    const float start = cam._initialCameraRect.width;
    EXPECT_NEAR(start, 9 * c.w / c.h, 1e-3);
    for (float zoom : {0.0f, 3.0f, 100.0f}) {
      cam.ZoomCamera(zoom);
      // At 32:9 the view opens 9 * 2560 / 720 = 32 units wide, more than the 25.5 reached at 16:9,
      // so a plain cap at that value would narrow it here.
      EXPECT_GE(cam._initialCameraRect.width, start) << "zooming out narrowed the view";
      EXPECT_LE(cam.LeftBound(), 0);
      EXPECT_GE(cam.RightBound(), 0);
      for (float drag : {-40.0f, 40.0f}) {
        cam.DragCamera({drag, 0, 0});
        frames(300);
        EXPECT_GE(x(cam), cam.LeftBound() - 1e-3f);
        EXPECT_LE(x(cam), cam.RightBound() + 1e-3f);
      }
    }
  }
}

TEST_F(CameraTest, TheViewStaysAheadAfterABurstUntilThePiecesSettle) {
  GameplayCameraVorrel& cam = load();
  BirdVorrel* bird = GameWorldVorrel::Instance(engine()).GetCurrentBird();
  bird->OutOfSlingShot = true;
  // Without gravity the bird hangs at x 0, which gives the camera time to settle halfway to its
  // right bound.
  bird->rigidBody().setGravityScale(0);
  bird->gameObject().setPosition({0, 2, 1});
  frames(300);
  const float ahead = cam.RightBound() / 2;
  ASSERT_NEAR(x(cam), ahead, 1e-2);
  bird->Die(true);  // as a burst in mid-flight: the bird leaves the queue at once
  auto* pig = scene().find("Pig")->getComponent<eng::Rigidbody2D>();
  for (int i = 0; i < 120; ++i) {  // the burst sets a piece rolling
    // Set again before each frame so that contact with the ground cannot bring the pig to rest.
    // While it moves the level is not stable, and the view has to hold its place.
    pig->setVelocity({2, 0});
    frames(1);
  }
  EXPECT_NEAR(x(cam), ahead, 1e-2);
  frames(600);
  EXPECT_TRUE(GameWorldVorrel::Instance(engine()).IsLevelStable());
  EXPECT_NEAR(x(cam), cam.LeftBound(), 1e-2);
}

}  // namespace
