/*
 * Checks the camera's conversions between world, screen and viewport on a display whose size the
 * test sets, then how the main camera is chosen. One camera serves both screen shapes, so its
 * aspect ratio has to follow the display and not a value kept from the first case. Screen and
 * viewport points carry the distance from the camera in z.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include "platform/rendering.h"
#include "support/engine_fixture.h"

namespace {

// A screen of any size, without drawing.
class FixedDisplay : public eng::Display {
 public:
  eng::Vec2 pixelSize() const override { return size; }
  int drawCalls() const override { return 0; }
  eng::Vec2 size;
};

void expectNear(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.z, b.z, 1e-3);
}

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAtTwoAspectRatios) {
  struct Case {
    const char* name;
    eng::Vec2 screen;
    float aspect;
    eng::Vec3 bottomLeftWorld;  // what screen pixel (0, 0) shows
  } cases[] = {
      // Half-height 5 around (2, 1): a landscape screen shows 17.78 units across, a portrait one 5.63.
      {"landscape", {1280, 720}, 16.0f / 9.0f, {2 - 5 * 16.0f / 9.0f, -4, -10}},
      {"portrait", {720, 1280}, 9.0f / 16.0f, {2 - 5 * 9.0f / 16.0f, -4, -10}},
  };
  auto& display = engine().addModule<FixedDisplay>();
  auto& obj = scene().createObject("Camera");
  obj.setLocalPosition({2, 1, -10});
  auto& cam = obj.addComponent<eng::Camera>();
  cam.orthographicSize = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The camera already exists here; the new size must show in its very next answers.
    display.size = c.screen;

    EXPECT_NEAR(cam.aspect(), c.aspect, 1e-5);
    expectNear(cam.ScreenToWorldPoint({0, 0, 0}), c.bottomLeftWorld);
    expectNear(cam.ScreenToWorldPoint({c.screen.x / 2, c.screen.y / 2, 10}), {2, 1, 0});
    // y = 6 is the centre 1 plus the half-height 5, so it lands on the top edge; z is 0 - (-10) =
    // 10.
    expectNear(cam.WorldToScreenPoint({2, 6, 0}), {c.screen.x / 2, c.screen.y, 10});
    expectNear(cam.WorldToViewportPoint({2, 1, 0}), {0.5f, 0.5f, 10});
    expectNear(cam.WorldToViewportPoint(c.bottomLeftWorld), {0, 0, 0});
    // The top right corner mirrors the bottom left about the centre x = 2, hence 4 - x.
    expectNear(cam.ViewportToWorldPoint({1, 1, 10}), {4 - c.bottomLeftWorld.x, 6, 0});
    eng::Vec3 somewhere{3.5f, -2.25f, 0};
    expectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(somewhere)), somewhere);
    auto ray = cam.ScreenPointToRay({c.screen.x / 2, 0});
    expectNear(ray.origin, {2, -4, -10});
    expectNear(ray.direction, {0, 0, 1});
    // Ten units fill the height: 72 pixels per unit at 720, 128 at 1280.
    EXPECT_NEAR(cam.view().pixelsPerUnit, c.screen.y / 10, 1e-4);
  }
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
  EXPECT_EQ(eng::Camera::main(engine()), nullptr);
  auto& first = scene().createObject("First").addComponent<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(engine()), &first);
  auto& holder = scene().createObject("Holder");
  auto& tagged = scene().createObject("Main", &holder);
  tagged.setTag("MainCamera");
  auto& main = tagged.addComponent<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(engine()), &main);
  // Only the parent is switched off, yet the tagged camera below it no longer counts.
  holder.setActive(false);
  EXPECT_EQ(eng::Camera::main(engine()), &first);
}

}  // namespace
