#pragma once
// What leaving a level clears, so that the next one is built afresh: the level's
// objects are gone by the end of the frame this runs.
#include "platform/engine.h"
#include "world/game_world.h"

inline void clearLevel(eng::Engine& engine, GameWorldVorrel& world) {
  for (eng::GameObject* container : {world._blocksTransform.get(), world._birdsTransform.get(),
                                     world._pigsTransform.get(), world.AddParent.get()})
    for (std::size_t i = 0; i < container->childCount(); ++i) container->child(i).destroy();
  world._pigs.clear();
  world._birds.clear();
  engine.frame(1.0f / 60.0f);
}
