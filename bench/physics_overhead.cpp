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

// Staggered columns that overhang by 0.4 a row, so they topple into each other.
std::vector<eng::Vec2> boxPositions(int n) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  std::vector<eng::Vec2> out;
  for (int i = 0; i < n; ++i) {
    int column = i % columns, row = i / columns;
    out.push_back({(column - columns / 2) * 1.5f + (row % 2) * 0.4f, 0.5f + row * 1.05f});
  }
  return out;
}

double engineSeconds(int n) {
  eng::Log log(eng::Log::Echo::silent);
  eng::EngineSettings settings;
  eng::Engine engine(settings, log);
  eng::installPhysics(engine);
  auto& ground = engine.scene().createObject("Ground");
  ground.setLocalPosition(kGroundAt);
  ground.addComponent<eng::BoxCollider2D>().setSize(kGroundSize);
  for (eng::Vec2 p : boxPositions(n)) {
    auto& box = engine.scene().createObject("Box");
    box.setLocalPosition(p);
    box.addComponent<eng::Rigidbody2D>();
    box.addComponent<eng::BoxCollider2D>();
  }
  auto start = Clock::now();
  for (int i = 0; i < kSteps; ++i) engine.frame(settings.fixedStep);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The same bodies with the engine's defaults: density 1 on unit boxes gives mass 1,
// friction 0.4, angular drag 0.05.
double rawSeconds(int n) {
  const eng::EngineSettings settings;
  b2World world({settings.gravity.x, settings.gravity.y});
  b2BodyDef groundDef;
  groundDef.position = {kGroundAt.x, kGroundAt.y};
  b2PolygonShape groundShape;
  groundShape.SetAsBox(kGroundSize.x / 2, kGroundSize.y / 2);
  world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
  b2PolygonShape boxShape;
  boxShape.SetAsBox(0.5f, 0.5f);
  b2FixtureDef boxFixture;
  boxFixture.shape = &boxShape;
  boxFixture.density = 1;
  boxFixture.friction = eng::PhysicsMaterial{}.friction;
  for (eng::Vec2 p : boxPositions(n)) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    def.angularDamping = 0.05f;
    world.CreateBody(&def)->CreateFixture(&boxFixture);
  }
  auto start = Clock::now();
  for (int i = 0; i < kSteps; ++i) world.Step(settings.fixedStep, 8, 3);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
  for (int n : {100, 500, 2000}) {
    double engine = 1e30, raw = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
      engine = std::min(engine, engineSeconds(n));
      raw = std::min(raw, rawSeconds(n));
    }
    std::printf("N=%d: engine %.1f ms, raw Box2D %.1f ms for %d steps\n", n, engine * 1e3, raw * 1e3, kSteps);
    std::printf("overhead N=%d: %.2f\n", n, engine / raw);
  }
  return 0;
}
