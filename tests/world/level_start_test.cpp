// Every level of the game as it opens: still, and framed so every pig is seen,
// whatever the shape of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "presentation/gameplay_camera.h"
#include "screens/home_scene_fixture.h"
#include "screens/level_trees.h"
#include "support/fixed_screen.h"
#include "world/game_world.h"

namespace {

// Opens the game's levels through the home scene on a screen whose size the tests choose, and
// watches them without playing. A test sets the screen size first, opens a level, lets time pass
// and then reads piece speeds or the camera. A runUntil whose condition stays false serves as a
// plain wait for the given seconds.
class LevelStartTest : public HomeSceneTest {
 protected:
  LevelStartTest() : screen_(engine().addModule<FixedScreen>()) {}

  struct Level {
    int map, level;
    std::string name() const { return std::to_string(map + 1) + "-" + std::to_string(level + 1); }
  };
  // Returns plain index pairs, not references into the trees, so the list stays usable after the
  // home scene is opened again.
  std::vector<Level> everyLevel() {
    openHome();
    std::vector<Level> levels;
    const NewLevelSelectParent& trees = *NewLevelSelectParent::Instance(engine());
    for (int m = 0; m < trees.mapCount(); ++m)
      for (int l = 0; l < trees.levelCount(m); ++l) levels.push_back({m, l});
    return levels;
  }
  GameWorldVorrel& open(const Level& level) {
    openHome();
    enterLevel(level.map, level.level);
    return GameWorldVorrel::Instance(engine());
  }
  // Pigs without a sprite are left out, as they have no bounds to see.
  std::vector<eng::Rect> pigBounds(GameWorldVorrel& world) {
    std::vector<eng::Rect> bounds;
    for (std::size_t i = 0; i < world._pigsTransform->childCount(); ++i)
      if (auto* sprite = world._pigsTransform->child(i).getComponent<eng::SpriteRenderer>())
        bounds.push_back(sprite->bounds());
    return bounds;
  }

  FixedScreen& screen_;
};

TEST_F(LevelStartTest, NothingMovesOnceTheLevelHasStood) {
  for (const Level& level : everyLevel()) {
    SCOPED_TRACE(level.name());
    GameWorldVorrel& world = open(level);
    runUntil([] { return false; }, 1);
    // A tall stack can sway for a while after that: watched long enough to see it.
    float fastest = 0;
    // Keeps the highest speed seen, so a short jolt counts even if the piece is slow again later.
    // Reaching the limit ends the wait early, as the check below has then failed anyway.
    runUntil([&] { return (fastest = std::max(fastest, world.FastestPieceSpeed())) >= GameWorldVorrel::kRestSpeed; },
             12);
    EXPECT_LT(fastest, GameWorldVorrel::kRestSpeed);
  }
}

TEST_F(LevelStartTest, EveryPigIsInViewAtEveryScreenShape) {
  struct Shape {
    const char* name;
    float w, h;
  } shapes[] = {
      {"4:3", 1024, 768}, {"16:9", 1280, 720}, {"19.5:9", 2340, 1080}, {"21:9", 2520, 1080}, {"portrait", 1080, 2400}};
  const std::vector<Level> levels = everyLevel();
  for (const Shape& shape : shapes) {
    // Set before the level is opened, so the level starts with this shape.
    screen_.size = {shape.w, shape.h};
    for (const Level& level : levels) {
      SCOPED_TRACE(std::string(shape.name) + " " + level.name());
      GameWorldVorrel& world = open(level);
      const std::vector<eng::Rect> pigs = pigBounds(world);
      // With no pigs the loop below would check nothing and pass. The bounds date from before the
      // wait, so they rely on the pigs standing still.
      ASSERT_FALSE(pigs.empty());
      // Time for the view to ease to its width and its side.
      runUntil([] { return false; }, 3);
      const eng::Camera& camera = *world.GameplayCam->_camera;
      for (const eng::Rect& pig : pigs) {
        // The viewport runs from 0 to 1 on both axes, so testing the low corner against 0 and the
        // high corner against 1 covers the whole pig.
        const eng::Vec3 low = camera.WorldToViewportPoint({pig.min.x, pig.min.y, 0});
        const eng::Vec3 high = camera.WorldToViewportPoint({pig.max.x, pig.max.y, 0});
        EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= 1 && high.y <= 1)
            << "a pig at x " << pig.min.x << ".." << pig.max.x << ", y " << pig.min.y << ".." << pig.max.y
            << " is seen at " << low.x << ".." << high.x << ", " << low.y << ".." << high.y;
      }
    }
  }
}

// A screen taller than the level needs shows sky rather than earth: the view
// rises, within what its widest view shows, most on the tallest screens.
TEST_F(LevelStartTest, TheGroundStaysLowOnTallScreens) {
  struct Shape {
    const char* name;
    float w, h;
    bool rises;
  } shapes[] = {{"4:3", 2048, 1536, true}, {"portrait", 1080, 2400, true}, {"32:9", 2560, 720, false}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    screen_.size = {shape.w, shape.h};
    GameWorldVorrel& world = open({0, 3});
    // Read straight after opening, before the wait in which the view moves.
    const float start = world.GameplayCam->gameObject().position().y;
    runUntil([] { return false; }, 3);
    const GameplayCameraVorrel& cam = *world.GameplayCam;
    const float height = 2 * cam._camera->orthographicSize, groundTop = -3.3f;
    // The share of the view's height that lies below the ground's top. With a height of 10 and the
    // camera at y = 0 the bottom is at -5 and the share is 0.17; at y = 1 it falls to 0.07.
    auto earth = [&](float y) { return (groundTop - (y - height / 2)) / height; };
    const float y = cam.gameObject().position().y;
    // The view's top may not pass the top of the widest view centred on the starting height. Width
    // over aspect gives that view's height.
    EXPECT_LE(y + height / 2, start + std::max(height, cam.MaxWidth() / cam._camera->aspect()) / 2 + 1e-3f);
    EXPECT_LE(earth(y), earth(start) + 1e-4f);
    if (shape.rises) {
      // A drop of 0.05 is a twentieth of the view's height, so a tiny drift does not count as
      // rising.
      EXPECT_LT(earth(y), earth(start) - 0.05f) << earth(start);
    }
  }
}

}  // namespace
