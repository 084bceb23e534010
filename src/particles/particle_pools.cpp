/*
 * Finds the pool for a look in the map, or builds it there on first demand.
 */
#include "particles/particle_pools.h"

ObjectPoolVorrel<ParticleVorrel>& ParticlePools::forLooks(eng::Engine& engine,
                                                          const std::vector<eng::TemplateRef>& looks,
                                                          eng::GameObject* parent) {
  auto it = pools_.find(looks);
  if (it == pools_.end()) {
    Looks key;
    for (const eng::TemplateRef& look : looks) key.push_back(look.get());
    it = pools_.emplace(std::move(key), nullptr).first;
  }
  // Replacing the pool destroys the old one, so callers must not keep the returned reference
  // across calls.
  if (!it->second || it->second->objectsGone())
    it->second = std::make_unique<ObjectPoolVorrel<ParticleVorrel>>(engine, kParticlesPerLook, &looks, nullptr, parent);
  return *it->second;
}
