/*
 * Builds an outline together with its convex pieces, and reports a polygon that cannot be split as
 * a load error at its place in the data.
 */
#include <stdexcept>

#include "platform/box2d/convex_split.h"
#include "platform/codec.h"
#include "platform/physics.h"

namespace eng {

// The split reads points_, as the parameter has been moved from; points_ must therefore be
// declared before pieces_.
PolygonOutline::PolygonOutline(std::vector<Vec2> points)
    : points_(std::move(points)), pieces_(physics::splitConvex(points_, ShapeSink::kMaxPolygonPoints)) {}

void Codec<PolygonOutline>::read(const Json& j, PolygonOutline& out, LoadContext& ctx, const JsonPath& at) {
  std::vector<Vec2> points;
  Codec<std::vector<Vec2>>::read(j, points, ctx, at);
  try {
    out = PolygonOutline(std::move(points));
  } catch (const std::invalid_argument& e) {
    ctx.fail(at, e.what());
  }
}

}  // namespace eng
