// The collider kinds: each knows its fields and its shape.
#include <array>
#include <cmath>

#include "platform/class_builder.h"
#include "platform/physics.h"

namespace eng {

namespace {
// Larger shapes than this are no piece of any level; Box2D's tolerances assume metres.
constexpr Limits kShapeSizes{-1e3, 1e3};
}  // namespace

void BoxCollider2D::describe(ClassBuilder<BoxCollider2D>& b) {
  b.field("size", &BoxCollider2D::size_, kShapeSizes).field("offset", &BoxCollider2D::offset_, kShapeSizes);
}

void BoxCollider2D::setSize(Vec2 size) {
  size_ = size;
  // The field is set first, so a shape built from here on has the new size.
  shapeChanged();
}

void BoxCollider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

void BoxCollider2D::shape(ShapeSink& sink) const {
  // Sizes may be negative; absolute half extents keep the corners counterclockwise from the lower
  // left. Size (-2, 4) at offset (1, 0) gives x = 1 and y = 2, so the corners are (0, -2), (2,
  // -2), (2, 2) and (0, 2).
  const float x = std::abs(size_.x) / 2, y = std::abs(size_.y) / 2;
  const std::array<Vec2, 4> corners{offset_ + Vec2{-x, -y}, offset_ + Vec2{x, -y}, offset_ + Vec2{x, y},
                                    offset_ + Vec2{-x, y}};
  sink.polygon(corners);
}

void CircleCollider2D::describe(ClassBuilder<CircleCollider2D>& b) {
  b.field("radius", &CircleCollider2D::radius_, kShapeSizes).field("offset", &CircleCollider2D::offset_, kShapeSizes);
}

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CircleCollider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

// A negative radius is within the field's limits too and counts as its absolute value.
void CircleCollider2D::shape(ShapeSink& sink) const { sink.circle(offset_, std::abs(radius_)); }

void PolygonCollider2D::describe(ClassBuilder<PolygonCollider2D>& b) {
  b.field("points", &PolygonCollider2D::outline_);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  outline_ = PolygonOutline(std::move(points));
  shapeChanged();
}

void PolygonCollider2D::shape(ShapeSink& sink) const {
  // One outline can be several pieces, each handed over as a polygon of its own.
  for (const auto& piece : outline_.pieces()) sink.polygon(piece);
}

}  // namespace eng
