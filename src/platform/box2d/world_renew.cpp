// The simulation made anew from what is in it, in the order it was made.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <vector>

#include "platform/box2d/body_copy.h"
#include "platform/box2d/world.h"

namespace eng::physics {

std::unique_ptr<b2World> World::fresh(b2Vec2 gravity) {
  auto world = std::make_unique<b2World>(gravity);
  world->SetContactListener(&reports_);
  world->SetAllowSleeping(true);  // resting towers must sleep, and then read exactly zero
  return world;
}

namespace {

// Box2D lists the newest body, and a body's newest fixture, first.
template <class T>
std::vector<T*> oldestFirst(T* newest) {
  std::vector<T*> all;
  for (T* t = newest; t; t = t->GetNext()) all.push_back(t);
  std::reverse(all.begin(), all.end());
  return all;
}

}  // namespace

void World::renew() {
  std::unique_ptr<b2World> made = fresh(world_->GetGravity());
  for (b2Body* old : oldestFirst(world_->GetBodyList())) {
    b2BodyDef def = bodyDefOf(*old);
    def.userData = old->GetUserData();
    b2Body* body = made->CreateBody(&def);
    for (b2Fixture* f : oldestFirst(old->GetFixtureList())) {
      b2FixtureDef fixture = fixtureDefOf(*f);
      fixture.userData = f->GetUserData();
      b2Fixture* copy = body->CreateFixture(&fixture);
      Attachment& a = ownerOf(*f);
      std::replace(a.fixtures.begin(), a.fixtures.end(), f, copy);
    }
    b2MassData mass;
    old->GetMassData(&mass);
    if (def.type == b2_dynamicBody) body->SetMassData(&mass);
    hostOf(*old).body = body;
  }
  // The old world's contacts end with it, reporting nothing; triggers still
  // overlapping meet again at the next step.
  reports_.forgetOverlaps();
  world_ = std::move(made);
}

}  // namespace eng::physics
