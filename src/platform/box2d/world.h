#pragma once
// The Box2D side of the physics: one b2World, a host body per Rigidbody2D or per
// static collider, and the collider attachments on them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/box2d/reports.h"
#include "platform/box2d/shape_frame.h"
#include "platform/physics.h"

namespace eng::physics {

// What a pose version was before anyone looked.
constexpr std::uint64_t kUnseen = ~std::uint64_t{0};

// One Box2D body and the object whose transform it drives.
struct alignas(64) Host {
  // First, and in one cache line: what the step's pass over every body reads and writes.
  b2Body* body = nullptr;
  GameObject* object = nullptr;
  // The last pose both sides agreed on, each in its own terms, so a change on either shows.
  b2Vec2 bodyPosition{0, 0};
  float bodyAngle = 0;
  float objectRotation = 0;
  Vec2 objectPosition;
  float z = 0;                          // the object's depth, which the physics leaves alone
  float rollingResistance = 0;          // the rigidbody's
  std::uint64_t poseVersion = kUnseen;  // the object's, when the two last agreed
  bool pushedAsleep = false;            // its body was asleep when its pose last went out
  Rigidbody2D* rigidbody = nullptr;     // null for a static collider's own body
  std::vector<Attachment*> attachments;
  std::size_t slot = 0;    // index in World::hosts_
  int treeDepth = 0;       // how many ancestors the object has
  std::uint64_t made = 0;  // how many hosts came before it
};
static_assert(offsetof(Host, pushedAsleep) < 64);

// What an enabled collider has in the world; without a host it waits for the next settle.
struct Attachment {
  Collider2D* collider = nullptr;
  const GameObject* object = nullptr;  // the collider's, kept beside it for the walks of every step
  Host* host = nullptr;
  std::unique_ptr<Host> ownHost;  // the static body of a collider that has no Rigidbody2D
  std::vector<b2Fixture*> fixtures;
  ShapeFrame frame;                     // what the fixtures were built with
  std::size_t slot = 0;                 // index in host->attachments
  std::uint64_t poseVersion = kUnseen;  // the collider's object's, when the frame was last checked
};

inline Attachment& ownerOf(b2Fixture& f) { return *reinterpret_cast<Attachment*>(f.GetUserData().pointer); }
inline Host& hostOf(b2Body& b) { return *reinterpret_cast<Host*>(b.GetUserData().pointer); }

class World {
 public:
  World(Vec2 gravity, const Scene& scene);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Vec2 gravity() const;

  // From the components' enable and disable steps.
  void add(Rigidbody2D& rb);
  void remove(Rigidbody2D& rb);
  void add(Collider2D& c);
  void remove(Collider2D& c);

  // After a collider's shape or trigger flag changed.
  void rebuild(Collider2D& c);
  void applyMaterial(Collider2D& c);
  void refreshMass(Host& h);

  // Attaches waiting colliders; queries call it so they see objects made this frame.
  void settle();
  void step(float dt);
  Collider2D* raycast(Vec2 origin, Vec2 direction);
  // Every body and fixture made again in a new b2World, oldest first, so that what is
  // built next meets Box2D as it would on a fresh start, whatever came and went before:
  // bodies made and destroyed leave their traces in its broad phase, which orders the
  // contacts and with them the outcome.
  void renew();
  const b2World& box2d() const { return *world_; }

  static const Attachment* attachmentOf(const Collider2D& c) { return c.attachment_.get(); }

 private:
  std::unique_ptr<Host> createHost(GameObject& object, Rigidbody2D* rb);
  void destroyHost(std::unique_ptr<Host> h);
  Host& hostFor(Collider2D& c);
  void claim(Host& h, GameObject& object);
  void attach(Attachment& a, Host& h);
  void detach(Attachment& a);
  void build(Attachment& a);
  void createFixtures(Attachment& a);
  void destroyFixtures(Attachment& a);
  void orderHosts();
  void pullTransforms();
  static void resistRolling(Host& h, float gravity, float dt);
  static bool touching(const b2Body& body);
  static void pushTransform(Host& h);
  void teleport(Host& h, Vec3 position, float rotation);
  Collider2D* containing(Vec2 point) const;
  float reachFrom(Vec2 origin) const;

  std::unique_ptr<b2World> fresh(b2Vec2 gravity);

  const Scene& scene_;
  // The scene's count of pose changes when the poses last went out: while it stands,
  // nobody but the physics has moved anything.
  std::uint64_t posesOut_ = ~std::uint64_t{0};
  Reports reports_;  // declared before world_, which points at it
  std::unique_ptr<b2World> world_;
  std::vector<Host*> hosts_;
  bool hostsInOrder_ = true;
  std::uint64_t hostsMade_ = 0;  // ever, for each host's `made`
  std::vector<Ref<Rigidbody2D>> waitingBodies_;
  std::vector<Ref<Collider2D>> waitingColliders_;
  std::vector<Collider2D*> scratch_;
  // Kept from bodies and colliders switched off, with the room their lists had, for
  // those switched on in play: an egg dropped mid-flight gets its body without the heap.
  std::vector<std::unique_ptr<Host>> spareHosts_;
  std::vector<std::unique_ptr<Attachment>> spareAttachments_;
};

}  // namespace eng::physics
