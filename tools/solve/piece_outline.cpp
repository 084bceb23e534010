/*
 * Turns a template's collider into a convex outline around its own origin, moves that outline to
 * where a piece stands, and measures how deep two placed outlines reach into each other. The
 * measure holds only for convex shapes, so polygons pass through a hull first.
 */
#include "piece_outline.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

using nlohmann::json;

namespace {

// The corners lie on the circle, so the sides cut inside it by at most about 2% of the radius.
constexpr int kCircleSides = 16;

// Positive when the way from o over a to b turns left, zero when the three lie on one line.
float cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Walks the sorted points once forwards for the lower side and once back for the upper, dropping
// each corner that doesn't turn left. The result runs counterclockwise, without points in the
// middle of a side.
Outline hull(Outline pts) {
  std::sort(pts.begin(), pts.end(), [](P a, P b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  Outline h(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // t keeps the way back from removing corners of the finished lower side.
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The walk ends on the point it began with, so the last entry is a repeat.
  h.resize(k - 1);
  return h;
}

}  // namespace

// Projects both shapes on the normal of every side and keeps the smallest overlap; one negative
// value means a gap. Boxes sharing 0.5 in x and 2 in y give 0.5.
float penetration(const Outline& a, const Outline& b) {
  float least = std::numeric_limits<float>::infinity();
  for (const Outline* shape : {&a, &b})
    for (std::size_t i = 0; i < shape->size(); ++i) {
      const P p = (*shape)[i], q = (*shape)[(i + 1) % shape->size()];
      float nx = -(q.y - p.y), ny = q.x - p.x;
      const float len = std::hypot(nx, ny);
      // Repeated points make a side without direction, and dividing by its length would give NaN.
      if (len == 0) continue;
      nx /= len, ny /= len;
      auto span = [&](const Outline& s) {
        float lo = std::numeric_limits<float>::infinity(), hi = -lo;
        for (P v : s) lo = std::min(lo, v.x * nx + v.y * ny), hi = std::max(hi, v.x * nx + v.y * ny);
        return std::pair{lo, hi};
      };
      const auto [alo, ahi] = span(a);
      const auto [blo, bhi] = span(b);
      least = std::min(least, std::min(ahi, bhi) - std::max(alo, blo));
    }
  return least;
}

// The first collider of a known type decides; without one there is no outline.
std::optional<Outline> colliderOutline(const json& templ) {
  for (const json& c : templ.value("components", json::array())) {
    const std::string type = c.value("type", "");
    if (type == "BoxCollider2D") {
      const float w = c.at("size")[0].get<float>() / 2, h = c.at("size")[1].get<float>() / 2;
      return Outline{{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    }
    if (type == "PolygonCollider2D") {
      Outline pts;
      for (const json& p : c.at("points")) pts.push_back({p[0].get<float>(), p[1].get<float>()});
      return hull(pts);
    }
    if (type == "CircleCollider2D") {
      const float r = c.at("radius").get<float>();
      Outline pts;
      for (int i = 0; i < kCircleSides; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSides;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
      }
      return pts;
    }
  }
  return std::nullopt;
}

// Turns about the shape's origin first, then shifts: at 90 degrees, (1, 0) goes to (0, 1) from the
// piece's position.
Outline placed(const Outline& shape, P at, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
  Outline out;
  for (P p : shape) out.push_back({at.x + c * p.x - s * p.y, at.y + s * p.x + c * p.y});
  return out;
}
