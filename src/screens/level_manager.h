#pragma once
// The record every level entry carries: the level's birds in queue order, its
// pigs, its building templates and the reference score its stars are rated by.
#include <string>
#include <vector>

#include "platform/reflection.h"
#include "platform/resources.h"

class LevelManager : public eng::Component {
  ENG_COMPONENT(LevelManager, eng::Component)
  // The manager created last.
  static inline eng::Ref<LevelManager> Instance;
  std::vector<eng::TemplateRef> BirdsPrefab;
  std::vector<eng::TemplateRef> EnemyPrefab;
  std::vector<eng::TemplateRef> PigPrefab;
  std::string Score_Count;  // decimal digits

  void awake() override { Instance = this; }
  // The points of the first building's blocks plus 50 a pig. Throws, leaving
  // Score_Count as it was, when there is no building or a child is no block.
  void ScoreMethod();

  static void describe(eng::ClassBuilder<LevelManager>& b) {
    b.field("BirdsPrefab", &LevelManager::BirdsPrefab)
        .field("EnemyPrefab", &LevelManager::EnemyPrefab)
        .field("PigPrefab", &LevelManager::PigPrefab)
        .field("Score_Count", &LevelManager::Score_Count)
        .op("ScoreMethod", &LevelManager::ScoreMethod);
  }
};
