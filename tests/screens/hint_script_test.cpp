// The hint: offered after three failed attempts in a row, drawn from the stored
// line for the bird on the slingshot, where that bird really flies.
#include "screens/hint_script.h"

#include <gtest/gtest.h>

#include "pieces/bird.h"
#include "platform/physics.h"
#include "platform/setup_error.h"
#include "presentation/hint_path.h"
#include "screens/home_scene_fixture.h"
#include "screens/level_manager.h"
#include "world/game_world.h"
#include "world/level_entry.h"
#include "world/progress_keys.h"

namespace {

class HintTest : public HomeSceneTest {
 protected:
  HintScript& hint() { return *scene().findComponent<HintScript>(); }
  bool offered() { return shown("Canvas/PlayingPanel/HintButton"); }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(engine()); }
  // Until the first bird rests on the slingshot.
  BirdVorrel& birdReady() {
    EXPECT_TRUE(runUntil(
        [&] {
          BirdVorrel* b = world().GetCurrentBird();
          return b && !b->JumpToSlingshot;
        },
        5));
    return *world().GetCurrentBird();
  }
};

TEST_F(HintTest, OfferedAfterThreeFailuresInARowAndNotOnceTheLevelIsCleared) {
  openHome();
  enterLevel(0, 3);
  for (int failures = 0; failures < 4; ++failures) {
    SCOPED_TRACE(failures);
    EXPECT_EQ(offered(), failures >= HintScript::kFailsBeforeHint);
    LevelProgress::of(engine()).recordFailure(engine());
    reenterLevel(0, 3);
  }
  EXPECT_EQ(progress_keys::fails(store(), 0, 3), 4);
  EXPECT_EQ(progress_keys::fails(store(), 0, 2), 0);  // counted for its own level only
  cleared(0);
  reenterLevel(0, 3);
  EXPECT_FALSE(offered());
  EXPECT_EQ(progress_keys::fails(store(), 0, 3), 0);
}

// The dots are where the launched bird passes: the hint is the flight the pull gives.
TEST_F(HintTest, ThePathFollowsTheFlightOfTheBirdOnTheSlingshotAndGoesAtItsLaunch) {
  openHome();
  store().setInt(progress_keys::Fails(0, 3), HintScript::kFailsBeforeHint);
  enterLevel(0, 3);
  ASSERT_TRUE(offered());
  BirdVorrel& bird = birdReady();
  hint().ShowHint();
  eng::GameObject* path = scene().find("HintPath");
  ASSERT_NE(path, nullptr);
  ASSERT_GT(path->childCount(), 5u);
  const auto line = eng::requireComponent<LevelManager>(ChosenLevel::of(engine()).entry(), "entry").hint();
  EXPECT_EQ(shown("Canvas/PlayingPanel/HintTap"), line[0].tapAfter.has_value());

  // Launched by hand at the line's pull, the bird passes through the dots.
  std::vector<eng::Vec2> dots;
  for (std::size_t i = 0; i + 1 < path->childCount(); ++i) dots.push_back(path->child(i).position().xy());
  bird.SelectBird();
  bird.gameObject().setPosition(world().SelectPosition() + eng::Vec3{line[0].dx, line[0].dy, 0});
  bird.LaunchBird();
  for (int dot = 0; dot < 4; ++dot) {
    frames(6);  // a dot every tenth of a second
    SCOPED_TRACE(dot);
    EXPECT_NEAR(bird.gameObject().position().x, dots[static_cast<std::size_t>(dot)].x, 0.05f);
    EXPECT_NEAR(bird.gameObject().position().y, dots[static_cast<std::size_t>(dot)].y, 0.05f);
  }
  frames(1);
  EXPECT_EQ(scene().find("HintPath"), nullptr);
}

// 1-4's black bird is tapped once it has come down: the tap's dot marks where.
TEST_F(HintTest, ATapAfterTheFlightComesDownIsMarkedWhereItComesDown) {
  openHome();
  store().setInt(progress_keys::Fails(0, 3), HintScript::kFailsBeforeHint);
  enterLevel(0, 3);
  birdReady();
  hint().ShowHint();
  const auto line = eng::requireComponent<LevelManager>(ChosenLevel::of(engine()).entry(), "entry").hint();
  ASSERT_TRUE(line[0].tapAfter.has_value());
  eng::GameObject* path = scene().find("HintPath");
  ASSERT_NE(path, nullptr);
  const eng::GameObject& tap = path->child(path->childCount() - 1);
  EXPECT_GT(tap.localScale().x, path->child(0).localScale().x);  // the tap's dot is the big one
  EXPECT_NEAR(tap.position().y, GameWorldVorrel::GroundLine(scene()), 0.2f);
}

}  // namespace
