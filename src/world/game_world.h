#pragma once
// The one component that owns the level being played: the containers, the bird
// queue, the live pigs, the deaths the pieces report, and the cleared and failed
// decisions, which wait until the structures have come to rest. It sits at the
// bottom of the game: the rest calls into it, and it tells them what happened
// through its events (world_events.h).
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/resources.h"
#include "world/foundation.h"
#include "world/world_pieces.h"

class GameplayCameraVorrel;
template <class... Args>
class WorldEvent;

// Per block material kind: the four damage-stage sprites.
struct SubClass {
  std::vector<eng::SpriteRef> EnemyImage;
  static constexpr auto kFields = std::tuple{eng::recordField("EnemyImage", &SubClass::EnemyImage)};
};
// Per block material kind: the damage and break sounds.
struct SubClip {
  std::vector<eng::SoundClipRef> Soundclip;
  static constexpr auto kFields = std::tuple{eng::recordField("Soundclip", &SubClip::Soundclip)};
};

class GameWorldVorrel : public SingletonVorrel<GameWorldVorrel> {
  ENG_COMPONENT(GameWorldVorrel, SingletonVorrel<GameWorldVorrel>)

  bool _levelCleared = false;
  std::vector<eng::Ref<CountedPig>> _pigs;
  std::vector<eng::Ref<QueuedBird>> _birds;
  eng::Ref<QueuedBird> _lastThrownBird;
  // The dots of the last shot's trail, told "Kill" when the next one is drawn.
  std::vector<eng::Ref<eng::Component>> _birdTrajectory;
  eng::Ref<eng::GameObject> _blocksTransform, _pigsTransform, _birdsTransform, _plaftformsTransform;
  eng::Ref<eng::GameObject> _slingshotBaseTransform;
  eng::Ref<eng::GameObject> _slingshot;
  std::int32_t _pigsAtStart = 0, _birdsAtStart = 0, _blocksAtStart = 0;
  // Set by the camera itself when a level is set up.
  eng::Ref<GameplayCameraVorrel> GameplayCam;
  float LevelWidth = 0, LevelHeight = 0;
  bool _isSimulation = false;
  std::int32_t _timesToGiveUp = 0;
  float _timeToResetLevel = 1.0f;
  std::int32_t _birdsAmounInARow = 5;
  std::vector<eng::SoundClipRef> _clips;
  eng::Ref<eng::GameObject> AddParent;
  std::vector<SubClass> EnemyParent;
  std::vector<eng::PhysicsMaterialRef> materialss;
  std::vector<eng::TemplateRef> partical;
  std::vector<SubClip> SoundclipParent;

  // Level start and bookkeeping.
  void TivGameWordUI();
  void Startmethod();
  void StartWorld();
  BirdVorrel* GetCurrentBird() const;
  void AddBird(QueuedBird* readyBird);
  void KillPig(CountedPig* pig);
  void KillBird(QueuedBird* bird);
  void CancelResultChecks();
  // A deciding death has happened and its result screen is still to come.
  bool ResultPending() const { return _checkPending; }
  // Every way out of a level passes here: a check still waiting must not decide
  // the next level, and the result shown goes with the level.
  void EndAttempt();
  // The two level-start clips, on the world's own source.
  void PlayLevelStartClips();
  std::int32_t GetPigsAvailableAmount() const { return static_cast<std::int32_t>(_pigs.size()); }
  std::int32_t GetBirdsAvailableAmount() const { return static_cast<std::int32_t>(_birds.size()); }
  std::int32_t PigsAtStart() const { return _pigsAtStart; }
  std::int32_t BirdsAtStart() const { return _birdsAtStart; }
  std::int32_t BlocksAtStart() const { return _blocksAtStart; }
  // Which result screen the world has opened for this level: the level-complete
  // screen counts as cleared, also when a failed level has been given up.
  bool LevelCleared() const { return _shownResult == ShownResult::LevelComplete; }
  bool LevelFailed() const { return _shownResult == ShownResult::GameOver; }

  // Building a level from its level entry.
  void DecodeLevel();
  void ClearWorld();
  // Widens the camera until the buildings fit; public for the tests of its rule.
  void AdaptCameraWidthToLevel();
  eng::GameObject& AddBird1(const eng::TemplateRef& original);
  eng::GameObject& AddBird(const eng::TemplateRef& original, float rotation);
  eng::GameObject& AddPig(const eng::TemplateRef& original, std::int32_t i, float scale);
  eng::GameObject& AddBlock(const eng::TemplateRef& original, eng::Vec3 position, float rotation, float scaleX,
                            float scaleY);
  eng::GameObject& AddBlock1(const eng::TemplateRef& original, float scaleX, float scaleY);
  eng::GameObject& AddPlatform(const eng::TemplateRef& original, eng::Vec3 position, float rotation, float scaleX,
                               float scaleY);

  // What a killed pig is worth.
  static constexpr std::uint32_t kPigPoints = 50;

  // A piece slower than this, in world units per second, counts as at rest:
  // Box2D's own sleep limits let a rolling pig or a rocking block creep for minutes.
  static constexpr float kRestSpeed = 0.05f;
  // How long every piece must stay that slow before a result is shown.
  static constexpr float kRestTime = 0.5f;
  // A decided level still moving this long after the deciding death shows its result all the same.
  static constexpr float kMostSettleTime = 30;
  // The last bird's turn ends this long after its launch, however it still creeps,
  // so that with the checks a second apart every attempt is decided within a minute.
  static constexpr float kLongestLastTurn = 55;

  // Queries over the world. The pieces measured are the in-world bodies under
  // the Blocks and Pigs containers.
  bool IsObjectOutOfWorld(const eng::GameObject& t, const eng::Collider2D& c) const;
  // The sum of the pieces' speeds.
  float GetLevelStability() const;
  float FastestPieceSpeed() const;
  bool IsLevelStable() const { return FastestPieceSpeed() < kRestSpeed; }
  std::int32_t GetBlocksAvailableAmount() const;
  std::vector<eng::GameObject*> BlocksInScene() const;
  void AddTrajectoryParticle(eng::Component* trajectoryParticle);
  void RemoveLastTrajectoryParticle();
  void SetSlingshotBaseActive(bool isActive);
  void ChangeSlingshotBasePosition(eng::Vec3 position);
  void ChangeSlingshotBaseRotation(float degrees);
  bool IsSlingshotBaseActive() const;
  eng::Vec3 GetSlingshotBasePosition() const;
  eng::Vec3 DragDistance() const;
  eng::GameObject* Slingshot() const { return _slingshot.get(); }
  // Where a bird rests on the slingshot.
  eng::Vec3 SelectPosition() const;
  // The top of the scene's "Ground", where loose debris comes to rest; far below
  // everything when the scene has no ground.
  static float GroundLine(const eng::Scene& scene);

  void awake() override;
  void update() override;
  static void describe(eng::ClassBuilder<GameWorldVorrel>& b);

 private:
  enum class ShownResult { None, LevelComplete, GameOver };
  QueuedBird* queueHead() const { return _birds.empty() ? nullptr : _birds.front().get(); }
  void ManageBirds();
  void ShowLevelClearedBanner();
  void ShowLevelFailedBanner();
  // Schedules a cleared or failed check; from the first one on, how long the pieces rest is timed.
  void scheduleCheck(eng::OpName op);
  void timeRest();
  void timeLastTurn(float dt);
  bool settled() const;
  template <class Visit>
  void forEachPieceSpeed(Visit visit) const;
  void showResult(ShownResult result, const WorldEvent<>& outcome);
  eng::GameObject& requireObject(const char* name) const;
  // Where the next queued bird waits (its x and y; z of the rest point).
  eng::Vec3 queuePosition(const eng::TemplateRef& original);
  eng::GameObject& clone(const eng::TemplateRef& original, eng::Vec3 position, float rotation, eng::GameObject& parent);

  ShownResult _shownResult = ShownResult::None;
  bool _checkPending = false;
  float _settlingFor = 0;  // since the deciding death
  float _restingFor = 0;   // since every piece became slower than kRestSpeed
  float _lastTurnFor = 0;  // since the last bird left the slingshot
  // Reused by the walks over the pieces, which run every frame while a check waits.
  mutable std::vector<eng::Rigidbody2D*> _scratchBodies;
};
