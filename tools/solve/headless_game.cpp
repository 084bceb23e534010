#include "headless_game.h"

#include <SDL.h>

#include "asset_roots.h"
#include "platform/store.h"
#include "screens/level_manager.h"
#include "screens/level_trees.h"

namespace {

eng::EngineSettings settingsFor(std::uint32_t seed) {
  eng::EngineSettings s;
  s.assetRoots = assetRoots("");
  s.seed = seed;
  return s;
}

}  // namespace

HeadlessGame::HeadlessGame(std::uint32_t seed) : log_(eng::Log::Echo::silent), engine_(settingsFor(seed), log_) {
  // Each forked copy keeps its own progress; none reaches a file.
  engine_.setStore(std::make_unique<eng::Store>(":memory:", log_));
  registerAllComponents(engine_.classes());
  Options o;
  o.headless = true;
  modules_ = std::make_unique<HostModules>(installModules(engine_, o));
  engine_.scenes().loadNow("HomeScene");
  frame();
}

HeadlessGame::~HeadlessGame() {
  engine_.setStore(nullptr);
  SDL_Quit();
}

void HeadlessGame::frame() { engine_.frame(engine_.time().fixedDeltaTime()); }

std::vector<LevelId> HeadlessGame::levels() const {
  const NewLevelSelectParent& trees = *NewLevelSelectParent::Instance;
  std::vector<LevelId> out;
  for (int m = 0; m < trees.mapCount(); ++m)
    for (int l = 0; l < trees.levelCount(m); ++l) out.push_back({m, l});
  return out;
}

std::vector<std::string> HeadlessGame::birds(LevelId level) const {
  eng::GameObject& entry = NewLevelSelectParent::Instance->entries(level.map).child(static_cast<std::size_t>(level.level));
  std::vector<std::string> names;
  if (auto* manager = entry.getComponent<LevelManager>())
    for (const eng::TemplateRef& bird : manager->BirdsPrefab) names.push_back(bird ? bird->name() : "");
  return names;
}
