/*
 * Loads the world's templates on the first request and keeps them in the engine's Tables service,
 * from which later requests are answered without loading.
 */
#include "world/world_assets.h"

#include "platform/engine.h"

TemplateTable LevelLoaderVorrel::LoadTivResource(eng::Engine& engine, const std::string& path) {
  TemplateTable table;
  for (auto& [name, resource] : engine.resources().loadAll<eng::Template>(path)) table[name] = resource;
  return table;
}

const TivWorldAssets::Tables& TivWorldAssets::get(eng::Engine& engine) {
  Tables& t = engine.service<Tables>();
  if (t.filled) return t;
  // Built aside first, so a failing load leaves no partial table in use.
  Tables fresh;
  for (auto& [name, resource] : engine.resources().loadAll<eng::Template>("Prefabs/GameWorld/Particles/BirdTrail"))
    fresh.trailParticles.push_back(resource);
  fresh.birds = LevelLoaderVorrel::LoadTivResource(engine, "Prefabs/GameWorld/Characters/Birds");
  fresh.pigs = LevelLoaderVorrel::LoadTivResource(engine, "Prefabs/GameWorld/Characters/Pigs");
  fresh.slingshot = engine.resources().load<eng::Template>("Prefabs/GameWorld/Slingshot");
  // Set after every load has returned, so if one throws, the service's own flag stays false and
  // the next call tries again.
  fresh.filled = true;
  t = std::move(fresh);
  return t;
}
