#include "pieces/pig.h"

#include "world/game_world.h"

void TivPig::onDie(bool withEffect) {
  GameWorldVorrel::Instance(engine()).KillPig(this);
  GameObjectVorrel::onDie(withEffect);
}
