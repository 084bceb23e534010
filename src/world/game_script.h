#pragma once
#include "platform/reflection.h"

// Says "GAME OVER" in the log two seconds after it starts; nothing reads its flag.
class GameScript : public eng::Component {
  ENG_COMPONENT(GameScript, eng::Component)
  bool isGameOver = false;

  void start() override;
  void GameOver();
  static void describe(eng::ClassBuilder<GameScript>& b);
};
