#pragma once
// A small hand-placed level for game tests: ground, slingshot, the screens'
// panels, and whatever birds and blocks a test asks for.
#include <string>

// The camera with its gameplay fields, the world, the HUD, sound and the ground.
inline std::string worldObjects(const std::string& cameraWidths, bool sound) {
  return R"(
 {"name": "Camera", "position": [0, 0, -10],
  "components": [{"type": "Camera", "orthographicSize": 4.5}, {"type": "GameplayCameraVorrel", "_dampTime": 2.5, "_playingPanel": "Canvas/Playing", )" +
         cameraWidths + R"(}]},
 {"name": "GameWorld", "template": "Prefabs/GameWorld/World",
  "components": [{"type": "GameWorldVorrel", "AddParent": "AddedObjects", "_timesToGiveUp": 2}]},
 {"name": "AddedObjects"},
 {"name": "HUD", "components": [{"type": "HUD", "_scoreDisplay": "Canvas/Playing/Score"}, {"type": "ScoreHud"}]},
 {"name": "Audio", "components": [{"type": "SoundManager", "isSoundH": )" +
         (sound ? "true" : "false") + R"(}, {"type": "AudioControllerVorrel"}]},
 {"name": "Ground", "position": [0, -5.3], "components": [{"type": "BoxCollider2D", "size": [60, 4]}]},)";
}

// `extra` adds objects of its own, e.g. a grab area.
inline std::string miniLevel(const std::string& birds, const std::string& blocks, const std::string& extra = "") {
  return R"({"objects": [)" + worldObjects(R"("_maxWidth": 25.5)", true) + R"(
 {"name": "Platforms"},
 {"name": "Pigs"},
 {"name": "Blocks", "children": [)" +
         blocks + R"(]},
 {"name": "Birds", "children": [)" +
         birds + R"(]},
 {"name": "Slingshot", "template": "Prefabs/GameWorld/Slingshot", "position": [-9.0, -2.83]},)" +
         (extra.empty() ? "" : extra + ",") + R"(
 {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
   {"name": "Playing", "active": false, "children": [{"name": "Score", "components": [{"type": "Text", "text": "0"}]}]},
   {"name": "Controller", "active": false},
   {"name": "Black", "active": false, "components": [{"type": "Image"}]},
   {"name": "Complete", "active": false, "components": [{"type": "Image"}], "children": [{"name": "Score", "components": [{"type": "Text"}]}]},
   {"name": "Over", "active": false, "components": [{"type": "Image"}]}]},
 {"name": "Screens", "components": [
   {"type": "PlayingScript", "PlayingPanel": "Canvas/Playing", "GameController": "Canvas/Controller", "blackPanel": "Canvas/Black"},
   {"type": "LevelCompleteScript", "LevelCompletePanel": "Canvas/Complete", "Score": "Canvas/Complete/Score"},
   {"type": "GameoverScript", "GameoverPanel": "Canvas/Over"},
   {"type": "PlaygroundStart"}]}
]})";
}

// A bird at the slingshot's rest point (x, y), or waiting on the ground.
inline std::string birdAt(const std::string& name, float x, float y) {
  return R"({"name": ")" + name + R"(", "template": "Prefabs/GameWorld/Characters/Birds/BirdRed", "position": [)" +
         std::to_string(x) + ", " + std::to_string(y) + R"(, 1]})";
}

// `components` overrides the template's, e.g. R"({"type": "TivPig", "_life": 10})".
inline std::string pieceAt(const std::string& name, const std::string& templ, float x, float y,
                           const std::string& components = "") {
  return R"({"name": ")" + name + R"(", "template": "Prefabs/GameWorld/)" + templ + R"(", "position": [)" +
         std::to_string(x) + ", " + std::to_string(y) + "]" +
         (components.empty() ? "" : R"(, "components": [)" + components + "]") + "}";
}
