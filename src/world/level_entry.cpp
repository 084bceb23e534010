/*
 * Resolves the chosen level to the entry and templates it is built from, throwing a set-up error
 * where a link is missing.
 */
#include "world/level_entry.h"

#include "platform/setup_error.h"

const LevelCatalogue& ChosenLevel::catalogue() const {
  if (!trees_) throw eng::SetupError("the scene has no level selection to say which level to build");
  return *catalogue_;
}

eng::GameObject& ChosenLevel::entry() const {
  // A daily level bypasses the catalogue and needs none.
  if (!daily) return catalogue().levelEntry(map, level);
  if (!daily->entry) throw eng::SetupError("the daily level's entry is gone");
  return *daily->entry.get();
}

const LevelTemplates& ChosenLevel::templates() const {
  return eng::requireComponent<LevelTemplates>(entry(), "the level entry", "LevelManager");
}
