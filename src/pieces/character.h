#pragma once
// The living pieces: an animation controller and idle blinking.
#include "pieces/piece.h"
#include "platform/animation.h"

class CharacterVorrel : public GameObjectVorrel {
  ENG_COMPONENT(CharacterVorrel, GameObjectVorrel)
  eng::Ref<eng::Animator> _animator;
  float _maxTimeToBlink = 0;

  void awake() override;
  bool IsIdle() const;

  static void describe(eng::ClassBuilder<CharacterVorrel>& b);

 protected:
  // A pause of 1 to 1 + `upTo` seconds.
  float randomPause(float upTo) { return engine().random().range(0.0f, upTo) + 1; }

 private:
  void Blink();
};
