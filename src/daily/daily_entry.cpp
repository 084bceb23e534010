/*
 * Builds a daily level in memory from its design. The blocks become JSON for a building template,
 * and the birds, pigs, anchors and hint become JSON for a level entry with a LevelManager. Both
 * are loaded against the engine's resource store; the scene adopts the entry, and the building is
 * then put into the manager's enemy list.
 */
#include "daily/daily_entry.h"

#include <memory>

#include "platform/codec.h"
#include "platform/object_loader.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "screens/level_manager.h"

namespace {

constexpr const char* kBuildingName = "DailyBuilding";

// A two-number array in thousandths of the input: 1500 and -250 become [1.5, -0.25]. Dividing by
// 1000.0 keeps the fraction that integer division would drop.
eng::Json position(std::int32_t x, std::int32_t y) { return {x / 1000.0, y / 1000.0}; }

eng::Json buildingJson(const LevelDesign& d) {
  // Made an array up front, so a design without blocks still writes an empty list and not null.
  eng::Json children = eng::Json::array();
  for (std::size_t i = 0; i < d.blocks.size(); ++i) {
    const DesignBlock& b = d.blocks[i];
    // The index tells blocks of one kind apart, as in wood0 and wood1.
    eng::Json child = {{"name", b.kind + std::to_string(i)},
                       {"template", "Prefabs/GameWorld/Blocks/" + b.shape + "/" + b.kind},
                       {"position", position(b.x, b.y)},
                       {"components", {{{"type", "BlockVorrel"}, {"_points", b.points}}}}};
    if (b.upright) child["rotation"] = 90;
    children.push_back(child);
  }
  return {{"name", kBuildingName}, {"children", children}};
}

eng::Json entryJson(const LevelDesign& d, const std::vector<Shot>& hint) {
  std::string line;
  // Shots are joined by single spaces; an empty hint leaves an empty line.
  for (const Shot& s : hint) line += (line.empty() ? "" : " ") + shotText(s);
  eng::Json birds = eng::Json::array(), pigs = eng::Json::array(), spawns = eng::Json::array();
  for (const std::string& b : d.birds) birds.push_back("Prefabs/GameWorld/Characters/Birds/" + b);
  // One pass fills both lists, so prefab i and spawn point i belong to the same pig.
  for (std::size_t i = 0; i < d.pigs.size(); ++i) {
    pigs.push_back("Prefabs/GameWorld/Characters/Pigs/" + d.pigs[i].kind);
    spawns.push_back({{"name", "Pig" + std::to_string(i)}, {"position", position(d.pigs[i].x, d.pigs[i].y)}});
  }
  // The building is no file of the resource store: it is handed over once made.
  eng::Json manager = {{"type", "LevelManager"},
                       {"BirdsPrefab", birds},
                       {"EnemyPrefab", eng::Json::array()},
                       {"PigPrefab", pigs},
                       {"Score_Count", std::to_string(d.score)},
                       {"HintShots", line}};
  return {{"name", "DailyLevel"},
          {"components", {manager}},
          {"children",
           {{{"name", "Unused"}},
            {{"name", "Building"}, {"position", position(d.buildingX, d.buildingY)}},
            {{"name", "PigSpawns"}, {"children", spawns}},
            {{"name", "SlingshotAnchor"}, {"position", position(d.slingshotX, d.slingshotY)}}}}};
}

}  // namespace

eng::GameObject& AddDailyEntry(eng::Engine& engine, const LevelDesign& design, const std::vector<Shot>& hint) {
  eng::ResourceStore& store = engine.resources();
  auto building = std::make_shared<const eng::Template>(
      kBuildingName, eng::loadTemplateJson(buildingJson(design), "the daily level's building", store));
  auto entry = eng::loadTemplateJson(entryJson(design, hint), "the daily level's entry", store);
  eng::GameObject& added = engine.scene().adopt(std::move(entry));
  // Replaces the empty EnemyPrefab list that the entry's JSON carried.
  added.getComponent<LevelManager>()->EnemyPrefab = {building};
  return added;
}
