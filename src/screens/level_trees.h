#pragma once
// The level trees, one per map, whose entries the world builds levels from, and
// the level backgrounds; with them the last steps into play.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflection.h"
#include "world/foundation.h"
#include "world/level_entry.h"

class NewLevelSelectParent : public eng::Component, public LevelCatalogue {
  ENG_COMPONENT(NewLevelSelectParent, eng::Component)
  static eng::Ref<NewLevelSelectParent>& Instance(eng::Engine& engine) {
    return registeredInstance<NewLevelSelectParent>(engine);
  }
  std::vector<eng::Ref<eng::GameObject>> Levels;  // per map; child 1 holds its level entries

  // Checks the trees' limits, so no two levels share a progress key.
  void awake() override;
  void NewLevelSelectParentUI();
  // The entries of map m.
  eng::GameObject& entries(std::int32_t map) const;
  std::int32_t mapCount() const override { return static_cast<std::int32_t>(Levels.size()); }
  std::int32_t levelCount(std::int32_t map) const override;
  eng::GameObject& levelEntry(std::int32_t map, std::int32_t level) const override;

  static void describe(eng::ClassBuilder<NewLevelSelectParent>& b);
};

class NewLevelSelectScript : public eng::Component {
  ENG_COMPONENT(NewLevelSelectScript, eng::Component)
  static eng::Ref<NewLevelSelectScript>& Instance(eng::Engine& engine) {
    return registeredInstance<NewLevelSelectScript>(engine);
  }
  eng::Ref<eng::GameObject> NewlevelSelectPanel;
  std::vector<eng::Ref<eng::GameObject>> LevelBG;  // per level index, shared by all maps

  void awake() override;
  void NewLevelSelectUI();

  static void describe(eng::ClassBuilder<NewLevelSelectScript>& b);
};

// Starts level `level` of map `map` (0-based) as its button does, locked or not.
// Throws std::out_of_range naming the level and those that exist.
void EnterLevel(eng::Engine& engine, std::int32_t map, std::int32_t level);
