/*
 * Lets a test describe maps as data and play them in the headless game. Block texts from blockAt
 * go into a building template, and load() writes the scene and loads it at once. Everything lands
 * in the scratch folder, which is searched before the game's own assets.
 */
#pragma once
// A game test over a level scene, with a progress store of its own.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/store.h"
#include "screens/level_trees.h"
#include "support/game_fixture.h"
#include "support/level_scene.h"
#include "support/level_teardown.h"
#include "world/game_world.h"

class LevelSceneTest : public GameTest {
 protected:
  LevelSceneTest() {
    std::filesystem::create_directories(assets());
    store_ = std::make_unique<eng::Store>(assets() / "progress.db", log_);
    engine().setStore(*store_);
  }
  // Blocks of the building, as template children.
  void building(const std::string& children, const std::string& path = "Levels/Test/Building") {
    // `children` is the inside of an array, so several blocks need commas between them. The
    // default path is the one TestLevel names.
    writeAsset("templates/" + path + ".json", R"({"name": "Building", "children": [)" + children + "]}");
  }
  void load(const std::vector<std::vector<TestLevel>>& maps) {
    writeAsset("scenes/Levels.json", levelScene(maps));
    engine().scenes().loadNow("Levels");
  }
  GameWorldVorrel& world() { return GameWorldVorrel::Instance(engine()); }
  eng::Store& store() { return engine().store(); }

 private:
  // Declared before the store built with it, so it is destroyed after it.
  eng::Log log_{eng::Log::Echo::silent};
  std::unique_ptr<eng::Store> store_;
};

// `kind` must be a key of `shape`, or at() throws; "wood" gives "Blocks/RectBig/wood".
inline std::string blockAt(const std::string& kind, float x, float y, int points = 0) {
  static const std::map<std::string, std::string> shape = {
      {"wood", "RectBig"}, {"box", "SquareSmall"}, {"stone", "RectBig"}};
  return R"({"name": ")" + kind + R"(", "template": "Prefabs/GameWorld/Blocks/)" + shape.at(kind) + "/" + kind +
         R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "components": [{"type": "BlockVorrel", "_points": )" + std::to_string(points) + "}]}";
}
