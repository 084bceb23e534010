#pragma once
// One attempt at a level: its shots played from the start until the level is
// decided, in a forked copy of the level as built once from an untouched game, so
// that every attempt starts from the same state and the game itself stays untouched.
#include <cstdint>
#include <functional>
#include <vector>

#include "headless_game.h"
#include "host/shot_player.h"

struct Attempt {
  LevelId level;
  std::vector<Shot> shots;
  // The random source's seed for the attempt: it changes only what is cosmetic.
  std::uint32_t seed = 1;
};

struct Outcome {
  bool cleared = false;
  bool decided = false;  // cleared or failed within the time limit
  std::uint32_t score = 0;
  std::int32_t stars = 0;  // 0 unless cleared
  std::int32_t birdsUsed = 0;
  float gameSeconds = 0;
  float simulatedSeconds = 0;  // wall time spent playing the frames
};

// Plays in this process; the game is spent afterwards.
Outcome playInPlace(HeadlessGame& game, const Attempt& attempt);

// Plays each attempt in a child process, up to `workers` at once, calling
// `done` in the parent as each finishes (in finishing order). A level and seed
// is built once, in a process the attempts at it are forked from.
void playForked(HeadlessGame& game, const std::vector<Attempt>& attempts, int workers,
                const std::function<void(std::size_t index, const Outcome&)>& done);
