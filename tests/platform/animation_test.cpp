/*
 * Checks how an animator plays the states of a JSON controller: the pictures shown, the squash and
 * wobble of the drawing, the event at a state's end and the errors for bad data. The fixture
 * writes three sprites and a controller, then builds one object with a renderer, a component that
 * counts explosions and an animator. Tests advance time in frames of 1/60 s and read the result
 * from the renderer and the counter. One frame is run before a state is started by hand.
 */
#include "platform/animation.h"

#include <gtest/gtest.h>

#include "platform/class_builder.h"
#include "support/engine_fixture.h"

namespace {

// Receives the animation event. The controller knows Explode only by name, so describe() has to
// register it under that same name.
class Bomb : public eng::Component {
  ENG_COMPONENT(Bomb, eng::Component)
  int explosions = 0;
  void Explode() { ++explosions; }
  static void describe(eng::ClassBuilder<Bomb>& b) { b.op("Explode", &Bomb::Explode); }
};

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"/>)";

class AnimationTest : public EngineTest {
 protected:
  // The files are written before the controller is required. Idle changes its picture every 0.25 s
  // at a rate of 4, fuse ends after 0.5 s with an event, and hop has no pictures and only moves
  // the drawing.
  AnimationTest() {
    writeAsset("sprites/a.svg", kSvg);
    writeAsset("sprites/b.svg", kSvg);
    writeAsset("sprites/c.svg", kSvg);
    writeAsset("animations/Bomb.json", R"({"defaultState": "idle", "states": [
      {"name": "idle", "frames": ["a", "b"], "rate": 4, "loop": true},
      {"name": "fuse", "frames": ["c"], "duration": 0.5, "event": "Explode", "next": "idle"},
      {"name": "hop", "duration": 0.4, "squash": {"amount": 0.2}, "wobble": {"degrees": 10, "cycles": 2}}]})");
    auto& obj = scene().createObject("Bomb");
    renderer = &obj.addComponent<eng::SpriteRenderer>();
    bomb = &obj.addComponent<Bomb>();
    animator = &obj.addComponent<eng::Animator>();
    animator->controller = engine().resources().require<eng::AnimationController>("Bomb");
  }
  std::string spriteShown() const { return renderer->sprite ? renderer->sprite->path : ""; }

  eng::SpriteRenderer* renderer = nullptr;
  Bomb* bomb = nullptr;
  eng::Animator* animator = nullptr;
};

TEST_F(AnimationTest, TheDefaultStateLoopsThroughItsFrames) {
  frames(1);
  EXPECT_EQ(animator->currentStateName(), "idle");
  EXPECT_EQ(spriteShown(), "a");
  frames(15);  // 0.27 s: the second frame
  EXPECT_EQ(spriteShown(), "b");
  frames(15);  // 0.52 s: round again
  EXPECT_EQ(spriteShown(), "a");
}

TEST_F(AnimationTest, AStateThatHasPlayedSendsItsEventThenGoesOn) {
  frames(1);
  animator->Play("fuse");
  // The new state's picture is shown by Play itself, before another frame runs.
  EXPECT_EQ(spriteShown(), "c");
  frames(29);  // 0.483 s
  EXPECT_EQ(bomb->explosions, 0);
  EXPECT_EQ(animator->currentStateName(), "fuse");
  frames(1);  // 0.5 s
  EXPECT_EQ(bomb->explosions, 1);
  EXPECT_EQ(animator->currentStateName(), "idle");
  // Another second in idle must not send the event again.
  frames(60);
  EXPECT_EQ(bomb->explosions, 1);
}

TEST_F(AnimationTest, TransformsPoseTheDrawingOnlyAndEndWhereTheyBegan) {
  frames(1);
  animator->Play("hop");
  // 6 frames are 0.1 s of the 0.4 s. A squash of 0.2 gives 1 + 0.2 in width and 1 - 0.2 in height,
  // while the object's own scale stays at 1.
  frames(6);  // a quarter of the way: the squash at its widest
  EXPECT_NEAR(renderer->poseScale.x, 1.2f, 0.01f);
  EXPECT_NEAR(renderer->poseScale.y, 0.8f, 0.01f);
  EXPECT_EQ(renderer->gameObject().localScale(), (eng::Vec3{1, 1, 1}));
  frames(30);
  EXPECT_EQ(animator->currentStateName(), "hop");  // no loop, no next: it holds its end
  EXPECT_NEAR(animator->normalizedTime(), 1, 1e-5);
  EXPECT_NEAR(renderer->poseScale.x, 1, 1e-4);
  EXPECT_NEAR(renderer->poseRotation, 0, 1e-3);
}

// A state of one picture without squash or wobble is shown once; whatever played
// between two plays of it, each shows its picture at rest.
TEST_F(AnimationTest, AStillStateShowsItsPictureAtRestAfterAMovingOne) {
  frames(1);
  // The second round is the harder one: hop has no pictures, so "c" is still on the renderer and
  // only the pose has to be reset.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    animator->Play("hop");
    frames(6);
    EXPECT_NEAR(renderer->poseScale.x, 1.2f, 0.01f);
    animator->Play("fuse");
    frames(1);
    EXPECT_EQ(spriteShown(), "c");
    EXPECT_EQ(renderer->poseScale, (eng::Vec2{1, 1}));
    EXPECT_EQ(renderer->poseRotation, 0);
  }
}

TEST_F(AnimationTest, ButtonsPlayAStateByItsIndex) {
  frames(1);
  // The index follows the order in the file, so 1 is fuse. The call goes by name and returns
  // whether it was accepted.
  EXPECT_TRUE(animator->call("PlayState", 1));
  EXPECT_EQ(animator->currentStateName(), "fuse");
}

TEST_F(AnimationTest, BadControllersNameTheProblem) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"states": [{"name": "a", "duration": 1, "next": "b"}]})", "/states/0/next: no state \"b\""},
      {R"({"states": [{"name": "a"}]})", "/states/0: a state needs frames or a duration"},
      {R"({"states": [{"name": "a", "duration": 1}, {"name": "a", "duration": 1}]})", "/states/1/name: a second state"},
      {R"({"defaultState": "z", "states": [{"name": "a", "duration": 1}]})", "/defaultState: no state \"z\""},
      {R"({"states": [{"name": "a", "duration": 1, "speed": 2}]})", "/states/0/speed: unknown field"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    writeAsset("animations/Bad.json", c.json);
    // A new store each round reads the rewritten file, with nothing kept from the case before.
    eng::ResourceStore fresh({assets()}, engine().classes());
    try {
      fresh.require<eng::AnimationController>("Bad");
      ADD_FAILURE() << "no error";
    } catch (const eng::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
