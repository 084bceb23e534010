// What the engine's whole frame costs over stepping Box2D directly, on the towers
// scene (boxes under a parent) alone and beside the inactive pools a level keeps.
// Each repeat runs the engine and raw Box2D back to back; the median of those paired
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
constexpr float kPoseTolerance = 1e-4f;

using Clock = std::chrono::steady_clock;

struct Run {
  double seconds;
  long steps;
  std::vector<eng::Vec2> finalPositions;  // of the boxes, in creation order
};

Run engineRun(int n, bool pooled) {
  eng::Log log(eng::Log::Echo::silent);
  eng::EngineSettings settings;
  eng::Engine engine(settings, log);
  eng::installPhysics(engine);
  const towers::Scene scene = towers::build(engine.scene(), n, pooled);
  // The level's first frame, before play: its colliders join their bodies there, as
  // the raw world's are made before its clock starts.
  engine.frame(settings.fixedStep);
  const long before = engine.physicsSteps();
  auto start = Clock::now();
  for (int i = 0; i < kSteps; ++i) engine.frame(settings.fixedStep);
  Run run{std::chrono::duration<double>(Clock::now() - start).count(), engine.physicsSteps() - before, {}};
  for (auto* box : scene.boxes) run.finalPositions.push_back(box->position().xy());
  return run;
}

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

Run rawRun(int n) {
  const eng::EngineSettings settings;
  const eng::PhysicsMaterial material;
  b2World world({settings.gravity.x, settings.gravity.y});
  const b2PolygonShape unit = boxShape({1, 1});
  b2FixtureDef fixture;
  fixture.shape = &unit;
  fixture.density = 1;
  fixture.friction = material.friction;
  std::vector<b2Body*> boxes;
  for (eng::Vec2 p : towers::boxPositions(n)) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    def.angularDamping = 0.05f;
    boxes.push_back(world.CreateBody(&def));
  }
  for (b2Body* box : boxes) box->CreateFixture(&fixture);
  b2BodyDef groundDef;
  groundDef.position = {towers::kGroundAt.x, towers::kGroundAt.y};
  const b2PolygonShape groundShape = boxShape(towers::kGroundSize);
  b2FixtureDef groundFixture;
  groundFixture.shape = &groundShape;
  groundFixture.friction = material.friction;
  world.CreateBody(&groundDef)->CreateFixture(&groundFixture);

  world.Step(settings.fixedStep, 8, 3);  // the engine's first frame
  auto start = Clock::now();
  for (int i = 0; i < kSteps; ++i) world.Step(settings.fixedStep, 8, 3);
  Run run{std::chrono::duration<double>(Clock::now() - start).count(), kSteps, {}};
  for (b2Body* box : boxes) run.finalPositions.push_back({box->GetPosition().x, box->GetPosition().y});
  return run;
}

float largestDifference(const Run& a, const Run& b) {
  float d = 0;
  for (std::size_t i = 0; i < a.finalPositions.size(); ++i)
    d = std::max(d, eng::distance(a.finalPositions[i], b.finalPositions[i]));
  return d;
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
        Run e = engineRun(n, pooled), b = rawRun(n);
        ratios.push_back(e.seconds / b.seconds);
        engineMs.push_back(e.seconds * 1e3);
        rawMs.push_back(b.seconds * 1e3);
        drift = std::max(drift, largestDifference(e, b));
        engineSteps = e.steps;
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
