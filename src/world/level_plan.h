#pragma once
// A level as its entry lists it. The level screens hand it to the world before
// the level starts, so the world builds it without knowing where entries live.
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/resources.h"

struct LevelPlan {
  // Its children: 1 the buildings' anchor, 2 the pig spawn points, 3 the slingshot's anchor.
  eng::Ref<eng::GameObject> entry;
  std::vector<eng::TemplateRef> birds;      // in queue order
  std::vector<eng::TemplateRef> pigs;       // one per spawn point
  std::vector<eng::TemplateRef> buildings;  // at the buildings' anchor
};
