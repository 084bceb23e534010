#pragma once
// The one range each number of a level file must lie in: the check and its
// message read the same row, so the two cannot disagree.
#include <optional>
#include <string>

struct Range {
  const char* what;
  double lo, hi;

  bool holds(double v) const { return v >= lo && v <= hi; }  // never for NaN
  // "the world's width, [-12.75, 12.75]"
  std::string text() const;
  // "PATH: VALUE lies outside" the range; nothing when it holds.
  std::optional<std::string> problem(const std::string& path, double v) const;
};

struct LevelRanges {
  Range x;         // the slingshot, the building, each block where it is placed and each pig
  Range y;         // the same points
  Range rotation;  // each block's, in degrees
};

// The world is the level's width about x = 0 and reaches from the ground's top
// to half the level's height above y = 0.
LevelRanges levelRanges(double groundTop);
