// The map screen and the level grid read locks, stars and high scores from the
// progress store; an unlocked level button leads through the level trees into play.
#include <gtest/gtest.h>

#include "platform/setup_error.h"
#include "screens/home_script.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/map_screen.h"
#include "screens/playing_script.h"
#include "support/level_scene_test.h"
#include "world/level_entry.h"
#include "world/progress_keys.h"

namespace {

namespace keys = progress_keys;

// Tests the way from the map screen through the level grid into play, on a small scene built for
// the purpose, with the real buttons' Selected handlers called directly. Progress is written to
// the store first and open is called afterwards, because the screens work out their locks, stars
// and scores as they open. Stored locks are the index of the furthest open map or level, so
// everything up to that index is open. The helpers read the state back from what a button
// displays, such as sprites, colours and active children.
class LevelSelectionTest : public LevelSceneTest {
 protected:
  // Three maps of four levels; the map screen opened as the home screen's Play opens it.
  void open() {
    building(blockAt("box", 0, 0.5f, 30));
    const TestLevel level{{"BirdRed"}, {"Characters/Pigs/BasicSmall"}};
    // The outer vector holds the maps and the inner one their levels, each a copy of the same
    // level with one bird and one pig.
    load(std::vector<std::vector<TestLevel>>(3, std::vector<TestLevel>(4, level)));
    frames(1);
    NewLevelScript::Instance(engine())->NewLevelUI();
  }
  NewLevelScript& maps() { return *NewLevelScript::Instance(engine()).get(); }
  NewParentScript& grid() { return *NewParentScript::Instance(engine()).get(); }
  eng::GameObject& mapButton(std::size_t m) { return maps().Maps->child(m); }
  eng::GameObject& levelButton(std::size_t m, std::size_t l) {
    return grid().levelButtons(static_cast<int>(m)).child(l);
  }
  static int filled(const eng::GameObject& stars, const eng::SpriteRef& full) {
    int n = 0;
    // A star counts as filled when it carries the given sprite; the comparison adds 1 or 0.
    for (std::size_t i = 0; i < stars.childCount(); ++i) n += stars.child(i).getComponent<eng::Image>()->sprite == full;
    return n;
  }
  int mapStars(std::size_t m) {
    // The map screen and the grid each hold their own star sprites, so each count must compare
    // with those of its own screen.
    return filled(*mapButton(m).getComponent<MapSelect>()->Star.get(), maps().StarFill[0]);
  }
  int levelStars(std::size_t m, std::size_t l) {
    return filled(*levelButton(m, l).getComponent<LevelSelect>()->Star.get(), grid().StarFill[0]);
  }
  bool mapOpen(std::size_t m) {
    eng::GameObject& b = mapButton(m);
    // The first child is the open face and the second the locked one. Exactly one may be active;
    // both or neither fails the test.
    EXPECT_NE(b.child(0).activeSelf(), b.child(1).activeSelf()) << "one face at a time";
    return b.getComponent<MapSelect>()->unlocked() && b.child(0).activeSelf();
  }
  bool levelOpen(std::size_t m, std::size_t l) {
    eng::GameObject& b = levelButton(m, l);
    // On a level button the number comes first, so the open and locked faces are children 1 and 2
    // and not 0 and 1 as on a map button.
    EXPECT_NE(b.child(1).activeSelf(), b.child(2).activeSelf()) << "one face at a time";
    const bool open = b.getComponent<eng::Image>()->sprite == grid().NumberFill[0];
    // The number's colour has to agree with the button's sprite, whichever state that is.
    EXPECT_EQ(b.child(0).getComponent<eng::Text>()->color,
              open ? NewParentScript::kUnlockedNumber : NewParentScript::kLockedNumber);
    return open && b.child(1).activeSelf();
  }
  std::string highScore(std::size_t m) { return mapButton(m).getComponent<MapSelect>()->HighScore->text; }
};

TEST(MapStars, OneUpToTenTwoUpToTwentyThenThree) {
  // Both sides of each limit are tried: 10 gives one star and 11 two, 20 gives two and 21 three. A
  // sum of zero still gives one.
  const std::pair<int, int> cases[] = {{0, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}};
  for (auto [sum, stars] : cases) EXPECT_EQ(NewLevelScript::MapStars(sum), stars) << sum;
}

// Fixes the actual values, which levelOpen cannot do: it compares with the same constants and
// would accept them changed.
TEST(NumberColours, AreTheTwoOfTheGrid) {
  EXPECT_EQ(NewParentScript::kUnlockedNumber, (eng::Color{3 / 255.0f, 99 / 255.0f, 155 / 255.0f, 1}));
  EXPECT_EQ(NewParentScript::kLockedNumber, (eng::Color{212 / 255.0f, 148 / 255.0f, 63 / 255.0f, 1}));
}

TEST_F(LevelSelectionTest, AFreshStoreOpensTheFirstMapAndItsFirstLevelOnly) {
  open();
  EXPECT_TRUE(maps().NewlevelPanel->activeSelf());
  EXPECT_TRUE(mapOpen(0));
  EXPECT_EQ(mapStars(0), 1);  // an open map with no stars yet shows one
  for (std::size_t m : {1u, 2u}) EXPECT_FALSE(mapOpen(m)) << m;
  for (std::size_t m = 0; m < 3; ++m) EXPECT_EQ(highScore(m), "0");

  // The call on the button swaps the two panels at once, with no frame in between.
  mapButton(0).getComponent<MapSelect>()->Selected(0);
  EXPECT_FALSE(maps().NewlevelPanel->activeSelf());
  EXPECT_TRUE(grid().NewParentPanel->activeSelf());
  EXPECT_TRUE(levelOpen(0, 0));
  for (std::size_t l = 1; l < 4; ++l) EXPECT_FALSE(levelOpen(0, l)) << l;
  // Unlike a map, an open level without stars shows none.
  for (std::size_t l = 0; l < 4; ++l) EXPECT_EQ(levelStars(0, l), 0) << l;
}

// A map's totals are summed from its levels, whatever stale totals the store holds.
TEST_F(LevelSelectionTest, StoredProgressShowsLocksStarsAndHighScores) {
  // The furthest open map is index 1, so the first two are open and the third stays locked.
  store().setInt(keys::Map1(), 1);
  // Twelve falls between 11 and 20, so the map shows two stars.
  for (int l = 0; l < 4; ++l) store().setInt(keys::Starr(0, l), 3);  // 12 stars of the map's 4 levels
  store().setInt(keys::Score(0, 0), 600);
  store().setInt(keys::Score(0, 3), 40);
  // The map has levels 0 to 3 only, so its high score must be 600 + 40 = 640, without this 1000.
  store().setInt(keys::Score(0, 4), 1000);  // no such level
  // Old totals that disagree with the levels on purpose: showing one star or a score of 5 would
  // mean they had been used.
  store().setInt(keys::Starrr(0), 1);
  store().setInt(keys::HighScore(0), 5);
  for (int l = 0; l < 4; ++l) store().setInt(keys::Starr(2, l), 3);  // a locked map shows no rating
  store().setInt(keys::Score(2, 1), 75);
  // Opens levels 0, 1 and 2 of the second map and leaves level 3 locked.
  store().setInt(keys::Level(1), 2);
  store().setInt(keys::Starr(1, 0), 3);
  store().setInt(keys::Starr(1, 1), 2);
  // Capped at 3, the map's sum is 3 + 2 + 3 = 8 and earns one star; with the 7 taken as it stands
  // it would be 12 and earn two.
  store().setInt(keys::Starr(1, 3), 7);  // read as the most there is
  open();
  EXPECT_TRUE(mapOpen(0));
  EXPECT_TRUE(mapOpen(1));
  EXPECT_FALSE(mapOpen(2));
  EXPECT_EQ(mapStars(0), 2);
  EXPECT_EQ(mapStars(1), 1);
  EXPECT_EQ(highScore(0), "640");
  EXPECT_EQ(highScore(1), "0");
  // A locked map still shows its high score.
  EXPECT_EQ(highScore(2), "75");

  mapButton(1).getComponent<MapSelect>()->Selected(1);
  EXPECT_EQ(ChosenLevel::of(engine()).map, 1);
  EXPECT_TRUE(grid().Panel[1]->activeSelf());
  EXPECT_FALSE(grid().Panel[0]->activeSelf());
  // The last entry is locked and yet shows its three stars: the lock does not hide a level's
  // rating.
  const struct {
    bool open;
    int stars;
  } shown[] = {{true, 3}, {true, 2}, {true, 0}, {false, 3}};
  for (std::size_t l = 0; l < 4; ++l) {
    EXPECT_EQ(levelOpen(1, l), shown[l].open) << l;
    EXPECT_EQ(levelStars(1, l), shown[l].stars) << l;
  }
  // The grid is rebuilt whole each time it opens, whatever it showed before.
  store().setInt(keys::Starr(1, 0), 1);
  grid().Back();
  EXPECT_TRUE(maps().NewlevelPanel->activeSelf());
  EXPECT_FALSE(grid().NewParentPanel->activeSelf());
  // Choosing the map again must show the new value of one star in place of the three drawn before.
  mapButton(1).getComponent<MapSelect>()->Selected(1);
  EXPECT_EQ(levelStars(1, 0), 1);
}

TEST_F(LevelSelectionTest, LockedMapsAndLevelsDoNothing) {
  open();
  // The button of a locked map ignores the press: the chosen map stays 0 and the map screen stays
  // open.
  mapButton(1).getComponent<MapSelect>()->Selected(1);
  EXPECT_EQ(ChosenLevel::of(engine()).map, 0);
  EXPECT_TRUE(maps().NewlevelPanel->activeSelf());
  EXPECT_FALSE(grid().NewParentPanel->activeSelf());

  mapButton(0).getComponent<MapSelect>()->Selected(0);
  // With nothing stored only level 0 is open, so pressing level 2 must change neither the choice
  // nor the screen, and no birds may be created.
  levelButton(0, 2).getComponent<LevelSelect>()->Selected(2);
  EXPECT_EQ(ChosenLevel::of(engine()).level, 0);
  EXPECT_TRUE(grid().NewParentPanel->activeSelf());
  EXPECT_EQ(world().GetBirdsAvailableAmount(), 0);
}

TEST_F(LevelSelectionTest, AnUnlockedLevelShowsItsTreeAndBackgroundAndStartsPlay) {
  // Index 2 opens all three maps, and index 3 below opens all four levels of the second, so the
  // press is not refused.
  store().setInt(keys::Map1(), 2);
  store().setInt(keys::Level(1), 3);
  open();
  mapButton(1).getComponent<MapSelect>()->Selected(1);
  levelButton(1, 3).getComponent<LevelSelect>()->Selected(3);
  EXPECT_EQ(ChosenLevel::of(engine()).map, 1);
  EXPECT_EQ(ChosenLevel::of(engine()).level, 3);
  const auto& trees = NewLevelSelectParent::Instance(engine())->Levels;
  // One tree belongs to each map, so only the chosen map's is active.
  for (std::size_t m = 0; m < trees.size(); ++m) EXPECT_EQ(trees[m]->activeSelf(), m == 1) << m;
  const auto& backgrounds = NewLevelSelectScript::Instance(engine())->LevelBG;
  // Backgrounds go by level index and not by map, so the fourth is shown here although the map is
  // the second.
  for (std::size_t l = 0; l < backgrounds.size(); ++l) EXPECT_EQ(backgrounds[l]->activeSelf(), l == 3) << l;
  EXPECT_FALSE(maps().NewlevelPanel->activeSelf());
  EXPECT_FALSE(grid().NewParentPanel->activeSelf());
  EXPECT_TRUE(PlayingScript::Instance(engine())->PlayingPanel->activeSelf());
  EXPECT_TRUE(PlayingScript::Instance(engine())->GameController->activeSelf());
  // The level is built within the press itself, without the half-second wait that Restart and Next
  // have.
  EXPECT_EQ(world().GetBirdsAvailableAmount(), 1);
  EXPECT_EQ(world().GetPigsAvailableAmount(), 1);
  // The entered level's own reference score, recomputed from its building and pigs.
  EXPECT_EQ(trees[1]->child(1).child(3).getComponent<LevelManager>()->Score_Count, "80");
}

TEST_F(LevelSelectionTest, MoreThanTenMapsOrLevelsAreRejectedAsTheirKeysWouldCollide) {
  building(blockAt("box", 0, 0.5f));
  const TestLevel level{{"BirdRed"}, {}};
  // Each limit is broken alone: one map with eleven levels, then eleven maps with one level each.
  const struct {
    std::vector<std::vector<TestLevel>> maps;
    const char* said;
  } cases[] = {{{std::vector<TestLevel>(11, level)}, "map 1 holds 11 levels"},
               {std::vector<std::vector<TestLevel>>(11, {level}), "11 maps"}};
  for (const auto& c : cases) {
    try {
      load(c.maps);
      // Reached only if load accepted the scene, which is the failure this test looks for.
      ADD_FAILURE() << "loaded";
    } catch (const eng::SetupError& e) {
      // Only a part of the message is compared, so the words around it may change. Maps are
      // counted from 1 in it.
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
  }
  // Ten is the largest number accepted, with indices 0 to 9.
  load({std::vector<TestLevel>(10, level)});
  EXPECT_EQ(NewLevelSelectParent::Instance(engine())->levelCount(0), 10);
}

TEST_F(LevelSelectionTest, BackFromTheMapScreenLeavesItForTheHomeScreen) {
  open();
  maps().Back();
  // Both panels must have changed when Back returns, as no frame is run before the checks.
  EXPECT_FALSE(maps().NewlevelPanel->activeSelf());
  EXPECT_TRUE(HomeScript::Instance(engine())->HomePanel->activeSelf());
}

}  // namespace
