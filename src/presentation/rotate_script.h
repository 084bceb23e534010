#pragma once
#include "platform/reflection.h"

// Spins its object about z, for decorations.
class RotateScript : public eng::Component {
  ENG_COMPONENT(RotateScript, eng::Component)
  float Speed = 200;  // degrees per second

  void update() override;
  static void describe(eng::ClassBuilder<RotateScript>& b);
};
