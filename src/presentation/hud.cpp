/*
 * Turns the input of each frame into actions on the bird and the camera, and keeps the score label
 * current. update() runs the pinch, the wheel and then the pointer, until the level is won or
 * lost. A press, a drag and a release go through ClickDown, Drag and ClickUp, which share
 * _selectedBird; it outlives the launch, so a later tap can still reach the flying bird.
 * lateUpdate() stores the pointer position after Drag has used the previous one, so a camera drag
 * measures one frame's travel.
 */
#include "presentation/hud.h"

#include <string>

#include "pieces/bird.h"
#include "platform/class_builder.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/widgets.h"
#include "presentation/gameplay_camera.h"
#include "presentation/label.h"
#include "world/game_world.h"
#include "world/level_progress.h"

void HUD::describe(eng::ClassBuilder<HUD>& b) {
  b.field("_zoomSpeed", &HUD::_zoomSpeed)
      .field("_dragSpeed", &HUD::_dragSpeed)
      .field("_scoreDisplay", &HUD::_scoreDisplay)
      .field("_simulateDragTime", &HUD::_simulateDragTime)
      .field("_totalScore", &HUD::_totalScore)
      .field("zoomModifierSpeed", &HUD::zoomModifierSpeed)
      .op("SetZoomIn", &HUD::SetZoomIn)
      .op("SetZoomOut", &HUD::SetZoomOut);
}

void HUD::start() {
  _input = engine().module<eng::Input>();
  if (!_input) throw std::logic_error("the HUD needs the Input module");
  LevelProgress& progress = LevelProgress::of(engine());
  progress.ScoreChanged.subscribe(*this, [this](std::uint32_t score) { SetScoreDisplay(score); });
  // The label shows the score so far at once, without waiting for the next change.
  SetScoreDisplay(progress.score());
}

bool HUD::oneTouch() const {
  const eng::Input& in = *_input;
  return in.isTouchDevice() && in.touchCount() == 1;
}

bool HUD::resultShown() const {
  const GameWorldVorrel& world = _world.of(*this);
  return world.LevelCleared() || world.LevelFailed();
}

void HUD::update() {
  // Once a result stands, a pull still in progress is neither moved nor released from here.
  if (resultShown()) return;
  pinch();
  wheel();
  pointer();
}

void HUD::pinch() {
  const eng::Input& in = *_input;
  if (!in.isTouchDevice()) return;
  if (in.touchCount() == 2) {
    const eng::Touch& t0 = in.GetTouch(0);
    const eng::Touch& t1 = in.GetTouch(1);
    // Taking each finger's last movement off its position gives where it was before. A gap that
    // shrinks from 200 to 180 pixels zooms out, one that grows zooms in, and an unchanged gap does
    // nothing here.
    firstTouchPrevPos = t0.position - t0.deltaPosition;
    secondTouchPrevPos = t1.position - t1.deltaPosition;
    touchesPrevPosDifference = (firstTouchPrevPos - secondTouchPrevPos).length();
    touchesCurPosDifference = (t0.position - t1.position).length();
    if (touchesPrevPosDifference > touchesCurPosDifference) {
      // The flag also reaches wheel(), which runs next and keeps zooming while it is set; it falls
      // when no finger is left on the screen.
      _isZoomingOut = true;
      CameraZoom(+1);
    } else if (touchesPrevPosDifference < touchesCurPosDifference) {
      _isZoomingIn = true;
      CameraZoom(-1);
    }
  }
  if (in.touchCount() == 0) _isZoomingIn = _isZoomingOut = false;
}

void HUD::wheel() {
  const float w = _input->GetAxis("Mouse ScrollWheel");
  if (w > 0) _isZoomingIn = true;
  if (w < 0) _isZoomingOut = true;
  // A flag raised by the wheel is used and cleared in the same frame, so each frame of scrolling
  // gives one step. A flag set through SetZoomIn or SetZoomOut sees no wheel movement and zooms
  // every frame until it is cleared.
  if (_isZoomingIn) {
    if (w != 0) _isZoomingIn = false;
    CameraZoom(-1);
  }
  if (_isZoomingOut) {
    if (w != 0) _isZoomingOut = false;
    CameraZoom(+1);
  }
}

void HUD::pointer() {
  const eng::Input& in = *_input;
  const bool simulated = SimulateInputEvent >= 1;
  _inputPos = simulated ? SimulateInputPos : eng::Vec3(in.mousePosition(), 0);
  // A press an interface button took is not the game's.
  if (!simulated && in.pointerConsumed()) return;
  // Simulated input walks through the same branches as a hand: 1 presses and moves on to 2, 2
  // drags until the timer reaches _simulateDragTime and moves on to 3, and 3 releases and returns
  // to 0. With a time of 0.5, a timer at 0 and frames of 0.25 seconds, the second drag frame is
  // the last.
  if (in.GetMouseButtonDown(0) || SimulateInputEvent == 1) {
    if (oneTouch()) {
      ClickDown(_inputPos, !simulated);
      if (simulated) ++SimulateInputEvent;
    }
  } else if (in.GetMouseButton(0) || SimulateInputEvent == 2) {
    if (oneTouch()) {
      Drag(simulated ? SimulateInputDelta : _inputPos);
      _simulatedDragTimer += engine().time().deltaTime();
      if (_simulatedDragTimer >= _simulateDragTime) {
        if (simulated) ++SimulateInputEvent;
        _simulatedDragTimer = 0;
      }
    }
  } else if (in.GetMouseButtonUp(0) || SimulateInputEvent == 3) {
    // Unlike the press and the drag, a release does not ask for exactly one finger, so a pulled
    // bird is let go whatever the touch count is by then.
    check = 0;
    ClickUp();
    if (simulated) {
      SimulateInputEvent = 0;
      SimulateDragWorld.reset();
    }
  }
}

void HUD::lateUpdate() {
  // This must come after update(): stored any earlier, the origin would equal the current position
  // and the camera would not move.
  if (_input->GetMouseButton(0) && oneTouch()) _dragOrigin = _inputPos;
}

// An empty optional means that no bird was pressed, and the caller then keeps its earlier
// selection. The current bird under the point wins, then the grab area, and only then another bird
// under the point.
std::optional<eng::Ref<BirdVorrel>> HUD::pressedBird(eng::Vec3 position) {
  eng::Camera* cam = eng::Camera::main(engine());
  if (!cam) return std::nullopt;
  const eng::Camera::Ray ray = cam->ScreenPointToRay(position.xy());
  auto* physics = engine().module<eng::PhysicsWorld>();
  eng::Collider2D* hit = physics ? physics->Raycast(ray.origin.xy(), ray.direction.xy()) : nullptr;
  BirdVorrel* current = GameWorldVorrel::Instance(engine()).GetCurrentBird();
  const bool onBird = hit && hit->gameObject().compareTag("Bird");
  if (onBird && hit->gameObject().getComponent<BirdVorrel>() == current) return current;
  // The grab area stands for the bird waiting on the slingshot, queued birds in it included.
  AreaScript* area = AreaScript::Instance(engine()).get();
  if (current && !current->IsFlying && !current->IsDying &&
      ((area && area->Covers(ray.origin.xy())) || withinReachOfRest(position))) {
    check = 1;
    return current;
  }
  if (onBird) return hit->gameObject().getComponent<BirdVorrel>();
  return std::nullopt;
}

// The distance is measured in screen pixels, so camera zoom does not change the reach. If 8
// millimetres are 80 pixels, a press 60 pixels from the rest point counts. Where the screen's size
// is unknown the answer is no.
bool HUD::withinReachOfRest(eng::Vec3 position) const {
  const auto reach = eng::pixelsForMillimetres(engine(), kGrabMillimetres);
  const eng::Camera* cam = eng::Camera::main(engine());
  if (!reach || !cam) return false;
  const eng::Vec2 rest = cam->WorldToScreenPoint(GameWorldVorrel::Instance(engine()).SelectPosition()).xy();
  return distance(position.xy(), rest) <= *reach;
}

void HUD::ClickDown(eng::Vec3 position, bool byHand) {
  _dragOrigin = position;
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  if (auto pressed = pressedBird(position)) {
    _selectedBird = *pressed;
    BirdVorrel* bird = _selectedBird.get();
    if (bird && !bird->IsSelected && bird == world.GetCurrentBird()) {
      bird->SelectBird();
      _usedSpecialPower = false;
      const auto fullPull = byHand ? eng::pixelsForMillimetres(engine(), kFullPullMillimetres) : std::nullopt;
      // An empty _heldFrom makes Drag follow the world point under the pointer instead of the
      // hand's travel. It also guards the division by _fullPullPixels, which is 0 in that case.
      _heldFrom = fullPull ? std::optional(position) : std::nullopt;
      _fullPullPixels = fullPull.value_or(0);
      // Leaving here keeps the press that takes the bird from also setting off its special attack.
      return;
    }
  }
  BirdVorrel* bird = _selectedBird.get();
  // The power works once per selection: the flag set here is cleared only when a bird is selected
  // again.
  if (bird && bird->IsInFrontOfSlingshot() && bird == world.GetCurrentBird() && !bird->IsDying && !_usedSpecialPower) {
    _usedSpecialPower = true;
    bird->gameObject().SendMessage("SpecialAttack");
  }
}

void HUD::Drag(eng::Vec3 position) {
  GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
  if (BirdVorrel* bird = _selectedBird.get()) {
    if (bird->IsFlying || bird->IsDying || bird != world.GetCurrentBird()) return;
    const float z = bird->gameObject().position().z;
    if (_heldFrom) {
      // Travel in pixels is scaled so that a full pull equals the drag radius: with a radius of 2
      // and a full pull of 100 pixels, 50 pixels move the bird 1 unit. Longer travel is passed on
      // without a limit here.
      const eng::Vec3 pull = (position - *_heldFrom) * (bird->_dragRadius / _fullPullPixels);
      const eng::Vec3 rest = world.SelectPosition();
      bird->DragBird({rest.x + pull.x, rest.y + pull.y, z});
      return;
    }
    eng::Camera* cam = eng::Camera::main(engine());
    if (!cam) return;
    const bool exact = SimulateInputEvent >= 1 && SimulateDragWorld;
    const eng::Vec3 p = exact ? *SimulateDragWorld : cam->ScreenToWorldPoint(position);
    bird->DragBird({p.x, p.y, z});
    return;
  }
  // The camera is dragged only while no bird is selected; a selected bird that cannot be pulled
  // ends the drag above.
  if (GameplayCameraVorrel* cam = world.GameplayCam.get())
    cam->DragCamera((position - _dragOrigin) * _dragSpeed * engine().time().fixedDeltaTime());
}

void HUD::ClickUp() {
  BirdVorrel* bird = _selectedBird.get();
  if (!bird || bird->IsFlying || bird->IsDying || bird != GameWorldVorrel::Instance(engine()).GetCurrentBird()) return;
  // Let go at the rest point: no player means that launch, so the bird stays to be taken again.
  if (bird->PullLength() < kReleaseDeadZone)
    bird->ReturnToRest();
  else
    bird->LaunchBird();
}

// A positive direction zooms out and a negative one zooms in. Frame time makes the speed a rate
// per second.
void HUD::CameraZoom(float scrollDirection) {
  if (GameplayCameraVorrel* cam = GameWorldVorrel::Instance(engine()).GameplayCam.get())
    cam->ZoomCamera(_zoomSpeed * scrollDirection * engine().time().deltaTime());
}

void HUD::SetScoreDisplay(std::uint32_t score) {
  _totalScore = score;
  if (eng::GameObject* display = _scoreDisplay.get())
    if (eng::Text* label = labelOf(*display)) label->text = std::to_string(_totalScore);
}

bool AreaScript::Covers(eng::Vec2 worldPoint) const {
  // The test uses the collider's bounding box, not its exact outline, and a disabled collider
  // covers nothing.
  auto* own = gameObject().getComponent<eng::Collider2D>();
  return own && own->isActiveAndEnabled() && own->bounds().contains(worldPoint);
}

void AreaScript::lateUpdate() {
  GameWorldVorrel& world = _world.of(*this);
  if (!world.Slingshot()) return;
  const eng::Vec3 rest = world.SelectPosition();
  gameObject().setPosition({rest.x, rest.y, gameObject().position().z});
}
