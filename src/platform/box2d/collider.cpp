/*
 * Ties a collider to the physics world and measures its world box. Enabling sets world_ and adds
 * the collider, and disabling removes it; in between, changes of shape, trigger or material are
 * passed on to the world. At other times, or without a physics module, world_ is null and the
 * setters only store their value.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/box2d/world.h"
#include "platform/class_builder.h"

namespace eng {

namespace {

// The world box around a shape, from the object's own transform.
class BoundsSink final : public ShapeSink {
 public:
  explicit BoundsSink(const GameObject& o) : object_(o) {}

  void polygon(std::span<const Vec2> points) override {
    for (Vec2 p : points) add(object_.transformPoint(p).xy(), 0);
  }
  void circle(Vec2 center, float radius) override {
    // The larger axis scale counts, whatever its sign: radius 0.5 at scale (2, -3) reaches 1.5
    // from the centre.
    Vec3 s = object_.lossyScale();
    add(object_.transformPoint(center).xy(), radius * std::max(std::abs(s.x), std::abs(s.y)));
  }
  Rect rect() const {
    // Still inside out means the shape gave no points, so the result is an empty box at the
    // object's position.
    if (box_.min.x > box_.max.x) return {object_.position().xy(), object_.position().xy()};
    return box_;
  }

 private:
  void add(Vec2 c, float r) {
    box_.min = {std::min(box_.min.x, c.x - r), std::min(box_.min.y, c.y - r)};
    box_.max = {std::max(box_.max.x, c.x + r), std::max(box_.max.y, c.y + r)};
  }

  const GameObject& object_;
  static constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so the first add replaces both corners.
  Rect box_{{kFar, kFar}, {-kFar, -kFar}};
};

}  // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::describe(ClassBuilder<Collider2D>& b) {
  b.field("isTrigger", &Collider2D::isTrigger_)
      .field("material", &Collider2D::material_)
      .field("ignoreGroup", &Collider2D::ignoreGroup_, Limits{0, 32767});  // Box2D's groups are 16-bit
}

void Collider2D::onEnable() {
  if (auto* physics = engine().module<PhysicsWorld>()) {
    world_ = physics->world_.get();
    world_->add(*this);
  }
}

void Collider2D::onDisable() {
  // A collider that was enabled without a physics module has no attachment, and world_ is null
  // then.
  if (attachment_) world_->remove(*this);
  world_ = nullptr;
}

void Collider2D::setTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // New fixtures rather than a flipped flag, so contacts restart as the new kind.
  shapeChanged();
}

// Needs no world, as the sink uses the object's transform rather than the body's.
Rect Collider2D::bounds() const {
  BoundsSink sink(gameObject());
  shape(sink);
  return sink.rect();
}

void Collider2D::setSharedMaterial(PhysicsMaterialRef material) {
  material_ = std::move(material);
  if (world_) world_->applyMaterial(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!world_) return nullptr;
  // The world settles before host is read, so the answer reflects any change that makes to the
  // attachment.
  world_->settle();
  return attachment_->host ? attachment_->host->rigidbody : nullptr;
}

void Collider2D::shapeChanged() {
  if (world_) world_->rebuild(*this);
}

}  // namespace eng
