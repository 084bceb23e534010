/*
 * Starts the game without a window and answers questions about its levels. The constructor gives
 * the engine its store, sets the game up, loads the home scene and runs one frame. `birds` and
 * `reference` go through `entry`, which finds a map's level in the level trees and the daily one
 * in what `addDaily` kept, so `addDaily` must come before any use of the daily level.
 */
#include "headless_game.h"

#include <stdexcept>

#include "daily/daily_entry.h"
#include "host/game_setup.h"
#include "platform/sdl/asset_roots.h"
#include "screens/enter_daily.h"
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

HeadlessGame::HeadlessGame(std::uint32_t seed)
    : log_(eng::Log::Echo::silent), store_(":memory:", log_), engine_(settingsFor(seed), log_) {
  // Comes before the set-up and the first scene, so that progress read there comes from this
  // in-memory store.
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

eng::GameObject& HeadlessGame::entry(LevelId level) {
  if (!level.isDaily())
    return NewLevelSelectParent::Instance(engine_)->entries(level.map).child(static_cast<std::size_t>(level.level));
  if (!daily_) throw std::logic_error("no daily level was added to enter");
  return *daily_->entry;
}

void HeadlessGame::addDaily(const LevelDesign& design, const std::string& date, int look) {
  // A second call replaces what the first kept, so the daily level is then the newer design.
  daily_ = Daily{&AddDailyEntry(engine_, design), date, look};
}

void HeadlessGame::enter(LevelId level) {
  if (level.isDaily())
    EnterDaily(engine_, entry(level), daily_->date, daily_->look);
  else
    EnterLevel(engine_, level.map, level.level);
}

std::uint32_t HeadlessGame::reference(LevelId level) {
  auto* manager = entry(level).getComponent<LevelManager>();
  // Text that does not start with a number makes std::stoul throw; a level without a LevelManager
  // gives 0.
  return manager ? static_cast<std::uint32_t>(std::stoul(manager->Score_Count)) : 0;
}

std::vector<std::string> HeadlessGame::birds(LevelId level) {
  // A missing template keeps its place as an empty name, so indexes and size still match the
  // queue; `handEase` counts the birds by that size.
  std::vector<std::string> names;
  if (auto* manager = entry(level).getComponent<LevelManager>())
    for (const eng::TemplateRef& bird : manager->BirdsPrefab) names.push_back(bird ? bird->name() : "");
  return names;
}
