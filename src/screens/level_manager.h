#pragma once
// The record every level entry carries: the level's birds in queue order, its
// pigs, its building templates and the reference score its stars are rated by.
#include <string>
#include <vector>

#include "platform/reflection.h"
#include "platform/resources.h"
#include "world/foundation.h"
#include "world/level_entry.h"
#include "world/shot.h"

class LevelManager : public eng::Component, public LevelTemplates {
  ENG_COMPONENT(LevelManager, eng::Component)
  // The manager created last.
  static eng::Ref<LevelManager>& Instance(eng::Engine& engine) { return registeredInstance<LevelManager>(engine); }
  std::vector<eng::TemplateRef> BirdsPrefab;
  std::vector<eng::TemplateRef> EnemyPrefab;
  std::vector<eng::TemplateRef> PigPrefab;
  std::string Score_Count;  // the reference score in decimal digits, for show
  std::string HintShots;    // the solver's stored line for the level, one shot a bird

  void awake() override { Instance(engine()) = this; }
  const std::vector<eng::TemplateRef>& birdTemplates() const override { return BirdsPrefab; }
  const std::vector<eng::TemplateRef>& pigTemplates() const override { return PigPrefab; }
  const std::vector<eng::TemplateRef>& buildingTemplates() const override { return EnemyPrefab; }
  // The points of the first building's blocks plus 50 a pig. Throws when there is
  // no building or a child is no block.
  std::uint32_t referenceScore() const override;
  // Score_Count made afresh; left as it was when the reference cannot be had.
  void ScoreMethod() { Score_Count = std::to_string(referenceScore()); }
  // HintShots read; a set-up error naming the entry when they are malformed.
  std::vector<Shot> hint() const;

  static void describe(eng::ClassBuilder<LevelManager>& b);
};
