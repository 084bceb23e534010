/*
 * Sets the game-over flag and logs it two seconds after start.
 */
#include "world/game_script.h"

#include "platform/engine.h"
#include "platform/log.h"

void GameScript::start() {
  isGameOver = false;
  Invoke("GameOver", 2);
}

void GameScript::GameOver() {
  isGameOver = true;
  engine().log().line("GAME OVER");
}
