#pragma once
// Where the points of destroyed pieces are handed in; they go to the score label.
#include <cstdint>

#include "particles/particle_system.h"
#include "world/foundation.h"

class ScoreHud : public SingletonVorrel<ScoreHud> {
  ENG_COMPONENT(ScoreHud, SingletonVorrel<ScoreHud>)
  eng::Ref<ParticleSystemVorrel> _scoreEmitter;

  void awake() override;
  void start() override { _scoreEmitter = gameObject().getComponent<ParticleSystemVorrel>(); }
  // The position is where the points were earned; the label does not use it.
  void SpawnScorePoint(std::uint32_t point, eng::Vec3 position);
};
