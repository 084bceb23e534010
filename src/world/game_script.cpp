/*
 * Registers GameOver by name so that start can schedule it, and tracks in a flag whether it has
 * run.
 */
#include "world/game_script.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/log.h"

void GameScript::describe(eng::ClassBuilder<GameScript>& b) { b.op("GameOver", &GameScript::GameOver); }

void GameScript::start() {
  isGameOver = false;
  Invoke("GameOver", 2);
}

void GameScript::GameOver() {
  isGameOver = true;
  engine().log().line("GAME OVER");
}
