/*
 * Works out a level's reference score from its templates and reads its stored hint. Both results
 * are computed on each call, and bad data ends in an exception, not a partial result.
 */
#include "screens/level_manager.h"

#include <cstdint>
#include <stdexcept>

#include "pieces/block.h"
#include "platform/class_builder.h"
#include "platform/setup_error.h"
#include "world/game_world.h"

void LevelManager::describe(eng::ClassBuilder<LevelManager>& b) {
  b.field("BirdsPrefab", &LevelManager::BirdsPrefab)
      .field("EnemyPrefab", &LevelManager::EnemyPrefab)
      .field("PigPrefab", &LevelManager::PigPrefab)
      .field("Score_Count", &LevelManager::Score_Count)
      .field("HintShots", &LevelManager::HintShots)
      .op("ScoreMethod", &LevelManager::ScoreMethod);
}

// Only the first building counts, and only its direct children. Blocks of 100 and 200 points with
// three pigs give 300 + 3 * kPigPoints.
std::uint32_t LevelManager::referenceScore() const {
  if (EnemyPrefab.empty() || !EnemyPrefab.front())
    throw std::runtime_error("LevelManager on \"" + gameObject().name() + "\" has no building to score");
  const eng::GameObject& building = EnemyPrefab.front()->root();
  std::uint32_t total = 0;
  for (std::size_t i = 0; i < building.childCount(); ++i) {
    const eng::GameObject& child = building.child(i);
    auto* block = child.getComponent<BlockVorrel>();
    if (!block)
      throw std::runtime_error("the building \"" + building.name() + "\" holds \"" + child.name() +
                               "\", which is no block");
    total += block->_points;
  }
  // Pigs are counted by list entries, without looking at the templates themselves.
  total += static_cast<std::uint32_t>(PigPrefab.size()) * GameWorldVorrel::kPigPoints;
  return total;
}

// parseShots yields no value for malformed text, which becomes a set-up error quoting that text.
std::vector<Shot> LevelManager::hint() const {
  auto shots = parseShots(HintShots);
  if (!shots)
    throw eng::SetupError("the hint of \"" + gameObject().name() + "\" reads \"" + HintShots +
                          "\", which is no line of shots");
  return *shots;
}
