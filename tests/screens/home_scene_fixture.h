#pragma once
// The game's own HomeScene, headless, with a fresh progress store.
#include <memory>
#include <stdexcept>
#include <string>

#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "platform/log.h"
#include "platform/store.h"
#include "presentation/hud.h"
#include "screens/home_script.h"
#include "screens/level_trees.h"
#include "screens/world_teardown.h"
#include "support/game_fixture.h"
#include "world/level_progress.h"

class HomeSceneTest : public GameTest {
 public:  // for the tables of cases to reach
  HomeSceneTest() : store_(assets() / "progress.db", engine().log()) { engine().setStore(store_); }

  // Loads the scene and runs its first frame, which opens the home screen.
  void openHome() {
    engine().scenes().loadNow("HomeScene");
    frames(1);
  }
  void enterLevel(int map, int level) {
    EnterLevel(engine(), map, level);
    frames(1);
  }
  // Out of the level being played, as a result screen's way out leaves it, and into this one.
  void reenterLevel(int map, int level) {
    WorldTeardown(engine());
    frames(1);
    enterLevel(map, level);
  }
  // As if the level had been played to this score and the world had found it cleared.
  void cleared(std::uint32_t points) {
    LevelProgress& progress = LevelProgress::of(engine());
    progress.beginAttempt();
    progress.add(points);
    progress.recordResult(engine());
  }
  eng::Store& store() { return engine().store(); }
  // By its path from a root, shown or not.
  eng::GameObject& object(const std::string& path) {
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (std::size_t i = 0; i < scene().rootCount(); ++i) {
      eng::GameObject& r = scene().root(i);
      if (r.name() != root) continue;
      if (slash == std::string::npos) return r;
      if (eng::GameObject* found = r.findChild(path.substr(slash + 1))) return *found;
    }
    throw std::runtime_error("the scene has no " + path);
  }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  bool clicked() {
    eng::AudioSource* source = Quorvane::AudioManager::Singleton(engine())->m_SoundAudioSource.get();
    return source->isPlaying() && source->clip == Quorvane::AudioManager::Singleton(engine())->m_ButtonClickSound;
  }
  void stopClick() { Quorvane::AudioManager::Singleton(engine())->m_SoundAudioSource->Stop(); }

 private:
  eng::Store store_;
};
