// How fast the solver plays attempts on one core: a fixed set of random lines on a
// few levels, played as the solver plays them. Prints "shots per second per core: N"
// and "solver efficiency: R", R being the share of the wall time spent stepping the
// game's frames (the rest goes to forking, building levels and ending processes).
#include <chrono>
#include <cstdio>
#include <random>

#include "headless_game.h"
#include "trial.h"

namespace {

constexpr int kAttemptsPerLevel = 120;

std::vector<Shot> randomLine(std::mt19937& rng, std::size_t birds) {
  std::uniform_real_distribution<float> dx(-1.2f, -0.5f), dy(-0.9f, 0.2f), tap(0.3f, 2.0f);
  std::vector<Shot> line;
  for (std::size_t i = 0; i < birds; ++i) line.push_back({dx(rng), dy(rng), tap(rng)});
  return line;
}

}  // namespace

int main() {
  HeadlessGame game;
  std::mt19937 rng(1);
  std::vector<Attempt> attempts;
  for (LevelId level : {LevelId{0, 0}, LevelId{1, 4}, LevelId{2, 9}})
    for (int i = 0; i < kAttemptsPerLevel; ++i) attempts.push_back({level, randomLine(rng, game.birds(level).size())});
  long shots = 0;
  double simulated = 0;
  const auto start = std::chrono::steady_clock::now();
  playForked(game, attempts, 1, [&](std::size_t, const Outcome& o) {
    shots += o.birdsUsed;
    simulated += o.simulatedSeconds;
  });
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu attempts, %ld shots in %.2f s on one core\n", attempts.size(), shots, wall);
  std::printf("shots per second per core: %.0f\n", shots / wall);
  std::printf("solver efficiency: %.2f\n", simulated / wall);
  return 0;
}
