/*
 * Passes points on to the HUD's score; the position is ignored.
 */
#include "particles/score_hud.h"

#include "presentation/hud.h"

void ScoreHud::SpawnScorePoint(std::uint32_t point, eng::Vec3) { HUD::Instance().AddScore(point); }
