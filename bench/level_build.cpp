// How long building the largest level of HomeScene takes, from DecodeLevel through
// StartWorld: the clones of the slingshot, birds, pigs and buildings in one frame.
// Prints "level build: <median milliseconds>".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "program_game.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"
#include "support/level_teardown.h"
#include "world/game_world.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kRuns = 41;

using Clock = std::chrono::steady_clock;

// Objects a level entry clones: its birds, its pigs and the blocks of its buildings.
std::size_t pieces(const LevelManager& level) {
  std::size_t n = level.BirdsPrefab.size() + level.PigPrefab.size();
  for (const auto& building : level.EnemyPrefab) n += building ? building->root().childCount() : 0;
  return n;
}

}  // namespace

int main() {
  double medianMs = 0;
  {
    ProgramGame game("HomeScene");
    eng::Engine& engine = game.engine();
    engine.frame(kStep);

    const NewLevelSelectParent& trees = *NewLevelSelectParent::Instance(engine).get();
    std::int32_t map = 0, level = 0;
    std::size_t most = 0;
    for (std::int32_t m = 0; m < trees.mapCount(); ++m)
      for (std::int32_t l = 0; l < trees.levelCount(m); ++l)
        if (auto* manager = trees.entries(m).child(static_cast<std::size_t>(l)).getComponent<LevelManager>();
            manager && pieces(*manager) > most) {
          most = pieces(*manager);
          map = m;
          level = l;
        }
    EnterLevel(engine, map, level);
    engine.frame(kStep);
    GameWorldVorrel& world = GameWorldVorrel::Instance(engine);

    std::vector<double> runsMs;
    for (int r = 0; r < kRuns; ++r) {
      clearLevel(engine);
      const auto start = Clock::now();
      world.DecodeLevel();
      runsMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(runsMs.begin(), runsMs.end());
    medianMs = runsMs[runsMs.size() / 2];
    std::printf("level %d-%d, %zu pieces, %zu blocks at start; %d builds, fastest %.3f ms, slowest %.3f ms\n", map + 1,
                level + 1, most, static_cast<std::size_t>(world.BlocksAtStart()), kRuns, runsMs.front(), runsMs.back());
  }
  std::printf("level build: %.3f ms\n", medianMs);
  return 0;
}
