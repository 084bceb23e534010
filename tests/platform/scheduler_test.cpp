/*
 * Tests calls that are delayed, repeated or sent by name, and routines that wait across frames.
 * The components register their methods under names, and tests schedule them, run frames of a
 * chosen length and look at what was recorded. Game time drives all of it: a call runs in the
 * first frame whose time reaches its due time, and nothing moves on while the time scale is zero.
 * Calls and routines belong to a component and end when it is destroyed.
 */
#include "platform/scheduler.h"
#include "platform/class_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reflection.h"
#include "support/engine_fixture.h"

namespace {

class Timed : public eng::Component {
  ENG_COMPONENT(Timed, eng::Component)
  std::vector<std::string> calls;
  std::vector<float> pingTimes;
  int routineSteps = 0;
  std::vector<float> routineTimes;

  void Ping() {
    pingTimes.push_back(engine().time().time());
    calls.push_back("Ping@" + std::to_string(engine().time().time()).substr(0, 4));
  }
  void Pong() { calls.push_back("Pong"); }
  void Count(int n) { calls.push_back("Count" + std::to_string(n)); }
  // Cancels from inside a running call, so the scheduler has to cope with its list changing while
  // it works through it.
  void StopAll() {
    calls.push_back("StopAll");
    CancelInvoke();
  }
  // Leaves one time entry per stage: at the start, after half a second of game time, and one frame
  // after that. It uses the component's fields after each wait, so it must not be resumed once the
  // component is gone.
  eng::Routine Steps() {
    routineTimes.push_back(engine().time().time());
    co_await eng::seconds(0.5f);
    routineTimes.push_back(engine().time().time());
    co_await eng::nextFrame();
    routineTimes.push_back(engine().time().time());
  }
  // Only names listed here can be used with Invoke or SendMessage. Steps is not listed; tests
  // start it directly as a routine.
  static void describe(eng::ClassBuilder<Timed>& b) {
    b.op("Ping", &Timed::Ping).op("Pong", &Timed::Pong).op("Count", &Timed::Count).op("StopAll", &Timed::StopAll);
  }
};

class TimedChild : public Timed {
  // Registers nothing of its own, so "Ping" can be found only through its parent class.
  ENG_COMPONENT(TimedChild, Timed)
};

// Shares only the name Count with Timed and no class beyond eng::Component, so a message must find
// the operation on each component separately.
class Other : public eng::Component {
  ENG_COMPONENT(Other, eng::Component)
  int counted = 0;
  void Count(int n) { counted += n; }
  static void describe(eng::ClassBuilder<Other>& b) { b.op("Count", &Other::Count); }
};

using SchedulerTest = EngineTest;

// Frames of 0.1 s keep the arithmetic readable.
constexpr float kFrame = 0.1f;

TEST_F(SchedulerTest, DelayedCallFiresOnceWhenDue) {
  auto& t = scene().createObject("t").addComponent<Timed>();
  t.Invoke("Ping", 0.25f);
  EXPECT_TRUE(t.IsInvoking("Ping"));
  // Frames end at 0.1 and 0.2, both before 0.25. The third reaches 0.3 and makes the call.
  frames(2, kFrame);
  EXPECT_TRUE(t.calls.empty());
  frames(1, kFrame);
  EXPECT_EQ(t.calls, (std::vector<std::string>{"Ping@0.30"}));
  frames(5, kFrame);
  EXPECT_EQ(t.calls.size(), 1u);
  EXPECT_FALSE(t.IsInvoking("Ping"));
}

TEST_F(SchedulerTest, RepeatingCallsUntilCancelledFromInsideACall) {
  auto& t = scene().createObject("t").addComponent<Timed>();
  t.InvokeRepeating("Ping", 0.1f, 0.2f);
  // Ping is due at 0.1, 0.3 and 0.5. The frame at 0.5 reaches both StopAll (0.45) and the third
  // Ping; the earlier due time goes first and cancels that Ping.
  t.Invoke("StopAll", 0.45f);
  frames(10, kFrame);
  EXPECT_EQ(t.calls, (std::vector<std::string>{"Ping@0.10", "Ping@0.30", "StopAll"}));
}

// The k-th call falls due at delay + k * rate whatever frame the ones before ran in,
// so the calls keep their pace instead of each running late by a fraction of a frame.
TEST_F(SchedulerTest, RepeatingCallsKeepToTheirDueTimes) {
  struct Case {
    const char* name;
    float delay, rate, frame;
  } cases[] = {
      {"a frame and a half apart", 1.0f / 32, 3.0f / 32, 1.0f / 16},
      {"several frames apart", 1.0f / 32, 5.0f / 32, 1.0f / 16},
      {"at sixty frames a second", 0.01f, 0.1f, 1.0f / 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    const float start = engine().time().time();
    auto& t = scene().createObject("t").addComponent<Timed>();
    t.InvokeRepeating("Ping", c.delay, c.rate);
    frames(60, c.frame);
    const float end = engine().time().time();
    EXPECT_EQ(t.pingTimes.size(), static_cast<std::size_t>((end - start - c.delay) / c.rate) + 1);
    for (std::size_t k = 0; k < t.pingTimes.size(); ++k) {
      SCOPED_TRACE("call " + std::to_string(k));
      const float due = start + c.delay + static_cast<float>(k) * c.rate;
      // In the first frame that reaches its due time, not a frame later.
      EXPECT_LE(due, t.pingTimes[k] + 1e-4f);
      EXPECT_GT(due, t.pingTimes[k] - c.frame + 1e-4f);
    }
  }
}

// A cancel reaches the calls it names and no others: other operations, other components.
TEST_F(SchedulerTest, CancellingStopsOnlyTheNamedCalls) {
  struct Case {
    const char* name;
    void (*cancel)(Timed& t);
    std::vector<std::string> expected;
  } cases[] = {
      {"one operation", [](Timed& t) { t.CancelInvoke("Ping"); }, {"Pong"}},
      {"every operation", [](Timed& t) { t.CancelInvoke(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    auto& t = scene().createObject("t").addComponent<Timed>();
    auto& u = scene().createObject("u").addComponent<Timed>();
    for (Timed* each : {&t, &u}) each->Invoke("Ping", 0.05f);
    t.Invoke("Pong", 0.05f);
    c.cancel(t);
    EXPECT_FALSE(t.IsInvoking("Ping"));
    EXPECT_TRUE(u.IsInvoking("Ping"));
    frames(1, kFrame);
    EXPECT_EQ(t.calls, c.expected);
    EXPECT_EQ(u.pingTimes.size(), 1u);
  }
}

TEST_F(SchedulerTest, InheritedOperationsAndUnknownNames) {
  auto& t = scene().createObject("t").addComponent<TimedChild>();
  t.Invoke("Ping", 0);
  frames(1, kFrame);
  EXPECT_EQ(t.calls.size(), 1u);
  EXPECT_THROW(t.Invoke("NoSuchOperation", 1), std::logic_error);
}

TEST_F(SchedulerTest, DestroyingTheComponentCancelsItsCalls) {
  auto& obj = scene().createObject("t");
  obj.addComponent<Timed>().InvokeRepeating("Ping", 0, 0.1f);
  frames(1, kFrame);
  obj.destroy();
  frames(1, kFrame);
  EXPECT_EQ(engine().scheduler().pendingCalls(), 0u);
  frames(3, kFrame);  // nothing runs on a freed component
}

TEST_F(SchedulerTest, MessagesReachEveryComponentThatHasTheOperation) {
  auto& obj = scene().createObject("t");
  auto& a = obj.addComponent<Timed>();
  auto& b = obj.addComponent<Other>();
  obj.SendMessage("Count", 3);
  obj.SendMessage("SpecialAttack");  // no component has it: ignored
  EXPECT_EQ(a.calls, (std::vector<std::string>{"Count3"}));
  EXPECT_EQ(b.counted, 3);
}

TEST_F(SchedulerTest, RoutinesWaitScaledTimeAndFreezeAtTimeScaleZero) {
  auto& t = scene().createObject("t").addComponent<Timed>();
  t.StartCoroutine(t.Steps());
  ASSERT_EQ(t.routineTimes.size(), 1u);  // ran to its first wait at once

  frames(2, kFrame);
  engine().time().setTimeScale(0);
  frames(20, kFrame);
  EXPECT_EQ(t.routineTimes.size(), 1u);
  t.Invoke("Ping", 0);
  frames(3, kFrame);
  EXPECT_TRUE(t.calls.empty());
  EXPECT_EQ(engine().physicsSteps(), 12);  // the steps of the two running frames, none since

  engine().time().setTimeScale(1);
  frames(3, kFrame);
  ASSERT_EQ(t.routineTimes.size(), 2u);
  EXPECT_NEAR(t.routineTimes[1], 0.5f, 1e-4);
  EXPECT_EQ(t.calls.size(), 1u);
  frames(1, kFrame);
  EXPECT_EQ(t.routineTimes.size(), 3u);
  EXPECT_EQ(engine().scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, RoutinesStopWithTheirComponent) {
  auto& obj = scene().createObject("t");
  auto& t = obj.addComponent<Timed>();
  t.StartCoroutine(t.Steps());
  obj.destroy();
  frames(1, kFrame);
  EXPECT_EQ(engine().scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, FrameTimeIsCappedSoAStallDoesNotFloodThePhysics) {
  frames(1, 5.0f);
  EXPECT_NEAR(engine().time().deltaTime(), engine().time().maxFrameTime(), 1e-6);
  EXPECT_EQ(engine().physicsSteps(), 6);
}

}  // namespace
