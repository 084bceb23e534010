// The hint: offered after three fails in a row of one level, counted in the store;
// the proven line's pull drawn as the flight the bird then takes.
#include "screens/hint_script.h"

#include <gtest/gtest.h>

#include "pieces/bird.h"
#include "presentation/label.h"
#include "screens/home_scene_fixture.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/progress_keys.h"
#include "screens/shot_player.h"
#include "world/game_world.h"
#include "world/world_events.h"

namespace {

namespace keys = progress_keys;

class HintTest : public HomeSceneTest {
 protected:
  HintScript& hint() { return *object("Screens").getComponent<HintScript>(); }
  bool offered() { return shown("Canvas/PlayingPanel/HintButton"); }
  eng::GameObject& dot(std::size_t i) { return object("HintPath").child(i); }
  eng::GameObject& tapMark() { return object("HintPath/TapMark"); }
  std::size_t dotsShown() {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < object("HintPath").childCount(); ++i) n += dot(i).activeSelf();
    return n;
  }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(); }
  // Until the level's first bird rests on the slingshot.
  BirdVorrel& birdReady() {
    EXPECT_TRUE(runUntil(
        [&] {
          BirdVorrel* b = world().GetCurrentBird();
          return b && !b->JumpToSlingshot && b->gameObject().position() == world().SelectPosition();
        },
        5));
    return *world().GetCurrentBird();
  }
};

TEST_F(HintTest, ThreeFailsInARowOfferTheHintUntilTheLevelIsCleared) {
  openHome();
  WorldEvents& events = WorldEvents::of(engine());
  for (int fails = 0; fails < 3; ++fails) {
    enterLevel(0, 0);
    EXPECT_FALSE(offered()) << fails;
    events.LevelFailed.publish();
  }
  enterLevel(0, 0);
  EXPECT_TRUE(offered());
  EXPECT_EQ(keys::read(store(), keys::Fails(0, 0)), 3);
  enterLevel(0, 1);
  EXPECT_FALSE(offered()) << "each level counts its own";
  // A give-up is a fail too; a clear starts the count again.
  events.LevelGivenUp.publish();
  EXPECT_EQ(keys::read(store(), keys::Fails(0, 1)), 1);
  enterLevel(0, 0);
  events.LevelCleared.publish();
  enterLevel(0, 0);
  EXPECT_FALSE(offered());
  EXPECT_EQ(keys::read(store(), keys::Fails(0, 0)), 0);
}

TEST_F(HintTest, ALevelClearedUnfailedStoresNoCount) {
  openHome();
  enterLevel(0, 0);
  WorldEvents::of(engine()).LevelCleared.publish();
  EXPECT_EQ(store().getInt(keys::Fails(0, 0), -1), -1);
}

// The dots are where the launched bird then flies, every few physics steps, until it hits something.
TEST_F(HintTest, TheDotsAreTheFlightOfTheProvenPull) {
  store().setInt(keys::Fails(0, 0), 3);
  openHome();
  enterLevel(0, 0);
  BirdVorrel& bird = birdReady();
  hint().Hint();
  const std::vector<std::string>& line = CurrentLevelEntry().getComponent<LevelManager>()->Hint;
  ASSERT_FALSE(line.empty());
  const Shot shot = *parseShot(line.front());
  EXPECT_GT(dotsShown(), 5u);
  EXPECT_EQ(tapMark().activeSelf(), shot.tapAfter.has_value());
  EXPECT_TRUE(shown("Canvas/PlayingPanel/HintWords"));
  const eng::Vec3 pull = world().SelectPosition() + eng::Vec3{shot.dx, shot.dy, 0};
  EXPECT_NEAR(dot(0).position().x, pull.x, 1e-4f);
  EXPECT_NEAR(dot(0).position().y, pull.y, 1e-4f);

  std::vector<eng::Vec3> dots;
  for (std::size_t i = 0; i < dotsShown(); ++i) dots.push_back(dot(i).position());
  ShotPlayer player({shot});
  ASSERT_TRUE(runUntil(
      [&] {
        player.afterFrame(engine());
        return bird.IsFlying;
      },
      5));
  EXPECT_EQ(dotsShown(), 0u) << "gone once the bird is launched";
  EXPECT_FALSE(shown("Canvas/PlayingPanel/HintWords"));
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(bird.gameObject().position().x, dots[i].x, 0.02f);
    EXPECT_NEAR(bird.gameObject().position().y, dots[i].y, 0.02f);
    frames(hint()._stepsBetweenDots);
  }
}

TEST_F(HintTest, ATapIsMarkedWhereTheBirdIsThen) {
  store().setInt(keys::Fails(0, 0), 3);
  openHome();
  enterLevel(0, 0);
  birdReady();
  CurrentLevelEntry().getComponent<LevelManager>()->Hint = {"-1.0,-0.4@0.5"};
  hint().Hint();
  ASSERT_TRUE(tapMark().activeSelf());
  // Half a second is six dots of five steps at 60 steps a second: the mark lies on the seventh.
  EXPECT_NEAR(tapMark().position().x, dot(6).position().x, 1e-4f);
  EXPECT_NEAR(tapMark().position().y, dot(6).position().y, 1e-4f);
  EXPECT_NE(labelOf(object("Canvas/PlayingPanel/HintWords"))->text.find("tap"), std::string::npos);
}

}  // namespace
