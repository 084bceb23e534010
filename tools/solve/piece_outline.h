#pragma once
// The outlines of pieces as their colliders give them, placed in the world, and
// how deep two of them sink into each other.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

struct P {
  float x, y;
};
using Outline = std::vector<P>;  // convex, counter-clockwise or not

// The collider of a template, in its own space; nothing when it has none.
std::optional<Outline> colliderOutline(const nlohmann::json& templ);

Outline placed(const Outline& shape, P at, float degrees);

// The least overlap of the two outlines' projections; negative when they stand apart.
float penetration(const Outline& a, const Outline& b);
