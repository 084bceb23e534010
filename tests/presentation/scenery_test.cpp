// The slingshot band, parallax layers, the spinner and the interface scaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gradient.h"
#include "presentation/canvas_scaler.h"
#include "presentation/gameplay_camera.h"
#include "presentation/parallax_layer.h"
#include "presentation/rotate_script.h"
#include "presentation/slingshot_band.h"
#include "presentation/slingshot_pouch.h"
#include "screens/level_trees.h"
#include "support/fixed_screen.h"
#include "support/game_fixture.h"
#include "support/level_scene_test.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

// Checks the scenery around the play area: the slingshot's bands and pouch, parallax, the spinner,
// how well the backdrop fills the camera's view, and the canvas match value. The scene tests start
// from a small level loaded by this fixture, change the world or the camera, run frames, and read
// the resulting positions. Pouch shape and canvas matching are also tested as plain calculations
// without a scene. The coverage test loads the real levels instead, once for each screen shape in
// its parameter list.
class SceneryTest : public GameTest {
 protected:
  SceneryTest() {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f), pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)));
    engine().scenes().loadNow("Mini");
  }
};

TEST_F(SceneryTest, TheBandsRunFromTheForksToThePouchEnds) {
  auto* back = scene().find("BandBack")->getComponent<eng::LineRenderer>();
  auto* front = scene().find("BandFront")->getComponent<eng::LineRenderer>();
  auto* pouch = scene().find("Pouch")->getComponent<SlingshotPouch>();
  frames(1);
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  EXPECT_TRUE(back->enabled());  // the base is shown from the level start
  EXPECT_EQ(back->material.shader, "Custom/Solid Color");
  const eng::Vec3 fixed = back->GetPosition(0);
  // The first pass leaves the base at rest and the second pulls it back. A frame must run after
  // each move before the lines are read, as the bands and the pouch take up the new base during
  // the frame.
  for (eng::Vec3 pull : {eng::Vec3{}, eng::Vec3{-1, -0.2f, 0}}) {
    world.ChangeSlingshotBasePosition(world.SelectPosition() + pull);
    frames(1);
    ASSERT_TRUE(pouch->currentShape());
    const PouchShape shape = *pouch->currentShape();
    // The size comes from the component's own fields rather than PouchSize's defaults, so the
    // expected shape still matches if the scene sets other values.
    const PouchSize size{pouch->_drop, pouch->_halfWidth, pouch->_cup};
    EXPECT_EQ(shape.middle(), shapePouch(world.GetSlingshotBasePosition(), world.SelectPosition(), size).middle());
    EXPECT_EQ(back->GetPosition(1), shape.backEnd());
    EXPECT_EQ(front->GetPosition(1), shape.frontEnd());
    // The fork end must stay put while the pouch end follows the pull.
    EXPECT_EQ(back->GetPosition(0), fixed);
    auto* drawn = pouch->gameObject().getComponent<eng::LineRenderer>();
    EXPECT_EQ(drawn->GetPosition(PouchShape::kPoints / 2), shape.middle());
  }
}

// Two rules fix the middle of the pouch. With no pull it hangs size.drop below the rest point.
// With a pull of length 1 it lies on the base itself, with no drop added: -9.15 - 0.6 = -9.75 and
// -2.03 - 0.8 = -2.83. A forward push gives the same middle as rest.
TEST(Pouch, HangsUnderTheBirdSitsBehindAPullAndNeverPassesTheFork) {
  const PouchSize size;
  const eng::Vec3 rest{-9.15f, -2.03f, 1};
  struct Case {
    const char* name;
    eng::Vec3 base;
    eng::Vec2 middle;
  } cases[] = {
      {"at rest, under the bird", rest, {-9.15f, -2.03f - size.drop}},
      {"pulled back", rest + eng::Vec3{-1, 0, 0}, {-10.15f, -2.03f}},
      {"pulled down and back", rest + eng::Vec3{-0.6f, -0.8f, 0}, {-9.75f, -2.83f}},
      {"pushed forward, held at the fork", rest + eng::Vec3{1, 0, 0}, {-9.15f, -2.03f - size.drop}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PouchShape shape = shapePouch(c.base, rest, size);
    EXPECT_NEAR(shape.middle().x, c.middle.x, 1e-4);
    EXPECT_NEAR(shape.middle().y, c.middle.y, 1e-4);
    for (const eng::Vec3& p : shape.arc) EXPECT_LE(p.x, rest.x + size.halfWidth + 1e-4f);
    // The ends curl toward the bird, one on each side of the pull.
    const eng::Vec2 span = (shape.frontEnd() - shape.backEnd()).xy();
    EXPECT_NEAR(span.length(), 2 * size.halfWidth, 1e-4);
  }
  // At rest the back band's end is on the side of the back prong.
  EXPECT_GT(shapePouch(rest, rest, size).backEnd().x, shapePouch(rest, rest, size).frontEnd().x);
}

// The object has no LineRenderer, so getting through the 40 frames without a crash is the whole
// check.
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
  auto& cam = GameWorldVorrel::Instance(engine()).GameplayCam->gameObject();
  cam.setPosition({-3, 0, -10});  // hold the camera still
  // No damping is left to carry the camera on, so a later change in the layer's position comes
  // from the move made below.
  GameWorldVorrel::Instance(engine()).GameplayCam->_dampTime = 0;
  frames(1);
  const eng::Vec3 before = layer.position();
  frames(3);
  EXPECT_EQ(layer.position(), before);
  cam.setPosition(cam.position() + eng::Vec3{1, 0, 0});
  frames(1);
  // The camera moves a whole unit, yet the layer shifts by speed times one frame, 3 / 60 = 0.05,
  // the opposite way. The step does not grow with the camera's distance.
  EXPECT_NEAR(layer.position().x, before.x - 3.0f / 60.0f, 1e-5);
  EXPECT_EQ(layer.position().y, before.y);
  EXPECT_EQ(layer.position().z, before.z);
}

TEST_F(SceneryTest, TheSpinnerTurnsBySpeedTimesFrameTime) {
  auto& spinner = scene().createObject("spinner").addComponent<RotateScript>();
  frames(1);
  const float before = spinner.gameObject().localRotation();
  frames(30);
  // No speed is set, so this pins the default: 100 in 30 frames of 1/60 s is 200 a second.
  EXPECT_NEAR(spinner.gameObject().localRotation() - before, 100, 1e-2);
}

struct ScreenShape {
  const char* name;
  float w, h;
};

class SceneryCoverage : public LevelSceneTest, public ::testing::WithParamInterface<ScreenShape> {};

// Every view the camera allows shows scenery edge to edge: sky or earth at every
// point, and the hills and clouds across the whole width; in the hand-placed level
// and in a level built in HomeScene, which show the same scenery.
TEST_P(SceneryCoverage, EveryViewTheCameraAllowsIsCovered) {
  // The screen size is set before the scene loads, so the camera starts out with this shape.
  engine().addModule<FixedScreen>().size = {GetParam().w, GetParam().h};
  for (const char* level : {"Playground", "HomeScene"}) {
    SCOPED_TRACE(level);
    engine().scenes().loadNow(level);
    frames(1);
    if (std::string(level) == "HomeScene") EnterLevel(engine(), 0, 0);
    GameplayCameraVorrel& cam = *GameWorldVorrel::Instance(engine()).GameplayCam.get();
    auto bounds = [&](const std::string& name) {
      return scene().find(name)->getComponent<eng::SpriteRenderer>()->bounds();
    };
    // The scene is not reloaded between passes, so zoom 0 has to come first to see the opening
    // zoom. The drags are large so as to push the camera to its limits, and 400 frames let it
    // settle before the view is read.
    for (float zoom : {0.0f, 100.0f})
      for (float drag : {-40.0f, 40.0f}) {
        cam.ZoomCamera(zoom);
        cam.DragCamera({drag, 0, 0});
        frames(400);
        const eng::Rect view = eng::Camera::main(engine())->view().visible();
        auto gradient = [&](const std::string& name) {
          return scene().find(name)->getComponent<eng::GradientRenderer>()->bounds();
        };
        // A point needs just one of these five rectangles to cover it. Hills and clouds are left
        // out because they do not fill the height of the view; their width is checked separately
        // below.
        const eng::Rect solid[] = {gradient("Sky"), gradient("SkyHigh"), bounds("GroundLeft"), bounds("GroundRight"),
                                   gradient("DeepDirt")};
        // An 11 by 11 grid: 0 and 10 fall on the view's edges, so the corners are tested too.
        for (int i = 0; i <= 10; ++i)
          for (int j = 0; j <= 10; ++j) {
            const eng::Vec2 p = view.min + eng::Vec2{view.size().x * i / 10, view.size().y * j / 10};
            EXPECT_TRUE(
                std::any_of(std::begin(solid), std::end(solid), [&](const eng::Rect& r) { return r.contains(p); }))
                << "bare at " << p.x << ", " << p.y << " (zoom " << zoom << ", drag " << drag << ")";
          }
        for (const std::string layer : {"HillsFar", "HillsNear", "Clouds"}) {
          EXPECT_LE(bounds(layer + "Left").min.x, view.min.x) << layer;
          EXPECT_GE(bounds(layer + "Right").max.x, view.max.x) << layer;
        }
      }
  }
}

// The shape's name becomes the end of the test's name, where GoogleTest takes letters, digits and
// underscores, hence "16x9" and not "16:9". Names must also differ from one another.
INSTANTIATE_TEST_SUITE_P(Shapes, SceneryCoverage,
                         ::testing::Values(ScreenShape{"4x3", 1024, 768}, ScreenShape{"16x9", 1280, 720},
                                           ScreenShape{"21x9", 2520, 1080}, ScreenShape{"9x16", 720, 1280},
                                           ScreenShape{"9x20", 720, 1600}),
                         [](const auto& shape) { return std::string(shape.param.name); });

// In landscape with both flags set, 1.3333 and narrower give 0, 2.1667 and wider give 1, and
// ratios between, such as 1.6667 or 2.1, give 0.5. Portrait runs the other way: 0.75 gives 1 and
// 0.4615 gives 0, each under its own flag. With neither flag the result is 0.5 whatever the ratio.
TEST(CanvasScaler, ScreenShapes) {
  struct Case {
    bool portrait, flag1536, flag1125;
    float ratio, match;
  } cases[] = {
      {true, true, false, 0.75f, 1},
      {true, false, true, 0.75f, 0.5f},  // 0.75 falls through, not 0.46
      {true, false, true, 0.4615f, 0},
      {true, false, false, 0.4615f, 0.5f},
      {false, true, true, 1.3333f, 0},
      {false, false, true, 2.1667f, 1},
      {false, false, false, 1.7778f, 0.5f},
      // Beyond the two shapes, on the same side of them.
      {false, true, true, 1.25f, 0},
      {false, true, true, 0.45f, 0},
      {false, true, true, 2.2222f, 1},
      {false, true, true, 2.3333f, 1},
      {false, true, true, 1.6667f, 0.5f},
      {false, true, true, 2.1f, 0.5f},
      {false, false, false, 0.45f, 0.5f},
      {false, false, false, 2.3333f, 0.5f},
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
