// Level start, the bird queue, and the cleared and failed decisions.
#include "world/game_world.h"
#include "world/level_progress.h"

#include <gtest/gtest.h>

#include "pieces/bird.h"
#include "pieces/pig.h"
#include "presentation/hud.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"

namespace {

constexpr float kRestX = -9.15f, kRestY = -2.03f;

class GameWorldTest : public GameTest {
 protected:
  void load(int birds, const std::string& blocks) {
    std::string list = birdAt("Bird1", kRestX, kRestY);
    // Appended in two steps: `"," + std::string` trips a false -Wrestrict in GCC 12's optimised builds.
    for (int i = 1; i < birds; ++i) {
      list += ",";
      list += birdAt("Bird" + std::to_string(i + 1), -10.0f - 0.7f * i, -3.08f);
    }
    writeAsset("scenes/Mini.json", miniLevel(list, blocks));
    engine().scenes().loadNow("Mini");
    frames(1);
    ASSERT_TRUE(runUntil([&] { return world().IsLevelStable(); }, 5));
  }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(engine()); }
  TivPig& pig(int i = 0) { return dynamic_cast<TivPig&>(*world()._pigs.at(static_cast<std::size_t>(i)).get()); }
  BirdVorrel& bird(int i = 0) { return world()._birds.at(static_cast<std::size_t>(i))->bird(); }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

const std::string kOnePig = pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f);

TEST_F(GameWorldTest, HandPlacedLevelQueuesBirdsInChildOrder) {
  load(3, kOnePig);
  ASSERT_EQ(world().GetBirdsAvailableAmount(), 3);
  EXPECT_EQ(bird(0).gameObject().name(), "Bird1");
  EXPECT_EQ(bird(2).gameObject().name(), "Bird3");
  EXPECT_EQ(bird(0).rigidBody().gravityScale(), 0);
  EXPECT_EQ(bird(1).rigidBody().gravityScale(), 1);
  EXPECT_EQ(world().GetPigsAvailableAmount(), 1);
  EXPECT_EQ(world().LevelWidth, 25.5f);
}

TEST_F(GameWorldTest, ClearedLevelOpensAfterTheDelayOnceAtRest) {
  load(2, kOnePig);
  pig().DealDamage(1000);
  EXPECT_TRUE(world()._levelCleared);
  seconds(0.9f);
  EXPECT_FALSE(world().LevelCleared());
  seconds(0.2f);
  EXPECT_TRUE(world().LevelCleared());
  EXPECT_FALSE(world().LevelFailed());
  EXPECT_EQ(LevelProgress::of(engine()).score(), 50u);
}

TEST_F(GameWorldTest, ClearedCheckRepeatsWhileABlockStillMoves) {
  load(1, kOnePig + "," + pieceAt("Plank", "Blocks/RectBig/wood", 0, -3.17f));
  auto* plank = scene().find("Plank")->getComponent<eng::Rigidbody2D>();
  plank->setVelocity({6, 0});
  pig().DealDamage(1000);
  seconds(1.1f);
  EXPECT_GT(world().GetLevelStability(), 0);
  EXPECT_FALSE(world().LevelCleared());
  EXPECT_TRUE(runUntil([&] { return world().LevelCleared(); }, 10));
  EXPECT_TRUE(world().IsLevelStable());
}

// A plank kept creeping at a steady speed: slow enough, it counts as at rest and
// the result comes at the first check; faster, the result waits, but not forever.
TEST_F(GameWorldTest, ACreepingPieceHoldsTheResultOnlyWhileItIsNotSlowAndNotForever) {
  struct Case {
    float speed;
    float earliest, latest;  // seconds after the last pig's death; the checks come a second apart
  } cases[] = {{0.02f, 1, 1.2f}, {0.2f, GameWorldVorrel::kMostSettleTime, GameWorldVorrel::kMostSettleTime + 1.2f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    load(1, kOnePig + "," + pieceAt("Plank", "Blocks/RectBig/wood", 0, -3.17f));
    auto* plank = scene().find("Plank")->getComponent<eng::Rigidbody2D>();
    pig().DealDamage(1000);
    float shownAt = 0;
    ASSERT_TRUE(runUntil(
        [&] {
          plank->setVelocity({c.speed, 0});
          shownAt += 1.0f / 60;
          return world().LevelCleared();
        },
        GameWorldVorrel::kMostSettleTime + 5));
    EXPECT_GE(shownAt, c.earliest);
    EXPECT_LE(shownAt, c.latest);
  }
}

// The last bird creeping on and on, never slow enough to die: the attempt is
// failed within a minute of its launch all the same.
TEST_F(GameWorldTest, ALastBirdThatNeverStopsIsGivenAMinute) {
  load(1, kOnePig);
  bird().OutOfSlingShot = true;
  auto& body = bird().rigidBody();
  float shownAt = 0;
  ASSERT_TRUE(runUntil(
      [&] {
        body.setVelocity({0.2f, 0});
        shownAt += 1.0f / 60;
        return world().LevelFailed();
      },
      90));
  EXPECT_GE(shownAt, GameWorldVorrel::kLongestLastTurn);
  EXPECT_LE(shownAt, 60);
}

// The minute starts at the launch: a last bird the player keeps waiting on the
// slingshot is not taken away.
TEST_F(GameWorldTest, ALastBirdNotYetLaunchedWaitsAsLongAsThePlayer) {
  load(1, kOnePig);
  seconds(GameWorldVorrel::kLongestLastTurn + 15);
  EXPECT_FALSE(world().LevelFailed());
  EXPECT_EQ(world().GetBirdsAvailableAmount(), 1);
}

// One result an attempt: a pig dying behind the game-over screen neither opens
// the level-complete screen nor scores.
TEST_F(GameWorldTest, OnceAResultIsShownLaterDeathsChangeNothing) {
  load(1, kOnePig);
  bird().Die(true);
  seconds(1.1f);
  ASSERT_TRUE(world().LevelFailed());
  pig().DealDamage(1000);
  seconds(3);
  EXPECT_TRUE(world().LevelFailed());
  EXPECT_FALSE(world().LevelCleared());
  EXPECT_EQ(LevelProgress::of(engine()).score(), 0u);
}

// Leaving a level while its check waits: nothing is decided on the empty world.
TEST_F(GameWorldTest, ACancelledCheckDecidesNothing) {
  load(1, kOnePig);
  pig().DealDamage(1000);
  world().CancelResultChecks();
  seconds(3);
  EXPECT_FALSE(world().LevelCleared());
  EXPECT_FALSE(world().LevelFailed());
}

TEST_F(GameWorldTest, FailedLevelShowsGameOverOrCompleteByTheGiveUpLimit) {
  struct Case {
    int timesToGiveUp;
    bool gameOver;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timesToGiveUp);
    load(1, kOnePig);
    world()._timesToGiveUp = c.timesToGiveUp;
    bird().Die(true);
    EXPECT_EQ(world().GetCurrentBird(), nullptr);
    seconds(1.1f);
    EXPECT_EQ(world().LevelFailed(), c.gameOver);
    EXPECT_EQ(world().LevelCleared(), !c.gameOver);
  }
}

TEST_F(GameWorldTest, APigDyingWhileAFailedLevelSettlesClearsIt) {
  load(1, kOnePig);
  bird().Die(true);
  seconds(0.5f);
  pig().DealDamage(1000);
  seconds(1.2f);
  EXPECT_TRUE(world().LevelCleared());
  EXPECT_FALSE(world().LevelFailed());
  seconds(2);
  EXPECT_FALSE(world().LevelFailed());
}

TEST_F(GameWorldTest, ASimulationNeverShowsAScreen) {
  load(1, kOnePig);
  world()._isSimulation = true;
  pig().DealDamage(1000);
  bird().Die(true);
  seconds(3);
  EXPECT_FALSE(world().LevelCleared());
  EXPECT_FALSE(world().LevelFailed());
}

TEST_F(GameWorldTest, TheNextBirdSlidesOntoTheSlingshot) {
  load(2, kOnePig);
  BirdVorrel& second = bird(1);
  world().KillBird(&bird(0));
  EXPECT_EQ(world().GetCurrentBird(), &second);
  EXPECT_EQ(second.rigidBody().gravityScale(), 0);
  EXPECT_TRUE(second.JumpToSlingshot);
  ASSERT_TRUE(runUntil([&] { return !second.JumpToSlingshot; }, 10));
  EXPECT_EQ(second.gameObject().position(), world().SelectPosition());
  EXPECT_FALSE(second.OutOfSlingShot);
  frames(1);
  EXPECT_EQ(second.rigidBody().velocity(), (eng::Vec2{0, 0}));
  world().KillBird(&bird(0));
  EXPECT_EQ(world().GetCurrentBird(), nullptr);
}

TEST_F(GameWorldTest, OutOfWorldIsStrictOnBothSides) {
  load(1, kOnePig);
  auto& probe = scene().createObject("probe");
  auto& box = probe.addComponent<eng::BoxCollider2D>();
  box.setSize({0.4f, 0.4f});
  struct Case {
    float x, y;
    bool out;
  } cases[] = {{13, 0, true}, {12.9f, 0, false}, {-13, 0, true}, {-12.9f, 0, false}, {0, 500, false}, {0, -500, false}};
  for (const auto& c : cases) {
    probe.setPosition({c.x, c.y, 0});
    EXPECT_EQ(world().IsObjectOutOfWorld(probe, box), c.out) << c.x << "," << c.y;
  }
}

}  // namespace
