#pragma once
#include "platform/reflection.h"

// Shakes its interface rectangle from side to side for a moment, dying away, on
// game time: the answer of a button that cannot be pressed yet.
class Shake : public eng::Component {
  ENG_COMPONENT(Shake, eng::Component)
  float _seconds = 0.35f;
  float _amplitude = 14;  // reference pixels
  float _shakes = 4;      // swings either way over the whole time

  void update() override;
  void onDisable() override;
  // From the start again when it is already shaking.
  void Play();
  // The sideways shift a time t into the shake.
  float OffsetAt(float t) const;

  static void describe(eng::ClassBuilder<Shake>& b);

 private:
  void settle();
  float _elapsed = -1;  // below 0: still
  float _restX = 0;
};
