#pragma once
// Splitting a simple polygon into convex pieces small enough for Box2D.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/math.h"

namespace eng::physics {

// Counter-clockwise convex pieces of at most `maxPoints` points that together cover
// the polygon. Throws std::invalid_argument naming the problem: fewer than three points,
// a repeated point, no area, or crossing edges.
std::vector<std::vector<Vec2>> splitConvex(std::span<const Vec2> points, std::size_t maxPoints);

}  // namespace eng::physics
