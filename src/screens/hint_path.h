#pragma once
// Where a launched bird flies, stepped the way the physics steps a body: the
// velocity takes gravity, then the drag, then moves the body.
#include <vector>

#include "platform/math.h"

struct Flight {
  eng::Vec2 start, velocity;
  eng::Vec2 gravity;  // the world's, times the body's gravity scale
  float drag = 0;     // the body's linear drag
  float step = 1 / 60.0f;
};

// The body's place after every `steps` physics steps, `count` of them, the start first.
std::vector<eng::Vec2> flightPoints(const Flight& flight, int steps, std::size_t count);
