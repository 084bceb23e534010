#pragma once
// Engine values to Box2D's and back: the same metres, so only the types change.
#include <box2d/b2_math.h>

#include "platform/math.h"

namespace eng::physics {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace eng::physics
