// The pause screen holds game time; the back action and a lost focus reach the
// screens a player expects.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/class_builder.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/setup_error.h"
#include "screens/back_key.h"
#include "screens/gameover_script.h"
#include "screens/home_scene_fixture.h"
#include "screens/level_complete_script.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/map_screen.h"
#include "screens/pause_script.h"
#include "screens/playing_script.h"
#include "world/game_world.h"
#include "world/level_entry.h"

namespace {

// Plays the home scene frame by frame and reads the outcome from the panels shown, the time scale
// and running counters. A case opens a screen through its script, then pauses, injects a back
// action or changes the focus, and runs at least one frame before it looks. The engine, its time
// scale and the application's focus are shared by the steps of a test, so what one step leaves
// behind is the next step's starting state. Reopening the home scene gives each round of a loop
// the same beginning.
class PauseTest : public HomeSceneTest {
 public:
  // The cases' own steps reach the engine too.
  using HomeSceneTest::engine;

 protected:
  PauseTest() : application(*engine().module<eng::Application>()) {}
  eng::Application& application;
};

// Counts its delayed calls and its routine's steps.
class Ticker : public eng::Component {
  // A component of its own, so both ways of waiting on game time, the repeated call and the
  // coroutine, are counted apart from anything the game does.
  ENG_COMPONENT(Ticker, eng::Component)
  int calls = 0, steps = 0;
  void Tick() { ++calls; }
  eng::Routine Steps() {
    // The routine has no end, so a count that stands still means it was held, not that it
    // finished.
    for (;;) {
      co_await eng::seconds(0.1f);
      ++steps;
    }
  }
  static void describe(eng::ClassBuilder<Ticker>& b) { b.op("Tick", &Ticker::Tick); }
};

TEST_F(PauseTest, PauseHoldsPhysicsDelayedCallsAndRoutinesUntilResume) {
  openHome();
  enterLevel(0, 0);
  auto& ticker = scene().createObject("Ticker").addComponent<Ticker>();
  ticker.InvokeRepeating("Tick", 0.1f, 0.1f);
  ticker.StartCoroutine(ticker.Steps());
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  eng::GameObject& pig = world._pigsTransform->child(0);
  // The pig is sent upward before the pause: a body at rest would keep its height even if physics
  // went on.
  pig.getComponent<eng::Rigidbody2D>()->setVelocity({0, 3});
  frames(2);
  PlayingScript::Instance(engine())->Pause();
  ASSERT_TRUE(shown("Canvas/PausePanel"));
  // The counts are taken after Pause(), so they can be compared for equality after 60 frames;
  // steps run before the pause don't matter.
  const long steps = engine().physicsSteps();
  const eng::Vec3 at = pig.position();
  const int calls = ticker.calls, routineSteps = ticker.steps;
  frames(60);
  EXPECT_EQ(engine().physicsSteps(), steps);
  EXPECT_EQ(pig.position().y, at.y);
  EXPECT_EQ(ticker.calls, calls);
  EXPECT_EQ(ticker.steps, routineSteps);
  PauseScript::Instance(engine())->Resume();
  // The same counts now have to grow. How far is left open, since that depends on the frame
  // length.
  frames(30);
  EXPECT_FALSE(shown("Canvas/PausePanel"));
  EXPECT_GT(engine().physicsSteps(), steps);
  EXPECT_GT(ticker.calls, calls);
  EXPECT_GT(ticker.steps, routineSteps);
}

TEST_F(PauseTest, TheBackActionTakesEachScreensWayBack) {
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas that capture nothing, so the fixture is handed
    // in as an argument.
    void (*open)(PauseTest&);
    const char* shownAfter;
    // An empty text means there is no panel that must be gone, as when a question or the pause
    // panel opens.
    const char* hiddenAfter;
  } cases[] = {
      {"home asks to quit", [](PauseTest&) {}, "Canvas/HomeScreen/QuitPanel", ""},
      {"the quit question says no", [](PauseTest& t) { HomeScript::Instance(t.engine())->AskQuit(); },
       "Canvas/HomeScreen", "Canvas/HomeScreen/QuitPanel"},
      {"the reset question says no", [](PauseTest& t) { HomeScript::Instance(t.engine())->AskReset(); },
       "Canvas/HomeScreen", "Canvas/HomeScreen/ResetPanel"},
      {"map screen to home", [](PauseTest& t) { HomeScript::Instance(t.engine())->play(); }, "Canvas/HomeScreen",
       "Canvas/MapScreen"},
      {"grid to map screen",
       [](PauseTest& t) {
         HomeScript::Instance(t.engine())->play();
         NewParentScript::Instance(t.engine())->NewParentUI(0);
         // This panel is switched off by hand, so the back action meets the grid without it.
         NewLevelScript::Instance(t.engine())->NewlevelPanel->setActive(false);
       },
       "Canvas/MapScreen", "Canvas/LevelGrid"},
      {"playing pauses", [](PauseTest& t) { t.enterLevel(0, 0); }, "Canvas/PausePanel", ""},
      {"pause resumes",
       [](PauseTest& t) {
         t.enterLevel(0, 0);
         PlayingScript::Instance(t.engine())->Pause();
       },
       "Canvas/PlayingPanel", "Canvas/PausePanel"},
      {"game over goes home",
       [](PauseTest& t) {
         t.enterLevel(0, 0);
         GameoverScript::Instance(t.engine())->GameoverUI();
       },
       "Canvas/HomeScreen", "Canvas/GameOver"},
      {"level complete goes home",
       [](PauseTest& t) {
         t.enterLevel(0, 0);
         LevelCompleteScript::Instance(t.engine())->LevelCompleteAd();
       },
       "Canvas/HomeScreen", "Canvas/LevelComplete"},
  };
  eng::Input& input = *engine().module<eng::Input>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from home again, because the one before may have left the game paused or in
    // a level.
    openHome();
    EXPECT_TRUE(application.handlesBack());
    c.open(*this);
    input.injectBack();
    frames(1);
    EXPECT_TRUE(shown(c.shownAfter));
    if (*c.hiddenAfter) {
      EXPECT_FALSE(shown(c.hiddenAfter));
    }
    // Even the first case only asks. The quit is requested by QuitYes() alone, called after the
    // loop.
    EXPECT_FALSE(application.quitRequested());
  }
  HomeScript::Instance(engine())->QuitYes();
  EXPECT_TRUE(application.quitRequested());
}

TEST_F(PauseTest, LosingFocusWhilePlayingPauses) {
  openHome();
  application.setFocused(false);
  frames(1);
  EXPECT_TRUE(shown("Canvas/HomeScreen"));  // nothing to pause on the home screen
  // Focus is given back first, so that the next call is a real change from focused to unfocused.
  application.setFocused(true);
  enterLevel(0, 0);
  application.setFocused(false);
  frames(1);
  EXPECT_TRUE(shown("Canvas/PausePanel"));
  EXPECT_EQ(engine().time().timeScale(), 0);
  // Regained focus doesn't resume: the panel stays until the player closes it.
  application.setFocused(true);
  frames(1);
  EXPECT_TRUE(shown("Canvas/PausePanel"));
}

// While a restarted level loads, time must run for the load to end: neither the
// back key nor a lost focus pauses under the loading overlay; once the level is
// back, a focus still lost pauses it.
TEST_F(PauseTest, NothingPausesWhileALevelLoads) {
  eng::Input& input = *engine().module<eng::Input>();
  for (bool back : {true, false}) {
    SCOPED_TRACE(back ? "back key" : "lost focus");
    openHome();
    enterLevel(0, 0);
    PlayingScript::Instance(engine())->Pause();
    PauseScript::Instance(engine())->Restart();
    ASSERT_TRUE(shown("Canvas/LoadingPanel"));
    if (back) input.injectBack();
    // With back true the focus stays and only the key acts; with back false only the focus is
    // lost. Each round therefore tries one cause.
    application.setFocused(back);
    frames(1);
    EXPECT_FALSE(shown("Canvas/PausePanel"));
    EXPECT_EQ(engine().time().timeScale(), 1);
    frames(40);
    EXPECT_FALSE(shown("Canvas/LoadingPanel"));
    // The level started again: all its birds are there.
    const auto& birds = eng::requireComponent<LevelManager>(ChosenLevel::of(engine()).entry(), "entry").BirdsPrefab;
    EXPECT_EQ(GameWorldVorrel::Instance(engine()).GetBirdsAvailableAmount(), static_cast<std::int32_t>(birds.size()));
    // A back action during the load is dropped, not kept for later, so that round ends unpaused.
    // The focus is still lost after the load in the other round, so the pause panel comes up.
    EXPECT_EQ(shown("Canvas/PausePanel"), !back);
    application.setFocused(true);
  }
}

}  // namespace
