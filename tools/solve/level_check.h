#pragma once
// Checks the level files before anyone plays them: only the keys a level has,
// every template they name exists, there are birds to throw and pigs to hit,
// every point stands inside the world, no two pieces overlap where they are
// placed, the reference score is what the pieces are worth, and no map holds
// more levels than fit it.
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
// The same checks of one level file, which may lie outside `assets`.
std::vector<LevelProblem> checkLevelFile(const std::filesystem::path& assets, const std::filesystem::path& file);
