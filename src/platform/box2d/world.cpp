// Which body each collider belongs to, kept right as components come and go.
#include "platform/box2d/world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "platform/box2d/conversions.h"

namespace eng::physics {

namespace {

// A level's worth of bodies, and the few kept aside for play.
constexpr std::size_t kRoomForHosts = 256;
constexpr std::size_t kSpares = 16;
constexpr std::size_t kSparesAtStart = 8;
constexpr std::size_t kRoomPerSpare = 2;  // attachments of a host, fixtures of an attachment

// A fresh record, a spare one made as new but for the room its list had.
template <class T, class List>
std::unique_ptr<T> take(std::vector<std::unique_ptr<T>>& spares, List T::*list) {
  if (spares.empty()) return std::make_unique<T>();
  std::unique_ptr<T> t = std::move(spares.back());
  spares.pop_back();
  // The list is moved out before the record is reset and moved back after, because assigning T{}
  // would throw its capacity away.
  List room = std::move(*t.*list);
  room.clear();
  *t = T{};
  *t.*list = std::move(room);
  return t;
}

template <class T>
void keep(std::vector<std::unique_ptr<T>>& spares, std::unique_ptr<T> t) {
  // Past kSpares the record is not stored and is freed when t goes out of scope.
  if (spares.size() < kSpares) spares.push_back(std::move(t));
}

}  // namespace

World::World(Vec2 gravity, const Scene& scene) : scene_(scene), world_(fresh(toB2(gravity))) {
  hosts_.reserve(kRoomForHosts);
  spareHosts_.reserve(kSpares);
  spareAttachments_.reserve(kSpares);
  for (std::size_t i = 0; i < kSparesAtStart; ++i) {
    spareHosts_.push_back(std::make_unique<Host>());
    spareHosts_.back()->attachments.reserve(kRoomPerSpare);
    spareAttachments_.push_back(std::make_unique<Attachment>());
    spareAttachments_.back()->fixtures.reserve(kRoomPerSpare);
  }
}

Vec2 World::gravity() const { return fromB2(world_->GetGravity()); }

// The body exists at once but has no fixtures yet; the next settle() lets it claim its colliders.
void World::add(Rigidbody2D& rb) {
  rb.host_ = createHost(rb.gameObject(), &rb);
  refreshMass(*rb.host_);
  waitingBodies_.emplace_back(&rb);
}

void World::remove(Rigidbody2D& rb) {
  Host& h = *rb.host_;
  // The velocities must be read before destroyHost() ends the body.
  rb.velocity_ = fromB2(h.body->GetLinearVelocity());
  rb.angularVelocity_ = h.body->GetAngularVelocity() * kRadToDeg;
  // Its colliders find another body, or become static, at the next settle.
  for (Attachment* a : h.attachments) {
    a->fixtures.clear();  // destroyed with the body
    a->host = nullptr;
    waitingColliders_.emplace_back(a->collider);
  }
  h.attachments.clear();
  destroyHost(std::move(rb.host_));
}

void World::add(Collider2D& c) {
  c.attachment_ = take(spareAttachments_, &Attachment::fixtures);
  c.attachment_->collider = &c;
  c.attachment_->object = &c.gameObject();
  waitingColliders_.emplace_back(&c);
}

void World::remove(Collider2D& c) {
  if (c.attachment_->host) detach(*c.attachment_);
  keep(spareAttachments_, std::move(c.attachment_));
}

void World::rebuild(Collider2D& c) {
  Attachment* a = c.attachment_.get();
  // A collider still waiting for a host needs no rebuild: settle() will build it from the shape it
  // has by then.
  if (!a || !a->host) return;
  destroyFixtures(*a);
  build(*a);
}

void World::refreshMass(Host& h) {
  // Static and kinematic bodies have no mass to set.
  if (!h.rigidbody || h.body->GetType() != b2_dynamicBody) return;
  // Fixtures have density 1, so scaling the computed mass data spreads the set mass evenly.
  h.body->ResetMassData();
  b2MassData m;
  h.body->GetMassData(&m);
  const float mass = h.rigidbody->mass_;
  // Inertia scales with mass: fixtures giving mass 2 and inertia 3 under a set mass of 10 end with
  // inertia 15. With no fixtures the computed mass is 0, and the branch avoids dividing by it.
  m.I = m.mass > 0 ? m.I * (mass / m.mass) : 0;
  m.mass = mass;
  h.body->SetMassData(&m);
}

void World::settle() {
  // Bodies go first, since claim() also takes over colliders already attached elsewhere. The
  // waiting ones it attaches have a host by the second loop and are skipped there, as is a
  // collider queued twice. The refs yield null for components destroyed in the meantime.
  for (auto& ref : waitingBodies_)
    if (Rigidbody2D* rb = ref.get(); rb && rb->host_) claim(*rb->host_, rb->gameObject());
  waitingBodies_.clear();
  for (auto& ref : waitingColliders_)
    if (Collider2D* c = ref.get(); c && c->attachment_ && !c->attachment_->host) attach(*c->attachment_, hostFor(*c));
  waitingColliders_.clear();
}

std::unique_ptr<Host> World::createHost(GameObject& object, Rigidbody2D* rb) {
  std::unique_ptr<Host> h = take(spareHosts_, &Host::attachments);
  Vec3 p = object.position();
  float r = object.rotation();
  b2BodyDef def;
  def.position = toB2(p.xy());
  def.angle = r * kDegToRad;
  if (rb) {
    def.type = rb->kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.linearVelocity = toB2(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * kDegToRad;
    def.linearDamping = rb->linearDrag_;
    def.angularDamping = rb->angularDrag_;
    def.gravityScale = rb->gravityScale_;
    def.fixedRotation = rb->fixedRotation_;
    def.bullet = rb->continuous_;
    h->rollingResistance = rb->rollingResistance_;
  }
  // hostOf() reads this pointer back. It stays valid as the unique_ptr is handed on, since the
  // Host itself does not move.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(h.get());
  h->body = world_->CreateBody(&def);
  h->object = &object;
  h->rigidbody = rb;
  // Read back from the body because pushTransform() compares exactly; a body that has not moved
  // must match bit for bit.
  h->bodyPosition = h->body->GetPosition();
  h->bodyAngle = h->body->GetAngle();
  h->objectPosition = p.xy();
  h->objectRotation = r;
  h->z = p.z;
  for (const GameObject* up = object.parent(); up; up = up->parent()) ++h->treeDepth;
  h->made = hostsMade_++;
  h->slot = hosts_.size();
  hosts_.push_back(h.get());
  hostsInOrder_ = false;
  return h;
}

void World::destroyHost(std::unique_ptr<Host> h) {
  // The last host fills the gap: removing slot 1 of five moves the host in slot 4 to slot 1. That
  // breaks the sorted order, so orderHosts() must sort again before the next step.
  hosts_[h->slot] = hosts_.back();
  hosts_[h->slot]->slot = h->slot;
  hosts_.pop_back();
  hostsInOrder_ = false;
  world_->DestroyBody(h->body);
  keep(spareHosts_, std::move(h));
}

Host& World::hostFor(Collider2D& c) {
  // The nearest enabled rigidbody wins, starting at the collider's own object; a disabled one has
  // no host and is passed over. If none is found, the collider gets a static body of its own.
  for (GameObject* o = &c.gameObject(); o; o = o->parent())
    if (auto* rb = o->getComponent<Rigidbody2D>(); rb && rb->host_) return *rb->host_;
  c.attachment_->ownHost = createHost(c.gameObject(), nullptr);
  return *c.attachment_->ownHost;
}

// Moves the colliders on this object and below it to h. scratch_ is shared by the whole recursion,
// which works because its loop is finished before any child is visited.
void World::claim(Host& h, GameObject& object) {
  scratch_.clear();
  object.getComponents(scratch_);
  for (Collider2D* c : scratch_) {
    Attachment* a = c->attachment_.get();
    if (!a || a->host == &h) continue;
    if (a->host) detach(*a);
    attach(*a, h);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.child(i);
    auto* own = child.getComponent<Rigidbody2D>();
    // A child with a live body of its own keeps its whole subtree.
    if (!own || !own->host_) claim(h, child);
  }
}

void World::attach(Attachment& a, Host& h) {
  // The host must be set before build(), which reads it for the frame, the fixtures and the mass.
  a.host = &h;
  a.slot = h.attachments.size();
  h.attachments.push_back(&a);
  build(a);
}

void World::build(Attachment& a) {
  // Kept so that pullTransforms() can tell when a scale or local transform has changed and the
  // fixtures need building again.
  a.frame = frameIn(*a.object, *a.host->object);
  createFixtures(a);
  refreshMass(*a.host);
}

void World::detach(Attachment& a) {
  Host& h = *a.host;
  destroyFixtures(a);
  // Filled from the end as in destroyHost(), so the moved attachment needs its slot corrected.
  h.attachments[a.slot] = h.attachments.back();
  h.attachments[a.slot]->slot = a.slot;
  h.attachments.pop_back();
  a.host = nullptr;
  // A static body made for this collider alone goes with it. A shared body stays, and its set mass
  // must be spread over the fixtures that remain.
  if (a.ownHost) {
    destroyHost(std::move(a.ownHost));
  } else {
    refreshMass(h);
  }
}

void World::destroyFixtures(Attachment& a) {
  // Box2D ends the fixtures' contacts here, outside a step, so they report nothing.
  for (b2Fixture* f : a.fixtures) a.host->body->DestroyFixture(f);
  a.fixtures.clear();
}

}  // namespace eng::physics
