#pragma once
// Where a collider's own space lies in its body's space. Bodies carry no scale, so the
// scale of the body's object and the local transforms between it and the collider's
// object are baked into the fixtures; this map is what they were baked with.
#include "platform/game_object.h"
#include "platform/math.h"

namespace eng::physics {

struct ShapeFrame {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // A circle stays round, so the longer axis decides its radius.
  float radiusScale() const { return std::max(xAxis.length(), yAxis.length()); }
  bool operator==(const ShapeFrame&) const = default;
};

// The map from `object`'s own space into the space of the body placed at `bodyObject`,
// which is `object` itself or one of its ancestors.
ShapeFrame frameIn(const GameObject& object, const GameObject& bodyObject);

}  // namespace eng::physics
