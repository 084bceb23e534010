#include "pieces/pig.h"

#include "world/game_world.h"

void TivPig::Die(bool withEffect) {
  GameWorldVorrel::Instance().KillPig(this);
  GameObjectVorrel::Die(withEffect);
}
