#pragma once
// The daily level as the game builds it: a building template of its blocks and
// a level entry of its birds, pigs and anchors, made in memory the way the
// content generator writes a map's level into HomeScene.
#include "daily/daily_design.h"
#include "platform/engine.h"
#include "world/shot.h"

// Adds the level entry to the scene as a root and returns it; `hint` is the line
// the playing screen's hint shows, the level's proof.
eng::GameObject& AddDailyEntry(eng::Engine& engine, const LevelDesign& design, const std::vector<Shot>& hint = {});
