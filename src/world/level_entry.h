#pragma once
// What a built level is made from. The level entry of the chosen map and level
// carries its templates (LevelManager implements them); the level selection,
// which knows the chosen map and level, names the entry. The world builds from
// both without including either.
#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/resources.h"

class LevelTemplates {
 public:
  virtual ~LevelTemplates() = default;
  virtual const std::vector<eng::TemplateRef>& birdTemplates() const = 0;  // in queue order
  virtual const std::vector<eng::TemplateRef>& pigTemplates() const = 0;
  virtual const std::vector<eng::TemplateRef>& buildingTemplates() const = 0;
};

// One per engine; empty until a level selection is in the scene.
struct ChosenLevel {
  // The entry: child 1 the building anchor, child 2 the pig spawn points, child 3
  // the slingshot anchor. Throws, naming what is missing, when there is none.
  std::function<eng::GameObject&()> entry;

  static ChosenLevel& of(eng::Engine& engine) { return engine.service<ChosenLevel>(); }
};
