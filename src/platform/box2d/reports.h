#pragma once
// Contact and trigger reports: noted while b2World::Step runs, delivered after it.
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/math.h"
#include "platform/ref.h"

namespace eng {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace eng::physics {

class Reports final : public b2ContactListener {
 public:
  // With room for a busy step's reports, so that play does not grow them.
  Reports();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Delivers this step's reports, then the stays of overlaps older than this step.
  void dispatch();
  // For a world made anew: its contacts begin again.
  void forgetOverlaps() { overlaps_.clear(); }

 private:
  enum class Kind { collision, enter, stay, exit };
  struct Event {
    Kind kind;
    Ref<Collider2D> a, b;
    Vec2 velocityA, velocityB;  // each body's velocity at the contact point
    Vec2 point;
  };
  // Trigger pairs currently overlapping, counted per touching fixture pair.
  struct Overlap {
    Collider2D* a;
    Collider2D* b;
    int contacts;
    long since;
  };

  // One body of a contact as it stood when the report was taken. A component lives
  // exactly as long as its object, so the collider's handle watches its object too.
  struct Party {
    const Ref<Collider2D>& collider;  // the event's
    Ref<GameObject> bodyObject;       // empty when the collider's own object carries the body
    Ref<Rigidbody2D> body;            // of a hit only; empty for a static collider
  };

  static Party partyOf(const Ref<Collider2D>& collider, Kind kind);
  template <class Hook>
  static void eachRecipient(const Party& self, unsigned report, Hook&& hook);
  std::vector<Overlap>::iterator find(const Collider2D& a, const Collider2D& b);
  void beginOverlap(Collider2D& a, Collider2D& b);
  void endOverlap(Collider2D& a, Collider2D& b, bool reported);
  void deliverAll(const std::vector<Event>& events);
  void deliver(const Event& e, const Party& self, const Party& other, Vec2 relativeVelocity);

  std::vector<Event> events_;
  std::vector<Event> stays_;
  std::vector<Overlap> overlaps_;
  long step_ = 0;
};

}  // namespace eng::physics
