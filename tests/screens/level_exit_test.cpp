// The ways out of a running level from the three screens, and the world
// teardown they share.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/gameover_script.h"
#include "screens/home_scene_fixture.h"
#include "screens/level_complete_script.h"
#include "screens/level_grid.h"
#include "screens/map_screen.h"
#include "screens/pause_script.h"
#include "screens/playing_script.h"
#include "screens/world_teardown.h"
#include "world/game_world.h"
#include "world/level_entry.h"
#include "world/level_progress.h"

namespace {

// Puts a level into a known state, opens one of the three screens over it, presses one of its
// buttons by name and checks what is left. The buttons look alike but differ in adverts, the black
// panel, the trees they hide and the time scale, so a table spells out each combination. Every way
// out empties the world's lists of birds and pigs at once, while the objects themselves last until
// the end of the frame, which the last test follows on its own.
class LevelExitTest : public HomeSceneTest {
 protected:
  // In level 1 of map 2 with the other maps' trees shown too, so which trees a
  // flow hides can be told apart; the screen is opened as the game opens it.
  void openOn(const std::string& screen) {
    openHome();
    enterLevel(1, 0);
    for (const char* tree : {"LevelTrees/Map1", "LevelTrees/Map3"}) object(tree).setActive(true);
    // Switched on by hand, so that a flow that hides it can be told from one that leaves it alone.
    PlayingScript::Instance(engine())->blackPanel->setActive(true);
    if (screen == "LevelComplete") LevelCompleteScript::Instance(engine())->LevelcompleteUI();
    if (screen == "GameOver") GameoverScript::Instance(engine())->GameoverUI();
    if (screen == "PausePanel") PlayingScript::Instance(engine())->Pause();
    // Opening a screen can itself ask for an advert, as LevelcompleteUI does, so the count starts
    // again here and covers the button alone.
    adverts->requested = 0;
  }
  std::function<void()> button(const std::string& screen, const std::string& op) {
    // The casts give all three branches one type, which the conditional operator needs. Any name
    // other than the first two selects the pause screen.
    eng::Component* c = screen == "LevelComplete"
                            ? static_cast<eng::Component*>(LevelCompleteScript::Instance(engine()).get())
                        : screen == "GameOver" ? static_cast<eng::Component*>(GameoverScript::Instance(engine()).get())
                                               : static_cast<eng::Component*>(PauseScript::Instance(engine()).get());
    // Keeps a plain pointer into the loaded scene, so the result must be used before the scene is
    // loaded again. The test fails if the component does not answer to the name.
    return [c, op] { ASSERT_TRUE(c->call(eng::OpName::fromText(op))); };
  }
};

TEST_F(LevelExitTest, EachScreensButtonsFollowTheirFamily) {
  struct Case {
    const char* screen;
    const char* op;
    int adverts;
    bool blackPanelHidden;
    bool otherTreesHidden;  // the trees of maps 1 and 3
    const char* opens;      // the screen shown afterwards, or "" for the level again
  } cases[] = {
      {"LevelComplete", "Restart", 0, true, false, ""},
      {"GameOver", "Restart", 0, true, false, ""},
      {"PausePanel", "Restart", 1, false, false, ""},
      {"LevelComplete", "Home", 0, true, false, "Canvas/HomeScreen"},
      {"GameOver", "Home", 0, true, false, "Canvas/HomeScreen"},
      {"PausePanel", "Home", 0, false, false, "Canvas/HomeScreen"},
      {"LevelComplete", "Level", 0, true, true, "Canvas/LevelGrid"},
      {"GameOver", "Level", 0, true, false, "Canvas/LevelGrid"},
      {"PausePanel", "Level", 0, false, true, "Canvas/LevelGrid"},
  };
  // Every case loads the scene again through openOn, so the nine combinations do not build on each
  // other.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.op);
    openOn(c.screen);
    stopClick();
    // Set in memory after loading, because the fresh store starts with the sound off and every
    // button here is expected to click.
    SoundManager::Instance(engine())->isSoundH = true;
    // Only the pause screen, which stopped time, sets it going again.
    const bool pause = std::string(c.screen) == "PausePanel";
    // Half speed is neither stopped nor normal, so if a button of the other two screens touched
    // the time scale, it would show.
    if (!pause) engine().time().setTimeScale(0.5f);
    button(c.screen, c.op)();
    EXPECT_TRUE(clicked());
    EXPECT_EQ(adverts->requested, c.adverts);
    EXPECT_EQ(engine().time().timeScale(), pause ? 1 : 0.5f);
    EXPECT_FALSE(shown(std::string("Canvas/") + c.screen));
    EXPECT_EQ(PlayingScript::Instance(engine())->blackPanel->activeSelf(), !c.blackPanelHidden);
    // Holds for Restart as well: no frame has run yet, so the old level is already gone from the
    // lists and the new one is not built.
    EXPECT_EQ(GameWorldVorrel::Instance(engine()).GetPigsAvailableAmount(), 0);
    EXPECT_EQ(GameWorldVorrel::Instance(engine()).GetBirdsAvailableAmount(), 0);
    const bool leaves = *c.opens != '\0';
    EXPECT_EQ(object("LevelTrees/Map1").activeSelf(), !c.otherTreesHidden);
    EXPECT_EQ(object("LevelTrees/Map3").activeSelf(), !c.otherTreesHidden);
    // The tree of the level being played is hidden on the way out, but Restart needs it and keeps
    // it.
    EXPECT_EQ(object("LevelTrees/Map2").activeSelf(), !leaves);
    EXPECT_EQ(shown("Canvas/PlayingPanel"), !leaves);
    EXPECT_EQ(shown("Canvas/GameController"), !leaves);
    if (leaves) {
      EXPECT_TRUE(shown(c.opens));
      // Repeated here because continue skips the same line at the end of the loop, and the half
      // speed would otherwise reach the next case.
      engine().time().setTimeScale(1);
      continue;
    }
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
    EXPECT_EQ(LevelProgress::of(engine()).score(), 0u);
    // At normal speed half a second is 30 frames, at half speed 60; one more in each case lets the
    // wait end.
    frames(pause ? 31 : 61);  // half a second of game time
    EXPECT_FALSE(shown("Canvas/LoadingPanel"));
    EXPECT_GT(GameWorldVorrel::Instance(engine()).GetBirdsAvailableAmount(), 0);
    EXPECT_EQ(ChosenLevel::of(engine()).map, 1);
    // Restart must come back to the level openOn entered, index 1 for Map2 and index 0 for its
    // first level.
    EXPECT_EQ(ChosenLevel::of(engine()).level, 0);
    engine().time().setTimeScale(1);
  }
}

// Tells, as it goes, which container it was in.
class Witness : public eng::Component {
  ENG_COMPONENT(Witness, eng::Component)
  static inline std::vector<std::string>* log = nullptr;
  // Asks for the parent's name, so it relies on the container still being there when its child is
  // destroyed.
  void onDestroy() override { log->push_back(gameObject().parent()->name()); }
};

// The home screen shares the first map's scenery: back from any level, by any
// way, it looks as it did at first start.
TEST_F(LevelExitTest, HomeShowsItsSceneryAfterEveryWayBack) {
  struct Case {
    int map;
    const char* screen;
    const char* op;
  } cases[] = {{0, "PausePanel", "Home"}, {0, "GameOver", "Home"},    {0, "LevelComplete", "Home"},
               {2, "PausePanel", "Home"}, {0, "PausePanel", "Level"}, {1, "LevelComplete", "Level"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.op + " from map " + std::to_string(c.map + 1));
    // Loading again resets the scenery, so each way back is judged by itself and not by what the
    // previous case left.
    openHome();
    enterLevel(c.map, 0);
    if (std::string(c.screen) == "LevelComplete") LevelCompleteScript::Instance(engine())->LevelcompleteUI();
    if (std::string(c.screen) == "GameOver") GameoverScript::Instance(engine())->GameoverUI();
    if (std::string(c.screen) == "PausePanel") PlayingScript::Instance(engine())->Pause();
    button(c.screen, c.op)();
    if (std::string(c.op) == "Level") {
      // The Level button stops at the level grid, so two steps back remain: from the grid to the
      // map screen, and from there to the home screen.
      NewParentScript::Instance(engine())->Back();
      NewLevelScript::Instance(engine())->Back();
    }
    frames(1);
    EXPECT_TRUE(shown("Canvas/HomeScreen"));
    EXPECT_TRUE(shown("LevelTrees/Map1/Scenery"));
    // Matters most for the case that leaves map 3: its scenery must go and the first map's must
    // return, though that map was never entered.
    EXPECT_FALSE(shown("LevelTrees/Map2/Scenery"));
    EXPECT_FALSE(shown("LevelTrees/Map3/Scenery"));
  }
}

TEST_F(LevelExitTest, TeardownEmptiesTheListsAtOnceAndTheContainersAtTheEndOfTheFrame) {
  openHome();
  enterLevel(0, 0);
  std::vector<std::string> destroyed;
  // addComponent takes no arguments here, so the witnesses find the local list through this static
  // pointer. It has to be set before the frame that destroys them.
  Witness::log = &destroyed;
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  // One witness goes into each container, added in the opposite order to the one expected below,
  // so the result cannot simply repeat the order of creation.
  for (eng::GameObject* container :
       {world.AddParent.get(), world._pigsTransform.get(), world._birdsTransform.get(), world._blocksTransform.get()})
    scene().createObject("Witness", container).addComponent<Witness>();
  // Makes sure there is something to remove; on an empty world the checks below would pass without
  // proving anything.
  ASSERT_GT(world.GetPigsAvailableAmount(), 0);
  WorldTeardown(engine());
  EXPECT_EQ(world.GetPigsAvailableAmount(), 0);
  EXPECT_EQ(world.GetBirdsAvailableAmount(), 0);
  // The blocks are only marked for destruction so far: still children of their container, and no
  // witness has been told.
  EXPECT_GT(world._blocksTransform->childCount(), 0u);
  EXPECT_TRUE(destroyed.empty());
  // Ending the frame carries out the pending destruction.
  frames(1);
  for (eng::GameObject* container :
       {world._blocksTransform.get(), world._birdsTransform.get(), world._pigsTransform.get(), world.AddParent.get()})
    EXPECT_EQ(container->childCount(), 0u) << container->name();
  // The containers are emptied in a fixed order: blocks, birds, pigs, then added objects.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Blocks", "Birds", "Pigs", "AddedObjects"}));
  // The list is local to the test, so the pointer must not outlive it.
  Witness::log = nullptr;
}

}  // namespace
