// What the engine's physics path costs over stepping Box2D directly: one collapsing
// field of boxes, stepped through Engine::frame and on a bare b2World in the same run.
// Prints "overhead N=<boxes>: <engine time / raw time>" per size, the largest last.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace {

constexpr int kSteps = 600;
constexpr int kRepeats = 3;  // the fastest of these counts, to shed noise from the machine
constexpr eng::Vec2 kGroundAt{0, -0.5f};
constexpr eng::Vec2 kGroundSize{400, 1};

using Clock = std::chrono::steady_clock;

struct Run {
  double seconds;
  std::vector<eng::Vec2> finalPositions;  // of the boxes, in creation order
};

// Leaning columns, each row 0.2 further right, so they topple into each other.
std::vector<eng::Vec2> boxPositions(int n) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  std::vector<eng::Vec2> out;
  for (int i = 0; i < n; ++i) {
    int column = i % columns, row = i / columns;
    out.push_back({(column - columns / 2) * 1.5f + row * 0.2f, 0.5f + row * 1.05f});
  }
  return out;
}

Run engineRun(int n) {
  eng::Log log(eng::Log::Echo::silent);
  eng::EngineSettings settings;
  eng::Engine engine(settings, log);
  eng::installPhysics(engine);
  auto& ground = engine.scene().createObject("Ground");
  ground.setLocalPosition(kGroundAt);
  ground.addComponent<eng::BoxCollider2D>().setSize(kGroundSize);
  std::vector<eng::GameObject*> boxes;
  for (eng::Vec2 p : boxPositions(n)) {
    auto& box = engine.scene().createObject("Box");
    box.setLocalPosition(p);
    box.addComponent<eng::Rigidbody2D>();
    box.addComponent<eng::BoxCollider2D>();
    boxes.push_back(&box);
  }
  auto start = Clock::now();
  for (int i = 0; i < kSteps; ++i) engine.frame(settings.fixedStep);
  Run run{std::chrono::duration<double>(Clock::now() - start).count(), {}};
  for (auto* box : boxes) run.finalPositions.push_back(box->position().xy());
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
  for (eng::Vec2 p : boxPositions(n)) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    def.angularDamping = 0.05f;
    boxes.push_back(world.CreateBody(&def));
  }
  for (b2Body* box : boxes) box->CreateFixture(&fixture);
  b2BodyDef groundDef;
  groundDef.position = {kGroundAt.x, kGroundAt.y};
  const b2PolygonShape groundShape = boxShape(kGroundSize);
  b2FixtureDef groundFixture;
  groundFixture.shape = &groundShape;
  groundFixture.friction = material.friction;
  world.CreateBody(&groundDef)->CreateFixture(&groundFixture);

  auto start = Clock::now();
  for (int i = 0; i < kSteps; ++i) world.Step(settings.fixedStep, 8, 3);
  Run run{std::chrono::duration<double>(Clock::now() - start).count(), {}};
  for (b2Body* box : boxes) run.finalPositions.push_back({box->GetPosition().x, box->GetPosition().y});
  return run;
}

float largestDifference(const Run& a, const Run& b) {
  float d = 0;
  for (std::size_t i = 0; i < a.finalPositions.size(); ++i)
    d = std::max(d, eng::distance(a.finalPositions[i], b.finalPositions[i]));
  return d;
}

}  // namespace

int main() {
  for (int n : {100, 500, 2000}) {
    Run engine{1e30, {}}, raw{1e30, {}};
    for (int r = 0; r < kRepeats; ++r) {
      Run e = engineRun(n), b = rawRun(n);
      if (e.seconds < engine.seconds) engine = std::move(e);
      if (b.seconds < raw.seconds) raw = std::move(b);
    }
    std::printf("N=%d: engine %.1f ms, raw Box2D %.1f ms for %d steps; final poses differ by %g\n", n,
                engine.seconds * 1e3, raw.seconds * 1e3, kSteps, largestDifference(engine, raw));
    std::printf("overhead N=%d: %.2f\n", n, engine.seconds / raw.seconds);
  }
  return 0;
}
