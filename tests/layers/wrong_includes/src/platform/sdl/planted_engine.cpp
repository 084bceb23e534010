#include "platform/engine.h"
#include "world/game_world.h"
