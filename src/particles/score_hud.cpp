#include "particles/score_hud.h"

#include "presentation/hud.h"
#include "world/game_world.h"
#include "world/world_events.h"

void ScoreHud::awake() {
  WorldEvents::of(engine()).PointsScored.subscribe(
      *this, [this](std::uint32_t points, eng::Vec3 where) { SpawnScorePoint(points, where); });
}

void ScoreHud::SpawnScorePoint(std::uint32_t point, eng::Vec3) {
  // The result screen shows the attempt's score; what breaks behind it earns nothing.
  if (GameWorldVorrel::Exists(engine())) {
    const GameWorldVorrel& world = GameWorldVorrel::Instance(engine());
    if (world.LevelCleared() || world.LevelFailed()) return;
  }
  HUD::Instance(engine()).AddScore(point);
}
