// One score an attempt, fed by every piece's points, shown by the HUD, frozen once
// the attempt is decided; a cleared level of the progress rated and saved by the
// world as it decides.
#include "world/level_progress.h"

#include <gtest/gtest.h>

#include "pieces/block.h"
#include "pieces/pig.h"
#include "presentation/hud.h"
#include "presentation/label.h"
#include "support/level_scene_test.h"
#include "support/mini_level.h"
#include "world/game_world.h"
#include "world/progress_keys.h"

namespace {

TEST(StarsFor, AThirdOfTheReferenceOrLessIsOneStarTwoThirdsOrLessTwo) {
  struct Case {
    int reference, score, stars;
  } cases[] = {
      {300, 0, 1},   {300, 100, 1}, {300, 101, 2}, {300, 200, 2}, {300, 201, 3}, {300, 5000, 3},
      {301, 100, 1}, {301, 101, 2}, {301, 200, 2}, {301, 201, 3}, {302, 100, 1}, {302, 201, 3},
      {0, 0, 1},     {0, 1, 3},     {1, 0, 1},     {1, 1, 3},     {2, 0, 1},     {2, 7, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LevelProgress::StarsFor(c.score, c.reference), c.stars) << c.reference << " " << c.score;
}

class ProgressTest : public GameTest {
 protected:
  void load(const std::string& blocks) {
    writeAsset("scenes/Mini.json", miniLevel(birdAt("Bird", -9.15f, -2.03f), blocks));
    engine().scenes().loadNow("Mini");
    frames(1);
  }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(engine()); }
  LevelProgress& progress() { return LevelProgress::of(engine()); }
  template <class Piece>
  Piece& piece(const char* name) {
    return *scene().find(name)->getComponent<Piece>();
  }
  std::string shown() { return labelOf(*HUD::Instance(engine())._scoreDisplay.get())->text; }
};

TEST_F(ProgressTest, EveryPiecesPointsMakeOneScoreTheHudShowsUntilTheAttemptIsDecided) {
  load(pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f) + "," +
       pieceAt("Box", "Blocks/SquareSmall/box", 0, -3.3f, R"({"type": "BlockVorrel", "_points": 30})") + "," +
       pieceAt("Late", "Blocks/SquareSmall/box", 2, -3.3f, R"({"type": "BlockVorrel", "_points": 40})"));
  piece<BlockVorrel>("Box").DealDamage(1000);
  frames(1);
  EXPECT_EQ(progress().score(), 30u);
  piece<TivPig>("Pig").DealDamage(1000);
  frames(1);
  EXPECT_EQ(progress().score(), 80u);
  EXPECT_EQ(shown(), "80");
  ASSERT_TRUE(runUntil([&] { return world().LevelCleared(); }, 5));
  piece<BlockVorrel>("Late").DealDamage(1000);
  frames(1);
  EXPECT_EQ(progress().score(), 80u);  // broken behind the result screen
  EXPECT_EQ(shown(), "80");
  // A level placed by hand in its own scene is no level of the progress.
  EXPECT_EQ(progress().stars(), std::nullopt);
  world().EndAttempt();
  EXPECT_EQ(progress().score(), 0u);
  EXPECT_EQ(shown(), "0");
}

class RecordedProgressTest : public LevelSceneTest {};

TEST_F(RecordedProgressTest, TheWorldRatesAndSavesAClearedLevelOnceAsItDecides) {
  // One map of two levels, each a 30-point block and a pig: a reference of 80.
  building(blockAt("box", 0, 0.5f, 30));
  const TestLevel level{{"BirdRed"}, {"Characters/Pigs/BasicSmall"}};
  load({std::vector<TestLevel>(2, level)});
  frames(1);
  EnterLevel(engine(), 0, 1);
  frames(1);
  for (int i = 0; i < 2; ++i) LevelProgress::of(engine()).add(30);
  dynamic_cast<TivPig&>(*world()._pigs.at(0).get()).DealDamage(1000);
  ASSERT_TRUE(runUntil([&] { return world().LevelCleared(); }, 5));
  EXPECT_EQ(LevelProgress::of(engine()).stars(), 3);  // 60 + 50 of 80
  EXPECT_EQ(progress_keys::read(store(), progress_keys::Starr(0, 1)), 3);
  EXPECT_EQ(progress_keys::read(store(), progress_keys::Score(0, 1)), 110);
  EXPECT_EQ(progress_keys::read(store(), progress_keys::Map1()), 1);
  // What breaks afterwards changes neither the score nor what is stored.
  store().setInt(progress_keys::Score(0, 1), 7);
  frames(120);
  EXPECT_EQ(progress_keys::read(store(), progress_keys::Score(0, 1)), 7);
}

}  // namespace
