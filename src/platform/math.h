/*
 * Holds the arithmetic of vectors, turns, boxes, insets and colours, as plain values with no state
 * kept between calls. Angles come in as degrees; turnOf makes them a cosine and sine, and rotated
 * applies those to a point. turnedBox uses that for four corners, and boundsOf brings such corners
 * back to an axis-aligned Rect. Blending goes through clamp01, so it stays between its two ends.
 */
#pragma once
// Small value types shared by every facility: world units, degrees, RGBA colours.
#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares exactly, with no tolerance, so two results reached by different sums may count as
  // unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrLength() const { return x * x + y * y; }
  // (3, 4) gives (0.6, 0.8). A length of 1e-5 or less gives the zero vector instead of a division
  // by almost nothing, so the result is not always of length 1.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-5f ? *this / l : Vec2{};
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 turns into a Vec3 at z = 0 wherever one is expected.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 normalized() const {
    float l = length();
    return l > 1e-5f ? *this / l : Vec3{};
  }
};

constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// A rotation's cosine and sine, to keep where the same angle turns many points.
struct Turn {
  // The defaults are the cosine and sine of 0 degrees: no turn.
  float c = 1, s = 0;
};
inline Turn turnOf(float degrees) {
  float r = degrees * kDegToRad;
  return {std::cos(r), std::sin(r)};
}
// Positive angles turn counterclockwise with y up: (1, 0) at 90 degrees has c = 0, s = 1 and
// becomes (0, 1).
constexpr Vec2 rotated(Vec2 v, Turn t) { return {v.x * t.c - v.y * t.s, v.x * t.s + v.y * t.c}; }
inline Vec2 rotated(Vec2 v, float degrees) { return rotated(v, turnOf(degrees)); }

// An axis-aligned box in world units.
struct Rect {
  Vec2 min, max;
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  constexpr Vec2 size() const { return max - min; }
  // Points on the edges count as inside.
  constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Distances in from each side of a rectangle.
struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;
  // Top and bottom scale with s.y, left and right with s.x: a top of 0.1 times (200, 100) is 10.
  constexpr Insets operator*(Vec2 s) const { return {top * s.y, right * s.x, bottom * s.y, left * s.x}; }
  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

// What lies `by` in from each side of `r` (y up).
constexpr Rect inset(Rect r, const Insets& by) {
  return {{r.min.x + by.left, r.min.y + by.bottom}, {r.max.x - by.right, r.max.y - by.top}};
}

// The corners of a box `half` across and up from `center`, turned by `degrees`:
// bottom-left, bottom-right, top-right, top-left.
inline std::array<Vec2, 4> turnedBox(Vec2 center, Vec2 half, float degrees) {
  // Each corner is turned about the origin before center is added; the corner names hold for the
  // box before its turn.
  return {center + rotated({-half.x, -half.y}, degrees), center + rotated({half.x, -half.y}, degrees),
          center + rotated({half.x, half.y}, degrees), center + rotated({-half.x, half.y}, degrees)};
}

constexpr Rect boundsOf(const std::array<Vec2, 4>& corners) {
  // Starts from a real corner, as a zero Rect would pull the origin into the bounds.
  Rect r{corners[0], corners[0]};
  for (Vec2 p : corners) {
    r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
    r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
  }
  return r;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
// A t outside 0 to 1 is held at the nearer end: lerp(10, 20, 1.5) is 20.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace eng
