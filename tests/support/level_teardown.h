#pragma once
// What leaving a level clears, so that the next one is built afresh: the level's
// objects are gone by the end of the frame this runs.
#include "platform/engine.h"
#include "screens/world_teardown.h"

inline void clearLevel(eng::Engine& engine) {
  WorldTeardown(engine);
  engine.frame(1.0f / 60.0f);
}
