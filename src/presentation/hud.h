#pragma once
// The one input handler of the playing screen: taking hold of the bird, pulling
// and releasing it, the special-power tap, camera drag, pinch and wheel zoom;
// and the level score shown on screen.
#include <cstdint>
#include <optional>

#include "platform/math.h"
#include "platform/reflection.h"
#include "world/foundation.h"

class BirdVorrel;
class GameWorldVorrel;
namespace eng {
class Input;
}

class HUD : public SingletonVorrel<HUD> {
  ENG_COMPONENT(HUD, SingletonVorrel<HUD>)
  float _zoomSpeed = 0;
  float _dragSpeed = 0;
  // An interface rectangle carrying a text label.
  eng::Ref<eng::GameObject> _scoreDisplay;
  float _simulateDragTime = 0.5f;
  // Simulated input, for an outside driver: 0 none, 1 press, 2 drag, 3 release.
  std::int32_t SimulateInputEvent = 0;
  eng::Vec3 SimulateInputPos;
  eng::Vec3 SimulateInputDelta;
  // Where a simulated drag pulls the bird, in the world: set, it is taken as it is
  // instead of SimulateInputDelta read back through the camera, so a scripted pull
  // is the same at every screen size.
  std::optional<eng::Vec3> SimulateDragWorld;
  bool _isZoomingIn = false;
  bool _isZoomingOut = false;
  bool _usedSpecialPower = false;
  std::uint32_t _totalScore = 0;  // as shown: the attempt's score is the level progress's
  std::int32_t check = 0;         // 1 while a press that began on the grab area is held
  float zoomModifierSpeed = 0;

  void start() override;
  void update() override;
  void lateUpdate() override;

  void CameraZoom(float scrollDirection);
  BirdVorrel* selectedBird() const { return _selectedBird.get(); }

  static void describe(eng::ClassBuilder<HUD>& b);

 private:
  // Within this distance of the rest point a release puts the bird back instead of launching it.
  static constexpr float kReleaseDeadZone = 0.25f;
  // A full pull is a thumb's comfortable reach on the glass, whatever the screen.
  static constexpr float kFullPullMillimetres = 18;
  // A press this near the bird's rest point takes it: a fingertip, with room to spare.
  static constexpr float kGrabMillimetres = 8;

  mutable InstanceHandle<GameWorldVorrel> _world;

  // The bird a press takes hold of: the one under the point, or the current one for a
  // press on the grab area. Empty inside when the press landed on a bird object without one.
  std::optional<eng::Ref<BirdVorrel>> pressedBird(eng::Vec3 position);
  // Whether a press at this point of the screen is within a fingertip of the bird's rest point.
  bool withinReachOfRest(eng::Vec3 position) const;
  // `byHand`: a finger or the mouse, not the simulated input.
  void ClickDown(eng::Vec3 position, bool byHand);
  void Drag(eng::Vec3 position);
  void ClickUp();
  void SetZoomIn(bool zoomIn) { _isZoomingIn = zoomIn; }
  void SetZoomOut(bool zoomOut) { _isZoomingOut = zoomOut; }
  void SetScoreDisplay(std::uint32_t score);
  void pinch();
  void wheel();
  void pointer();
  // Press and drag act only with exactly one finger on a touch device.
  bool oneTouch() const;
  bool resultShown() const;

  float _simulatedDragTimer = 0;
  eng::Vec3 _inputPos;
  eng::Vec3 _dragOrigin;
  eng::Ref<BirdVorrel> _selectedBird;
  // Where a hand took hold of the bird, and how many pixels make a full pull, where
  // the screen tells its size: the pull then follows the hand's travel from there
  // rather than the point of the world under it (a script's pull is such a point).
  std::optional<eng::Vec3> _heldFrom;
  float _fullPullPixels = 0;
  float touchesPrevPosDifference = 0;
  float touchesCurPosDifference = 0;
  eng::Vec2 firstTouchPrevPos;
  eng::Vec2 secondTouchPrevPos;
  eng::Input* _input = nullptr;  // the engine's, for the engine's whole life
};

// A grab area around the slingshot: a press on its collider takes hold of the bird,
// exactly as a press on the bird itself does. It keeps to the rest point of the
// level's slingshot, wherever the level has put it.
class AreaScript : public eng::Component {
  ENG_COMPONENT(AreaScript, eng::Component)
  static eng::Ref<AreaScript>& Instance(eng::Engine& engine) { return registeredInstance<AreaScript>(engine); }
  void awake() override { Instance(engine()) = this; }
  void lateUpdate() override;
  bool Covers(eng::Vec2 worldPoint) const;

 private:
  InstanceHandle<GameWorldVorrel> _world;
};
