#pragma once
// The player's sound switch; every sound effect asks it first.
#include "platform/reflection.h"
#include "world/foundation.h"

class SoundManager : public eng::Component {
  ENG_COMPONENT(SoundManager, eng::Component)
  static eng::Ref<SoundManager>& Instance(eng::Engine& engine) { return registeredInstance<SoundManager>(engine); }
  eng::Ref<eng::GameObject> AudioPrefab;  // shown while sound is on
  bool isSoundH = false;
  bool isMusicH = false;                  // music on, switched apart from the effects
  eng::Ref<eng::GameObject> MusicPrefab;  // plays while shown

  void awake() override;
  // Off when there is no switch at all.
  static bool IsOn(eng::Engine& engine) {
    SoundManager* s = Instance(engine).get();
    return s && s->isSoundH;
  }

  static void describe(eng::ClassBuilder<SoundManager>& b);
};
