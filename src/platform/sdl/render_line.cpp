#include "platform/sdl/render_line.h"

namespace eng {
namespace {

constexpr Vec2 perpendicular(Vec2 d) { return {-d.y, d.x}; }

// Half the width out from point i, along the join's mitre so both segments keep their width.
Vec2 sideOffset(std::span<const Vec2> p, std::size_t i, float halfWidth) {
  Vec2 before = i > 0 ? perpendicular((p[i] - p[i - 1]).normalized()) : Vec2{};
  Vec2 after = i + 1 < p.size() ? perpendicular((p[i + 1] - p[i]).normalized()) : Vec2{};
  if (before.sqrLength() == 0) before = after;
  if (after.sqrLength() == 0) after = before;
  Vec2 mitre = (before + after).normalized();
  if (mitre.sqrLength() == 0) mitre = after;
  // Sharp turns would throw the mitre far out; past ~145 degrees it is cut short.
  float along = std::max(dot(mitre, after), 0.3f);
  return mitre * (halfWidth / along);
}

}  // namespace

void addLine(RenderBatch& batch, const TexturePatch& white, std::span<const Vec2> points, float startWidth,
             float endWidth, SDL_Color color) {
  if (points.size() < 2) return;
  const float last = static_cast<float>(points.size() - 1);
  auto half = [&](std::size_t i) { return lerp(startWidth, endWidth, static_cast<float>(i) / last) * 0.5f; };
  Vec2 from = sideOffset(points, 0, half(0));
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Vec2 to = sideOffset(points, i + 1, half(i + 1));
    if (points[i + 1] - points[i] == Vec2{}) continue;
    Vec2 a = points[i], b = points[i + 1];
    const SDL_FPoint corners[4] = {
        {a.x + from.x, a.y + from.y}, {b.x + to.x, b.y + to.y}, {b.x - to.x, b.y - to.y}, {a.x - from.x, a.y - from.y}};
    batch.quad(white, corners, color);
    from = to;
  }
}

}  // namespace eng
