#pragma once
// Checks the level files before anyone plays them: every template they name
// exists, there are birds to throw, pigs stand inside the world, no two pieces
// overlap where they are placed, and no map holds more levels than fit it.
#include <filesystem>
#include <string>
#include <vector>

struct LevelProblem {
  std::string file;  // relative to the assets folder
  std::string problem;
  bool operator==(const LevelProblem&) const = default;
};

// Pieces may touch, and sink this far into each other, without counting as overlapping.
constexpr float kOverlapTolerance = 0.02f;

// `assets` holds levels/mapM/levelL.json, templates/ and scenes/HomeScene.json.
std::vector<LevelProblem> checkLevels(const std::filesystem::path& assets);
