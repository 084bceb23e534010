// Ear clipping, then merging neighbouring pieces while they stay convex and small.
#include "platform/box2d/convex_split.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace eng::physics {

namespace {

using Loop = std::vector<std::size_t>;  // indices into the points, counter-clockwise

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Positive for a left turn at b.
float turn(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b); }
// Collinear within rounding, relative to the edges' lengths.
bool flat(Vec2 a, Vec2 b, Vec2 c) { return std::abs(turn(a, b, c)) <= 1e-6f * (b - a).length() * (c - b).length(); }

// Signed: a unit square gives 2 when counter-clockwise and -2 when clockwise.
float twiceArea(std::span<const Vec2> p) {
  float s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) s += cross(p[i], p[(i + 1) % p.size()]);
  return s;
}

// The dot product is negative between the ends and 0 at them. On the segment from (0,0) to (4,0),
// the point (1,0) gives -3 and is on it; (5,0) gives 5 and is not.
bool onSegment(Vec2 p, Vec2 a, Vec2 b) { return flat(a, p, b) && dot(p - a, p - b) <= 0; }

// A proper crossing needs each segment's ends strictly on opposite sides of the other. Touching or
// overlapping segments fail that test, so each end is also looked for on the other segment.
bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = turn(c, d, a), d2 = turn(c, d, b), d3 = turn(a, b, c), d4 = turn(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return onSegment(a, c, d) || onSegment(b, c, d) || onSegment(c, a, b) || onSegment(d, a, b);
}

std::string edgeName(std::size_t i, std::size_t n) { return std::to_string(i) + "-" + std::to_string((i + 1) % n); }

void requireSimple(std::span<const Vec2> p) {
  const std::size_t n = p.size();
  if (n < 3) throw std::invalid_argument("a polygon needs at least 3 points, found " + std::to_string(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (p[i] == p[j])
        throw std::invalid_argument("points " + std::to_string(i) + " and " + std::to_string(j) + " are the same");
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
    // Edges that follow one another share a point and would always count as meeting, so they are
    // tested for doubling back instead: (0,0), (4,0), (1,0) is flat with a dot product of -12.
    if (flat(a, b, c) && dot(b - a, c - b) < 0)
      throw std::invalid_argument("edges " + edgeName(i, n) + " and " + edgeName((i + 1) % n, n) + " fold back");
    // Starts two edges on, which skips the next neighbour and takes each pair once.
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (segmentsMeet(a, b, p[j], p[(j + 1) % n]))
        throw std::invalid_argument("edges " + edgeName(i, n) + " and " + edgeName(j, n) + " cross");
    }
  }
  if (std::abs(twiceArea(p)) <= 1e-12f) throw std::invalid_argument("the points enclose no area");
}

// Expects a counter-clockwise loop: any right turn beyond rounding makes it concave, while points
// along a straight edge are accepted.
bool convex(const Loop& loop, const std::vector<Vec2>& p) {
  const std::size_t n = loop.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 a = p[loop[i]], b = p[loop[(i + 1) % n]], c = p[loop[(i + 2) % n]];
    if (turn(a, b, c) < 0 && !flat(a, b, c)) return false;
  }
  return true;
}

// For a counter-clockwise triangle. The border counts as inside, so a point that merely touches a
// candidate ear blocks it.
bool insideTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
  return turn(a, b, q) >= 0 && turn(b, c, q) >= 0 && turn(c, a, q) >= 0;
}

// Cuts off one corner at a time until three points remain. A corner is an ear when it turns left
// and no other remaining point lies in its triangle.
std::vector<Loop> triangulate(const std::vector<Vec2>& p) {
  Loop rest(p.size());
  std::iota(rest.begin(), rest.end(), 0);
  std::vector<Loop> triangles;
  while (rest.size() > 3) {
    const std::size_t m = rest.size();
    bool clipped = false;
    // The scan ends at the first ear and begins again on the shortened outline, as removing a
    // point changes the corners of its neighbours.
    for (std::size_t k = 0; k < m && !clipped; ++k) {
      std::size_t a = rest[(k + m - 1) % m], b = rest[k], c = rest[(k + 1) % m];
      bool ear = flat(p[a], p[b], p[c]);  // a point on a straight edge goes without a triangle
      if (!ear && turn(p[a], p[b], p[c]) > 0) {
        ear = std::none_of(rest.begin(), rest.end(), [&](std::size_t q) {
          return q != a && q != b && q != c && insideTriangle(p[q], p[a], p[b], p[c]);
        });
        if (ear) triangles.push_back({a, b, c});
      }
      if (ear) {
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
        clipped = true;
      }
    }
    // Each pass must remove a point, or the outer loop would never end; rounding can leave an
    // outline without a usable ear.
    if (!clipped) throw std::invalid_argument("the outline cannot be split into convex pieces");
  }
  // The last three may lie on a line, and then they add no triangle.
  if (!flat(p[rest[0]], p[rest[1]], p[rest[2]])) triangles.push_back(rest);
  return triangles;
}

// Rotates the loop so it starts at `first`.
Loop startingAt(const Loop& loop, std::size_t first) {
  Loop out(loop.size());
  auto at = std::find(loop.begin(), loop.end(), first);
  std::rotate_copy(loop.begin(), at, loop.end(), out.begin());
  return out;
}

// The union of two loops across an edge u->v of `a` that `b` runs as v->u; empty if none.
Loop joined(const Loop& a, const Loop& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::size_t u = a[i], v = a[(i + 1) % a.size()];
    auto j = std::find(b.begin(), b.end(), v);
    // Both loops run counter-clockwise, so a shared edge appears in opposite directions in the
    // two.
    if (j == b.end() || b[(static_cast<std::size_t>(j - b.begin()) + 1) % b.size()] != u) continue;
    Loop out = startingAt(a, v);   // v ... u
    Loop tail = startingAt(b, u);  // u ... v
    // Both ends of the tail are already in out. Joining {3,0,1} and {1,2,3} over the edge 1->3
    // gives {3,0,1} plus 2, a loop of 3 + 3 - 2 = 4 points.
    out.insert(out.end(), tail.begin() + 1, tail.end() - 1);
    return out;
  }
  return {};
}

// Greedy: takes the first pair that fits, so the number of pieces is not necessarily the smallest
// possible.
void mergePieces(std::vector<Loop>& pieces, const std::vector<Vec2>& p, std::size_t maxPoints) {
  // Begins again after each merge, since the grown piece may now fit one that was passed over.
  // Each merge removes a piece, so this ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        Loop u = joined(pieces[i], pieces[j]);
        if (u.empty() || u.size() > maxPoints || !convex(u, p)) continue;
        pieces[i] = std::move(u);
        // j is greater than i, so erasing it leaves the merged piece where it is.
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
}

}  // namespace

std::vector<std::vector<Vec2>> splitConvex(std::span<const Vec2> points, std::size_t maxPoints) {
  requireSimple(points);
  std::vector<Vec2> p(points.begin(), points.end());
  // Ear clipping and the convexity test need counter-clockwise order. Turning the points round
  // only after requireSimple keeps the indices in its messages those of the caller's points.
  if (twiceArea(p) < 0) std::reverse(p.begin(), p.end());
  Loop all(p.size());
  std::iota(all.begin(), all.end(), 0);
  // An outline that already fits is kept whole, including points on its straight edges.
  if (p.size() <= maxPoints && convex(all, p)) return {p};

  std::vector<Loop> pieces = triangulate(p);
  mergePieces(pieces, p, maxPoints);
  std::vector<std::vector<Vec2>> out;
  for (const Loop& loop : pieces) {
    auto& piece = out.emplace_back();
    for (std::size_t i : loop) piece.push_back(p[i]);
  }
  return out;
}

}  // namespace eng::physics
