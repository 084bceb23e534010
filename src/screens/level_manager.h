#pragma once
// The record every level entry carries: the level's birds in queue order, its
// pigs, its building templates and the reference score its stars are rated by.
#include <string>
#include <vector>

#include "platform/reflection.h"
#include "platform/resources.h"
#include "world/level_entry.h"

class LevelManager : public eng::Component, public LevelTemplates {
  ENG_COMPONENT(LevelManager, eng::Component)
  // The manager created last.
  static inline eng::Ref<LevelManager> Instance;
  std::vector<eng::TemplateRef> BirdsPrefab;
  std::vector<eng::TemplateRef> EnemyPrefab;
  std::vector<eng::TemplateRef> PigPrefab;
  std::string Score_Count;        // decimal digits
  std::vector<std::string> Hint;  // the proven line's shots, as --shot takes them

  void awake() override { Instance = this; }
  const std::vector<eng::TemplateRef>& birdTemplates() const override { return BirdsPrefab; }
  const std::vector<eng::TemplateRef>& pigTemplates() const override { return PigPrefab; }
  const std::vector<eng::TemplateRef>& buildingTemplates() const override { return EnemyPrefab; }
  // The points of the first building's blocks plus 50 a pig. Throws, leaving
  // Score_Count as it was, when there is no building or a child is no block.
  void ScoreMethod();

  static void describe(eng::ClassBuilder<LevelManager>& b);
};
