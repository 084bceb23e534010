#include "platform/sdl/render_line.h"

namespace eng {
namespace {

// Pixels over which a line's edges and ends fade out, so it is smooth at any zoom.
constexpr float kFeather = 1.0f;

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

// The four vertices across the line at one point: the faded outer edge, the
// solid core's two edges, the other faded edge.
struct Across {
  SDL_Vertex v[4];
};

Across across(Vec2 at, Vec2 core, Vec2 outer, SDL_Color color, SDL_FPoint uv, bool solid) {
  SDL_Color clear = color;
  clear.a = 0;
  const SDL_Color inner = solid ? color : clear;
  auto vertex = [&](Vec2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, uv}; };
  return {{vertex(at + outer, clear), vertex(at + core, inner), vertex(at - core, inner), vertex(at - outer, clear)}};
}

// The three strips (fade, core, fade) between two rows across the line.
void strip(RenderBatch& batch, SDL_Texture* texture, const Across& a, const Across& b) {
  static constexpr int kIndices[18] = {0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3};
  const SDL_Vertex v[8] = {a.v[0], a.v[1], a.v[2], a.v[3], b.v[0], b.v[1], b.v[2], b.v[3]};
  batch.add(texture, v, kIndices);
}

}  // namespace

void addLine(RenderBatch& batch, const TexturePatch& white, std::span<const Vec2> points, float startWidth,
             float endWidth, SDL_Color color) {
  if (points.size() < 2) return;
  const float last = static_cast<float>(points.size() - 1);
  auto half = [&](std::size_t i) { return lerp(startWidth, endWidth, static_cast<float>(i) / last) * 0.5f; };
  // The middle of the white patch, well away from its neighbours on the page.
  const SDL_FPoint uv{(white.u0 + white.u1) / 2, (white.v0 + white.v1) / 2};
  auto row = [&](std::size_t i, Vec2 shift, bool solid) {
    // A line thinner than a pixel keeps a pixel's core, fainter, rather than breaking up.
    const float h = half(i);
    SDL_Color c = color;
    if (h < 0.5f) c.a = static_cast<Uint8>(c.a * (2 * h));
    return across(points[i] + shift, sideOffset(points, i, std::max(h, 0.5f)),
                  sideOffset(points, i, std::max(h, 0.5f) + kFeather), c, uv, solid);
  };

  std::size_t first = 0;
  while (first + 1 < points.size() && points[first + 1] == points[first]) ++first;
  std::size_t end = points.size() - 1;
  while (end > first && points[end - 1] == points[end]) --end;
  if (first == end) return;
  // Soft ends: a fade one feather beyond the first and last points.
  Across from = row(first, (points[first] - points[first + 1]).normalized() * kFeather, false);
  for (std::size_t i = first; i <= end; ++i) {
    if (i > first && points[i] == points[i - 1]) continue;
    Across to = row(i, {}, true);
    strip(batch, white.texture, from, to);
    from = to;
  }
  strip(batch, white.texture, from, row(end, (points[end] - points[end - 1]).normalized() * kFeather, false));
}

}  // namespace eng
