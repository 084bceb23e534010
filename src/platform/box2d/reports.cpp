#include "platform/box2d/reports.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/box2d/conversions.h"
#include "platform/box2d/world.h"

namespace eng::physics {

namespace {

constexpr std::size_t kRoomForReports = 256;

bool between(b2Contact& c, const Attachment& a, const Attachment& b) {
  const Attachment* x = &ownerOf(*c.GetFixtureA());
  const Attachment* y = &ownerOf(*c.GetFixtureB());
  return (x == &a && y == &b) || (x == &b && y == &a);
}

// A collider split into pieces touches with several fixtures; it starts touching once.
bool alreadyTouching(b2Contact& contact, const Attachment& a, const Attachment& b) {
  if (a.fixtures.size() < 2 && b.fixtures.size() < 2) return false;
  for (b2ContactEdge* e = contact.GetFixtureA()->GetBody()->GetContactList(); e; e = e->next)
    if (e->contact != &contact && e->contact->IsTouching() && between(*e->contact, a, b)) return true;
  return false;
}

bool attached(const Collider2D& c) {
  const Attachment* a = World::attachmentOf(c);
  return a && a->host;
}

// Two bodies at rest stay as they were: Box2D does not look at their contact either.
bool awake(const Collider2D& c) { return World::attachmentOf(c)->host->body->IsAwake(); }

bool reportable(const Ref<Collider2D>& a, const Ref<Collider2D>& b) { return a && b && attached(*a) && attached(*b); }

bool handles(const GameObject* object, unsigned report) { return object && (object->componentPhases() & report); }

// Whether any component of the collider's object, or of its body's, takes this kind of report.
bool heard(const Collider2D& c, unsigned report) {
  const GameObject* body = World::attachmentOf(c)->host->object;
  return handles(&c.gameObject(), report) || (body != &c.gameObject() && handles(body, report));
}

// `life` watches the object: a handler may unload the whole scene.
template <class T, class Hook>
void eachComponent(const Ref<T>& life, GameObject* object, unsigned report, Hook& hook) {
  if (!handles(object, report)) return;
  for (std::size_t i = 0; i < object->componentCount(); ++i)
    if (Component& c = object->componentAt(i); (c.phases() & report) && c.isActiveAndEnabled()) {
      hook(c);
      if (!life) return;
    }
}

}  // namespace

Reports::Party Reports::partyOf(const Ref<Collider2D>& collider, Kind kind) {
  const Host& host = *World::attachmentOf(*collider)->host;
  GameObject* own = &collider->gameObject();
  return {collider, host.object != own ? host.object : nullptr, kind == Kind::collision ? host.rigidbody : nullptr};
}

template <class Hook>
void Reports::eachRecipient(const Party& self, unsigned report, Hook&& hook) {
  if (Collider2D* c = self.collider.get()) eachComponent(self.collider, &c->gameObject(), report, hook);
  eachComponent(self.bodyObject, self.bodyObject.get(), report, hook);
}

void Reports::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Attachment& a = ownerOf(*fa);
  Attachment& b = ownerOf(*fb);
  if (fa->IsSensor() || fb->IsSensor()) {
    beginOverlap(*a.collider, *b.collider);
    return;
  }
  if (alreadyTouching(*contact, a, b)) return;
  // Taken here, before the solver acts on the new contact: the speed of the hit itself.
  // Point velocities include spin, which a tumbling block's corner strikes with.
  b2WorldManifold m;
  contact->GetWorldManifold(&m);
  b2Vec2 p = contact->GetManifold()->pointCount == 2 ? 0.5f * (m.points[0] + m.points[1]) : m.points[0];
  events_.push_back({Kind::collision, a.collider, b.collider, fromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(p)),
                     fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(p)), fromB2(p)});
}

void Reports::EndContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (!fa->IsSensor() && !fb->IsSensor()) return;
  // Outside a step, a fixture is being destroyed: its collider was disabled or died.
  endOverlap(*ownerOf(*fa).collider, *ownerOf(*fb).collider, fa->GetBody()->GetWorld()->IsLocked());
}

Reports::Reports() {
  events_.reserve(kRoomForReports);
  stays_.reserve(kRoomForReports);
  overlaps_.reserve(kRoomForReports);
}

std::vector<Reports::Overlap>::iterator Reports::find(const Collider2D& a, const Collider2D& b) {
  return std::find_if(overlaps_.begin(), overlaps_.end(),
                      [&](const Overlap& o) { return (o.a == &a && o.b == &b) || (o.a == &b && o.b == &a); });
}

void Reports::beginOverlap(Collider2D& a, Collider2D& b) {
  auto it = find(a, b);
  if (it != overlaps_.end()) {
    ++it->contacts;
    return;
  }
  overlaps_.push_back({&a, &b, 1, step_});
  events_.push_back({Kind::enter, &a, &b, {}, {}, {}});
}

void Reports::endOverlap(Collider2D& a, Collider2D& b, bool reported) {
  auto it = find(a, b);
  if (it == overlaps_.end() || --it->contacts > 0) return;
  overlaps_.erase(it);
  if (reported) events_.push_back({Kind::exit, &a, &b, {}, {}, {}});
}

void Reports::dispatch() {
  deliverAll(events_);
  events_.clear();
  // A snapshot, since handlers that disable colliders remove overlaps.
  for (const Overlap& o : overlaps_)
    if (o.since < step_ && (awake(*o.a) || awake(*o.b))) stays_.push_back({Kind::stay, o.a, o.b, {}, {}, {}});
  deliverAll(stays_);
  stays_.clear();
  ++step_;
}

void Reports::deliverAll(const std::vector<Event>& events) {
  for (const Event& e : events) {
    if (!reportable(e.a, e.b)) continue;
    // Many are heard by nobody, and then no handler can run to change that.
    const unsigned report = e.kind == Kind::collision ? kCollisionReports
                            : e.kind == Kind::enter   ? kTriggerEnterReports
                            : e.kind == Kind::stay    ? kTriggerStayReports
                                                      : kTriggerExitReports;
    if (!heard(*e.a, report) && !heard(*e.b, report)) continue;
    // Both sides are taken before either acts: a handler that disables or breaks
    // its own collider must not silence the other body of the same contact.
    const Party a = partyOf(e.a, e.kind);
    const Party b = partyOf(e.b, e.kind);
    deliver(e, a, b, e.velocityB - e.velocityA);
    deliver(e, b, a, e.velocityA - e.velocityB);
  }
}

void Reports::deliver(const Event& e, const Party& self, const Party& other, Vec2 relativeVelocity) {
  Collider2D* otherCollider = other.collider.get();
  if (!otherCollider) return;  // the scene went away under the first side's handlers
  switch (e.kind) {
    case Kind::collision: {
      const Collision hit{otherCollider, &otherCollider->gameObject(), other.body.get(), relativeVelocity, e.point};
      eachRecipient(self, kCollisionReports, [&](Component& c) { c.onCollisionEnter(hit); });
      break;
    }
    case Kind::enter:
      eachRecipient(self, kTriggerEnterReports, [&](Component& c) { c.onTriggerEnter(*otherCollider); });
      break;
    case Kind::stay:
      eachRecipient(self, kTriggerStayReports, [&](Component& c) { c.onTriggerStay(*otherCollider); });
      break;
    case Kind::exit:
      eachRecipient(self, kTriggerExitReports, [&](Component& c) { c.onTriggerExit(*otherCollider); });
      break;
  }
}

}  // namespace eng::physics
