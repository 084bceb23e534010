#pragma once
#include "platform/reflection.h"

// Grows its object from nothing past its size and back each time it is shown,
// on game time, for stars that pop in.
class PopIn : public eng::Component {
  ENG_COMPONENT(PopIn, eng::Component)
  float _seconds = 0.25f;
  float _overshoot = 1.25f;  // the largest scale, reached two thirds of the way

  void onEnable() override;
  void update() override;
  // The scale a fraction t of the way through.
  float ScaleAt(float t) const;

  static void describe(eng::ClassBuilder<PopIn>& b);

 private:
  float _elapsed = 0;
};
