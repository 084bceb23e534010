// The world tells the rest of the game what happened through its events; without a
// level selection to name its entry it cannot build a level.
#include "world/world_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pieces/bird.h"
#include "pieces/pig.h"
#include "platform/setup_error.h"
#include "support/game_fixture.h"
#include "support/mini_level.h"
#include "world/game_world.h"

namespace {

// Records what the world publishes and compares it with the exact list expected. A bare component
// serves as the listener, because a subscription belongs to a component and ends with it. The
// outcome tests load a one-bird, one-pig level, subscribe to its events, then kill the pig or the
// bird and wait for the decision.
class Ear : public eng::Component {
  ENG_COMPONENT(Ear, eng::Component)
};

class WorldEventsTest : public GameTest {
 protected:
  WorldEvents& events() { return WorldEvents::of(engine()); }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(engine()); }
  // Each call makes a new object in the current scene, so a listener goes when its object or scene
  // does.
  Ear& ear(const std::string& name = "Ear") { return scene().createObject(name).addComponent<Ear>(); }

  // A level of one bird and one pig, with an ear on every outcome.
  void loadAndListen() {
    writeAsset("scenes/Mini.json",
               miniLevel(birdAt("Bird1", -9.15f, -2.03f), pieceAt("Pig", "Characters/Pigs/BasicSmall", 5, -3.1f)));
    engine().scenes().loadNow("Mini");
    frames(1);
    // Made after the load so that it belongs to the new scene. A listener surviving from an
    // earlier case would enter each event twice.
    Ear& e = ear();
    events().BlackOverlay.subscribe(e, [this] { heard.push_back("overlay"); });
    events().LevelCleared.subscribe(e, [this] { heard.push_back("cleared"); });
    events().LevelFailed.subscribe(e, [this] { heard.push_back("failed"); });
    events().LevelGivenUp.subscribe(e, [this] { heard.push_back("given up"); });
    events().PointsScored.subscribe(
        e, [this](std::uint32_t points, eng::Vec3) { heard.push_back(std::to_string(points) + " points"); });
  }

  std::vector<std::string> heard;
};

TEST_F(WorldEventsTest, ListenersHearInTheOrderTheySubscribedWhileTheyLive) {
  WorldEvent<int> event;
  std::vector<std::string> calls;
  Ear& first = ear("First");
  Ear& second = ear("Second");
  event.subscribe(first, [&](int v) { calls.push_back("first " + std::to_string(v)); });
  event.subscribe(second, [&](int v) {
    calls.push_back("second " + std::to_string(v));
    // Joining while the news goes round: heard from the next publish on.
    event.subscribe(second, [&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  event.publish(1);
  // The frame that follows lets the destruction take effect before the second publish.
  first.gameObject().destroy();
  frames(1);
  event.publish(2);
  // The second publish adds another late listener, which would be heard from a third publish on,
  // so "late 2" stands here once.
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2", "late 2"}));
}

TEST_F(WorldEventsTest, EachOutcomeComesAfterTheBlackOverlay) {
  struct Case {
    const char* name;
    // The bird dies in both cases without a dead pig; this number alone decides between failed (2)
    // and given up (1).
    int timesToGiveUp;
    bool pigDies;
    std::vector<std::string> heard;
  } cases[] = {
      {"cleared", 2, true, {"50 points", "overlay", "cleared"}},
      {"failed", 2, false, {"overlay", "failed"}},
      {"given up", 1, false, {"overlay", "given up"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    loadAndListen();
    // Set after loading, since each load brings a new world.
    world()._timesToGiveUp = c.timesToGiveUp;
    if (c.pigDies)
      dynamic_cast<TivPig&>(*world()._pigs.front().get()).DealDamage(1000);
    else
      world().GetCurrentBird()->Die(true);
    // A level given up must end this wait too, though it has no query of its own here.
    ASSERT_TRUE(runUntil([&] { return world().LevelCleared() || world().LevelFailed(); }, 10));
    // Comparing the whole list also shows that no other outcome was published.
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(WorldEventsTest, AWorldWithNoLevelAndNoLevelSelectionIsASetUpError) {
  std::string level = miniLevel("", "");
  const std::string slingshot =
      R"( {"name": "Slingshot", "template": "Prefabs/GameWorld/Slingshot", "position": [-9.0, -2.83]},)";
  // The text must match miniLevel's line exactly. If it is not found, erase throws
  // std::out_of_range outside the try, so a changed layout fails the test.
  level.erase(level.find(slingshot), slingshot.size());
  writeAsset("scenes/Empty.json", level);
  try {
    // The error may come from the load or from the first frame, so both are inside the try.
    engine().scenes().loadNow("Empty");
    frames(1);
    ADD_FAILURE() << "no set-up error";
  } catch (const eng::SetupError& e) {
    EXPECT_NE(std::string(e.what()).find("no level selection"), std::string::npos) << e.what();
  }
}

}  // namespace
