/*
 * Moves and sizes the gameplay view. Each update eases the size first, then sets the height from
 * that size, then eases x to a side chosen by LooksAhead and the last drag. Zooming and width
 * fitting change only _initialCameraRect.width, from which the size and the x bounds follow.
 * Dragging moves x at once and holds off the easing for one update.
 */
#include "presentation/gameplay_camera.h"

#include <cmath>
#include <stdexcept>

#include "pieces/bird.h"
#include "platform/class_builder.h"
#include "platform/physics.h"
#include "world/game_world.h"
#include "world/world_events.h"

void GameplayCameraVorrel::describe(eng::ClassBuilder<GameplayCameraVorrel>& b) {
  b.field("_dampTime", &GameplayCameraVorrel::_dampTime)
      .field("_minWidth", &GameplayCameraVorrel::_minWidth)
      .field("_maxWidth", &GameplayCameraVorrel::_maxWidth)
      .field("_playingPanel", &GameplayCameraVorrel::_playingPanel);
}

void GameplayCameraVorrel::awake() {
  _dragDistance = 1;
  _camera = gameObject().getComponent<eng::Camera>();
  if (!_camera) throw std::runtime_error("GameplayCameraVorrel needs a Camera on \"" + gameObject().name() + "\"");
  _initialCameraRect = CalculateCameraRect();
  // The starting view's width replaces whatever value the field was given.
  _minWidth = _initialCameraRect.width;
  WorldEvents& events = WorldEvents::of(engine());
  events.LevelSetUp.subscribe(*this, [this] { GameWorldVorrel::Instance(engine()).GameplayCam = this; });
  events.CameraWidthFitted.subscribe(*this, [this](float width) {
    // LevelSetUp must have made this camera the world's before it accepts a width.
    if (GameWorldVorrel::Instance(engine()).GameplayCam.get() != this) return;
    SetCameraWidth(width);
    const eng::GameObject* ground = engine().scene().find("Ground");
    const auto* box = ground ? ground->getComponent<eng::Collider2D>() : nullptr;
    // With no ground collider _levelY stays empty, and KeepGroundLow leaves the height alone.
    _levelY = box ? std::optional(gameObject().position().y) : std::nullopt;
    if (box) _groundTop = box->bounds().max.y;
  });
}

CameraRect GameplayCameraVorrel::CalculateCameraRect() const {
  const float h = 2 * _camera->orthographicSize;
  const float w = h * _camera->aspect();
  const eng::Vec3 p = gameObject().position();
  return {p.x - w / 2, p.y - h / 2, w, h};
}

void GameplayCameraVorrel::update() {
  CalculateOrthographicSize();
  KeepGroundLow();
  eng::GameObject* panel = _playingPanel.get();
  if (!panel || !panel->activeSelf()) return;
  // Asked even during a drag, so that the hold's timer keeps running.
  const bool ahead = LooksAhead();
  if (!_isDraging) {
    // With a greatest width of 30 and a view of 20 the bounds are -5 and 5, and looking ahead aims
    // at 2.5.
    float x = LeftBound();
    if (ahead)
      x = RightBound() / 2;
    else if (_dragDistance < 0)
      x = RightBound();
    FollowTarget({x, 0, 0});
  }
  _isDraging = false;
}

// Returns true while a launched bird is in front of the slingshot, then while the level settles
// after that bird is gone. _heldFor goes from -1 to 0 to start the hold, counts up the seconds,
// and returns to -1 when the level is stable or the time runs out.
bool GameplayCameraVorrel::LooksAhead() {
  // A level that never quite comes to rest gives the view back after this long.
  constexpr float kMostHold = 6;
  GameWorldVorrel& world = _world.of(*this);
  BirdVorrel* bird = world.GetCurrentBird();
  if (bird && bird->OutOfSlingShot && bird->IsInFrontOfSlingshot()) {
    _birdAhead = bird;
    _followsBird = true;
    _heldFor = -1;
    return true;
  }
  if (_followsBird) {
    _followsBird = false;
    // Still the current bird, back behind the slingshot: nothing to watch ahead.
    if (!bird || bird != _birdAhead.get()) _heldFor = 0;
  }
  if (_heldFor < 0) return false;
  _heldFor += engine().time().deltaTime();
  if (_heldFor < kMostHold && !world.IsLevelStable()) return true;
  _heldFor = -1;
  return false;
}

void GameplayCameraVorrel::KeepGroundLow() {
  // An eighth of the view is ground enough to stand the slingshot and the buildings on.
  constexpr float kGroundShare = 0.125f;
  if (!_levelY) return;
  const float height = 2 * _camera->orthographicSize;
  // The widest view, centred where the level put it, is what the scenery covers.
  const float widest = std::max(height, MaxWidth() / _camera->aspect());
  eng::Vec3 p = gameObject().position();
  // With the ground's top at -4 and a view 16 high, y becomes 2: the bottom edge is at -6, and the
  // ground fills 2 of 16. The upper limit keeps the view's top within that of the widest view.
  // widest is never below height, so the limits stay in the order std::clamp needs.
  p.y = std::clamp(_groundTop + (0.5f - kGroundShare) * height, *_levelY, *_levelY + (widest - height) / 2);
  gameObject().setPosition(p);
}

void GameplayCameraVorrel::FollowTarget(eng::Vec3 target) {
  eng::Vec3 p = gameObject().position();
  p.x = eng::lerp(p.x, target.x, step());
  gameObject().setPosition(p);
}

// Returns the size aimed at, while the camera gets only this frame's step toward it.
// orthographicSize is half the view's height: a width of 20 at aspect 2 gives 10, then 5.
float GameplayCameraVorrel::CalculateOrthographicSize() {
  const CameraRect& r = _initialCameraRect;
  const eng::Vec3 v = _camera->WorldToViewportPoint({r.x + r.width, r.y, 0});
  float s = v.x >= v.y ? std::fabs(r.width) / _camera->aspect() : std::fabs(r.height);
  s /= 2;
  _camera->orthographicSize = eng::lerp(_camera->orthographicSize, s, step());
  return s;
}

void GameplayCameraVorrel::DragCamera(eng::Vec3 d) {
  BirdVorrel* bird = GameWorldVorrel::Instance(engine()).GetCurrentBird();
  if (bird && bird->IsFlying) return;
  _isDraging = true;
  // A drag of no length keeps the last direction, whose sign tells update which side to rest on.
  if (d.length() > 0) _dragDistance = d.x;
  eng::Vec3 p = gameObject().position();
  // The view moves against the drag, by step's share of it: a drag of 2 at step 0.1 moves it 0.2
  // to the left.
  p.x = eng::clamp(eng::lerp(p.x, p.x - d.x, step()), LeftBound(), RightBound());
  gameObject().setPosition(p);
}

void GameplayCameraVorrel::ZoomCamera(float f) {
  _initialCameraRect.width = eng::clamp(_initialCameraRect.width + f, _minWidth, MaxWidth());
}

void GameplayCameraVorrel::SetCameraWidth(float w) { _initialCameraRect.width = eng::clamp(w, _minWidth, MaxWidth()); }
