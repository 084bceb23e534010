/*
 * Takes a chosen level from the menus into play. NewLevelSelectParentUI shows the map's tree and
 * closes the level grid, then NewLevelSelectUI starts play, picks the background and refreshes the
 * entry's score. Both take map and level from ChosenLevel, so these must be set beforehand.
 * EnterLevel does that for a level given by index and then joins the same path.
 */
#include "screens/level_trees.h"

#include <stdexcept>

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/setup_error.h"
#include "screens/home_script.h"
#include "screens/level_grid.h"
#include "screens/level_manager.h"
#include "screens/map_screen.h"
#include "screens/playing_script.h"
#include "screens/screen_instance.h"
#include "world/level_entry.h"
#include "world/progress_keys.h"

void NewLevelSelectParent::describe(eng::ClassBuilder<NewLevelSelectParent>& b) {
  b.field("Levels", &NewLevelSelectParent::Levels)
      .op("NewLevelSelectParentUI", &NewLevelSelectParent::NewLevelSelectParentUI);
}

void NewLevelSelectScript::describe(eng::ClassBuilder<NewLevelSelectScript>& b) {
  b.field("NewlevelSelectPanel", &NewLevelSelectScript::NewlevelSelectPanel)
      .field("LevelBG", &NewLevelSelectScript::LevelBG)
      .op("NewLevelSelectUI", &NewLevelSelectScript::NewLevelSelectUI);
}

void NewLevelSelectParent::awake() {
  Instance(engine()) = this;
  ChosenLevel::of(engine()).offer(*this);
  if (mapCount() > progress_keys::kMaxMaps)
    throw eng::SetupError("the level data holds " + std::to_string(mapCount()) + " maps; at most " +
                          std::to_string(progress_keys::kMaxMaps) + " fit the progress keys");
  // levelCount goes through entries, so a map with no tree, or a tree without child 1, also fails
  // here on waking rather than when a player picks it.
  for (std::int32_t m = 0; m < mapCount(); ++m)
    if (levelCount(m) > progress_keys::kMaxLevelsPerMap)
      throw eng::SetupError("map " + std::to_string(m + 1) + " holds " + std::to_string(levelCount(m)) +
                            " levels; at most " + std::to_string(progress_keys::kMaxLevelsPerMap) +
                            " fit the progress keys");
}

// Maps are 0-based here and printed one higher in the messages. The other lookups rely on these
// checks for the map index.
eng::GameObject& NewLevelSelectParent::entries(std::int32_t map) const {
  if (map < 0 || map >= mapCount() || !Levels[static_cast<std::size_t>(map)])
    throw eng::SetupError("there is no level tree for map " + std::to_string(map + 1));
  eng::GameObject& tree = *Levels[static_cast<std::size_t>(map)].get();
  if (tree.childCount() < 2)
    throw eng::SetupError("the level tree \"" + tree.name() + "\" has no child 1 holding its level entries");
  return tree.child(1);
}

std::int32_t NewLevelSelectParent::levelCount(std::int32_t map) const {
  return static_cast<std::int32_t>(entries(map).childCount());
}

void NewLevelSelectParent::NewLevelSelectParentUI() {
  // Cleared before play starts, so a daily value left from an earlier choice is not carried into
  // this level.
  ChosenLevel::of(engine()).daily.reset();
  const std::int32_t map = ChosenLevel::of(engine()).map;
  // Called only for its checks: a bad map throws before any tree is switched off, and the index
  // into Levels below is then known to be valid.
  entries(map);
  for (auto& tree : Levels)
    if (eng::GameObject* t = tree.get()) t->setActive(false);
  Levels[static_cast<std::size_t>(map)]->setActive(true);
  screenInstance(NewParentScript::Instance(engine())).NewParentPanel->setActive(false);
  screenInstance(NewLevelSelectScript::Instance(engine())).NewLevelSelectUI();
}

void NewLevelSelectScript::awake() { Instance(engine()) = this; }

void NewLevelSelectScript::NewLevelSelectUI() {
  const ChosenLevel& chosen = ChosenLevel::of(engine());
  screenInstance(PlayingScript::Instance(engine())).PlayUI(0);
  for (auto& bg : LevelBG)
    if (eng::GameObject* b = bg.get()) b->setActive(false);
  // A level past the end of the list leaves all backgrounds off: with three of them, level 2 shows
  // the last and level 3 none.
  if (static_cast<std::size_t>(chosen.level) < LevelBG.size())
    if (eng::GameObject* b = LevelBG[static_cast<std::size_t>(chosen.level)].get()) b->setActive(true);
  // EnterLevel can arrive without passing through the map screen's own closing step, so the panel
  // is closed here as well.
  screenInstance(NewLevelScript::Instance(engine())).NewlevelPanel->setActive(false);
  // The level being entered, not whichever manager woke last.
  eng::requireComponent<LevelManager>(chosen.entry(), "the level entry").ScoreMethod();
}

eng::GameObject& NewLevelSelectParent::levelEntry(std::int32_t map, std::int32_t level) const {
  eng::GameObject& all = entries(map);
  if (level < 0 || static_cast<std::size_t>(level) >= all.childCount())
    throw eng::SetupError("map " + std::to_string(map + 1) + " has no level entry " + std::to_string(level + 1));
  return all.child(static_cast<std::size_t>(level));
}

void EnterLevel(eng::Engine& engine, std::int32_t map, std::int32_t level) {
  const NewLevelSelectParent& trees = screenInstance(NewLevelSelectParent::Instance(engine));
  // The map is tested before levelCount, which would throw a SetupError for a bad map instead of
  // the out_of_range promised to callers.
  if (map < 0 || map >= trees.mapCount() || level < 0 || level >= trees.levelCount(map)) {
    std::string known;
    // Two maps with two levels and one level are listed as "1-1 1-2 2-1".
    for (std::int32_t m = 0; m < trees.mapCount(); ++m)
      for (std::int32_t l = 0; l < trees.levelCount(m); ++l) {
        // The space appended on its own: `" " + std::string` trips a false -Wrestrict in GCC 12's optimised builds.
        if (!known.empty()) known += ' ';
        known += std::to_string(m + 1) + "-" + std::to_string(l + 1);
      }
    throw std::out_of_range("there is no level " + std::to_string(map + 1) + "-" + std::to_string(level + 1) +
                            "; the levels are " + known);
  }
  ChosenLevel& chosen = ChosenLevel::of(engine);
  // Written only after the range check, so a refused call leaves the former choice in place.
  chosen.map = map;
  chosen.level = level;
  screenInstance(NewParentScript::Instance(engine)).NewParentPanel->setActive(false);
  // The home screen is optional here, unlike those fetched through screenInstance.
  if (HomeScript* home = HomeScript::Instance(engine).get()) home->HomePanel->setActive(false);
  screenInstance(NewLevelSelectParent::Instance(engine)).NewLevelSelectParentUI();
}
