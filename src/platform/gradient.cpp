/*
 * Works out where a gradient lies in the world and which colour it has at a given offset. The
 * bounds are the box around the turned corners, so they follow the object's pose. Colours are
 * blended between neighbouring stops, whose offsets must rise.
 */
#include "platform/gradient.h"

#include <algorithm>

#include "platform/class_builder.h"
#include "platform/game_object.h"

namespace eng {

Rect GradientRenderer::bounds() const { return boundsOf(worldCorners()); }

std::array<Vec2, 4> GradientRenderer::worldCorners() const {
  const GameObject& obj = gameObject();
  const Vec3 scale = obj.lossyScale();
  // Half extents: a size of (4, 2) at scale 1 gives (2, 1), or (2, 2) when radial, where size.y is
  // ignored.
  return turnedBox(obj.position().xy(), {size.x * scale.x / 2, (radial ? size.x : size.y) * scale.y / 2},
                   obj.rotation());
}

Color GradientRenderer::colorAt(float offset) const {
  if (stops.empty()) return {0, 0, 0, 0};
  // Clear outside keeps the colour, so smooth scaling fades the edge instead of darkening it.
  const GradientStop &first = stops.front(), &last = stops.back();
  if (offset < first.offset) return {first.color.r, first.color.g, first.color.b, 0};
  if (offset > last.offset) return {last.color.r, last.color.g, last.color.b, 0};
  // With stops at 0.2 and 0.6, offset 0.3 is a quarter of the way from the first colour to the
  // second. Stops sharing an offset skip the division by zero.
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const GradientStop &a = stops[i - 1], &b = stops[i];
    if (offset <= b.offset)
      return b.offset > a.offset ? lerp(a.color, b.color, (offset - a.offset) / (b.offset - a.offset)) : b.color;
  }
  // A lone stop asked for at its own offset ends here.
  return last.color;
}

void GradientRenderer::describe(ClassBuilder<GradientRenderer>& b) {
  b.field("size", &GradientRenderer::size)
      .field("radial", &GradientRenderer::radial)
      .field("stops", &GradientRenderer::stops)
      .field("sortingOrder", &GradientRenderer::sortingOrder);
}

}  // namespace eng
