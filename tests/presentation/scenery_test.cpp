// The slingshot band, parallax layers, the spinner and the interface scaling.
#include <gtest/gtest.h>

#include "presentation/canvas_scaler.h"
#include "presentation/gameplay_camera.h"
#include "presentation/parallax_layer.h"
#include "presentation/rotate_script.h"
#include "presentation/slingshot_band.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

class SceneryTest : public GameTest {
 protected:
  SceneryTest() {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f), pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)));
    engine().scenes().loadNow("Mini");
  }
};

TEST_F(SceneryTest, TheBandRunsFromTheSlingshotToTheBase) {
  auto* band = scene().find("BandBack")->getComponent<eng::LineRenderer>();
  frames(1);
  GameWorldVorrel& world = GameWorldVorrel::Instance();
  EXPECT_TRUE(band->enabled());  // the base is shown from the level start
  EXPECT_EQ(band->material.shader, "Custom/Solid Color");
  EXPECT_EQ(band->GetPosition(1), world.GetSlingshotBasePosition());
  const eng::Vec3 fixed = band->GetPosition(0);
  world.ChangeSlingshotBasePosition(world.SelectPosition() + eng::Vec3{-1, -0.2f, 0});
  frames(1);
  EXPECT_EQ(band->GetPosition(1), world.GetSlingshotBasePosition());
  EXPECT_EQ(band->GetPosition(0), fixed);
}

TEST_F(SceneryTest, WithoutALineTheBandDoesNothing) {
  auto& obj = scene().createObject("bare");
  obj.addComponent<SlingshotVorrel>();
  frames(40);
  SUCCEED();
}

TEST_F(SceneryTest, ParallaxMovesAgainstTheCameraByTheFixedStep) {
  auto& layer = scene().createObject("layer");
  layer.setPosition({2, 1, 5});
  layer.addComponent<TivParallaxLayer>()._speed = 3;
  frames(1);
  auto& cam = GameWorldVorrel::Instance().GameplayCam->gameObject();
  cam.setPosition({-3, 0, -10});  // hold the camera still
  GameWorldVorrel::Instance().GameplayCam->_dampTime = 0;
  frames(1);
  const eng::Vec3 before = layer.position();
  frames(3);
  EXPECT_EQ(layer.position(), before);
  cam.setPosition(cam.position() + eng::Vec3{1, 0, 0});
  frames(1);
  EXPECT_NEAR(layer.position().x, before.x - 3.0f / 60.0f, 1e-5);
  EXPECT_EQ(layer.position().y, before.y);
  EXPECT_EQ(layer.position().z, before.z);
}

TEST_F(SceneryTest, TheSpinnerTurnsBySpeedTimesFrameTime) {
  auto& spinner = scene().createObject("spinner").addComponent<RotateScript>();
  frames(1);
  const float before = spinner.gameObject().localRotation();
  frames(30);
  EXPECT_NEAR(spinner.gameObject().localRotation() - before, 100, 1e-2);
}

TEST(CanvasScaler, ScreenShapes) {
  struct Case {
    bool portrait, flag1536, flag1125;
    float ratio, match;
  } cases[] = {
      {true, true, false, 0.75f, 1},    {true, false, true, 0.75f, 0.5f},  // 0.75 falls through, not 0.46
      {true, false, true, 0.4615f, 0},  {true, false, false, 0.4615f, 0.5f},  {false, true, true, 1.3333f, 0},
      {false, false, true, 2.1667f, 1}, {false, false, false, 1.7778f, 0.5f},
  };
  for (const auto& c : cases) {
    CanvasScalerScript s;
    s.IsPortrait = c.portrait;
    s.is1536_1_ScaleChange = c.flag1536;
    s.is1125_0_ScaleChange = c.flag1125;
    EXPECT_EQ(s.matchFor(c.ratio), c.match) << c.ratio;
  }
}

}  // namespace
