#include "particles/score_hud.h"

#include "presentation/hud.h"
#include "world/world_events.h"

void ScoreHud::awake() {
  WorldEvents::of(engine()).PointsScored.subscribe(
      *this, [this](std::uint32_t points, eng::Vec3 where) { SpawnScorePoint(points, where); });
}

void ScoreHud::SpawnScorePoint(std::uint32_t point, eng::Vec3) { HUD::Instance().AddScore(point); }
