#pragma once
// The daily level as the game builds it: a building template of its blocks and
// a level entry of its birds, pigs and anchors, made in memory the way the
// content generator writes a map's level into HomeScene.
#include "daily/daily_design.h"
#include "platform/engine.h"

// Adds the level entry to the scene (under `parent`, or as a root) and returns it.
eng::GameObject& AddDailyEntry(eng::Engine& engine, const LevelDesign& design, eng::GameObject* parent = nullptr);
