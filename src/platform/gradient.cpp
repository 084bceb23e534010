#include "platform/gradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/class_builder.h"
#include "platform/game_object.h"

namespace eng {
namespace {

// Around a disc; enough that the rim of a large glow shows no corners.
constexpr int kRadialSegments = 48;

}  // namespace

Rect GradientRenderer::bounds() const {
  const GameObject& obj = gameObject();
  const Vec3 scale = obj.lossyScale();
  const Vec2 half{std::abs(size.x * scale.x) / 2, std::abs((radial ? size.x : size.y) * scale.y) / 2};
  const float reach = std::hypot(half.x, half.y);  // covers any turn
  const Vec2 c = obj.position().xy();
  return {{c.x - reach, c.y - reach}, {c.x + reach, c.y + reach}};
}

void GradientRenderer::mesh(std::vector<GradientVertex>& vertices, std::vector<int>& indices) const {
  if (stops.size() < 2) return;
  const GameObject& obj = gameObject();
  const Vec3 scale = obj.lossyScale();
  const Vec2 center = obj.position().xy();
  const float degrees = obj.rotation();
  const int first = static_cast<int>(vertices.size());
  auto put = [&](Vec2 local, Color color) {
    vertices.push_back({center + rotated({local.x * scale.x, local.y * scale.y}, degrees), color});
  };

  if (!radial) {
    // One band of two triangles between each pair of stops, top down.
    for (const GradientStop& s : stops) {
      const float y = size.y / 2 - clamp01(s.offset) * size.y;
      put({-size.x / 2, y}, s.color);
      put({size.x / 2, y}, s.color);
    }
    for (int i = 0; i + 1 < static_cast<int>(stops.size()); ++i) {
      const int a = first + 2 * i;
      indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    return;
  }
  // A ring of kRadialSegments quads between each pair of stops; the first one a fan
  // when it starts at the centre.
  const float radius = size.x / 2;
  for (const GradientStop& s : stops)
    for (int k = 0; k < kRadialSegments; ++k) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kRadialSegments;
      const float r = clamp01(s.offset) * radius;
      put({r * std::cos(angle), r * std::sin(angle)}, s.color);
    }
  for (int i = 0; i + 1 < static_cast<int>(stops.size()); ++i)
    for (int k = 0; k < kRadialSegments; ++k) {
      const int inner = first + i * kRadialSegments, outer = inner + kRadialSegments;
      const int next = (k + 1) % kRadialSegments;
      indices.insert(indices.end(), {inner + k, outer + k, outer + next, inner + k, outer + next, inner + next});
    }
}

void GradientRenderer::describe(ClassBuilder<GradientRenderer>& b) {
  b.field("size", &GradientRenderer::size)
      .field("radial", &GradientRenderer::radial)
      .field("stops", &GradientRenderer::stops)
      .field("sortingOrder", &GradientRenderer::sortingOrder);
}

}  // namespace eng
