/*
 * Runs the physics through engine frames and checks what a game can observe: positions,
 * velocities, contact and trigger reports, ray casts and the errors for bad data. Tests build
 * objects with the fixture's helpers, advance with frames or stepUntil, and then compare;
 * stepUntil gives a positive result when its condition came true within the limit. Small
 * components defined here sit on the objects and record reports, or change the scene from inside
 * one. Tests that loop over cases in one scene unload or replace it first, so that no body is left
 * over from the case before.
 */
#include "platform/physics.h"

#include <box2d/b2_body.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/box2d/world.h"
#include "support/physics_fixture.h"

namespace {

using eng::Vec2;

// Writes each report down as "kind:name of the other object" and then calls the optional hook. The
// hook comes last, so the entry is in the journal even if the hook disables or destroys something.
class Recorder : public eng::Component {
  ENG_COMPONENT(Recorder, eng::Component)

 public:
  std::vector<std::string> journal;
  // Copies of the reports. They hold pointers to the other object and its components, so they may
  // be followed only while those live.
  std::vector<eng::Collision> hits;
  std::function<void(const eng::Collision&)> onHit;
  std::function<void(eng::Collider2D&)> onEnter;

  void onCollisionEnter(const eng::Collision& c) override {
    journal.push_back("hit:" + c.gameObject->name());
    hits.push_back(c);
    if (onHit) onHit(c);
  }
  void onTriggerEnter(eng::Collider2D& other) override {
    journal.push_back("enter:" + other.gameObject().name());
    if (onEnter) onEnter(other);
  }
  void onTriggerStay(eng::Collider2D& other) override { journal.push_back("stay:" + other.gameObject().name()); }
  void onTriggerExit(eng::Collider2D& other) override { journal.push_back("exit:" + other.gameObject().name()); }
};

// Each handles one kind of report: reports go only to the components whose class handles them.
class StayCounter : public eng::Component {
  ENG_COMPONENT(StayCounter, eng::Component)

 public:
  int stays = 0;
  void onTriggerStay(eng::Collider2D&) override { ++stays; }
};
// The counterpart of StayCounter: with both on one object, a report sent to the wrong class would
// show in the counts.
class ExitCounter : public eng::Component {
  ENG_COMPONENT(ExitCounter, eng::Component)

 public:
  int exits = 0;
  void onTriggerExit(eng::Collider2D&) override { ++exits; }
};

// Replaces the whole scene from inside a report, and touches nothing of itself afterwards.
class SceneSwitcher : public eng::Component {
  ENG_COMPONENT(SceneSwitcher, eng::Component)

 public:
  // Needs an Empty scene among the assets, which the test using this component writes first.
  void onCollisionEnter(const eng::Collision&) override { engine().scenes().loadNow("Empty"); }
};

// Consecutive repeats folded into one entry, with how often each came.
std::vector<std::pair<std::string, int>> runs(const std::vector<std::string>& journal) {
  // For example enter:A, stay:A, stay:A, exit:A becomes (enter:A, 1), (stay:A, 2), (exit:A, 1). An
  // entry that comes back after another one starts a new run.
  std::vector<std::pair<std::string, int>> out;
  for (const auto& e : journal) {
    // A new run starts at 0 because the next line counts its first entry as well as the repeats.
    if (out.empty() || out.back().first != e) out.emplace_back(e, 0);
    ++out.back().second;
  }
  return out;
}

TEST_F(PhysicsTest, AFallingBoxLandsAndSleepsWithExactlyZeroVelocityAndFallsAgainFromWhereItIsPut) {
  ground();
  auto& o = object("Box", {0, 3});
  box(o);
  auto& rb = body(o);
  ASSERT_GT(stepUntil([&] { return rb.isSleeping(); }, 300), 0);
  // Exact comparison is meant: Box2D zeroes a body's velocities when it puts it to sleep.
  EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
  EXPECT_EQ(rb.angularVelocity(), 0.0f);
  // Where the step that put it to sleep left it.
  const b2Body* resting = physics.simulation().box2d().GetBodyList();
  while (resting && resting->GetType() != b2_dynamicBody) resting = resting->GetNext();
  // The loop above stops at the first dynamic body, and the box is the only one in this scene.
  ASSERT_NE(resting, nullptr);
  // Exact again: the object must also receive the pose from the very step in which the body fell
  // asleep, though the body is no longer awake afterwards.
  EXPECT_EQ(o.position().y, resting->GetPosition().y);
  // Box2D keeps resting shapes within a few hundredths of touching.
  EXPECT_NEAR(o.position().y, 0.5f, 0.03f);
  EXPECT_NEAR(o.rotation(), 0.0f, 0.01f);

  // After steps in which only the physics moved anything, the game puts it elsewhere:
  // it falls from there.
  frames(10);
  // The body is asleep, so the move has to wake it as well as shift it; otherwise it would hang at
  // height 3 and the next wait would run out.
  o.setPosition({5, 3, 0});
  ASSERT_GT(stepUntil([&] { return o.position().y < 2; }, 120), 0);
  ASSERT_GT(stepUntil([&] { return rb.isSleeping(); }, 600), 0);
  // It falls straight down, so x must still be the 5 it was given.
  EXPECT_NEAR(o.position().x, 5, 1e-3f);
  EXPECT_NEAR(o.position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, AStackOfTenBoxesSettlesToExactlyZero) {
  ground();
  std::vector<eng::Rigidbody2D*> stack;
  for (int i = 0; i < 10; ++i) {
    // Unit boxes with centres at 0.5, 1.5 and so on up to 9.5 start out just touching, so the
    // stack only has to settle, not fall.
    auto& o = object("Box" + std::to_string(i), {0, 0.5f + i});
    box(o);
    stack.push_back(&body(o));
  }
  auto allAsleep = [&] {
    for (auto* rb : stack)
      if (!rb->isSleeping()) return false;
    return true;
  };
  // All must be asleep at the same moment; one box that keeps waking its neighbours would use up
  // the 600 steps.
  ASSERT_GT(stepUntil(allAsleep, 600), 0);
  for (auto* rb : stack) {
    SCOPED_TRACE(rb->gameObject().name());
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
    EXPECT_NEAR(rb->gameObject().position().x, 0.0f, 0.05f);  // still standing
  }
  // The tolerance is wider than for a single box because the small overlaps or gaps of ten
  // contacts add up at the top.
  EXPECT_NEAR(stack.back()->gameObject().position().y, 9.5f, 0.2f);
}

// A ball set rolling on a gentle slope: rolling resistance stops it where plain
// friction lets it roll on; in the air the resistance does nothing.
TEST_F(PhysicsTest, RollingResistanceStopsABallOnAGentleSlope) {
  struct Case {
    float resistance;
    bool stops;
  } cases[] = {{0, false}, {0.08f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resistance);
    writeAsset("scenes/Empty.json", R"({"objects": []})");
    engine().scenes().loadNow("Empty");
    auto& slope = object("Slope", {0, -0.5f});
    slope.setRotation(-2);  // falling to the right, tan 2 degrees is 0.035
    box(slope, {100, 1});
    // At x = -10 the slope's surface is about 0.35 high and the ball's underside is at 0.75, so it
    // drops a little before it starts to roll.
    auto& o = object("Ball", {-10, 1});
    ball(o, 0.25f);
    auto& rb = body(o, {1, 0});
    // 0.08 is more than the slope's 0.035, so it can hold the ball at rest; with 0 nothing opposes
    // the pull downhill.
    rb.setRollingResistance(c.resistance);
    // Checks both outcomes: without resistance, running through all 600 steps without falling
    // asleep is the expected result.
    EXPECT_EQ(stepUntil([&] { return rb.isSleeping(); }, 600) > 0, c.stops);
    if (!c.stops) {
      EXPECT_GT(rb.velocity().x, 0.1f);
    }
  }
  // Starts 50 units up in the last case's scene, so it touches nothing during the single step that
  // follows.
  auto& falling = object("Falling", {0, 50});
  ball(falling);
  auto& rb = body(falling);
  rb.setAngularVelocity(90);
  // Far more than stopped the ball above, so resistance wrongly applied without a contact would
  // show in the spin.
  rb.setRollingResistance(1);
  engine().frame(kDt);
  EXPECT_NEAR(rb.angularVelocity(), 90, 5);
}

// Balls that resist rolling, wedged between blocks under a plank: the heap comes to
// rest and sleeps, as one without round bodies does.
TEST_F(PhysicsTest, AHeapWithRollingBodiesInItFallsAsleep) {
  box(object("Ground", {0, -0.5f}), {40, 1});
  std::vector<eng::Rigidbody2D*> bodies;
  auto add = [&](const char* name, Vec2 at, Vec2 size, bool round) {
    auto& o = object(name, at);
    if (round) {
      ball(o, size.x / 2);
    } else {
      box(o, size);
    }
    auto& rb = body(o);
    if (round) rb.setRollingResistance(0.08f);
    bodies.push_back(&rb);
  };
  // The parts just touch. The balls have radius 0.5 and meet at x = 0, the inner faces of the
  // blocks are at -1 and 1, and the plank's underside is at 1, level with the tops of the balls.
  add("Left", {-1.1f, 0.5f}, {0.2f, 1}, false);
  add("BallA", {-0.5f, 0.5f}, {1, 1}, true);
  add("BallB", {0.5f, 0.5f}, {1, 1}, true);
  add("Right", {1.1f, 0.5f}, {0.2f, 1}, false);
  add("Plank", {0, 1.1f}, {2.6f, 0.2f}, false);
  const auto allAsleep = [&] {
    return std::all_of(bodies.begin(), bodies.end(), [](const eng::Rigidbody2D* rb) { return rb->isSleeping(); });
  };
  // Box2D lets touching bodies sleep only together, so one ball that keeps trembling would hold
  // the whole heap awake.
  EXPECT_GT(stepUntil(allAsleep, 600), 0);
}

// The world keeps what it had for bodies switched off and hands it to those switched
// on: each, old or new, falls from where it is, lands, and is found where it lies.
TEST_F(PhysicsTest, BodiesSwitchedOffAndOnAgainAndNewOnesEachLandWhereTheyAre) {
  const auto* floor = ground().getComponent<eng::Collider2D>();
  std::vector<eng::GameObject*> boxes;
  auto add = [&](float x) {
    auto& o = object("Box" + std::to_string(boxes.size()), {x, 3});
    box(o);
    body(o);
    boxes.push_back(&o);
  };
  for (float x : {-20.0f, -10.0f, 0.0f}) add(x);
  frames(120);
  // Takes out the first and the last box and leaves the middle one running, so the bodies that
  // remain are not simply the first ones made.
  for (auto* o : {boxes[0], boxes[2]}) o->setActive(false);
  // A step with the two bodies gone comes before new ones are added, so the new ones meet a world
  // that has already let them go.
  frames(1);
  for (float x : {10.0f, 20.0f}) add(x);
  // Moved while switched off: on its return it must start from here and not from where its old
  // body lay.
  boxes[0]->setPosition({-20, 3, 0});
  boxes[0]->setActive(true);
  // Waiting for this box is enough, since the two new ones start from the same height in the same
  // frame.
  ASSERT_GT(stepUntil([&] { return boxes[0]->getComponent<eng::Rigidbody2D>()->isSleeping(); }, 600), 0);
  for (auto* o : boxes) {
    SCOPED_TRACE(o->name());
    if (!o->activeSelf()) continue;
    EXPECT_NEAR(o->position().y, 0.5f, 0.05f);
    // Position and ray are both checked because the object could be in the right place while its
    // collider was left elsewhere.
    EXPECT_EQ(physics.Raycast({o->position().x, 2}, {0, -1}), o->getComponent<eng::Collider2D>());
  }
  EXPECT_EQ(physics.Raycast({0, 2}, {0, -1}), floor);  // the box switched off is not there
}

// Runs each meeting until the first hit and reads it from both sides, where the velocities must be
// equal and opposite.
TEST_F(PhysicsTest, ContactsReportTheRelativeVelocityOfTheHit) {
  const float g = std::abs(engine().settings().gravity.y);
  // The gap between the surfaces. The ball's centre starts at 0.5 for half the block, plus 0.25
  // for its radius, plus this, and sqrt(2 * 9.81 * 5) gives an impact speed of about 9.9.
  const float drop = 5;
  struct Case {
    const char* name;
    bool observerMoves;
    Vec2 observerVelocity;
    Vec2 hitterAt, hitterVelocity;
    float hitterGravity;
    Vec2 expected;  // the hitter's velocity relative to the observer
    // Without gravity nothing changes a velocity before the hit: float rounding only.
    // Under gravity the touch is found at the end of a step, so the speed may differ
    // from continuous free fall by the speed one step adds, g * dt.
    float tolerance;
  } cases[] = {
      {"ball thrown at a wall", false, {}, {-3, 0}, {12, 0}, 0, {12, 0}, 1e-4f},
      {"two bodies closing", true, {5, 0}, {3, 0}, {-5, 0}, 0, {-10, 0}, 1e-4f},
      {"ball dropped onto a block", false, {}, {0, 0.5f + 0.25f + drop}, {}, 1, {0, -std::sqrt(2 * g * drop)}, g * kDt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    auto& observer = object("Observer", {0, 0});
    box(observer);
    // Without a body the observer is a static collider, as a wall is.
    if (c.observerMoves) body(observer, c.observerVelocity, 0);
    auto& hitter = object("Hitter", c.hitterAt);
    ball(hitter);
    body(hitter, c.hitterVelocity, c.hitterGravity);
    auto& seen = observer.addComponent<Recorder>();
    auto& felt = hitter.addComponent<Recorder>();
    ASSERT_GT(stepUntil([&] { return !seen.hits.empty(); }, 120), 0);
    // stepUntil stops at the first hit, so a second entry would mean one contact reported twice
    // within a step.
    ASSERT_EQ(seen.hits.size(), 1u);
    ASSERT_EQ(felt.hits.size(), 1u);
    EXPECT_EQ(seen.hits[0].gameObject, &hitter);
    EXPECT_EQ(seen.hits[0].collider, hitter.getComponent<eng::Collider2D>());
    EXPECT_EQ(seen.hits[0].rigidbody, hitter.getComponent<eng::Rigidbody2D>());
    EXPECT_NEAR(seen.hits[0].relativeVelocity.x, c.expected.x, c.tolerance);
    EXPECT_NEAR(seen.hits[0].relativeVelocity.y, c.expected.y, c.tolerance);
    // Each side hears the other's velocity minus its own. For the two closing bodies that is -5 -
    // 5 = -10 for the observer and 5 - (-5) = 10 for the hitter.
    EXPECT_NEAR(felt.hits[0].relativeVelocity.x, -c.expected.x, c.tolerance);
    EXPECT_NEAR(felt.hits[0].relativeVelocity.y, -c.expected.y, c.tolerance);
    // When the observer has no body, both sides of this comparison are null: the report must say
    // so and not name some other body.
    EXPECT_EQ(felt.hits[0].rigidbody, observer.getComponent<eng::Rigidbody2D>());
  }
}

TEST_F(PhysicsTest, ABodyPassingThroughATriggerGetsEnterStaysExit) {
  auto& area = object("Area", {0, 0});
  box(area).setTrigger(true);
  auto& areaLog = area.addComponent<Recorder>();
  auto& ballObject = object("Ball", {-3, 0});
  ball(ballObject);
  // At 6 units a second the ball touches the area at x = -0.75 and leaves it at 0.75. The 90 steps
  // take it to about x = 6, well clear.
  body(ballObject, {6, 0}, 0);
  auto& ballLog = ballObject.addComponent<Recorder>();
  frames(90);
  for (auto [log, other] : {std::pair{&areaLog, "Ball"}, std::pair{&ballLog, "Area"}}) {
    SCOPED_TRACE(other);
    auto r = runs(log->journal);
    // Exactly three runs means an unbroken series of stays: a second entry or an early exit would
    // split it into more.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (std::pair<std::string, int>{"enter:" + std::string(other), 1}));
    EXPECT_EQ(r[1].first, "stay:" + std::string(other));
    // Inside for (1 + 0.5) units at 6 units/s: about 15 steps, less the entering one.
    EXPECT_NEAR(r[1].second, 14, 2);
    EXPECT_EQ(r[2], (std::pair<std::string, int>{"exit:" + std::string(other), 1}));
  }
  // The trigger let it through untouched.
  EXPECT_EQ(ballObject.getComponent<eng::Rigidbody2D>()->velocity(), (Vec2{6, 0}));
}

// Made anew mid-flight: every body goes on from where and how fast it was, on the same
// colliders; a trigger it was passing through meets it afresh, and lets it go.
TEST_F(PhysicsTest, AWorldMadeAnewGoesOnFromWhereItWas) {
  ground();
  auto& area = object("Area", {0, 2});
  // The box starts inside this trigger, so the two still overlap when the world is renewed five
  // steps later.
  box(area, {2, 1}).setTrigger(true);
  auto& o = object("Box", {0, 2});
  box(o);
  auto& rb = body(o, {2, 0});
  auto& log = o.addComponent<Recorder>();
  frames(5);
  const eng::Vec3 position = o.position();
  const Vec2 velocity = rb.velocity();
  physics.renew();
  // Exact equality: renewing must carry the state over, not recompute it or advance it by a step.
  EXPECT_EQ(o.position(), position);
  EXPECT_EQ(rb.velocity(), velocity);
  ASSERT_GT(stepUntil([&] { return rb.isSleeping(); }, 300), 0);
  EXPECT_NEAR(o.position().y, 0.5f, 0.05f);  // landed on the ground, not through it
  // The ray starts at 1.2, above the box's top near 1 but below the trigger's lower edge at 1.5,
  // so the trigger cannot be found in its place.
  EXPECT_EQ(physics.Raycast({o.position().x, 1.2f}, {0, -1}), o.getComponent<eng::Collider2D>());
  // Searches backwards for the last report about the area, skipping those about the ground. How
  // often the trigger was entered is left open; only the final exit is required.
  const auto last =
      std::find_if(log.journal.rbegin(), log.journal.rend(), [](const std::string& e) { return e.ends_with(":Area"); });
  ASSERT_NE(last, log.journal.rend());
  EXPECT_EQ(*last, "exit:Area");
}

// The same flight as in the test above, so the same counts are expected, here split over two
// components on one object.
TEST_F(PhysicsTest, AComponentHearsTheReportsItsClassHandles) {
  box(object("Area", {0, 0})).setTrigger(true);
  auto& ballObject = object("Ball", {-3, 0});
  ball(ballObject);
  body(ballObject, {6, 0}, 0);
  auto& stays = ballObject.addComponent<StayCounter>();
  auto& exits = ballObject.addComponent<ExitCounter>();
  frames(90);
  EXPECT_NEAR(stays.stays, 14, 2);
  EXPECT_EQ(exits.exits, 1);
}

// A body asleep in a trigger has nothing new to say; woken, it stays again.
TEST_F(PhysicsTest, ABodyAsleepInATriggerStaysSilentUntilItMoves) {
  box(object("Area", {0, 0}), {4, 4}).setTrigger(true);
  auto& ballObject = object("Ball", {0, 0});
  ball(ballObject);
  // With no gravity and no velocity nothing disturbs the ball, so it falls asleep inside the
  // trigger.
  auto& rb = body(ballObject, {}, 0);
  auto& stays = ballObject.addComponent<StayCounter>();
  ASSERT_GT(stepUntil([&] { return rb.isSleeping(); }, 120), 0);
  EXPECT_GT(stays.stays, 0);
  // Drops the stays counted before it slept, so the next check sees only those from the 30 frames
  // asleep.
  stays.stays = 0;
  frames(30);
  EXPECT_EQ(stays.stays, 0);
  rb.setVelocity({0.5f, 0});
  frames(10);
  // Ten steps at 0.5 units a second cover less than 0.1, far from the area's edge at 2, so there
  // is exactly one stay per step, the first included.
  EXPECT_EQ(stays.stays, 10);
}

// Once one side is switched off, the trigger must hear nothing more of the pair, not even an exit.
TEST_F(PhysicsTest, ADisabledColliderStopsReporting) {
  struct Case {
    const char* name;
    std::function<void(eng::GameObject& area, eng::GameObject& visitor)> stop;
  } cases[] = {
      {"trigger disabled", [](auto& area, auto&) { area.template getComponent<eng::Collider2D>()->setEnabled(false); }},
      {"visitor disabled",
       [](auto&, auto& visitor) { visitor.template getComponent<eng::Collider2D>()->setEnabled(false); }},
      {"visitor's object inactive", [](auto&, auto& visitor) { visitor.setActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    auto& area = object("Area", {0, 0});
    box(area).setTrigger(true);
    auto& areaLog = area.addComponent<Recorder>();
    // Placed in the middle of the area, so the entry comes without any movement and the stays
    // follow.
    auto& visitor = object("Visitor", {0, 0});
    ball(visitor);
    body(visitor, {}, 0);
    frames(5);
    ASSERT_EQ(runs(areaLog.journal).size(), 2u);  // entered, staying
    // Emptied before the change, so whatever the journal holds later came after it.
    areaLog.journal.clear();
    c.stop(area, visitor);
    frames(5);
    // gtest evaluates the message only when the check fails, and then the journal has a first
    // entry to show.
    EXPECT_TRUE(areaLog.journal.empty()) << areaLog.journal.front();
  }
}

TEST_F(PhysicsTest, AReportReachesBothSidesWhateverTheFirstSideDoes) {
  // A trigger that switches off its visitor: the visitor still hears the entry, then nothing more.
  auto& area = object("Area", {0, 0});
  box(area).setTrigger(true);
  auto& areaLog = area.addComponent<Recorder>();
  areaLog.onEnter = [](eng::Collider2D& other) { other.setEnabled(false); };
  auto& visitor = object("Visitor", {0, 0});
  ball(visitor);
  body(visitor, {}, 0);
  auto& visitorLog = visitor.addComponent<Recorder>();
  // More steps than the entry needs, so that a stray stay or exit after the switch-off would show.
  frames(5);
  EXPECT_EQ(areaLog.journal, (std::vector<std::string>{"enter:Visitor"}));
  EXPECT_EQ(visitorLog.journal, (std::vector<std::string>{"enter:Area"}));

  // Two bodies meet and each breaks itself on the hit, as a cracked block does: both hear it in full.
  struct Case {
    const char* name;
    bool aBreaks, bBreaks;
  } cases[] = {{"first breaks", true, false}, {"second breaks", false, true}, {"both break", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    auto& a = object("A", {0, 0});
    box(a);
    body(a, {4, 0}, 0);
    auto& b = object("B", {2, 0});
    // The facing sides are 1 unit apart and close at 8 units a second, so the hit comes after
    // about 8 steps, well within the 60 allowed.
    box(b);
    body(b, {-4, 0}, 0);
    auto& aLog = a.addComponent<Recorder>();
    auto& bLog = b.addComponent<Recorder>();
    // The returned hook keeps a reference to the object. That holds because only the collider is
    // disabled, and the object lives until the scene is unloaded for the next case.
    auto breakSelf = [](eng::GameObject& self) {
      return [&self](const eng::Collision&) { self.getComponent<eng::Collider2D>()->setEnabled(false); };
    };
    if (c.aBreaks) aLog.onHit = breakSelf(a);
    if (c.bBreaks) bLog.onHit = breakSelf(b);
    // Stops as soon as either side has heard. The checks below then require both entries, so the
    // second side must be told in the same step, even after the first has disabled its collider.
    ASSERT_GT(stepUntil([&] { return !aLog.hits.empty() || !bLog.hits.empty(); }, 60), 0);
    ASSERT_EQ(aLog.hits.size(), 1u);
    ASSERT_EQ(bLog.hits.size(), 1u);
    EXPECT_EQ(aLog.hits[0].gameObject, &b);
    EXPECT_EQ(bLog.hits[0].gameObject, &a);
    EXPECT_EQ(bLog.hits[0].rigidbody, a.getComponent<eng::Rigidbody2D>());
    // A's velocity seen from B is 4 - (-4) = 8; A sees the opposite. The breaking itself must not
    // change what either side hears.
    EXPECT_NEAR(bLog.hits[0].relativeVelocity.x, 8, 1e-3);
    EXPECT_NEAR(aLog.hits[0].relativeVelocity.x, -8, 1e-3);
  }
}

// Changes the world from inside reports in two ways: first by destroying both objects of a
// contact, then by replacing the scene while several contacts are being reported.
TEST_F(PhysicsTest, HandlersMayDestroyObjectsOrTheWholeScene) {
  writeAsset("scenes/Empty.json", R"({"objects": []})");
  ground();
  auto& low = object("Low", {0, 0.5f});
  box(low);
  body(low);
  auto& high = object("High", {0, 3});
  box(high);
  body(high);
  auto& log = high.addComponent<Recorder>();
  log.onHit = [&](const eng::Collision& hit) {
    // Only the meeting with Low counts; a hit on the ground must not set off the destruction.
    if (hit.gameObject != &low) return;
    // Uses the other side's body, collider and object in turn, then destroys its own object, so
    // each pointer in the report must stay usable until the handler ends.
    hit.rigidbody->setVelocity({0, 50});
    hit.collider->setEnabled(false);
    hit.gameObject->destroy();
    high.destroy();
  };
  ASSERT_GT(stepUntil([&] { return scene().find("High") == nullptr; }, 120), 0);
  // The references low and high may no longer be followed here, so the objects are looked up by
  // name.
  EXPECT_EQ(scene().find("Low"), nullptr);
  // The ray passes through the place where both boxes were and must reach the ground, so their
  // colliders have left the world too.
  EXPECT_EQ(physics.Raycast({0, 10}, {0, -1}), scene().find("Ground")->getComponent<eng::Collider2D>());

  // Every collider dies mid-report; the reports still queued must be dropped.
  for (int i = 0; i < 5; ++i) {
    // One unit apart in height and shifted by only 0.2, the boxes start stacked against each
    // other, so several pairs can report in the same step.
    auto& o = object("Switcher" + std::to_string(i), {i * 0.2f, 1.0f + i});
    box(o);
    body(o);
    o.addComponent<SceneSwitcher>();
  }
  // Empty has no objects, so a root count of 0 shows that the switch has happened.
  ASSERT_GT(stepUntil([&] { return scene().rootCount() == 0; }, 120), 0);
  // Steps on after the switch, so that anything still kept for the destroyed colliders would come
  // to light.
  frames(3);
  EXPECT_EQ(physics.Raycast({0, 10}, {0, -1}), nullptr);
}

TEST_F(PhysicsTest, AnImpulseActsAtOnceAndAForceOverOneStep) {
  // Both divide by the mass. The impulse (4, -2) on mass 2 gives (2, -1) at once. The force 3 on
  // mass 0.5 accelerates by 6, which one step of kDt turns into 0.1, and until then the velocity
  // stays 0.
  struct Case {
    const char* name;
    float mass;
    Vec2 impulse, force;
    Vec2 before, after;  // velocity before and after one physics step
  } cases[] = {
      {"impulse", 2, {4, -2}, {}, {2, -1}, {2, -1}},
      {"force", 0.5f, {}, {3, 0}, {0, 0}, {3 / 0.5f * kDt, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    auto& o = object("Body", {0, 0});
    box(o);
    auto& rb = body(o, {}, 0);
    // Set after the collider and the body exist, so the given mass must replace the one in use,
    // and the impulse below must be divided by it.
    rb.setMass(c.mass);
    EXPECT_EQ(rb.mass(), c.mass);
    rb.AddImpulse(c.impulse);
    rb.AddForce(c.force);
    EXPECT_NEAR(rb.velocity().x, c.before.x, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, c.before.y, 1e-5f);
    long steps = engine().physicsSteps();
    engine().frame(kDt);
    // The expected speed for the force holds for exactly one step; two steps in this frame could
    // add it twice.
    ASSERT_EQ(engine().physicsSteps(), steps + 1);
    EXPECT_NEAR(rb.velocity().x, c.after.x, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, c.after.y, 1e-5f);
  }
}

TEST_F(PhysicsTest, AKinematicBodyMovesByItsVelocityAlone) {
  auto& pusher = object("Pusher", {0, 0});
  box(pusher);
  auto& rb = body(pusher, {2, 0});
  // The velocity was given while the body was still dynamic and has to survive the change.
  rb.setKinematic(true);
  auto& crate = object("Crate", {2.5f, 0});
  box(crate);
  body(crate, {}, 0);
  frames(60);
  EXPECT_NEAR(pusher.position().x, 2, 1e-3f);
  EXPECT_EQ(pusher.position().y, 0);  // no gravity, and the crate does not push back
  EXPECT_EQ(rb.velocity(), (Vec2{2, 0}));
  // After one second the pusher's front is at 2.5, so the crate, half a unit deep to its centre,
  // must be at about 3.
  EXPECT_GT(crate.position().x, 2.9f);  // shoved along ahead of it
  // Dynamic again, it must take up gravity, which it ignored until now.
  rb.setKinematic(false);
  frames(10);
  EXPECT_LT(rb.velocity().y, 0);
}

TEST_F(PhysicsTest, ARayCastFindsTheColliderUnderAPoint) {
  auto& g = object("Ground", {0, -5});
  auto& floor = box(g, {20, 1});
  auto& crate = box(object("Crate", {0, 0}));
  auto& zone = box(object("Zone", {-6, 0}));
  zone.setTrigger(true);
  // A solid box inside a trigger: at a point where they overlap the solid one must be found,
  // though the trigger surrounds it.
  auto& inside = box(object("Inside", {10, 0}));
  auto& area = box(object("Area", {10, 0}), {3, 3});  // a trigger around it
  area.setTrigger(true);
  // A direction of zero asks what lies at the origin itself. Otherwise the length of the direction
  // does not limit the ray: (0, -0.1) from height 10 still finds the floor. A ray that starts
  // inside a collider finds that collider, and triggers count as well.
  struct Case {
    Vec2 origin, direction;
    eng::Collider2D* expected;
  } cases[] = {
      {{0, 10}, {0, -1}, &crate},    {{3, 10}, {0, -1}, &floor},     {{0, 10}, {0, 1}, nullptr},
      {{3, 10}, {0, -0.1f}, &floor}, {{-6, 10}, {0, -1}, &zone},     {{0, 0.2f}, {0, -1}, &crate},
      {{0, 0.2f}, {0, 0}, &crate},   {{3, 3}, {0, 0}, nullptr},      {{-50, -5}, {1, 0}, &floor},
      {{10, 0.2f}, {0, 0}, &inside}, {{11.2f, 1.2f}, {0, 0}, &area},  // the solid one wins where both are
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.origin.x << "," << c.origin.y);
    EXPECT_EQ(physics.Raycast(c.origin, c.direction), c.expected);
  }
}

// The wall sits at (2, 0) in its parent. Turning the parent by 90 degrees puts it at (0, 2);
// doubling the scale puts it at (4, 0) and makes its half-width 1.
TEST_F(PhysicsTest, AStaticColliderFollowsItsParent) {
  struct Case {
    const char* name;
    Vec2 position;
    float rotation, scale;
    Vec2 center;
    float half;
  } cases[] = {
      {"moved", {10, 0}, 0, 1, {12, 0}, 0.5f},
      {"rotated", {0, 0}, 90, 1, {0, 2}, 0.5f},
      {"scaled", {0, 0}, 0, 2, {4, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    auto& parent = object("Parent", {0, 0});
    auto& wall = box(object("Wall", {2, 0}, &parent));
    // Lets the world take in the wall at its old place first, so that the change below is a move
    // and not a first placement.
    frames(1);
    parent.setLocalPosition({c.position.x, c.position.y, 0});
    parent.setLocalRotation(c.rotation);
    parent.setLocalScale({c.scale, c.scale, 1});
    frames(1);
    EXPECT_EQ(physics.Raycast(c.center, {}), &wall);
    // Points 0.05 inside and 0.05 outside the edge pin down the size of the shape as well as its
    // centre.
    EXPECT_EQ(physics.Raycast(c.center + Vec2{c.half - 0.05f, 0}, {}), &wall);  // the shape grew with it
    EXPECT_EQ(physics.Raycast(c.center + Vec2{c.half + 0.05f, 0}, {}), nullptr);
    // Empty in all cases: even the scaled wall reaches only from x = 3 to 5.
    EXPECT_EQ(physics.Raycast({2, 0}, {}), nullptr);  // where it was
    eng::Rect b = wall.bounds();
    EXPECT_NEAR(b.center().x, c.center.x, 1e-4f);
    EXPECT_NEAR(b.center().y, c.center.y, 1e-4f);
    EXPECT_NEAR(b.size().x, 2 * c.half, 1e-4f);
  }
}

// Left and Right have no body of their own and join the cart's. Rider brings one, so its collider
// belongs to that and not to the cart.
TEST_F(PhysicsTest, ChildCollidersJoinTheNearestAncestorsBody) {
  ground();
  auto& cart = object("Cart", {0, 5});
  auto& rb = body(cart);
  auto& left = box(object("Left", {-1, 0}, &cart));
  auto& right = box(object("Right", {1, 0}, &cart));
  auto& rider = object("Rider", {0, 1}, &cart);
  auto& riderBody = body(rider);
  auto& seat = ball(rider);
  EXPECT_EQ(left.attachedRigidbody(), &rb);
  EXPECT_EQ(right.attachedRigidbody(), &rb);
  EXPECT_EQ(seat.attachedRigidbody(), &riderBody);
  ASSERT_GT(stepUntil([&] { return rb.isSleeping(); }, 600), 0);
  // Two unit boxes on one body land level.
  EXPECT_NEAR(cart.position().y, 0.5f, 0.03f);
  EXPECT_NEAR(cart.rotation(), 0.0f, 0.1f);
  // They started 2 apart on the cart; had each fallen by itself, the distance could have changed.
  EXPECT_NEAR(right.bounds().center().x - left.bounds().center().x, 2.0f, 1e-3f);
  EXPECT_EQ(physics.Raycast({1, 10}, {0, -1}), &right);
}

TEST_F(PhysicsTest, AConcavePolygonIsSplitIntoConvexPieces) {
  auto& o = object("L", {0, 0});
  auto& poly = o.addComponent<eng::PolygonCollider2D>();
  // An L made of a 2 by 1 foot and a 1 by 1 block on its left half; the square from (1, 1) to (2,
  // 2) is left out.
  poly.setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_EQ(physics.Raycast({0.5f, 1.5f}, {}), &poly);
  EXPECT_EQ(physics.Raycast({1.5f, 0.5f}, {}), &poly);
  EXPECT_EQ(physics.Raycast({1.5f, 1.5f}, {}), nullptr);  // the notch
  // In this order the edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross in the middle, so the outline
  // has no clear inside and is refused.
  EXPECT_THROW(poly.setPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), std::invalid_argument);
}

// Gives nearly every field a value that differs from its neighbours', so that two fields mixed up
// in loading would show.
TEST_F(PhysicsTest, ComponentsLoadFromData) {
  // Components name a material by its path below materials, without the extension: here
  // Blocks/Wood.
  writeAsset("materials/Blocks/Wood.json", R"({"friction": 0.7, "bounciness": 0.1})");
  writeAsset("templates/Block.json", R"({
    "name": "Block", "position": [0, 4],
    "components": [
      {"type": "Rigidbody2D", "mass": 3, "gravityScale": 0.5, "kinematic": false, "linearDrag": 0.1,
       "angularDrag": 0.2, "fixedRotation": true, "continuous": true},
      {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "isTrigger": false, "material": "Blocks/Wood"}]})");
  auto t = engine().resources().require<eng::Template>("Block");
  auto& block = scene().instantiate(t->root());
  auto* rb = block.getComponent<eng::Rigidbody2D>();
  auto* collider = block.getComponent<eng::BoxCollider2D>();
  ASSERT_NE(rb, nullptr);
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(rb->mass(), 3);
  EXPECT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_EQ(rb->linearDrag(), 0.1f);
  EXPECT_EQ(rb->angularDrag(), 0.2f);
  EXPECT_TRUE(rb->fixedRotation());
  EXPECT_TRUE(rb->isContinuous());
  EXPECT_EQ(collider->size(), (Vec2{2, 1}));
  EXPECT_EQ(collider->offset(), (Vec2{0, 0.5f}));
  ASSERT_NE(collider->sharedMaterial(), nullptr);
  EXPECT_EQ(collider->sharedMaterial()->friction, 0.7f);
  EXPECT_EQ(collider->sharedMaterial()->bounciness, 0.1f);
  EXPECT_EQ(collider->attachedRigidbody(), rb);
  // No frame has run since the block was made, so a ray must find new colliders without waiting
  // for a step.
  EXPECT_EQ(physics.Raycast({0, 10}, {0, -1}), collider);
  frames(10);
  EXPECT_LT(rb->velocity().y, 0);  // falling, at half gravity
  // Half of 9.81 over 10 steps of 1/60 s gives about 0.82. The linear drag of 0.1 takes off less
  // than 0.01, which the tolerance covers.
  EXPECT_NEAR(rb->velocity().y, -0.5f * 9.81f * 10 * kDt, 0.02f);
}

TEST_F(PhysicsTest, BadPhysicsDataNamesTheFileAndProblem) {
  // Each case gives the content of material M and of one component, and a part of the message
  // expected. The limits are checked in two stages: a friction of 1e39 fails the general range up
  // to 1e+06, while -1 passes that and fails the narrower 0 to 10.
  struct Case {
    const char* name;
    const char* material;
    const char* component;
    const char* expected;
  } cases[] = {
      {"crossing edges", "{}", R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1], [1, 0], [0, 1]]})",
       "Bad.json: /components/0/points: edges 0-1 and 2-3 cross"},
      {"too few points", "{}", R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1]]})",
       "/components/0/points: a polygon needs at least 3 points"},
      {"negative friction", R"({"friction": -1})", R"({"type": "BoxCollider2D", "material": "M"})",
       "M.json: /friction: expected a number from 0 to 10, found -1"},
      {"huge friction", R"({"friction": 1e39})", R"({"type": "BoxCollider2D", "material": "M"})",
       "M.json: /friction: expected a number from -1e+06 to 1e+06, found 1e+39"},
      {"gaining bounce", R"({"bounciness": 1.5})", R"({"type": "BoxCollider2D", "material": "M"})",
       "M.json: /bounciness: expected a number from 0 to 1, found 1.5"},
      {"huge mass", "{}", R"({"type": "Rigidbody2D", "mass": 1e39})", "/components/0/mass: expected a number from"},
      {"no mass", "{}", R"({"type": "Rigidbody2D", "mass": 0})", "/components/0/mass: expected a number from 0.001"},
      {"huge box", "{}", R"({"type": "BoxCollider2D", "size": [1, 1e5]})", "/components/0/size/1: expected"},
      {"huge circle", "{}", R"({"type": "CircleCollider2D", "radius": 3e38})", "/components/0/radius: expected"},
      {"huge polygon", "{}", R"({"type": "PolygonCollider2D", "points": [[0, 0], [1e30, 0], [0, 1]]})",
       "/components/0/points/1/0: expected a number"},
      {"unknown material key", R"({"bounce": 1})", R"({"type": "BoxCollider2D", "material": "M"})",
       "M.json: /bounce: unknown field"},
      {"missing material", "{}", R"({"type": "BoxCollider2D", "material": "Nope"})",
       "/components/0/material: no physics material \"Nope\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for every case, so a material left by the case before cannot cause the error.
    writeAsset("materials/M.json", c.material);
    writeAsset("templates/Bad.json", std::string(R"({"components": [)") + c.component + "]}");
    // A new store for each case reads the files just written and cannot answer with anything
    // loaded earlier; only the engine's class table is shared.
    eng::ResourceStore fresh({assets()}, engine().classes());
    try {
      fresh.require<eng::Template>("Bad");
      ADD_FAILURE() << "no error";
    } catch (const eng::LoadError& e) {
      // Looks for a part of the message only. The path in it leads to the exact value:
      // /components/0/points/1/0 is the x of the second point.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace

namespace {

// A and B share group 1 and fly at each other; C has no group and no body, and so stands as a wall
// in A's way.
TEST_F(PhysicsTest, CollidersOfOneIgnoreGroupPassThroughEachOther) {
  writeAsset("scenes/Groups.json", R"({"objects": [
    {"name": "A", "position": [-2, 0], "components": [{"type": "BoxCollider2D", "ignoreGroup": 1},
      {"type": "Rigidbody2D", "gravityScale": 0}]},
    {"name": "B", "position": [2, 0], "components": [{"type": "BoxCollider2D", "ignoreGroup": 1},
      {"type": "Rigidbody2D", "gravityScale": 0}]},
    {"name": "C", "position": [6, 0], "components": [{"type": "BoxCollider2D"}]}]})");
  engine().scenes().loadNow("Groups");
  auto* a = scene().find("A");
  auto* b = scene().find("B");
  a->getComponent<eng::Rigidbody2D>()->setVelocity({5, 0});
  b->getComponent<eng::Rigidbody2D>()->setVelocity({-5, 0});
  for (int i = 0; i < 120; ++i) engine().frame(kDt);  // far enough to pass 8 if nothing stopped it
  EXPECT_GT(a->position().x, b->position().x);        // through each other
  // C's near face is at 5.5, so A, half a unit wide to each side, must stop with its centre near
  // 5. Unhindered, 120 steps at 5 units a second would take it from -2 to 8.
  EXPECT_LT(a->position().x, 5.1f);                   // but stopped by the wall outside the group
}

}  // namespace
