/*
 * Computes the pouch's curve from the slingshot base and its rest point, and draws it as a line.
 * currentShape() caches the result for the pouch and the bands, and update() copies it to the line
 * only once per new shape.
 */
#include "presentation/slingshot_pouch.h"

#include <algorithm>

#include "platform/class_builder.h"
#include "world/game_world.h"

PouchShape shapePouch(eng::Vec3 base, eng::Vec3 rest, const PouchSize& size) {
  eng::Vec2 pull = (base - rest).xy();
  // Only the forward part is dropped: a pull of (0.5, -1) becomes (0, -1).
  pull.x = std::min(pull.x, 0.0f);
  const float length = pull.length();
  // Unpulled it hangs straight down; the pull turns it smoothly toward its own direction.
  const float slack = std::max(0.0f, size.drop - length);
  const eng::Vec2 toward = pull + eng::Vec2{0, -1} * slack;
  // The two parts can cancel out: a pull of 0.11 straight up with a drop of 0.22 leaves a slack of
  // 0.11 down. A zero vector has no direction, so the pouch then faces down.
  const eng::Vec2 d = toward.length() > 1e-6f ? toward.normalized() : eng::Vec2{0, -1};
  const eng::Vec2 across{-d.y, d.x};
  const eng::Vec2 centre = rest.xy() + pull + d * slack;
  PouchShape shape;
  for (int i = 0; i < PouchShape::kPoints; ++i) {
    const float s = 2.0f * static_cast<float>(i) / (PouchShape::kPoints - 1) - 1;  // -1 .. 1
    // The square of s bends both ends forward equally. With the default size and a pull of (-1,
    // 0), the middle lies at (-1, 0) from the rest point and the ends at (-0.92, -0.2) and (-0.92,
    // 0.2).
    const eng::Vec2 p = centre - across * (s * size.halfWidth) - d * (size.cup * s * s);
    shape.arc[static_cast<std::size_t>(i)] = {p.x, p.y, base.z};
  }
  return shape;
}

void SlingshotPouch::describe(eng::ClassBuilder<SlingshotPouch>& b) {
  using P = SlingshotPouch;
  b.field("_drop", &P::_drop).field("_halfWidth", &P::_halfWidth).field("_cup", &P::_cup).field("_width", &P::_width);
}

void SlingshotPouch::start() {
  _lineRenderer = gameObject().getComponent<eng::LineRenderer>();
  eng::LineRenderer* line = _lineRenderer.get();
  if (!line) return;
  line->material = eng::Material{eng::kSolidColorShader, line->material.color};
  line->startWidth = line->endWidth = _width;
  line->setPositionCount(PouchShape::kPoints);
  line->setEnabled(false);
}

const PouchShape* SlingshotPouch::currentShape() const {
  GameWorldVorrel& world = _world.of(*this);
  if (!world._slingshotBaseTransform || !world._slingshot || !world.IsSlingshotBaseActive()) return nullptr;
  const eng::Vec3 base = world.GetSlingshotBasePosition(), rest = world.SelectPosition();
  const PouchSize size{_drop, _halfWidth, _cup};
  // Any change of base, rest point or size rebuilds the shape and marks it undrawn. The returned
  // pointer refers to this cache, so a later rebuild changes what it shows.
  if (!_shaped || _shaped->base != base || _shaped->rest != rest || _shaped->size != size)
    _shaped = Shaped{base, rest, size, shapePouch(base, rest, size), false};
  return &_shaped->shape;
}

void SlingshotPouch::update() {
  eng::LineRenderer* line = _lineRenderer.get();
  const PouchShape* shape = line ? currentShape() : nullptr;
  if (!shape) return;
  line->setEnabled(true);
  if (_shaped->drawn) return;
  for (int i = 0; i < PouchShape::kPoints; ++i) line->SetPosition(i, shape->arc[static_cast<std::size_t>(i)]);
  _shaped->drawn = true;
}
