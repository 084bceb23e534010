// The hand-placed level played end to end through the bird's own operations.
#include <gtest/gtest.h>

#include "pieces/bird.h"
#include "support/game_fixture.h"
#include "world/game_world.h"

namespace {

using PlaygroundTest = GameTest;

TEST_F(PlaygroundTest, TheLevelStartsWithItsBirdsAndPigs) {
  engine().scenes().loadNow("Playground");
  frames(2);
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  EXPECT_EQ(world.GetBirdsAvailableAmount(), 5);
  EXPECT_EQ(world.GetPigsAvailableAmount(), 3);
  ASSERT_NE(world.GetCurrentBird(), nullptr);
  EXPECT_EQ(world.GetCurrentBird()->rigidBody().gravityScale(), 0);
  EXPECT_TRUE(runUntil([&] { return world.IsLevelStable(); }, 5));
}

}  // namespace
