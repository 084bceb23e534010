// Ray and point queries.
#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "platform/box2d/conversions.h"
#include "platform/box2d/world.h"

namespace eng::physics {

namespace {

class ClosestHit final : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
    hit = ownerOf(*fixture).collider;
    return fraction;  // only nearer hits from now on
  }
  Collider2D* hit = nullptr;
};

// A solid collider under the point wins over a trigger area around it, so a
// press on a bird resting inside the slingshot's area finds the bird.
class PointQuery final : public b2QueryCallback {
 public:
  explicit PointQuery(b2Vec2 p) : point_(p) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!fixture->TestPoint(point_)) return true;
    Collider2D* c = ownerOf(*fixture).collider;
    if (!fixture->IsSensor()) {
      solid = c;
      return false;
    }
    if (!trigger) trigger = c;
    return true;
  }
  Collider2D* hit() const { return solid ? solid : trigger; }
  Collider2D* solid = nullptr;
  Collider2D* trigger = nullptr;

 private:
  b2Vec2 point_;
};

}  // namespace

Collider2D* World::raycast(Vec2 origin, Vec2 direction) {
  settle();
  if (Collider2D* inside = containing(origin)) return inside;
  Vec2 d = direction.normalized();
  if (d == Vec2{}) return nullptr;
  // Box2D casts segments; one reaching past everything in the world is unlimited enough.
  float reach = reachFrom(origin);
  if (reach <= 0) return nullptr;
  ClosestHit cb;
  world_->RayCast(&cb, toB2(origin), toB2(origin + d * reach));
  return cb.hit;
}

Collider2D* World::containing(Vec2 point) const {
  PointQuery q(toB2(point));
  b2AABB box;
  box.lowerBound = toB2(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = toB2(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
  world_->QueryAABB(&q, box);
  return q.hit();
}

float World::reachFrom(Vec2 origin) const {
  float farthest = 0;
  for (const Host* h : hosts_)
    for (const Attachment* a : h->attachments)
      for (const b2Fixture* f : a->fixtures) {
        const b2AABB& box = f->GetAABB(0);
        float dx = std::max(std::abs(box.lowerBound.x - origin.x), std::abs(box.upperBound.x - origin.x));
        float dy = std::max(std::abs(box.lowerBound.y - origin.y), std::abs(box.upperBound.y - origin.y));
        farthest = std::max(farthest, dx * dx + dy * dy);
      }
  return farthest > 0 ? std::sqrt(farthest) + 1 : 0;
}

}  // namespace eng::physics
