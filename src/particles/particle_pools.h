#pragma once
// The particles of every emitter of one look (the same templates: a material's
// splinters, the birds' trail dots), in one pool made when the first such emitter
// starts. A level of thousands of pieces then holds a few pools' worth of
// particles, not 25 for each piece that might ever break, and play makes none.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "particles/object_pool.h"
#include "particles/particle.h"
#include "world/foundation.h"

class ParticlePools {
 public:
  // Enough for four pieces of one kind bursting at once; past it, shots are lost.
  static constexpr int kParticlesPerLook = 4 * ConstantsVorrel::BLOCK_PARTCICLE_PER_SYSTEM;

  static ParticlePools& of(eng::Engine& engine) { return engine.service<ParticlePools>(); }

  // Made under `parent` when first asked for, and again once its objects went with a level.
  ObjectPoolVorrel<ParticleVorrel>& forLooks(eng::Engine& engine, const std::vector<eng::TemplateRef>& looks,
                                             eng::GameObject* parent);

 private:
  using Looks = std::vector<const eng::Template*>;
  // Looked up by an emitter's own list at every shot, so without making a key.
  struct Order {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](const auto& x, const auto& y) { return raw(x) < raw(y); });
    }
    static const eng::Template* raw(const eng::Template* t) { return t; }
    static const eng::Template* raw(const eng::TemplateRef& t) { return t.get(); }
  };
  std::map<Looks, std::unique_ptr<ObjectPoolVorrel<ParticleVorrel>>, Order> pools_;
};
