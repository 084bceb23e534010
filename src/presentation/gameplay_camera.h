#pragma once
// The gameplay camera: eases its size toward the target view width and its x
// toward the slingshot side, the far side, or half-way while a launched bird
// flies ahead; the player drags it within bounds and zooms between two widths.
// A view taller than the level's own (a 4:3 tablet, an upright phone) rises to
// keep the ground low in it, showing sky rather than earth, within what the
// widest view shows.
#include <algorithm>
#include <optional>

#include "platform/reflection.h"
#include "platform/rendering.h"
#include "world/foundation.h"

class BirdVorrel;
class GameWorldVorrel;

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
  // The in-game panel: the camera follows the play only while it is up.
  eng::Ref<eng::GameObject> _playingPanel;

  void awake() override;
  void update() override;

  // A screen wider than the world starts wider than `_maxWidth`; the world is
  // then as wide as that view, so the bounds stay ordered and zoom-out never narrows.
  float MaxWidth() const { return std::max(_maxWidth, _minWidth); }
  float LeftBound() const { return _initialCameraRect.width / 2 - MaxWidth() / 2; }
  float RightBound() const { return MaxWidth() / 2 - _initialCameraRect.width / 2; }
  void DragCamera(eng::Vec3 dragDistance);
  void ZoomCamera(float zoomFactor);
  void SetCameraWidth(float width);
  CameraRect CalculateCameraRect() const;
  float CalculateOrthographicSize();

  static void describe(eng::ClassBuilder<GameplayCameraVorrel>& b);

 private:
  void FollowTarget(eng::Vec3 targetPosition);
  void KeepGroundLow();
  bool LooksAhead();

  // The bird last seen flying ahead; once it has left the queue (a burst, an
  // egg, the level's edge) the view stays ahead while what it hit settles.
  eng::Ref<BirdVorrel> _birdAhead;
  InstanceHandle<GameWorldVorrel> _world;
  bool _followsBird = false;
  float _heldFor = -1;  // seconds the view has stayed ahead since that bird left; below 0: not holding
  // For a built level: where the view stood at its start, and the top of the ground.
  std::optional<float> _levelY;
  float _groundTop = 0;
  float step() const { return _dampTime * engine().time().deltaTime(); }
};
