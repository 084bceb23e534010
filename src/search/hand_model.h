#pragma once
// A player's hand, aiming at a level's stored line: every pull a few percent long
// or short, a couple of degrees off, every tap a little early or late. How often
// such a hand clears a level is the level's ease, a far better measure of what a
// person meets than random shots.
#include <cstdint>
#include <random>
#include <vector>

#include "headless_game.h"
#include "world/shot.h"

struct HandError {
  float pullShare = 0.03f;    // standard deviation, as a share of the pull
  float angleDegrees = 2.0f;  // standard deviation of the angle
  float tapSeconds = 0.05f;   // standard deviation of a tap's moment
};

struct HandTrial {
  int attempts = 100;
  std::uint32_t seed = 1;  // of the hand's errors; the same trial gives the same ease
  int workers = 1;
  HandError error;
};

// One hand-attempt's shots, one for each of `birds`: bird i aims at the line's shot
// i, and once the line is spent a bird left over tries its last shot again, as a
// person aims once more at the pig the last shot missed.
std::vector<Shot> handShots(const std::vector<Shot>& line, std::size_t birds, const HandError& error,
                            std::mt19937& rng);

// The share of `trial.attempts` hand-attempts at `line` that clear the level; 0 for an empty line.
double handEase(HeadlessGame& game, LevelId level, const std::vector<Shot>& line, const HandTrial& trial);
