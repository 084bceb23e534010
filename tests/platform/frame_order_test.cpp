// One whole frame of the engine, step by step, in the order engine.h writes down.
#include "platform/class_builder.h"
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/reflection.h"
#include "support/engine_fixture.h"

namespace {

// Shared by the module and every Stepper, so that their entries fall into one sequence; it has to
// be cleared before the frame under test.
std::vector<std::string> journal;

// Stands for the facilities: input at the start, physics in each step, drawing at the end.
class StepModule : public eng::Module {
 public:
  std::function<void()> onStep;  // acts once inside a physics step, as a report's handler does
  void beginFrame() override { journal.push_back("input"); }
  void fixedStep(float) override {
    journal.push_back("physics");
    // The exchange empties onStep before calling the old handler, so a later step does not run it
    // again.
    if (onStep) std::exchange(onStep, {})();
  }
  void endFrame() override { journal.push_back("draw"); }
};

class Stepper : public eng::Component {
  ENG_COMPONENT(Stepper, eng::Component)
  std::function<void()> onDelayed;
  // The object's name goes in front, so two Steppers in one frame can be told apart: "a.update",
  // "b.update".
  void note(const char* step) { journal.push_back(gameObject().name() + "." + step); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDestroy() override { note("destroy"); }
  void Delayed() {
    note("delayed");
    if (onDelayed) onDelayed();
  }
  // Suspends before it notes anything, so the entry marks where the engine resumes routines, not
  // where StartCoroutine was called.
  eng::Routine Waits() {
    co_await eng::nextFrame();
    note("routine");
  }
  // The name given here is the one the test passes to Invoke.
  static void describe(eng::ClassBuilder<Stepper>& b) { b.op("Delayed", &Stepper::Delayed); }
};

Stepper& stepper(eng::Engine& e, const char* name) { return e.scene().createObject(name).addComponent<Stepper>(); }

using FrameOrderTest = EngineTest;

// A frame this long holds one physics step; twice as long holds two, each a fixedUpdate followed
// by the module's fixedStep.
constexpr float kStep = 1.0f / 60;

TEST_F(FrameOrderTest, AFrameRunsItsStepsInTheWrittenOrder) {
  // The last case switches to this scene; it is empty, so it adds no entries of its own.
  writeAsset("scenes/Next.json", R"({"objects": []})");
  auto& module = engine().addModule<StepModule>();
  struct Case {
    const char* name;
    float seconds;
    std::function<void(eng::Engine&, StepModule&, Stepper& a)> arrange;
    std::vector<std::string> expected;
  } cases[] = {
      {"one physics step",
       kStep,
       {},
       {"input", "a.start", "a.fixed", "physics", "a.update", "a.delayed", "a.routine", "a.late", "draw"}},
      {"two physics steps",
       2 * kStep,
       {},
       {"input", "a.start", "a.fixed", "physics", "a.fixed", "physics", "a.update", "a.delayed", "a.routine", "a.late",
        "draw"}},
      {"time stopped",
       kStep,
       [](eng::Engine& e, StepModule&, Stepper&) { e.time().setTimeScale(0); },
       {"input", "a.start", "a.update", "a.late", "draw"}},
      {"an object made by a physics report",
       kStep,
       [](eng::Engine& e, StepModule& m, Stepper&) { m.onStep = [&e] { stepper(e, "b"); }; },
       {"input", "a.start", "a.fixed", "physics", "b.start", "a.update", "b.update", "a.delayed", "a.routine", "a.late",
        "b.late", "draw"}},
      {"an object destroyed and the scene switched",
       kStep,
       [](eng::Engine& e, StepModule&, Stepper& a) {
         Stepper& b = stepper(e, "b");
         // Runs later, inside the frame. Both captures are references to begin with, so they name
         // the engine and the component, not locals of arrange.
         a.onDelayed = [&e, &b] {
           b.gameObject().destroy();
           e.scenes().LoadScene("Next");
         };
       },
       // b goes at the end-of-frame destruction, a with its scene after that.
       {"input", "a.start", "b.start", "a.fixed", "b.fixed", "physics", "a.update", "b.update", "a.delayed",
        "a.routine", "a.late", "b.late", "b.destroy", "a.destroy", "draw"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene().unload();
    // The engine outlives each case, and one case leaves the time scale at 0, which would keep
    // physics, the delayed call and the routine out of the following frames.
    engine().time().setTimeScale(1);
    Stepper& a = stepper(engine(), "a");
    // A delay of 0 still waits for the frame: the call is expected after update, not here.
    a.Invoke("Delayed", 0);
    a.StartCoroutine(a.Waits());
    if (c.arrange) c.arrange(engine(), module, a);
    // Drops whatever the unload and the arranging wrote, leaving just the frame's own entries.
    journal.clear();
    engine().frame(c.seconds);
    EXPECT_EQ(journal, c.expected);
  }
}

}  // namespace
