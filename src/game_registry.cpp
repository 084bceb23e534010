#include "game_registry.h"

#include "platform/reflection.h"

void registerGameComponents(eng::ClassRegistry&) {}
