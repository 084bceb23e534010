// One physics step: objects' changes in, Box2D forward, poses out, reports delivered.
#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>
#include <box2d/b2_contact.h>

#include "platform/box2d/conversions.h"
#include "platform/box2d/world.h"

namespace eng::physics {

namespace {
// Box2D's own advice for games; more buys stiffer stacks at a linear cost.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

void World::step(float dt) {
  settle();
  orderHosts();
  pullTransforms();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  // One pass over the hosts, each touched once: a spin's slowing changes no pose.
  const float gravity = world_->GetGravity().Length();
  for (Host* h : hosts_) {
    // Asleep since its pose last went out, a body has neither spin nor move to pass on;
    // the step that puts it to sleep still moves it.
    const bool asleep = !h->body->IsAwake();
    if (asleep && h->pushedAsleep) continue;
    h->pushedAsleep = asleep;
    resistRolling(*h, gravity, dt);
    pushTransform(*h);
  }
  posesOut_ = scene_.poseChanges();
  reports_.dispatch();
}

void World::orderHosts() {
  if (hostsInOrder_) return;
  // A body's object may sit under another body's object; writing the outer pose first
  // keeps the inner one where its body is. Among equals the oldest go first: the order
  // stays the same whatever came and went, and follows Box2D's bodies through memory.
  std::sort(hosts_.begin(), hosts_.end(), [](const Host* a, const Host* b) {
    return a->treeDepth != b->treeDepth ? a->treeDepth < b->treeDepth : a->made < b->made;
  });
  for (std::size_t i = 0; i < hosts_.size(); ++i) hosts_[i]->slot = i;
  hostsInOrder_ = true;
}

// After the step, so a body held still reads still and falls asleep, where slowing
// it before would leave it the little speed the step's gravity adds.
void World::resistRolling(Host& h, float gravity, float dt) {
  if (h.rollingResistance <= 0) return;  // the most of them: their bodies stay untouched
  b2Body& body = *h.body;
  const float spin = body.GetAngularVelocity();
  if (spin == 0) return;  // asleep or still
  const float inertia = body.GetInertia(), mass = body.GetMass();
  if (inertia <= 0 || !touching(body)) return;
  // Slower than Box2D counts as moving, the body is held still: setting it any other
  // speed restarts its clock to sleep, and a tower resting on it would never sleep.
  if (spin * spin <= b2_angularSleepTolerance * b2_angularSleepTolerance &&
      body.GetLinearVelocity().LengthSquared() <= b2_linearSleepTolerance * b2_linearSleepTolerance) {
    body.SetAngularVelocity(0);
    body.SetLinearVelocity(b2Vec2_zero);
    return;
  }
  const float radius = std::sqrt(2 * inertia / mass);  // a disc's: I = m r^2 / 2
  const float weight = mass * gravity * std::abs(body.GetGravityScale());
  const float slowdown = h.rollingResistance * weight * radius / inertia * dt;
  // The spin slows, and with it the speed that rolling carries along; a body
  // knocked sliding keeps the rest of its speed for friction to take.
  const float lost = std::min(slowdown, std::abs(spin));
  body.SetAngularVelocity(spin - std::copysign(lost, spin));
  const b2Vec2 v = body.GetLinearVelocity();
  const float speed = v.Length();
  if (speed > 0) body.SetLinearVelocity(std::max(0.0f, 1 - lost * radius / speed) * v);
}

bool World::touching(const b2Body& body) {
  for (const b2ContactEdge* e = body.GetContactList(); e; e = e->next)
    if (e->contact->IsTouching()) return true;
  return false;
}

void World::pullTransforms() {
  if (scene_.poseChanges() == posesOut_) return;
  for (Host* h : hosts_) {
    const GameObject& o = *h->object;
    const std::uint64_t version = o.poseVersion();
    const bool changed = version != h->poseVersion;
    if (changed) {
      h->poseVersion = version;
      Vec3 p = o.position();
      float r = o.rotation();
      h->z = p.z;
      if (p.x != h->objectPosition.x || p.y != h->objectPosition.y || r != h->objectRotation) teleport(*h, p, r);
    }
    for (Attachment* a : h->attachments) {
      // Shapes on the body's own object change with it alone; the others with theirs.
      const GameObject& shaped = *a->object;
      if (&shaped == &o) {
        if (changed && frameIn(o, o) != a->frame) rebuild(*a->collider);
      } else if (const std::uint64_t v = shaped.poseVersion(); v != a->poseVersion) {
        a->poseVersion = v;
        if (frameIn(shaped, o) != a->frame) rebuild(*a->collider);
      }
    }
  }
}

void World::teleport(Host& h, Vec3 position, float rotation) {
  h.body->SetTransform(toB2(position.xy()), rotation * kDegToRad);
  h.bodyPosition = h.body->GetPosition();
  h.bodyAngle = h.body->GetAngle();
  h.objectPosition = position.xy();
  h.objectRotation = rotation;
  // Box2D does not wake bodies it teleports, nor those resting on them.
  h.body->SetAwake(true);
  for (b2ContactEdge* e = h.body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

void World::pushTransform(Host& h) {
  b2Vec2 p = h.body->GetPosition();
  float angle = h.body->GetAngle();
  if (p == h.bodyPosition && angle == h.bodyAngle) return;  // static, asleep or still
  h.bodyPosition = p;
  h.bodyAngle = angle;
  GameObject& o = *h.object;
  o.setPose({p.x, p.y, h.z}, angle * kRadToDeg);
  // Read back: under a parent the round trip may not be exact, and the next pull compares.
  h.objectPosition = o.position().xy();
  h.objectRotation = o.rotation();
  // Nothing but this write has moved it since the pull, and a move leaves the
  // shapes on the body's own object as they were.
  h.poseVersion = o.poseVersion();
}

}  // namespace eng::physics
