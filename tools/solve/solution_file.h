#pragma once
// A level's stored best solution, beside the level file as levelL.solution.json:
// the shots in the program's --shot form and the score and stars they earn.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "search.h"
#include "world/shot.h"

class SolutionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The levels folder holds mapM/levelL.json.
std::filesystem::path levelsFolder();
std::filesystem::path levelFile(const std::filesystem::path& levels, LevelId level);
std::filesystem::path solutionFile(const std::filesystem::path& levels, LevelId level);

// Nothing when there is no file; SolutionError naming the file when it is malformed.
std::optional<Solution> readSolution(const std::filesystem::path& file);
void writeSolution(const std::filesystem::path& file, const Solution& solution);
