/*
 * Writes out a whole scene as JSON text by joining strings, with nothing parsed on the way.
 * levelScene walks the maps once and grows several lists side by side: the level trees, the pages
 * of level buttons, the map buttons, and the paths under which the screens' components look these
 * up. Each path repeats names given to objects elsewhere in the text, so renaming or moving an
 * object means changing its path too. The helpers turn one TestLevel into its entry and a level
 * count into a row of buttons.
 */
#pragma once
// A scene with the screens and level trees of the game, its levels written as
// level entries, for tests of building, rating and selection.
#include <string>
#include <vector>

#include "support/mini_level.h"

// The strings go into the JSON as they are, without escaping, so a quote or a backslash in one
// would break the scene.
struct TestLevel {
  std::vector<std::string> birds;                 // bird template names, e.g. "BirdRed"
  std::vector<std::string> pigs;                  // pig template paths under Prefabs/GameWorld/
  std::string building = "Levels/Test/Building";  // none when empty
  std::string score = "100";
  // Only x can vary; entry() puts the sling at y -2.83.
  float slingshotX = -9.0f;
};

namespace level_scene_detail {

// Gives a JSON array of prefixed strings: {"A", "B"} with prefix "P/" becomes ["P/A", "P/B"], and
// no items become []. The comma depends on whether anything has been written yet.
inline std::string list(const std::vector<std::string>& items, const std::string& prefix) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "\"" : ", \"") + prefix + i + "\"";
  return "[" + out + "]";
}

// `index` counts from 0 and the name from 1, so index 0 is "Level1".
inline std::string entry(const TestLevel& l, int index) {
  std::string spawns;
  // One spawn point for each pig, a unit apart from x = 3 at y = -3: three pigs stand at 3, 4 and
  // 5.
  for (std::size_t i = 0; i < l.pigs.size(); ++i)
    spawns += std::string(i ? ", " : "") + R"({"name": "P", "position": [)" + std::to_string(3 + i) + ", -3]}";
  // An empty `building` leaves EnemyPrefab an empty array, but the "Building" child is written
  // either way. The score is written as a quoted string, not as a number.
  return R"({"name": "Level)" + std::to_string(index + 1) + R"(", "components": [{"type": "LevelManager",
      "BirdsPrefab": )" +
         list(l.birds, "Prefabs/GameWorld/Characters/Birds/") + R"(,
      "EnemyPrefab": )" +
         (l.building.empty() ? "[]" : "[\"" + l.building + "\"]") + R"(, "PigPrefab": )" +
         list(l.pigs, "Prefabs/GameWorld/") + R"(,
      "Score_Count": ")" +
         l.score + R"("}],
    "children": [{"name": "Unused"}, {"name": "Building", "position": [5, -3.3]},
      {"name": "Spawns", "children": [)" +
         spawns + R"(]},
      {"name": "Sling", "position": [)" +
         std::to_string(l.slingshotX) + R"(, -2.83]}]})";
}

// `page` is the full scene path of the page, needed because each button names its stars by path.
// The buttons must sit under a child of that page called "Levels", as levelScene places them.
inline std::string buttons(const std::string& page, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    // For page "Canvas/Grid/Page1" the first button is "Canvas/Grid/Page1/Levels/Level1", and its
    // stars are at "/Open/Stars" below that.
    const std::string path = page + "/Levels/Level" + std::to_string(i + 1);
    out += std::string(i ? "," : "") + R"({"name": "Level)" + std::to_string(i + 1) +
           R"(", "components": [{"type": "Image"}, {"type": "LevelSelect", "Star": ")" + path + R"(/Open/Stars"}],
      "children": [{"name": "Number", "components": [{"type": "Text", "text": ")" +
           std::to_string(i + 1) + R"("}]},
        {"name": "Open", "children": [{"name": "Stars", "children": [
          {"name": "S1", "components": [{"type": "Image"}]}, {"name": "S2", "components": [{"type": "Image"}]},
          {"name": "S3", "components": [{"type": "Image"}]}]}]},
        {"name": "Locked"}]})";
  }
  return out;
}

}  // namespace level_scene_detail

// `maps[m]` lists the levels of map m.
inline std::string levelScene(const std::vector<std::vector<TestLevel>>& maps) {
  using namespace level_scene_detail;
  // Each string holds the inside of one JSON array; the brackets around it come from the text that
  // takes it in.
  std::string trees, pages, pageRefs, treeRefs, mapButtons, backgrounds, bgRefs;
  // The level count of the longest map, which sets how many backgrounds are written. It stays 0
  // without maps.
  std::size_t most = 0;
  for (std::size_t m = 0; m < maps.size(); ++m) {
    const std::string n = std::to_string(m + 1);
    std::string entries;
    for (std::size_t l = 0; l < maps[m].size(); ++l)
      entries += std::string(l ? "," : "") + entry(maps[m][l], static_cast<int>(l));
    most = std::max(most, maps[m].size());
    const std::string sep = m ? "," : "";
    // The entries hang under the tree's second child, after "Scenery", and the tree starts
    // inactive.
    trees += sep + R"({"name": "Map)" + n +
             R"(", "active": false, "children": [{"name": "Scenery"}, {"name": "Entries", "children": [)" + entries +
             "]}]}";
    // References are added in the same order as the trees, so place m in "Levels" is the tree of
    // map m + 1.
    treeRefs += sep + "\"Trees/Map" + n + "\"";
    const std::string page = "Canvas/Grid/Page" + n;
    pages += sep + R"({"name": "Page)" + n + R"(", "active": false, "children": [{"name": "Levels", "children": [)" +
             buttons(page, static_cast<int>(maps[m].size())) + "]}]}";
    pageRefs += sep + "\"" + page + "\"";
    const std::string map = "Canvas/MapScreen/Maps/Map" + n;
    // "Stars" is the fourth child of "Open", behind A, B and C; the HighScore and Star paths
    // repeat the nesting written here.
    mapButtons += sep + R"({"name": "Map)" + n + R"(", "components": [{"type": "Image"},
      {"type": "MapSelect", "LevelFill": ["ui/map_1", "ui/panel"], "HighScore": ")" +
                  map + R"(/HighScore", "Star": ")" + map + R"(/Open/Stars"}],
      "children": [{"name": "Open", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "Stars", "children": [
          {"name": "S1", "components": [{"type": "Image"}]}, {"name": "S2", "components": [{"type": "Image"}]},
          {"name": "S3", "components": [{"type": "Image"}]}]}]},
        {"name": "Locked"}, {"name": "HighScore", "components": [{"type": "Text"}]}]})";
  }
  // Backgrounds go by level number and are shared by the maps: maps of 2 and 3 levels get BG1 to
  // BG3, not five.
  for (std::size_t l = 0; l < most; ++l) {
    backgrounds += std::string(l ? "," : "") + R"({"name": "BG)" + std::to_string(l + 1) + R"(", "active": false})";
    bgRefs += std::string(l ? "," : "") + "\"Backgrounds/BG" + std::to_string(l + 1) + "\"";
  }
  // worldObjects ends in a comma, so "Platforms" can follow it directly. Its first argument is
  // spliced into the camera component, and false writes isSoundH as false.
  return R"({"objects": [)" + worldObjects(R"("_minWidth": 1, "_maxWidth": 100)", false) + R"(
 {"name": "Platforms"}, {"name": "Pigs"}, {"name": "Blocks"}, {"name": "Birds"},
 {"name": "Trees", "children": [)" +
         trees + R"(]},
 {"name": "Backgrounds", "children": [)" +
         backgrounds + R"(]},
 {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
   {"name": "Playing", "active": false, "children": [{"name": "Score", "components": [{"type": "Text", "text": "0"}]}]},
   {"name": "Controller", "active": false},
   {"name": "Black", "active": false, "components": [{"type": "Image"}]},
   {"name": "Complete", "active": false, "components": [{"type": "Image"}], "children": [
     {"name": "Score", "components": [{"type": "Text"}]}, {"name": "Next", "active": false}]},
   {"name": "Over", "active": false, "components": [{"type": "Image"}]},
   {"name": "MapScreen", "active": false, "children": [{"name": "Maps", "children": [)" +
         mapButtons + R"(]}]},
   {"name": "Grid", "active": false, "children": [)" +
         pages + R"(]},
   {"name": "Home", "active": false}]},
 {"name": "Screens", "components": [
   {"type": "PlayingScript", "PlayingPanel": "Canvas/Playing", "GameController": "Canvas/Controller", "blackPanel": "Canvas/Black"},
   {"type": "LevelCompleteScript", "LevelCompletePanel": "Canvas/Complete", "Score": "Canvas/Complete/Score", "NextButton": "Canvas/Complete/Next"},
   {"type": "GameoverScript", "GameoverPanel": "Canvas/Over"},
   {"type": "HomeScript", "HomePanel": "Canvas/Home"},
   {"type": "NewLevelScript", "NewlevelPanel": "Canvas/MapScreen", "Maps": "Canvas/MapScreen/Maps", "StarFill": ["ui/star_full", "ui/star_empty"]},
   {"type": "NewParentScript", "NewParentPanel": "Canvas/Grid", "Panel": [)" +
         pageRefs + R"(],
    "StarFill": ["ui/star_full", "ui/star_empty"], "NumberFill": ["ui/level_tile", "ui/level_tile_locked"]},
   {"type": "NewLevelSelectParent", "Levels": [)" +
         treeRefs + R"(]},
   {"type": "NewLevelSelectScript", "LevelBG": [)" +
         bgRefs + R"(]}]}
]})";
}
