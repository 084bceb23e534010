// The marker at the top edge under a bird that has flown above the view.
#include "presentation/high_bird_marker.h"

#include <gtest/gtest.h>

#include "pieces/bird.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

// Checks the marker at two levels: placeMarker and heightText as plain functions on hand-made
// numbers, then the HighBirdMarker component running in a small level. The fixture puts the
// component on a holder object and the marker beneath it, so hiding the marker leaves the
// component's own object active. The component test moves the bird by hand, runs a frame, and
// compares the marker with values worked out from the camera view and canvas scale.
TEST(MarkerPlacement, OnlyABirdWhollyAboveTheViewIsMarked) {
  // 100 pixels per unit on a 1280x720 screen centred on (0, 0): the top edge is y = 3.6.
  const eng::CameraView view{{0, 0}, 100, {1280, 720}};
  // height runs from the view's top to the bird's lower edge: 9.6 - 3.6 = 6. screenX follows the
  // bird's centre and is not clamped here: x = -9 gives 640 - 900 = -260.
  struct Case {
    const char* name;
    eng::Rect bird;
    bool marked;
    float screenX, height;
  } cases[] = {
      {"in sight", {{-0.3f, 0}, {0.3f, 0.6f}}, false, 0, 0},
      {"half out at the top", {{-0.3f, 3.3f}, {0.3f, 3.9f}}, false, 0, 0},
      {"just above", {{-0.3f, 3.7f}, {0.3f, 4.3f}}, true, 640, 0.1f},
      {"high and to the right", {{2.7f, 9.6f}, {3.3f, 10.2f}}, true, 940, 6},
      {"above and beyond the left edge", {{-9.3f, 5}, {-8.7f, 5.6f}}, true, -260, 1.4f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto placed = placeMarker(c.bird, view);
    ASSERT_EQ(placed.has_value(), c.marked);
    if (!placed) continue;
    EXPECT_NEAR(placed->screenX, c.screenX, 1e-3);
    EXPECT_NEAR(placed->height, c.height, 1e-4);
  }
  EXPECT_EQ(heightText(6), "6.0 m");
  EXPECT_EQ(heightText(12.34f), "12.3 m");
}

class MarkerTest : public GameTest {
 protected:
  MarkerTest() {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f), pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)));
    engine().scenes().loadNow("Mini");
    auto& holder = scene().createObject("HighBird", scene().find("Canvas"));
    marker_ = &scene().createObject("Marker", &holder);
    rect_ = &marker_->addComponent<eng::UiRect>();
    rect_->sizeDelta = {120, 76};
    label_ = &scene().createObject("Height", marker_).addComponent<eng::Text>();
    holder.addComponent<HighBirdMarker>()._marker = marker_;
    frames(1);
    bird_ = GameWorldVorrel::Instance(engine()).GetCurrentBird();
    // Without gravity the bird stays at the height a test gives it while the frame runs.
    bird_->rigidBody().setGravityScale(0);
  }
  eng::GameObject* marker_;
  eng::UiRect* rect_;
  eng::Text* label_;
  BirdVorrel* bird_;
};

TEST_F(MarkerTest, FollowsAFlownBirdAlongTheTopEdgeAndHidesWhenItIsBack) {
  EXPECT_FALSE(marker_->activeSelf());
  bird_->gameObject().setPosition({-9.15f, 30, 1});
  frames(1);
  EXPECT_FALSE(marker_->activeSelf()) << "a bird on the slingshot is not followed";
  bird_->OutOfSlingShot = true;
  frames(1);
  ASSERT_TRUE(marker_->activeSelf());
  const eng::Camera* cam = eng::Camera::main(engine());
  const eng::CameraView view = cam->view();
  const float x = view.toScreen({-9.15f, 30}).x;
  const float scale = scene().find("Canvas")->getComponent<eng::Canvas>()->scaleFactor(view.screen);
  // The position is in canvas units, hence the division by scale. 60 is half the marker's width of
  // 120, so near the left edge the marker stops with its whole width on screen.
  EXPECT_NEAR(rect_->anchoredPosition.x, std::max(x, 60 * scale) / scale, 1e-3);
  EXPECT_EQ(label_->text, heightText(30 - bird_->_spriteRenderer->bounds().size().y / 2 - view.visible().max.y));
  // OutOfSlingShot is still true, so it is the bird's height that hides the marker here.
  bird_->gameObject().setPosition({-9.15f, -1, 1});
  frames(1);
  EXPECT_FALSE(marker_->activeSelf());
}

}  // namespace
