#pragma once
// Contact and trigger reports: noted while b2World::Step runs, delivered after it.
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/math.h"
#include "platform/ref.h"

namespace eng {
class Collider2D;
}

namespace eng::physics {

class Reports final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Delivers this step's reports, then the stays of overlaps older than this step.
  void dispatch();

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

  std::vector<Overlap>::iterator find(const Collider2D& a, const Collider2D& b);
  void beginOverlap(Collider2D& a, Collider2D& b);
  void endOverlap(Collider2D& a, Collider2D& b, bool reported);
  void deliverAll(const std::vector<Event>& events);
  void deliver(const Event& e, Collider2D& self, Collider2D& other, Vec2 relativeVelocity);

  std::vector<Event> events_;
  std::vector<Event> stays_;
  std::vector<Overlap> overlaps_;
  long step_ = 0;
};

}  // namespace eng::physics
