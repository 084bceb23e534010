// A level built from its level entry: the slingshot, the bird queue, the pigs and
// the buildings, and the camera widened to the buildings.
#include <gtest/gtest.h>

#include <cmath>

#include "pieces/bird.h"
#include "pieces/pig.h"
#include "pieces/special_birds.h"
#include "platform/rendering.h"
#include "platform/setup_error.h"
#include "presentation/gameplay_camera.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/map_screen.h"
#include "support/level_scene_test.h"
#include "world/level_entry.h"
#include "world/world_assets.h"

namespace {

// Builds small levels from written data and checks where the world puts each piece. A test sets
// the building, loads its level lists and enters a level by zero-based map and level index, then
// reads the outcome from the world's bird, pig and block transforms. The camera tests look at the
// width the same entry leaves behind. The last test does this with the levels of the real home
// scene, comparing what was built with each entry.
class LevelBuildingTest : public LevelSceneTest {
 protected:
  // One map holding one level, so 0, 0 is the only valid choice. The building is set before the
  // load, and the level is entered last.
  void enter(const TestLevel& level) {
    building(blockAt("box", 0, 0.5f));
    load({{level}});
    EnterLevel(engine(), 0, 0);
  }
  eng::GameObject& birdObject(std::size_t k) { return world()._birdsTransform->child(k); }
  // Read from the template rather than from a placed bird, so the expected spacing does not depend
  // on the placement under test.
  float birdWidth() {
    return TivWorldAssets::BIRDS(engine()).at("BirdRed")->root().getComponent<eng::SpriteRenderer>()->bounds().size().x;
  }
};

TEST_F(LevelBuildingTest, OneToThreeBirdsStandCloseBehindTheFirst) {
  struct Case {
    int birds;
    // Distance to the left of the select position, one value for each bird: with three birds they
    // stand at x, x - 1 and x - 1.5.
    std::vector<float> behind;
  } cases[] = {{1, {0}}, {2, {0, 1}}, {3, {0, 1, 1.5f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.birds);
    enter({std::vector<std::string>(static_cast<std::size_t>(c.birds), "BirdRed"), {}});
    const eng::Vec3 p = world().SelectPosition();
    ASSERT_EQ(world().GetBirdsAvailableAmount(), c.birds);
    for (std::size_t k = 0; k < c.behind.size(); ++k) {
      EXPECT_EQ(birdObject(k).position(), (p - eng::Vec3{c.behind[k], 0, 0}));
      EXPECT_EQ(birdObject(k).name(), "bird_" + std::to_string(k));
    }
    // Without gravity the first bird stays at its place instead of falling before it is launched.
    EXPECT_EQ(world().GetCurrentBird()->rigidBody().gravityScale(), 0);
    frames(1);
  }
}

TEST_F(LevelBuildingTest, MoreBirdsWaitInRowsThatRestartNearTheSlingshot) {
  // Four and five birds fit in the first row, the sixth (k = 5) opens a second row, and the
  // eleventh (k = 10) a third.
  for (int count : {4, 5, 6, 11}) {
    SCOPED_TRACE(count);
    enter({std::vector<std::string>(static_cast<std::size_t>(count), "BirdRed"), {}});
    const eng::Vec3 p = world().SelectPosition();
    const eng::Vec3 sling = world().Slingshot()->position();
    const float w = birdWidth();
    EXPECT_EQ(birdObject(0).position(), p);
    for (int k = 1; k < count; ++k) {
      const eng::Vec3 at = birdObject(static_cast<std::size_t>(k)).position();
      // Waiting birds take the slingshot's height but keep the depth of the select position; only
      // the first bird has the select position's height checked.
      EXPECT_EQ(at.y, sling.y);
      EXPECT_EQ(at.z, p.z);
      const int inRow = k % 5;
      if (k < 5) {
        // Bird 0 holds the select position itself, so bird k is k steps of 1.75 bird widths away.
        EXPECT_NEAR(at.x, p.x - 1.75f * w * static_cast<float>(k), 1e-4f) << k;
      } else {
        // A new row: within half a unit of the slingshot, then the steps of the row.
        const float start = at.x + 1.75f * w * static_cast<float>(inRow + 1);
        // The row's start is worked back from the bird's place. In later rows even the first bird
        // is one step from the start: k = 5 gives inRow 0 and one step, k = 7 gives inRow 2 and
        // three. The start may lie up to half a unit to either side of the slingshot, so only a
        // range can be checked.
        EXPECT_LE(std::fabs(start - sling.x), 0.5f + 1e-4f) << k;
      }
    }
    frames(1);
  }
}

TEST_F(LevelBuildingTest, ABlueBirdsChildrenCountAmongTheBirdsThatAreMoved) {
  enter({{"BirdBlue", "BirdRed"}, {}});
  const eng::Vec3 p = world().SelectPosition();
  // The blue bird, then its children, then the red bird: the second child takes the second place.
  EXPECT_EQ(birdObject(0).position(), p);
  // Proves that the object in second place is one of the blue bird's children and not the red bird
  // of the list.
  EXPECT_EQ(birdObject(1).getComponent<BirdBlueVorrel>() != nullptr, true);
  EXPECT_EQ(birdObject(1).position(), (p - eng::Vec3{1, 0, 0}));
  // The children take places in the queue but not in this count, which matches the two listed
  // birds.
  EXPECT_EQ(world().GetBirdsAvailableAmount(), 2);
}

TEST_F(LevelBuildingTest, PigsStandAtTheirSpawnPointsAndBuildingsAtTheirAnchor) {
  building(blockAt("box", 0, 0.5f));
  load({{TestLevel{{"BirdRed"}, {"Characters/Pigs/BasicSmall", "Characters/Pigs/BasicMedium"}}}});
  EnterLevel(engine(), 0, 0);
  // Fatal on a mismatch, because the lines below index the children.
  ASSERT_EQ(world()._pigsTransform->childCount(), 2u);
  EXPECT_EQ(world().GetPigsAvailableAmount(), 2);
  EXPECT_EQ(world()._pigsTransform->child(1).position().xy(), (eng::Vec2{4, -3}));
  ASSERT_EQ(world()._blocksTransform->childCount(), 1u);
  EXPECT_EQ(world()._blocksTransform->child(0).position().xy(), (eng::Vec2{5, -3.3f}));
  EXPECT_EQ(world().Slingshot()->name(), "Slingshot");
  EXPECT_EQ(world().Slingshot()->parent(), world().AddParent.get());
}

TEST_F(LevelBuildingTest, APigTemplateWithoutTivPigIsPlacedButNotRegistered) {
  // A template with a sprite and no TivPig, so it can be placed like a pig without being one.
  writeAsset("templates/Prefabs/GameWorld/Fake/NotAPig.json",
             R"({"name": "NotAPig", "components": [{"type": "SpriteRenderer"}]})");
  building(blockAt("box", 0, 0.5f));
  load({{TestLevel{{"BirdRed"}, {"Characters/Pigs/BasicSmall", "Fake/NotAPig"}}}});
  EnterLevel(engine(), 0, 0);
  EXPECT_EQ(world()._pigsTransform->childCount(), 2u);
  // The two numbers differ on purpose: the transform holds both objects, while the count and the
  // starting number take in just the real pig.
  EXPECT_EQ(world().GetPigsAvailableAmount(), 1);
  EXPECT_EQ(world().PigsAtStart(), 1);
}

TEST_F(LevelBuildingTest, TheCameraWidensToTheBuildings) {
  // Buildings from x = 2 to 8 with their top at y = 3 fit a width of 21.25.
  // Two boxes one unit wide with the anchor at (5, -3.3): from x = 2 to 8, the top at 3.
  building(blockAt("box", -2.5f, 0.5f) + "," + blockAt("box", 2.5f, 5.8f));
  load({{TestLevel{{"BirdRed"}, {}}}});
  EnterLevel(engine(), 0, 0);
  auto& cam = *world().GameplayCam.get();
  EXPECT_NEAR(cam._initialCameraRect.width, 21.25f, 1e-4f);
}

TEST_F(LevelBuildingTest, NoCollidersLeaveTheCameraWidthAlone) {
  building("");
  load({{TestLevel{{"BirdRed"}, {}}}});
  auto& cam = *scene().find("Camera")->getComponent<GameplayCameraVorrel>();
  // A marker set between loading and entering: any width worked out on entering would replace the
  // 7.
  cam._initialCameraRect.width = 7;
  EnterLevel(engine(), 0, 0);
  EXPECT_EQ(cam._initialCameraRect.width, 7);
}

TEST_F(LevelBuildingTest, ALevelOfEmptyListsBuildsJustTheSlingshot) {
  load({{TestLevel{{}, {}, ""}}});
  // Sets the choice and calls the world's build directly instead of going through EnterLevel.
  ChosenLevel::of(engine()).map = 0;
  ChosenLevel::of(engine()).level = 0;
  world().TivGameWordUI();
  EXPECT_EQ(world().GetCurrentBird(), nullptr);
  EXPECT_EQ(world().GetPigsAvailableAmount(), 0);
  EXPECT_EQ(world()._blocksTransform->childCount(), 0u);
  EXPECT_EQ(world().Slingshot()->name(), "Slingshot");
}

TEST_F(LevelBuildingTest, AMissingLevelEntryOrSlingshotIsAClearError) {
  building(blockAt("box", 0, 0.5f));
  load({{TestLevel{{"BirdRed"}, {}}}});
  // One map of one level is loaded, so this goes one past the last level, and the next line one
  // past the last map.
  EXPECT_THROW(EnterLevel(engine(), 0, 1), std::out_of_range);
  EXPECT_THROW(EnterLevel(engine(), 1, 0), std::out_of_range);
  try {
    EnterLevel(engine(), 3, 4);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    // The message counts from one: map 3 and level 4 read as 4-5. It must also name 1-1, the one
    // level that is there.
    EXPECT_NE(std::string(e.what()).find("4-5"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("1-1"), std::string::npos) << e.what();
  }
  TivWorldAssets::BIRDS(engine());
  // Level 0, 0 is valid, so with the slingshot template gone the error below can be put down to
  // the slingshot alone.
  engine().service<TivWorldAssets::Tables>().slingshot = nullptr;
  try {
    EnterLevel(engine(), 0, 0);
    ADD_FAILURE() << "built without a slingshot";
  } catch (const eng::SetupError& e) {
    EXPECT_NE(std::string(e.what()).find("Prefabs/GameWorld/Slingshot"), std::string::npos) << e.what();
  }
}

TEST_F(LevelBuildingTest, EveryLevelOfHomeSceneBuildsWhatItsEntryLists) {
  engine().scenes().loadNow("HomeScene");
  frames(1);
  const NewLevelSelectParent& trees = *NewLevelSelectParent::Instance(engine()).get();
  // Keeps the loops from passing without having checked a level.
  ASSERT_GE(trees.mapCount(), 3);
  for (std::int32_t m = 0; m < trees.mapCount(); ++m)
    for (std::int32_t l = 0; l < trees.levelCount(m); ++l) {
      SCOPED_TRACE(std::to_string(m + 1) + "-" + std::to_string(l + 1));
      // From the second level on, the one before still stands and has to be cleared; on the first
      // pass there is no slingshot yet.
      if (world().Slingshot()) clearLevel(engine());
      const auto& level = *trees.entries(m).child(static_cast<std::size_t>(l)).getComponent<LevelManager>();
      // A copy, since level is a reference into the live entry and entering rewrites Score_Count;
      // without it the text would be compared with itself.
      const std::string stated = level.Score_Count;
      EnterLevel(engine(), m, l);
      EXPECT_EQ(world().GetBirdsAvailableAmount(), static_cast<std::int32_t>(level.BirdsPrefab.size()));
      EXPECT_EQ(world().GetPigsAvailableAmount(), static_cast<std::int32_t>(level.PigPrefab.size()));
      EXPECT_GT(world().GetBlocksAvailableAmount(), 0);
      EXPECT_NE(world().GetCurrentBird(), nullptr);
      // Entering recomputed the reference score from the blocks and pigs: the data states the same.
      EXPECT_EQ(level.Score_Count, stated);
      frames(1);
    }
}

}  // namespace
