#pragma once
// The HUD's score emitter. The points themselves go to the level progress.
#include "particles/particle_system.h"
#include "world/foundation.h"

class ScoreHud : public SingletonVorrel<ScoreHud> {
  ENG_COMPONENT(ScoreHud, SingletonVorrel<ScoreHud>)
  eng::Ref<ParticleSystemVorrel> _scoreEmitter;

  void start() override { _scoreEmitter = gameObject().getComponent<ParticleSystemVorrel>(); }
};
