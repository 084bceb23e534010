#pragma once
// The search for a level's best shots: a fixed random sample first, which also
// measures how hard the level is, then variations of the best sequences found
// until the time budget is spent.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "hand_model.h"
#include "headless_game.h"
#include "trial.h"

// A line of shots and what it earns.
struct Solution {
  std::vector<Shot> shots;
  std::uint32_t score = 0;
  std::int32_t stars = 0;
};

struct SearchSettings {
  double budgetSeconds = 20;  // per level
  // Attempts per level instead of a time, so that a search comes out the same on every run; 0: by time.
  long attemptBudget = 0;
  int workers = 1;
  int randomSample = 200;  // sequences of the difficulty sample
  std::uint32_t seed = 1;
  // Told the attempts played so far, after each batch of them.
  std::function<void(long attempts)> progress;
  HandTrial hand;  // the ease of the line found; no attempts: not measured
};

struct LevelResult {
  LevelId level;
  int birds = 0;
  std::uint32_t reference = 0;  // Score_Count
  bool cleared = false;
  int fewestBirds = 0;  // of any clear found
  Outcome best;         // of the best solution
  std::vector<Shot> bestShots;
  int randomClears = 0, randomSample = 0;
  int randomThreeStars = 0;  // random clears that earn three stars
  // The share of slightly-off replays of the best solution that still clear, and
  // whether that is most of them and its exact replays agree under other seeds.
  double margin = 0;
  bool sturdy = false;
  double handEase = 0;  // the share of a hand's attempts at the best solution that clear
  long attempts = 0;
  double seconds = 0;
  double randomShare() const { return randomSample ? double(randomClears) / randomSample : 0; }
};

// Whether a beats b as a solution: a clear, then the score, then fewer birds.
bool better(const Outcome& a, const Outcome& b);

// `known`, a stored solution, takes part so that a search never ends worse than it.
LevelResult searchLevel(HeadlessGame& game, LevelId level, const SearchSettings& settings,
                        const std::optional<Solution>& known);
