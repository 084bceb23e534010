/*
 * Brings the engine up offscreen and silent, with its store in memory, loads HomeScene and steps
 * one frame. The level list and each level's birds are then read from the level select's own
 * entries, so they follow what the game itself offers.
 */
#include "headless_game.h"

#include "host/game_setup.h"
#include "platform/sdl/asset_roots.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"

namespace {

eng::EngineSettings settingsFor(std::uint32_t seed) {
  eng::EngineSettings s;
  s.assetRoots = eng::assetRoots("");
  s.seed = seed;
  return s;
}

}  // namespace

// The log comes before the store and the store before the engine, in the members' order, as each
// is handed to a later one.
HeadlessGame::HeadlessGame(std::uint32_t seed)
    : log_(eng::Log::Echo::silent), store_(":memory:", log_), engine_(settingsFor(seed), log_) {
  engine_.setStore(store_);
  // As the program runs headless: a frame of the program's size, drawn only when asked.
  eng::VideoSettings video;
  video.offscreen = true;
  video.drawEveryFrame = false;
  setUpGame(engine_, {.sound = false, .video = video});
  engine_.scenes().loadNow("HomeScene");
  frame();
}

void HeadlessGame::frame() { engine_.frame(engine_.time().fixedDeltaTime()); }

std::vector<LevelId> HeadlessGame::levels() {
  const NewLevelSelectParent& trees = *NewLevelSelectParent::Instance(engine_);
  std::vector<LevelId> out;
  for (int m = 0; m < trees.mapCount(); ++m)
    for (int l = 0; l < trees.levelCount(m); ++l) out.push_back({m, l});
  return out;
}

// A level without a LevelManager gives an empty list. An empty template reference still gives a ""
// entry, so positions in the queue stay true.
std::vector<std::string> HeadlessGame::birds(LevelId level) {
  eng::GameObject& entry =
      NewLevelSelectParent::Instance(engine_)->entries(level.map).child(static_cast<std::size_t>(level.level));
  std::vector<std::string> names;
  if (auto* manager = entry.getComponent<LevelManager>())
    for (const eng::TemplateRef& bird : manager->BirdsPrefab) names.push_back(bird ? bird->name() : "");
  return names;
}
