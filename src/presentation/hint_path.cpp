#include "presentation/hint_path.h"

#include <cmath>

#include "pieces/bird.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "world/game_world.h"
#include "world/world_assets.h"

namespace {

constexpr const char* kName = "HintPath";
constexpr float kDotEvery = 0.1f;  // seconds of flight between dots
constexpr float kLongest = 4;      // seconds: far beyond any level
constexpr eng::Color kPathColor{1, 1, 1, 1};
constexpr eng::Color kTapColor{1, 0.55f, 0.1f, 1};

void dot(eng::Engine& engine, const eng::TemplateRef& look, eng::Vec2 at, eng::GameObject& path, eng::Color color,
         float scale) {
  eng::GameObject& d = engine.scene().instantiate(look->root(), eng::Vec3{at.x, at.y, 0}, 0, &path);
  d.setLocalScale({scale, scale, 1});
  if (auto* r = d.getComponent<eng::SpriteRenderer>()) r->color = color;
}

}  // namespace

std::vector<eng::Vec2> HintPath::Flight(eng::Vec2 from, eng::Vec2 velocity, eng::Vec2 gravity, float drag, float step,
                                        float every, float longest, eng::Rect bounds) {
  std::vector<eng::Vec2> points;
  eng::Vec2 p = from, v = velocity;
  const int stepsPerDot = std::max(1, static_cast<int>(std::lround(every / step)));
  const int steps = static_cast<int>(std::lround(longest / step));
  for (int i = 1; i <= steps && bounds.contains(p); ++i) {
    v = (v + gravity * step) * (1.0f / (1.0f + step * drag));
    p = p + v * step;
    if (i % stepsPerDot == 0) points.push_back(p);
  }
  return points;
}

eng::GameObject& HintPath::Show(BirdVorrel& bird, const Shot& shot) {
  eng::Engine& engine = bird.engine();
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine);
  eng::GameObject* parent = world.AddParent.get();
  if (eng::GameObject* old = engine.scene().find(kName)) old->destroy();
  eng::GameObject& path = engine.scene().createObject(kName);
  path.setParent(parent);
  path.addComponent<HintPath>()._bird = &bird;

  // The pull as the bird takes it: within its reach of the rest point.
  eng::Vec2 pull{shot.dx, shot.dy};
  if (const float length = std::hypot(pull.x, pull.y); length > bird._dragRadius)
    pull = pull * (bird._dragRadius / length);
  const eng::Rigidbody2D& body = bird.rigidBody();
  const eng::Vec2 velocity = pull * (-bird._launchForce / body.mass());
  const auto* physics = engine.module<eng::PhysicsWorld>();
  const eng::Vec2 gravity = (physics ? physics->gravity() : eng::Vec2{0, -9.81f}) * bird._launchGravity;
  const eng::Vec2 from = (world.SelectPosition().xy() + pull);
  const float halfWidth = world.LevelWidth / 2;
  const eng::Rect bounds{{-halfWidth, GameWorldVorrel::GroundLine(engine.scene())}, {halfWidth, 1e4f}};
  const float step = engine.time().fixedDeltaTime();

  // The trail's big dot, bolder than the trail a shot leaves; larger still, and orange, for the tap.
  const eng::TemplateRef* look = nullptr;
  for (const eng::TemplateRef& t : TivWorldAssets::TRAIL_PARTICLES(engine))
    if (t->name() == "TrailBig") look = &t;
  if (!look) return path;
  for (eng::Vec2 at : Flight(from, velocity, gravity, body.linearDrag(), step, kDotEvery, kLongest, bounds))
    dot(engine, *look, at, path, kPathColor, 1.4f);
  if (shot.tapAfter) {
    // Step by step to the tap, or to where the flight comes down if the tap is later
    // (a black bird lies where it fell until it is tapped).
    const float t = *shot.tapAfter;
    const auto tapped = Flight(from, velocity, gravity, body.linearDrag(), step, step, t, bounds);
    if (!tapped.empty()) dot(engine, *look, tapped.back(), path, kTapColor, 3);
  }
  return path;
}

void HintPath::update() {
  const BirdVorrel* bird = _bird.get();
  if (!bird || bird->IsFlying) gameObject().destroy();
}
