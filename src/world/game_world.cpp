#include "world/game_world.h"

#include <algorithm>
#include <stdexcept>

#include "audio/sound_manager.h"
#include "particles/score_hud.h"
#include "pieces/bird.h"
#include "pieces/pig.h"
#include "presentation/gameplay_camera.h"
#include "screens/gameover_script.h"
#include "screens/level_complete_script.h"
#include "screens/playing_script.h"
#include "screens/screen_instance.h"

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

  _levelFailedBanner = screenInstance(GameoverScript::Instance).GameoverPanel;
  if (auto* banner = _levelFailedBanner.get()) banner->setActive(false);
  _levelClearedBanner = screenInstance(LevelCompleteScript::Instance).LevelCompletePanel;
  if (auto* banner = _levelClearedBanner.get()) banner->setActive(false);

  GameplayCam = requireObject("Camera").getComponent<GameplayCameraVorrel>();
  if (!GameplayCam) throw std::runtime_error("the object \"Camera\" needs a GameplayCameraVorrel");
  Startmethod();
}

void GameWorldVorrel::Startmethod() {
  _pigs.clear();
  _birds.clear();
  _birdTrajectory.clear();
  _levelCleared = false;

  if (!_isSimulation && SoundManager::IsOn()) {
    if (_clips.size() < 2) throw std::runtime_error("GameWorldVorrel needs two level-start clips");
    if (auto* source = gameObject().getComponent<eng::AudioSource>()) {
      source->PlayOneShot(_clips[0]);
      source->PlayOneShot(_clips[1]);
    }
  }

  eng::GameObject* slingshot = engine().scene().find("Slingshot");
  bool placedByHand = _blocksTransform->childCount() > 0 || _birdsTransform->childCount() > 0 ||
                      _plaftformsTransform->childCount() > 0 || slingshot;
  if (!placedByHand) {
    DecodeLevel();
    AdaptCameraWidthToLevel();
    _levelTimesTried = 0;
    _slingshotBaseTransform = &requireObject("slingshot_base");
    return;
  }

  for (std::size_t i = 0; i < _birdsTransform->childCount(); ++i)
    AddBird(_birdsTransform->child(i).getComponent<BirdVorrel>());
  // As a built level does for each bird it queues; after the queue is whole,
  // since a blue bird's children join the same container.
  for (auto& bird : std::vector(_birds)) bird->gameObject().SendMessage("InitSpecialPower");
  for (std::size_t i = 0; i < _blocksTransform->childCount(); ++i)
    if (auto* pig = _blocksTransform->child(i).getComponent<TivPig>()) _pigs.emplace_back(pig);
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

BirdVorrel* GameWorldVorrel::GetCurrentBird() const { return _birds.empty() ? nullptr : _birds.front().get(); }

void GameWorldVorrel::ManageBirds() {
  BirdVorrel* head = GetCurrentBird();
  if (head && head->JumpToSlingshot) head->SetBirdOnSlingshot();
}

void GameWorldVorrel::AddBird(BirdVorrel* readyBird) {
  if (_birds.empty()) {
    if (!readyBird) throw std::runtime_error("the first child of \"Birds\" needs a BirdVorrel");
    readyBird->rigidBody().setGravityScale(0);
  }
  if (readyBird) _birds.emplace_back(readyBird);
}

void GameWorldVorrel::KillPig(TivPig* pig) {
  auto it = std::find(_pigs.begin(), _pigs.end(), eng::Ref<TivPig>(pig));
  if (it != _pigs.end()) _pigs.erase(it);
  ScoreHud::Instance().SpawnScorePoint(kPigPoints, gameObject().position());
  if (_pigs.empty() && !_isSimulation) {
    _levelCleared = true;
    Invoke("ShowLevelClearedBanner", _timeToResetLevel);
  }
}

void GameWorldVorrel::KillBird(BirdVorrel* bird) {
  auto it = std::find(_birds.begin(), _birds.end(), eng::Ref<BirdVorrel>(bird));
  if (it == _birds.end()) return;
  _birds.erase(it);
  if (BirdVorrel* head = GetCurrentBird()) {
    head->rigidBody().setGravityScale(0);
    head->JumpToSlingshot = true;
  } else if (!_isSimulation) {
    Invoke("ShowLevelFailedBanner", _timeToResetLevel);
  }
}

bool GameWorldVorrel::LevelCleared() const {
  auto* banner = _levelClearedBanner.get();
  return banner && banner->activeSelf();
}

bool GameWorldVorrel::LevelFailed() const {
  auto* banner = _levelFailedBanner.get();
  return banner && banner->activeSelf();
}

void GameWorldVorrel::ShowLevelClearedBanner() {
  if (GetLevelStability() != 0) {
    Invoke("ShowLevelClearedBanner", 1);
    return;
  }
  screenInstance(PlayingScript::Instance).blackPanel->setActive(true);
  screenInstance(LevelCompleteScript::Instance).LevelcompleteUI();
}

void GameWorldVorrel::ShowLevelFailedBanner() {
  if (_levelCleared) return;
  if (GetLevelStability() != 0) {
    Invoke("ShowLevelFailedBanner", 1);
    return;
  }
  screenInstance(PlayingScript::Instance).blackPanel->setActive(true);
  if (_levelTimesTried < _timesToGiveUp - 1)
    screenInstance(GameoverScript::Instance).GameoverUI();
  else
    screenInstance(LevelCompleteScript::Instance).LevelcompleteUI();
}
