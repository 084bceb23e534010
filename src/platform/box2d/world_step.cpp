// One physics step: objects' changes in, Box2D forward, poses out, reports delivered.
#include <algorithm>

#include <box2d/b2_body.h>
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
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  pushTransforms();
  reports_.dispatch();
}

void World::orderHosts() {
  if (hostsInOrder_) return;
  // A body's object may sit under another body's object; writing the outer pose first
  // keeps the inner one where its body is.
  std::sort(hosts_.begin(), hosts_.end(), [](const Host* a, const Host* b) { return a->treeDepth < b->treeDepth; });
  for (std::size_t i = 0; i < hosts_.size(); ++i) hosts_[i]->slot = i;
  hostsInOrder_ = true;
}

void World::pullTransforms() {
  for (Host* h : hosts_) {
    const GameObject& o = *h->object;
    Vec3 p = o.position();
    float r = o.rotation();
    h->z = p.z;
    if (p.x != h->objectPosition.x || p.y != h->objectPosition.y || r != h->objectRotation) teleport(*h, p, r);
    for (Attachment* a : h->attachments)
      if (frameIn(a->collider.gameObject(), o) != a->frame) rebuild(a->collider);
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

void World::pushTransforms() {
  for (Host* h : hosts_) {
    b2Vec2 p = h->body->GetPosition();
    float angle = h->body->GetAngle();
    if (p == h->bodyPosition && angle == h->bodyAngle) continue;  // static, asleep or still
    h->bodyPosition = p;
    h->bodyAngle = angle;
    GameObject& o = *h->object;
    o.setPosition({p.x, p.y, h->z});
    o.setRotation(angle * kRadToDeg);
    // Read back: under a parent the round trip may not be exact, and the next pull compares.
    h->objectPosition = o.position().xy();
    h->objectRotation = o.rotation();
  }
}

}  // namespace eng::physics
