/*
 * Runs a level attempt from finding its containers in the scene to publishing its result.
 * TivGameWordUI resets the attempt and Startmethod then decodes a level or adopts the pieces
 * already placed. Deaths of pigs and birds shrink their lists; outside a simulation, an emptied
 * list schedules a banner check by name, which repeats until the world has settled. The first
 * result shown closes the attempt to further points and results.
 */
#include "world/game_world.h"

#include <algorithm>
#include <stdexcept>

#include "platform/class_builder.h"
#include "world/level_progress.h"
#include "world/world_events.h"

// The two banner ops carry the names that scheduling, retrying and cancelling pass as strings, so
// a rename has to change them all together.
void GameWorldVorrel::describe(eng::ClassBuilder<GameWorldVorrel>& b) {
  using W = GameWorldVorrel;
  b.field("_isSimulation", &W::_isSimulation)
      .field("_timesToGiveUp", &W::_timesToGiveUp)
      .field("_timeToResetLevel", &W::_timeToResetLevel)
      .field("_birdsAmounInARow", &W::_birdsAmounInARow)
      .field("_clips", &W::_clips)
      .field("AddParent", &W::AddParent)
      .field("EnemyParent", &W::EnemyParent)
      .field("materialss", &W::materialss)
      .field("partical", &W::partical)
      .field("SoundclipParent", &W::SoundclipParent)
      .op("ShowLevelClearedBanner", &W::ShowLevelClearedBanner)
      .op("ShowLevelFailedBanner", &W::ShowLevelFailedBanner)
      .op("TivGameWordUI", &W::TivGameWordUI);
}

void GameWorldVorrel::awake() {
  // Every trail of a level stays listed, retired ones too: room for ten birds' worth
  // up front, so that handing one over does not grow the list in play.
  _birdTrajectory.reserve(10 * ConstantsVorrel::BLOCK_PARTCICLE_PER_SYSTEM);
  _scratchBodies.reserve(64);
  WorldEvents::of(engine()).PointsScored.subscribe(*this, [this](std::uint32_t points, eng::Vec3) {
    // One result an attempt: what breaks behind its screen earns nothing.
    if (_shownResult == ShownResult::None) LevelProgress::of(engine()).add(points);
  });
}

eng::GameObject& GameWorldVorrel::requireObject(const char* name) const {
  eng::GameObject* obj = engine().scene().find(name);
  if (!obj) throw std::runtime_error(std::string("the level needs an active object named \"") + name + "\"");
  return *obj;
}

void GameWorldVorrel::TivGameWordUI() {
  _blocksTransform = &requireObject("Blocks");
  _pigsTransform = &requireObject("Pigs");
  _birdsTransform = &requireObject("Birds");
  _plaftformsTransform = &requireObject("Platforms");

  requireObject("Camera");
  // Comes before the new level is set up, so that a banner check left from the last attempt cannot
  // fire into this one.
  EndAttempt();
  // Emptied first so that the test after LevelSetUp proves a camera registered during this set-up;
  // a pointer from an earlier attempt would pass it wrongly.
  GameplayCam = nullptr;
  WorldEvents::of(engine()).LevelSetUp.publish();
  if (!GameplayCam) throw std::runtime_error("the object \"Camera\" needs a GameplayCameraVorrel");
  Startmethod();
}

void GameWorldVorrel::Startmethod() {
  _pigs.clear();
  _birds.clear();
  _birdTrajectory.clear();
  _levelCleared = false;
  // EndAttempt does not reset this one. Left at its limit, it would make settled() true from the
  // start of the new attempt.
  _lastTurnFor = 0;

  if (!_isSimulation) WorldEvents::of(engine()).LevelStartSounds.publish();

  eng::GameObject* slingshot = engine().scene().find("Slingshot");
  // One child in any of these three containers, or a Slingshot object alone, is enough to keep
  // DecodeLevel from running.
  bool placedByHand = _blocksTransform->childCount() > 0 || _birdsTransform->childCount() > 0 ||
                      _plaftformsTransform->childCount() > 0 || slingshot;
  if (!placedByHand) {
    // The last attempt's pieces are gone; its traces in the physics must go too, or
    // the same shots would play out otherwise than on a first visit.
    if (auto* physics = engine().module<eng::PhysicsWorld>()) physics->renew();
    DecodeLevel();
    AdaptCameraWidthToLevel();
    LevelProgress::of(engine())._levelTimesTried = 0;
    _slingshotBaseTransform = &requireObject("slingshot_base");
    return;
  }

  for (std::size_t i = 0; i < _birdsTransform->childCount(); ++i)
    AddBird(_birdsTransform->child(i).getComponent<QueuedBird>());
  // As a built level does for each bird it queues; after the queue is whole,
  // since a blue bird's children join the same container.
  for (auto& bird : std::vector(_birds)) bird->gameObject().SendMessage("InitSpecialPower");
  // Pigs placed by hand are picked out from among the blocks; a child without a CountedPig is
  // passed over.
  for (std::size_t i = 0; i < _blocksTransform->childCount(); ++i)
    if (auto* pig = _blocksTransform->child(i).getComponent<CountedPig>()) _pigs.emplace_back(pig);
  LevelWidth = ConstantsVorrel::LEVEL_ORIGINAL_SIZE.x;
  LevelHeight = ConstantsVorrel::LEVEL_ORIGINAL_SIZE.y;
  _slingshot = &requireObject("Slingshot");
  _slingshotBaseTransform = &requireObject("slingshot_base");
}

void GameWorldVorrel::StartWorld() {
  _pigsAtStart = GetPigsAvailableAmount();
  _birdsAtStart = GetBirdsAvailableAmount();
  _blocksAtStart = GetBlocksAvailableAmount();
}

void GameWorldVorrel::PlayLevelStartClips() {
  if (_clips.size() < 2) throw std::runtime_error("GameWorldVorrel needs two level-start clips");
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) {
    source->PlayOneShot(_clips[0]);
    source->PlayOneShot(_clips[1]);
  }
}

BirdVorrel* GameWorldVorrel::GetCurrentBird() const {
  QueuedBird* head = queueHead();
  return head ? &head->bird() : nullptr;
}

void GameWorldVorrel::update() {
  ManageBirds();
  timeRest();
}

// Acts in every frame in which the head's flag is up; KillBird raises it for the next bird in
// line.
void GameWorldVorrel::ManageBirds() {
  QueuedBird* head = queueHead();
  if (head && head->JumpToSlingshot) head->SetBirdOnSlingshot();
}

// A null bird is an error only while the queue is empty; after that it is skipped. The head of the
// queue hangs without gravity, which KillBird also arranges for each successor.
void GameWorldVorrel::AddBird(QueuedBird* readyBird) {
  if (_birds.empty()) {
    if (!readyBird) throw std::runtime_error("the first child of \"Birds\" needs a BirdVorrel");
    readyBird->rigidBody().setGravityScale(0);
  }
  if (readyBird) _birds.emplace_back(readyBird);
}

void GameWorldVorrel::KillPig(CountedPig* pig) {
  auto it = std::find(_pigs.begin(), _pigs.end(), eng::Ref<CountedPig>(pig));
  if (it != _pigs.end()) _pigs.erase(it);
  // One result an attempt: once its screen is up, later deaths change nothing.
  if (_shownResult != ShownResult::None) return;
  WorldEvents::of(engine()).PointsScored.publish(kPigPoints, gameObject().position());
  if (_pigs.empty() && !_isSimulation) {
    // Raised at once rather than with the banner, so that a failure check already pending for the
    // last bird gives way to the clear.
    _levelCleared = true;
    scheduleCheck("ShowLevelClearedBanner");
  }
}

// A bird no longer in the queue is ignored, so a second report of the same death neither advances
// the queue nor schedules another check.
void GameWorldVorrel::KillBird(QueuedBird* bird) {
  auto it = std::find(_birds.begin(), _birds.end(), eng::Ref<QueuedBird>(bird));
  if (it == _birds.end()) return;
  _birds.erase(it);
  if (QueuedBird* head = queueHead()) {
    head->rigidBody().setGravityScale(0);
    head->JumpToSlingshot = true;
  } else if (!_isSimulation && _shownResult == ShownResult::None) {
    scheduleCheck("ShowLevelFailedBanner");
  }
}

void GameWorldVorrel::CancelResultChecks() {
  CancelInvoke("ShowLevelClearedBanner");
  CancelInvoke("ShowLevelFailedBanner");
  _checkPending = false;
}

void GameWorldVorrel::EndAttempt() {
  CancelResultChecks();
  _shownResult = ShownResult::None;
  LevelProgress::of(engine()).beginAttempt();
}

// A check that joins one already pending keeps the clocks running, so a pig dying late does not
// restart the wait for rest. The new check still comes a full _timeToResetLevel later.
void GameWorldVorrel::scheduleCheck(eng::OpName op) {
  if (!_checkPending) _settlingFor = _restingFor = 0;
  _checkPending = true;
  Invoke(op, _timeToResetLevel);
}

void GameWorldVorrel::timeRest() {
  const float dt = engine().time().deltaTime();
  // Runs before the pending test because it must count while no check is pending, and may itself
  // schedule one through KillBird.
  timeLastTurn(dt);
  if (!_checkPending) return;
  _settlingFor += dt;
  // One unstable frame throws away all the rest gathered: with frames of 0.02 s, three stable ones
  // give 0.06 and a moving one returns it to 0. _settlingFor only grows, which bounds the wait.
  _restingFor = IsLevelStable() ? _restingFor + dt : 0;
}

void GameWorldVorrel::timeLastTurn(float dt) {
  QueuedBird* last = _birds.size() == 1 ? queueHead() : nullptr;
  if (!last || !last->Launched() || _shownResult != ShownResult::None) return;
  _lastTurnFor += dt;
  // Still rolling or perched on something that rocks: the world stops waiting for it.
  if (_lastTurnFor >= kLongestLastTurn) KillBird(last);
}

// Any one limit is enough. When timeLastTurn retires the last bird, _lastTurnFor stays at its
// limit, so the check that follows does not wait for the world to rest.
bool GameWorldVorrel::settled() const {
  return _restingFor >= kRestTime || _settlingFor >= kMostSettleTime || _lastTurnFor >= kLongestLastTurn;
}

void GameWorldVorrel::ShowLevelClearedBanner() {
  if (_shownResult != ShownResult::None) return;
  // _timeToResetLevel is only the first wait; from then on the check asks again every second.
  if (!settled()) {
    Invoke("ShowLevelClearedBanner", 1);
    return;
  }
  showResult(ShownResult::LevelComplete, WorldEvents::of(engine()).LevelCleared);
}

void GameWorldVorrel::ShowLevelFailedBanner() {
  if (_levelCleared || _shownResult != ShownResult::None) return;
  if (!settled()) {
    Invoke("ShowLevelFailedBanner", 1);
    return;
  }
  WorldEvents& events = WorldEvents::of(engine());
  // With _timesToGiveUp at 3, tries of 0 and 1 end in GameOver and 2 gives the level up. Giving up
  // passes LevelComplete, so showResult records it as a result and not as a failure.
  if (LevelProgress::of(engine())._levelTimesTried < _timesToGiveUp - 1)
    showResult(ShownResult::GameOver, events.LevelFailed);
  else
    showResult(ShownResult::LevelComplete, events.LevelGivenUp);
}

// Both checks are cancelled first, as a clear and a failure can be pending together. The outcome
// goes out last, so its subscribers find the result set and the progress recorded.
void GameWorldVorrel::showResult(ShownResult result, const WorldEvent<>& outcome) {
  CancelResultChecks();
  WorldEvents::of(engine()).BlackOverlay.publish();
  _shownResult = result;
  LevelProgress& progress = LevelProgress::of(engine());
  if (result == ShownResult::LevelComplete)
    progress.recordResult(engine());
  else
    progress.recordFailure(engine());
  outcome.publish();
}
