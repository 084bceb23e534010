/*
 * Finds, reads and writes the JSON files that keep a level's solution, with each shot as text that
 * parseShot and shotText convert.
 */
#include "solution_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

#include "whole_file.h"

namespace fs = std::filesystem;

fs::path levelsFolder() { return fs::path(SLINGFALL_ASSET_DIR) / "levels"; }

// Ids count from 0 and names from 1: map 0, level 4 is map1/level5.json.
fs::path levelFile(const fs::path& levels, LevelId level) {
  return levels / ("map" + std::to_string(level.map + 1)) / ("level" + std::to_string(level.level + 1) + ".json");
}

fs::path solutionFile(const fs::path& levels, LevelId level) {
  return levels / ("map" + std::to_string(level.map + 1)) /
         ("level" + std::to_string(level.level + 1) + ".solution.json");
}

std::optional<Solution> readSolution(const fs::path& file) {
  std::ifstream in(file);
  // A file that cannot be opened counts as no solution.
  if (!in) return std::nullopt;
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    Solution s;
    for (const auto& text : j.at("shots")) {
      auto shot = parseShot(text.get<std::string>());
      // Caught just below with the parser's own errors, so this message gets the file's name in
      // front too.
      if (!shot) throw SolutionError("the shot \"" + text.get<std::string>() + "\" is not DX,DY or DX,DY@T");
      s.shots.push_back(*shot);
    }
    s.score = j.at("score").get<std::uint32_t>();
    s.stars = j.at("stars").get<std::int32_t>();
    return s;
  } catch (const std::exception& e) {
    throw SolutionError(file.string() + ": " + e.what());
  }
}

// The keys must match those readSolution asks for, since it treats a missing one as an error.
void writeSolution(const fs::path& file, const Solution& solution) {
  nlohmann::json shots = nlohmann::json::array();
  for (const Shot& shot : solution.shots) shots.push_back(shotText(shot));
  const nlohmann::json j = {{"shots", shots}, {"score", solution.score}, {"stars", solution.stars}};
  writeWholeFile(file, j.dump(1) + "\n");
}
