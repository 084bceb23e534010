#include "platform/box2d/shape_frame.h"

namespace eng::physics {

namespace {

ShapeFrame localFrame(const GameObject& o) {
  Vec3 s = o.localScale();
  float r = o.localRotation();
  return {rotated({s.x, 0}, r), rotated({0, s.y}, r), o.localPosition().xy()};
}

// `outer` after `inner`.
ShapeFrame compose(const ShapeFrame& outer, const ShapeFrame& inner) {
  auto linear = [&](Vec2 v) { return outer.xAxis * v.x + outer.yAxis * v.y; };
  return {linear(inner.xAxis), linear(inner.yAxis), outer.apply(inner.origin)};
}

}  // namespace

ShapeFrame frameIn(const GameObject& object, const GameObject& bodyObject) {
  Vec3 s = bodyObject.lossyScale();
  const ShapeFrame scale{{s.x, 0}, {0, s.y}, {}};
  if (&object == &bodyObject) return scale;  // the common case, checked every step
  ShapeFrame f;
  // Local transforms do not change when the body moves, so the result stays bit-equal.
  for (const GameObject* o = &object; o && o != &bodyObject; o = o->parent()) f = compose(localFrame(*o), f);
  return compose(scale, f);
}

}  // namespace eng::physics
