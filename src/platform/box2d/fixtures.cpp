// A collider's shape as Box2D fixtures on its host body.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/box2d/conversions.h"
#include "platform/box2d/world.h"

namespace eng::physics {

namespace {

const PhysicsMaterial kDefaultMaterial;

class FixtureBuilder final : public ShapeSink {
 public:
  FixtureBuilder(Attachment& a, const b2FixtureDef& def) : a_(a), def_(def) {}

  void polygon(std::span<const Vec2> points) override {
    if (points.size() > kMaxPolygonPoints) throw std::invalid_argument("a convex piece has more than 8 points");
    // Box2D welds points this close and swaps a degenerate polygon for a 1x1 box, so
    // one that scale has squashed is left out instead.
    constexpr float kWeld = 0.5f * b2_linearSlop;
    b2Vec2 v[kMaxPolygonPoints];
    int n = 0;
    for (Vec2 p : points) {
      b2Vec2 q = toB2(a_.frame.apply(p));
      bool unique = true;
      for (int i = 0; i < n && unique; ++i) unique = b2DistanceSquared(q, v[i]) >= kWeld * kWeld;
      if (unique) v[n++] = q;
    }
    float twiceArea = 0;
    for (int i = 0; i < n; ++i) twiceArea += b2Cross(v[i], v[(i + 1) % n]);
    if (n < 3 || std::abs(twiceArea) <= 2 * b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape s;
    s.Set(v, n);
    add(s);
  }

  void circle(Vec2 center, float radius) override {
    b2CircleShape s;
    s.m_p = toB2(a_.frame.apply(center));
    s.m_radius = radius * a_.frame.radiusScale();
    if (s.m_radius > b2_linearSlop) add(s);
  }

 private:
  void add(const b2Shape& shape) {
    b2FixtureDef def = def_;
    def.shape = &shape;
    a_.fixtures.push_back(a_.host->body->CreateFixture(&def));
  }

  Attachment& a_;
  const b2FixtureDef& def_;
};

const PhysicsMaterial& materialOf(const Collider2D& c) {
  return c.sharedMaterial() ? *c.sharedMaterial() : kDefaultMaterial;
}

}  // namespace

void World::createFixtures(Attachment& a) {
  const PhysicsMaterial& m = materialOf(*a.collider);
  b2FixtureDef def;
  def.density = 1;  // refreshMass scales the body to its set mass
  def.friction = m.friction;
  def.restitution = m.bounciness;
  def.isSensor = a.collider->isTrigger();
  def.filter.groupIndex = static_cast<int16_t>(-a.collider->ignoreGroup());  // negative: never collide within
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&a);
  FixtureBuilder builder(a, def);
  a.collider->shape(builder);
}

void World::applyMaterial(Collider2D& c) {
  Attachment* a = c.attachment_.get();
  if (!a || !a->host) return;
  const PhysicsMaterial& m = materialOf(c);
  for (b2Fixture* f : a->fixtures) {
    f->SetFriction(m.friction);
    f->SetRestitution(m.bounciness);
  }
  // Contacts mix both surfaces once, when they start; touching ones mix again now.
  for (b2ContactEdge* e = a->host->body->GetContactList(); e; e = e->next) {
    b2Contact* contact = e->contact;
    if (&ownerOf(*contact->GetFixtureA()) == a || &ownerOf(*contact->GetFixtureB()) == a) {
      contact->ResetFriction();
      contact->ResetRestitution();
    }
  }
}

}  // namespace eng::physics
