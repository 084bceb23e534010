#pragma once
// The screen shown when a level is lost; it writes no progress.
#include "platform/reflection.h"
#include "world/foundation.h"

class GameoverScript : public eng::Component {
  ENG_COMPONENT(GameoverScript, eng::Component)
  static eng::Ref<GameoverScript>& Instance(eng::Engine& engine) { return registeredInstance<GameoverScript>(engine); }
  bool isGameOver = false;
  eng::Ref<eng::GameObject> GameoverPanel;

  void awake() override;
  void GameoverUI();
  void GameoverAd();
  void Restart();
  void Home();
  void Level();

  static void describe(eng::ClassBuilder<GameoverScript>& b);
};
