#pragma once
// The player's sound switch; every sound effect asks it first.
#include "platform/reflection.h"

class SoundManager : public eng::Component {
  ENG_COMPONENT(SoundManager, eng::Component)
  static inline eng::Ref<SoundManager> Instance;
  eng::Ref<eng::GameObject> AudioPrefab;  // shown while sound is on
  bool isSoundH = false;
  bool isMusicH = false;                  // music on, switched apart from the effects
  eng::Ref<eng::GameObject> MusicPrefab;  // plays while shown

  void awake() override;
  // Off when there is no switch at all.
  static bool IsOn() {
    SoundManager* s = Instance.get();
    return s && s->isSoundH;
  }

  static void describe(eng::ClassBuilder<SoundManager>& b);
};
