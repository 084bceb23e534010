// A completed level is rated against a third of its reference score, and its
// stars, score and the map's totals are saved; the next level or map opens.
#include <gtest/gtest.h>

#include "platform/setup_error.h"
#include "presentation/hud.h"
#include "presentation/label.h"
#include "screens/level_complete_script.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "screens/playing_script.h"
#include "support/level_scene_test.h"
#include "world/level_progress.h"
#include "world/progress_keys.h"

namespace {

namespace keys = progress_keys;

// Checks how a level's reference score is summed, then how finished levels are rated and stored.
// The first fixture fills a LevelManager by hand and calls ScoreMethod() on it. The second loads
// small maps and finishes levels with chosen scores: it enters a level, adds the score, records
// the result and only then shows the completion screen. Results are read back from the store by
// key, so they build up over the calls within one test, and the order of those calls matters.
class ScoreMethodTest : public LevelSceneTest {
 protected:
  LevelManager& manager(const std::vector<std::string>& buildings, std::size_t pigs) {
    auto& m = scene().createObject("Entry").addComponent<LevelManager>();
    for (const auto& b : buildings) m.EnemyPrefab.push_back(engine().resources().load<eng::Template>(b));
    for (std::size_t i = 0; i < pigs; ++i)
      m.PigPrefab.push_back(engine().resources().load<eng::Template>("Prefabs/GameWorld/Characters/Pigs/BasicSmall"));
    // A mark that the sums here don't produce, so an untouched score can be told from a computed
    // one.
    m.Score_Count = "17";
    return m;
  }
};

TEST_F(ScoreMethodTest, SumsTheFirstBuildingsBlocksAndFiftyAPig) {
  building(blockAt("wood", 0, 0, 25) + "," + blockAt("stone", 1, 0, 30) + "," + blockAt("box", 2, 0, 35));
  building(blockAt("box", 0, 0, 1000), "Levels/Test/Second");
  LevelManager& m = manager({"Levels/Test/Building", "Levels/Test/Second"}, 3);
  m.ScoreMethod();
  // 25 + 30 + 35 = 90 for the first building's blocks and 3 × 50 = 150 for the pigs make 240; the
  // second building's 1000 stays out.
  EXPECT_EQ(m.Score_Count, "240");
}

TEST_F(ScoreMethodTest, NoBuildingOrAChildThatIsNoBlockStopsWithTheScoreUnchanged) {
  writeAsset("templates/Levels/Test/Odd.json",
             R"({"name": "Odd", "children": [{"name": "Sign", "components": [{"type": "SpriteRenderer"}]}]})");
  // The first round has no building at all; the second has one whose only child carries just a
  // sprite.
  for (const auto& buildings : {std::vector<std::string>{}, std::vector<std::string>{"Levels/Test/Odd"}}) {
    LevelManager& m = manager(buildings, 1);
    EXPECT_THROW(m.ScoreMethod(), std::runtime_error);
    EXPECT_EQ(m.Score_Count, "17");
  }
}

class StarRatingTest : public LevelSceneTest {
 protected:
  // One map of three levels, each a 30-point block and a pig: reference 80, a third 26.
  StarRatingTest() {
    building(blockAt("box", 0, 0.5f, 30));
    const TestLevel level{{"BirdRed"}, {"Characters/Pigs/BasicSmall"}};
    // Two equal maps are loaded, so a test can see the second one stay untouched or be opened.
    load({std::vector<TestLevel>(3, level), std::vector<TestLevel>(3, level)});
    frames(1);
  }
  // Level l of map m cleared with this score, as the world records it.
  void complete(int m, int l, int score) {
    // A slingshot means a level is still standing, and it is cleared before the next is entered.
    if (world().Slingshot()) clearLevel(engine());
    EnterLevel(engine(), m, l);
    LevelProgress& progress = LevelProgress::of(engine());
    // The score has to be added before recordResult(), which rates what has been gathered so far.
    progress.add(static_cast<std::uint32_t>(score));
    progress.recordResult(engine());
    LevelCompleteScript::Instance(engine())->LevelcompleteUI();
  }
  int key(const std::string& k) { return keys::read(store(), k); }
};

TEST_F(StarRatingTest, StarsAndScoresAreBestOfAndTheMapsTotalsCoverEveryLevel) {
  complete(0, 0, 0);  // score 0 still earns a star
  EXPECT_EQ(LevelProgress::of(engine()).stars(), 1);
  EXPECT_EQ(key("K_Starr00"), 1);
  EXPECT_EQ(key("K_Starrr0"), 1);
  EXPECT_EQ(key("K_Score00"), 0);
  EXPECT_EQ(key("K_HighScore0"), 0);

  // Against a third of 26, scores of 60, 50 and 40 earn 3, 2 and 2 stars. The map then holds 7
  // stars and 60 + 50 + 40 = 150 points.
  complete(0, 1, 60);
  complete(0, 2, 50);
  complete(0, 0, 40);
  EXPECT_EQ(key("K_Starr00"), 2);
  EXPECT_EQ(key("K_Starr01"), 3);
  EXPECT_EQ(key("K_Starr02"), 2);
  EXPECT_EQ(key("K_Starrr0"), 7);
  EXPECT_EQ(key("K_HighScore0"), 150);

  // Replaying an early level worse: its bests stay, and the map keeps the stars of all its levels.
  complete(0, 0, 10);
  // stars() tells what this run earned, while the stored key keeps the best.
  EXPECT_EQ(LevelProgress::of(engine()).stars(), 1);
  EXPECT_EQ(key("K_Starr00"), 2);
  EXPECT_EQ(key("K_Score00"), 40);
  EXPECT_EQ(key("K_Starrr0"), 7);
  EXPECT_EQ(key("K_HighScore0"), 150);
  EXPECT_EQ(key("K_Starrr1"), 0);  // the other map is untouched
}

TEST_F(StarRatingTest, AReferenceScoreThatCannotBeHadStopsTheRatingBeforeAnythingIsSaved) {
  complete(0, 1, 60);
  clearLevel(engine());
  EnterLevel(engine(), 0, 0);
  // Without a building the reference score can't be summed, so recordResult() throws before it
  // writes.
  NewLevelSelectParent::Instance(engine())->entries(0).child(0).getComponent<LevelManager>()->EnemyPrefab.clear();
  EXPECT_THROW(LevelProgress::of(engine()).recordResult(engine()), std::runtime_error);
  EXPECT_EQ(LevelProgress::of(engine()).stars(), std::nullopt);
  EXPECT_EQ(key("K_Starr00"), 0);
  EXPECT_EQ(key("K_Score00"), 0);
  // The 3 stars come from the level finished at the start; the failed rating leaves the total as
  // it was.
  EXPECT_EQ(key("K_Starrr0"), 3);
}

TEST_F(StarRatingTest, CompletingALevelOpensTheNextAndTheLastOneTheNextMap) {
  complete(0, 1, 60);
  EXPECT_EQ(key("K_Level0"), 2);
  EXPECT_TRUE(LevelCompleteScript::Instance(engine())->NextButton->activeSelf());
  complete(0, 0, 60);
  // Finishing level 0 alone would open index 1, below the stored 2.
  EXPECT_EQ(key("K_Level0"), 2);  // never lowered
  EXPECT_EQ(key("K_Map1"), 0);
  complete(0, 2, 60);
  EXPECT_EQ(key("K_Level0"), 2);  // the last index, not the level count
  EXPECT_EQ(key("K_Map1"), 1);
  EXPECT_FALSE(LevelCompleteScript::Instance(engine())->NextButton->activeSelf());
  // A higher value already stored must survive finishing the last level again.
  store().setInt(keys::Map1(), 5);
  complete(0, 2, 60);
  EXPECT_EQ(key("K_Map1"), 5);
}

TEST_F(StarRatingTest, TheBlackOverlayGoesAtTheNextPhysicsStepUnlessTimeStandsStill) {
  EnterLevel(engine(), 0, 0);
  eng::GameObject& black = *PlayingScript::Instance(engine())->blackPanel.get();
  EXPECT_FALSE(black.activeSelf());
  black.setActive(true);
  frames(1);
  EXPECT_FALSE(black.activeSelf());
  // At time scale 0 no physics step comes, so the overlay outlasts all three frames.
  engine().time().setTimeScale(0);
  black.setActive(true);
  frames(3);
  EXPECT_TRUE(black.activeSelf());
  engine().time().setTimeScale(1);
}

TEST_F(StarRatingTest, PlayUIStartsWithAZeroScoreAndThePlayingInterface) {
  // A leftover score is put in the label, so the 0 read later must have been written on entry.
  labelOf(*HUD::Instance(engine())._scoreDisplay.get())->text = "990";
  EnterLevel(engine(), 1, 2);
  EXPECT_EQ(labelOf(*HUD::Instance(engine())._scoreDisplay.get())->text, "0");
  EXPECT_EQ(LevelProgress::of(engine()).score(), 0u);
  EXPECT_TRUE(PlayingScript::Instance(engine())->PlayingPanel->activeSelf());
  EXPECT_TRUE(PlayingScript::Instance(engine())->GameController->activeSelf());
}

}  // namespace
