#include "presentation/parallax_layer.h"

#include "platform/class_builder.h"
#include "presentation/gameplay_camera.h"
#include "world/game_world.h"

void TivParallaxLayer::describe(eng::ClassBuilder<TivParallaxLayer>& b) {
  b.field("_speed", &TivParallaxLayer::_speed);
}

void TivParallaxLayer::start() {
  if (GameplayCameraVorrel* cam = _world.of(*this).GameplayCam.get()) _dragOrigin = cam->gameObject().position();
}

void TivParallaxLayer::lateUpdate() {
  GameplayCameraVorrel* cam = _world.of(*this).GameplayCam.get();
  if (!cam) return;
  const eng::Vec3 now = cam->gameObject().position();
  const float dx = -(now.x - _dragOrigin.x) * _speed * engine().time().fixedDeltaTime();
  _dragOrigin = now;
  // The view stands still most frames; a move would have every picture of the layer work out its pose again.
  if (dx == 0) return;
  eng::GameObject& obj = gameObject();
  obj.setLocalPosition(obj.localPosition() + eng::Vec3(eng::rotated({dx, 0}, obj.localRotation()), 0));
}
