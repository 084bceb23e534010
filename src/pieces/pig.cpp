/*
 * Reports a pig's death to the world before the shared death step.
 */
#include "pieces/pig.h"

#include "world/game_world.h"

void TivPig::onDie(bool withEffect) {
  gameWorld().KillPig(this);
  GameObjectVorrel::onDie(withEffect);
}
