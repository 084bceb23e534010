#include "world/level_entry.h"

#include "platform/setup_error.h"

const LevelCatalogue& ChosenLevel::catalogue() const {
  if (!trees_) throw eng::SetupError("the scene has no level selection to say which level to build");
  return *catalogue_;
}

const LevelTemplates& ChosenLevel::templates() const {
  return eng::requireComponent<LevelTemplates>(entry(), "the level entry", "LevelManager");
}
