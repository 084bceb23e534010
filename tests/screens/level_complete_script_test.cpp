// The level-complete screen as it opens: rating before unlocking, the stars one
// by one, the last level of a map, and Next.
#include <gtest/gtest.h>

#include "platform/setup_error.h"
#include "presentation/label.h"
#include "screens/home_scene_fixture.h"
#include "screens/level_complete_script.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/playing_script.h"
#include "world/game_world.h"
#include "world/level_entry.h"
#include "world/level_progress.h"
#include "world/progress_keys.h"

namespace {

namespace keys = progress_keys;

// Checks what finishing a level stores and shows, without playing one: a level is entered, cleared
// gives it a score and a recorded result, and then the screen is opened and examined. That order
// matters, since the screen presents the result already recorded for the current level. Outcomes
// are read from the level's progress, from the store and from the panel's own objects, and the
// timed parts are stepped in frames at 60 a second.
class LevelCompleteTest : public HomeSceneTest {
 protected:
  // Looked up again on each call, because openHome reloads the scene inside the loops below and a
  // kept reference would point into the old one.
  LevelCompleteScript& screen() { return *LevelCompleteScript::Instance(engine()).get(); }
  eng::GameObject& star(std::size_t i) { return screen().Star->child(i); }
  bool filled(std::size_t i) { return star(i).getComponent<eng::Image>()->sprite == screen().StarFill[0]; }
  std::int32_t levelsPerMap() {
    // There is one background for each level of a map, so their number gives the level count and
    // count - 1 the index of the last level.
    return static_cast<std::int32_t>(NewLevelSelectScript::Instance(engine())->LevelBG.size());
  }
  // The reference score of the current level, whose thirds the stars are rated by.
  std::int32_t reference() {
    // Depends on the chosen level, so it has meaning only after enterLevel.
    return static_cast<std::int32_t>(
        eng::requireComponent<LevelManager>(ChosenLevel::of(engine()).entry(), "the entry").referenceScore());
  }
};

TEST_F(LevelCompleteTest, OpeningRatesSavesThenUnlocksTheNextLevel) {
  openHome();
  enterLevel(0, 0);
  // A score equal to the reference lies in the top third and must earn all three stars.
  cleared(static_cast<std::uint32_t>(reference()));
  screen().LevelcompleteUI();
  EXPECT_EQ(adverts->requested, 1);
  EXPECT_TRUE(screen().LevelCompletePanel->activeSelf());
  EXPECT_EQ(LevelProgress::of(engine()).stars(), 3);
  EXPECT_EQ(keys::read(store(), keys::Starr(0, 0)), 3);
  EXPECT_EQ(keys::read(store(), keys::Score(0, 0)), reference());
  // The stored value is the index of the furthest open level: finishing level 0 stores 1.
  EXPECT_EQ(keys::read(store(), keys::Level(0)), 1);
  EXPECT_EQ(labelOf(*screen().Score.get())->text, std::to_string(reference()));
  // The backdrop starts fully transparent and fades in. After 31 frames, just over half a second,
  // it must have stopped at an alpha of 120 out of 255.
  EXPECT_EQ(screen().LevelCompletePanel->getComponent<eng::Image>()->color.a, 0);
  frames(31);
  EXPECT_FLOAT_EQ(screen().LevelCompletePanel->getComponent<eng::Image>()->color.a, 120.0f / 255.0f);
}

TEST_F(LevelCompleteTest, AFailedRatingUnlocksNothing) {
  openHome();
  enterLevel(0, 0);
  // With no enemies listed the level cannot be rated, and recordResult, called by cleared, throws.
  ChosenLevel::of(engine()).entry().getComponent<LevelManager>()->EnemyPrefab.clear();
  EXPECT_THROW(cleared(0), std::runtime_error);
  // The fallback of -1 tells a key that was never written from a stored zero.
  EXPECT_EQ(store().getInt(keys::Level(0), -1), -1);
  EXPECT_EQ(store().getInt(keys::Starr(0, 0), -1), -1);
}

TEST_F(LevelCompleteTest, StarsAppearHalfASecondApartFilledUpToTheRating) {
  struct Case {
    std::int32_t stars;
    std::int32_t thirds;  // of the reference score
  } cases[] = {{1, 1}, {2, 2}, {3, 3}};
  struct Moment {
    int frames;                                                // after opening, at 60 frames a second
    int shownStars;                                            // shown so far
  } moments[] = {{0, 1}, {29, 1}, {32, 2}, {59, 2}, {63, 3}};  // each wait ends on the frame after it is due
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    openHome();
    enterLevel(0, 0);
    // The division comes first and drops the remainder, so the scores are whole multiples of one
    // third: a reference of 80 would give 26, 52 and 78, the last a little under the full
    // reference.
    cleared(static_cast<std::uint32_t>(c.thirds * (reference() / 3)));
    screen().LevelCompleteAd();
    ASSERT_EQ(LevelProgress::of(engine()).stars(), c.stars);
    int at = 0;
    for (const auto& m : moments) {
      SCOPED_TRACE(m.frames);
      // Moments count from the opening, so only the difference is run: 0, 29, 3, 27 and then 4
      // frames.
      frames(m.frames - at);
      at = m.frames;
      for (std::size_t i = 0; i < 3; ++i) {
        // How many stars are visible depends on time alone. All three appear even for a rating of
        // one; the rating decides only which of them are filled.
        const bool shown = static_cast<int>(i) < m.shownStars;
        EXPECT_EQ(star(i).activeSelf(), shown) << i;
        if (shown) {
          EXPECT_EQ(filled(i), static_cast<std::int32_t>(i) < c.stars) << i;
        }
      }
    }
  }
}

// The banner says which map opened; the last map's last level opens none.
TEST_F(LevelCompleteTest, TheLastLevelOfAMapHidesNextUnlocksTheNextMapAndSaysSo) {
  struct Case {
    const char* name;
    int map;
    bool last;
    int map1Before;  // -1: absent
    int map1After;
    const char* banner;  // none: hidden
  } cases[] = {
      {"not the last level", 0, false, -1, -1, nullptr},
      {"last level, first time", 0, true, -1, 1, "Map 2 is open!"},
      {"last level, a later map already open", 0, true, 3, 3, "Map 2 is open!"},
      {"the last map's last level", 2, true, 2, 3, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own starting locks; the map opened by one would otherwise carry over
    // into the next.
    store().deleteAll();
    if (c.map1Before >= 0) store().setInt(keys::Map1(), c.map1Before);
    openHome();
    // The ordinary case takes the last level but one, so the level it unlocks is the last of the
    // map.
    const int level = c.last ? levelsPerMap() - 1 : levelsPerMap() - 2;
    enterLevel(c.map, level);
    cleared(0);
    screen().LevelCompleteAd();
    EXPECT_EQ(screen().NextButton->activeSelf(), !c.last);
    // The stored map index only rises: finishing map 0 writes 1 into an empty store but leaves a
    // stored 3 alone.
    EXPECT_EQ(store().getInt(keys::Map1(), -1), c.map1After);
    // The unlocked level stops at the last index. With four levels, finishing index 2 stores 3,
    // and finishing index 3 stores 3 as well.
    EXPECT_EQ(keys::read(store(), keys::Level(c.map)), c.last ? level : level + 1);
    // A cleared level earns at least one star, even with a score of zero.
    EXPECT_EQ(keys::read(store(), keys::Starr(c.map, level)), 1);
    EXPECT_EQ(screen().NextMapBanner->activeSelf(), c.banner != nullptr);
    if (c.banner) {
      EXPECT_EQ(labelOf(*screen().NextMapBanner.get())->text, c.banner);
    }
  }
}

TEST_F(LevelCompleteTest, NextBuildsTheFollowingLevelFromAScoreOfZero) {
  openHome();
  enterLevel(0, 0);
  cleared(static_cast<std::uint32_t>(reference()));
  screen().LevelCompleteAd();
  // Long enough for the third star, due by frame 63, so Next is pressed on a finished screen.
  frames(70);
  screen().Next();
  EXPECT_TRUE(shown("Canvas/LoadingPanel"));
  EXPECT_FALSE(screen().LevelCompletePanel->activeSelf());
  EXPECT_EQ(LevelProgress::of(engine()).score(), 0u);
  EXPECT_EQ(ChosenLevel::of(engine()).level, 1);
  // Objects in the tree are numbered from 1 and the code's indices from 0, so level index 1 is
  // Level2.
  EXPECT_FALSE(shown("LevelTrees/Map1/Entries/Level1"));
  EXPECT_TRUE(shown("LevelTrees/Map1/Entries/Level2"));
  // The loading panel stays for half a second, and the birds are created only when it goes: none
  // at 29 frames, all of them at 31.
  frames(29);
  EXPECT_TRUE(shown("Canvas/LoadingPanel"));
  EXPECT_EQ(GameWorldVorrel::Instance(engine()).GetBirdsAvailableAmount(), 0);
  frames(2);
  EXPECT_FALSE(shown("Canvas/LoadingPanel"));
  const auto& birds = ChosenLevel::of(engine()).entry().getComponent<LevelManager>()->BirdsPrefab;
  EXPECT_EQ(GameWorldVorrel::Instance(engine()).GetBirdsAvailableAmount(), static_cast<std::int32_t>(birds.size()));
  // Opening through LevelCompleteAd asks for no advert, unlike LevelcompleteUI above, and neither
  // does Next.
  EXPECT_EQ(adverts->requested, 0);
}

}  // namespace
