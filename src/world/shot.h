#pragma once
// A shot as a hand plays it: the pull from the slingshot's rest point, in world
// units, and the tap of the bird's power some seconds after the release. Written
// "DX,DY" or "DX,DY@T"; a line of shots is written with spaces between them.
#include <optional>
#include <string>
#include <vector>

struct Shot {
  float dx = 0, dy = 0;
  std::optional<float> tapAfter;  // seconds after the release
};

// Finite numbers only, a tap at no negative time; nullopt when malformed.
std::optional<Shot> parseShot(const std::string& text);
// The same form back, as the solver stores and prints its lines.
std::string shotText(const Shot& shot);
// Shots between spaces; nullopt when one is malformed.
std::optional<std::vector<Shot>> parseShots(const std::string& text);
