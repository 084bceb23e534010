#pragma once
// The gameplay camera: eases its size toward the target view width and its x
// toward the slingshot side, the far side, or half-way while a launched bird
// flies ahead; the player drags it within bounds and zooms between two widths.
#include "platform/reflection.h"
#include "platform/rendering.h"

// x, y are the bottom-left corner.
struct CameraRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class GameplayCameraVorrel : public eng::Component {
  ENG_COMPONENT(GameplayCameraVorrel, eng::Component)
  CameraRect _initialCameraRect;
  eng::Ref<eng::Camera> _camera;
  bool _isDraging = false;
  float _dragDistance = 1;
  float _dampTime = 0;
  float _minWidth = 0;
  float _maxWidth = 0;

  void awake() override;
  void update() override;

  float LeftBound() const { return _initialCameraRect.width / 2 - _maxWidth / 2; }
  float RightBound() const { return _maxWidth / 2 - _initialCameraRect.width / 2; }
  void DragCamera(eng::Vec3 dragDistance);
  void ZoomCamera(float zoomFactor);
  void SetCameraWidth(float width);
  CameraRect CalculateCameraRect() const;
  float CalculateOrthographicSize();

  static void describe(eng::ClassBuilder<GameplayCameraVorrel>& b);

 private:
  void FollowTarget(eng::Vec3 targetPosition);
  float step() const { return _dampTime * engine().time().deltaTime(); }
};
