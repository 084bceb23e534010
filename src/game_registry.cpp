/*
 * Registers GameScript, so that class data may name it.
 */
#include "game_registry.h"

#include "platform/reflection.h"
#include "world/game_script.h"

void registerGameComponents(eng::ClassRegistry& classes) { classes.add<GameScript>(); }
