#pragma once
// The sturdy test a line must pass to be kept as a proof: its exact replay agrees
// under other seeds, and most of its replays with every pull slightly off still
// clear. A line's slightly-off replays are its own, drawn from its shots, so its
// verdict is the same beside whatever other lines and wherever its level is played.
#include <vector>

#include "headless_game.h"
#include "trial.h"

struct Sturdiness {
  Outcome exact;
  int offTries = 0, offClears = 0;
  bool seedsAgree = true;  // its exact replays under other seeds
  double margin() const { return offTries ? static_cast<double>(offClears) / offTries : 0; }
  bool sturdy() const;
};

// Each line's verdict, in the order given, all played at once.
std::vector<Sturdiness> judgeSturdiness(HeadlessGame& game, LevelId level, const std::vector<std::vector<Shot>>& lines,
                                        int workers);
