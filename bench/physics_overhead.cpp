// What the engine's whole frame costs over stepping Box2D directly, on the towers
// scene (boxes under a parent) alone and beside the inactive pools a level keeps.
// Each repeat runs the engine and raw Box2D side by side; the median of those paired
// ratios is printed as "overhead N=<boxes>[ pooled]: <engine time / raw time>".
// Both must take the same number of steps and end in the same poses, or it fails.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "support/towers.h"

namespace {

constexpr int kSteps = 600;
// Both simulations live side by side and take their steps in turns of this many, each
// turn timed, the first side changing every turn: whatever else the machine does in a
// run falls on both alike, and a run's ratio does not swing with it.
constexpr int kStepsPerTurn = 20;
constexpr float kPoseTolerance = 1e-4f;

using Clock = std::chrono::steady_clock;

template <class Steps>
double timed(Steps&& steps) {
  const auto start = Clock::now();
  for (int i = 0; i < kStepsPerTurn; ++i) steps();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class EngineSide {
 public:
  EngineSide(int n, bool pooled) : engine_(settings_, log_) {
    eng::installPhysics(engine_);
    scene_ = towers::build(engine_.scene(), n, pooled);
    // The level's first frame, before play: its colliders join their bodies there, as
    // the raw world's are made before its clock starts.
    engine_.frame(settings_.fixedStep);
    stepsBefore_ = engine_.physicsSteps();
  }
  double turn() {
    return timed([&] { engine_.frame(settings_.fixedStep); });
  }
  long steps() const { return engine_.physicsSteps() - stepsBefore_; }
  std::vector<eng::Vec2> positions() const {
    std::vector<eng::Vec2> out;
    for (auto* box : scene_.boxes) out.push_back(box->position().xy());
    return out;
  }

 private:
  eng::Log log_{eng::Log::Echo::silent};
  eng::EngineSettings settings_;
  eng::Engine engine_;
  towers::Scene scene_;
  long stepsBefore_ = 0;
};

// Built as the engine builds it (corner order, bodies before fixtures, the ground's
// body last, the engine's default material and drag), so both simulations stay
// identical step for step and the times differ by the engine's own work alone.
b2PolygonShape boxShape(eng::Vec2 size) {
  const float x = size.x / 2, y = size.y / 2;
  const b2Vec2 corners[] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
  b2PolygonShape shape;
  shape.Set(corners, 4);
  return shape;
}

class RawSide {
 public:
  explicit RawSide(int n) : world_({settings_.gravity.x, settings_.gravity.y}) {
    const eng::PhysicsMaterial material;
    const b2PolygonShape unit = boxShape({1, 1});
    b2FixtureDef fixture;
    fixture.shape = &unit;
    fixture.density = 1;
    fixture.friction = material.friction;
    for (eng::Vec2 p : towers::boxPositions(n)) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = {p.x, p.y};
      def.angularDamping = 0.05f;
      boxes_.push_back(world_.CreateBody(&def));
    }
    for (b2Body* box : boxes_) box->CreateFixture(&fixture);
    b2BodyDef groundDef;
    groundDef.position = {towers::kGroundAt.x, towers::kGroundAt.y};
    const b2PolygonShape groundShape = boxShape(towers::kGroundSize);
    b2FixtureDef groundFixture;
    groundFixture.shape = &groundShape;
    groundFixture.friction = material.friction;
    world_.CreateBody(&groundDef)->CreateFixture(&groundFixture);
    step();  // the engine's first frame
  }
  double turn() {
    return timed([&] { step(); });
  }
  std::vector<eng::Vec2> positions() const {
    std::vector<eng::Vec2> out;
    for (b2Body* box : boxes_) out.push_back({box->GetPosition().x, box->GetPosition().y});
    return out;
  }

 private:
  void step() { world_.Step(settings_.fixedStep, 8, 3); }

  const eng::EngineSettings settings_;
  b2World world_;
  std::vector<b2Body*> boxes_;
};

struct Run {
  double engineSeconds = 0, rawSeconds = 0;
  long engineSteps = 0;
  float drift = 0;  // the largest distance between a box's two final positions
};

Run pairedRun(int n, bool pooled) {
  EngineSide engine(n, pooled);
  RawSide raw(n);
  Run run;
  for (int t = 0; t < kSteps / kStepsPerTurn; ++t) {
    if (t % 2 == 0) {
      run.engineSeconds += engine.turn();
      run.rawSeconds += raw.turn();
    } else {
      run.rawSeconds += raw.turn();
      run.engineSeconds += engine.turn();
    }
  }
  run.engineSteps = engine.steps();
  const std::vector<eng::Vec2> a = engine.positions(), b = raw.positions();
  for (std::size_t i = 0; i < a.size(); ++i) run.drift = std::max(run.drift, eng::distance(a[i], b[i]));
  return run;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  bool same = true;
  for (int n : {20, 100, 500, 2000}) {
    // Small scenes are quick and noisy, so they get more pairs.
    const int repeats = n >= 2000 ? 7 : n >= 500 ? 11 : 41;
    for (bool pooled : {false, true}) {
      std::vector<double> ratios, engineMs, rawMs;
      float drift = 0;
      long engineSteps = 0;
      for (int r = 0; r < repeats; ++r) {
        const Run run = pairedRun(n, pooled);
        ratios.push_back(run.engineSeconds / run.rawSeconds);
        engineMs.push_back(run.engineSeconds * 1e3);
        rawMs.push_back(run.rawSeconds * 1e3);
        drift = std::max(drift, run.drift);
        engineSteps = run.engineSteps;
      }
      const char* label = pooled ? " pooled" : "";
      std::printf(
          "N=%d%s: engine %.2f ms, raw Box2D %.2f ms for %d steps (medians of %d pairs); "
          "engine steps %ld; final poses differ by %g\n",
          n, label, median(engineMs), median(rawMs), kSteps, repeats, engineSteps, drift);
      std::printf("overhead N=%d%s: %.2f\n", n, label, median(ratios));
      std::fflush(stdout);
      if (engineSteps != kSteps || drift > kPoseTolerance) {
        std::printf("FAIL N=%d%s: the engine's simulation is not raw Box2D's\n", n, label);
        same = false;
      }
    }
  }
  return same ? 0 : 1;
}
