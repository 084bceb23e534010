#pragma once
// The slingshot's rubber band: a two-point line from a fixed point on the
// slingshot to the slingshot base, which follows the bird while it is pulled.
// With a pouch beside it on the slingshot, the band ends at the pouch's end
// instead: the back band's behind the bird, the front band's in front.
#include "platform/rendering.h"
#include "platform/routine.h"
#include "presentation/slingshot_pouch.h"

class SlingshotVorrel : public eng::Component {
  ENG_COMPONENT(SlingshotVorrel, eng::Component)
  eng::Vec3 _positionOffset;
  float _width = 0;
  eng::Ref<eng::LineRenderer> _lineRenderer;
  bool _frontOfBird = false;  // ends at the pouch's front end

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<SlingshotVorrel>& b);

 private:
  eng::Routine DelayLine();
  eng::Ref<SlingshotPouch> _pouch;
  InstanceHandle<GameWorldVorrel> _world;
};
