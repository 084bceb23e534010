#pragma once
#include "platform/math.h"
#include "platform/reflection.h"
#include "world/foundation.h"

class GameWorldVorrel;

// A background layer that moves sideways against the gameplay camera.
class TivParallaxLayer : public eng::Component {
  ENG_COMPONENT(TivParallaxLayer, eng::Component)
  float _speed = 1;
  eng::Vec3 _dragOrigin;
  InstanceHandle<GameWorldVorrel> _world;

  void start() override;
  void lateUpdate() override;
  static void describe(eng::ClassBuilder<TivParallaxLayer>& b);
};
