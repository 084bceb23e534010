// The engine's own cost: object churn and one frame over many components.
#include <benchmark/benchmark.h>

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reflection.h"

namespace {

class Spinner : public eng::Component {
  ENG_COMPONENT(Spinner, eng::Component)
  float _speed = 90;
  eng::Ref<eng::GameObject> _target;
  void update() override {
    // Turning scales with the frame's delta: at a deltaTime of 1/60 the default speed of 90 adds
    // 1.5 per frame.
    gameObject().setLocalRotation(gameObject().localRotation() + _speed * engine().time().deltaTime());
  }
  static void describe(eng::ClassBuilder<Spinner>& b) {
    b.field("_speed", &Spinner::_speed).field("_target", &Spinner::_target);
  }
};

// The log is declared before the engine because the engine's constructor takes it; members are
// destroyed in reverse order, so the log also outlives the engine.
struct Bench {
  eng::Log log{eng::Log::Echo::silent};
  eng::Engine engine{eng::EngineSettings{}, log};
};

constexpr int kObjects = 10000;

void CreateAndDestroy(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    auto& root = b.engine.scene().createObject("root");
    for (int i = 0; i < kObjects; ++i) b.engine.scene().createObject("o", &root).addComponent<Spinner>();
    // Teardown stays inside the timed loop, so the result covers building and destroying together.
    root.destroy();
    b.engine.scene().destroyPending();
  }
  // Counts the 10,000 children per iteration; the root is left out.
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(CreateAndDestroy)->Unit(benchmark::kMillisecond);

void CloneAndDestroy(benchmark::State& state) {
  Bench b;
  auto& original = b.engine.scene().createObject("root");
  for (int i = 0; i < kObjects; ++i) {
    auto& o = b.engine.scene().createObject("o", &original);
    // Each child refers to the root of the tree being copied, so the clone has 10,000 references
    // to deal with.
    o.addComponent<Spinner>()._target = &original;
  }
  // The original is built before timing starts, leaving only the copy and its teardown measured.
  for (auto _ : state) {
    auto& copy = b.engine.scene().instantiate(original);
    copy.destroy();
    b.engine.scene().destroyPending();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(CloneAndDestroy)->Unit(benchmark::kMillisecond);

void FrameOverComponents(benchmark::State& state) {
  Bench b;
  auto& root = b.engine.scene().createObject("root");
  for (int i = 0; i < kObjects; ++i) b.engine.scene().createObject("o", &root).addComponent<Spinner>();
  // One scene serves every iteration, so rotations carry over from frame to frame.
  for (auto _ : state) b.engine.frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(FrameOverComponents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
