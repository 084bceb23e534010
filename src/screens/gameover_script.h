#pragma once
// The screen shown when a level is lost; it writes no progress.
#include "platform/reflection.h"

class GameoverScript : public eng::Component {
  ENG_COMPONENT(GameoverScript, eng::Component)
  static inline eng::Ref<GameoverScript> Instance;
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
