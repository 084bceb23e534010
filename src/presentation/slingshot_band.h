#pragma once
// The slingshot's rubber band: a two-point line from a fixed point on the
// slingshot to the slingshot base, which follows the bird while it is pulled.
#include "platform/rendering.h"
#include "platform/routine.h"

class SlingshotVorrel : public eng::Component {
  ENG_COMPONENT(SlingshotVorrel, eng::Component)
  eng::Vec3 _positionOffset;
  float _width = 0;
  eng::Ref<eng::LineRenderer> _lineRenderer;

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<SlingshotVorrel>& b);

 private:
  eng::Routine DelayLine();
};
