// How fast the game plays itself headless: the largest level played to its end
// with its stored solution on one core, then the solver's attempts on all cores.
// Prints "simulated seconds per wall second: X" and "solver shots per second: Y".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "headless_game.h"
#include "solution_file.h"
#include "trial.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSolverAttempts = 600;

std::size_t blockCount(LevelId level) {
  std::ifstream in(levelFile(levelsFolder(), level));
  return nlohmann::json::parse(in).at("blocks").size();
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main() {
  HeadlessGame game;
  const std::vector<LevelId> levels = game.levels();
  const LevelId largest = *std::max_element(levels.begin(), levels.end(),
                                            [](LevelId a, LevelId b) { return blockCount(a) < blockCount(b); });
  const auto solution = readSolution(solutionFile(levelsFolder(), largest));
  if (!solution) {
    std::fprintf(stderr, "level %s has no stored solution\n", largest.name().c_str());
    return 1;
  }
  const Attempt attempt{largest, solution->shots};

  // One core: a forked copy plays while the parent only waits.
  Outcome once;
  const auto start = Clock::now();
  playForked(game, {attempt}, 1, [&](std::size_t, const Outcome& o) { once = o; });
  const double wall = secondsSince(start);
  std::printf("level %s (%zu blocks): %.1f s of play in %.3f s\n", largest.name().c_str(), blockCount(largest),
              once.gameSeconds, wall);
  std::printf("simulated seconds per wall second: %.0f\n", once.gameSeconds / wall);

  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<Attempt> attempts;
  for (int i = 0; i < kSolverAttempts; ++i) attempts.push_back(attempt);
  long shots = 0;
  const auto solverStart = Clock::now();
  playForked(game, attempts, cores, [&](std::size_t, const Outcome& o) { shots += o.birdsUsed; });
  const double solverWall = secondsSince(solverStart);
  std::printf("%d attempts on %d cores in %.2f s\n", kSolverAttempts, cores, solverWall);
  std::printf("solver shots per second: %.0f\n", shots / solverWall);
  return 0;
}
