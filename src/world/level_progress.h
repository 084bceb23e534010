#pragma once
// The attempt being played and what it earns: its score, and once the world has
// decided it cleared, its stars against the chosen level's reference score and
// its result written whole to the progress store. One per engine; the world feeds
// it, the screens and the HUD show what it holds.
#include <cstdint>
#include <optional>

#include "platform/engine.h"
#include "world/world_events.h"

class LevelProgress {
 public:
  static LevelProgress& of(eng::Engine& engine) { return engine.service<LevelProgress>(); }

  // A new attempt, or none: no points, no rating.
  void beginAttempt();
  void add(std::uint32_t points);
  std::uint32_t score() const { return score_; }
  // The cleared (or given-up) attempt of a level of the progress: rated, and its
  // stars, score and what it opens saved in one transaction. A level without a
  // place in the progress is not rated. Throws, saving nothing, when the chosen
  // level cannot be rated.
  void recordResult(eng::Engine& engine);
  // The stars of the attempt recorded; none before, or outside the progress.
  std::optional<std::int32_t> stars() const { return stars_; }
  // A failed attempt of a level of the progress, counted in the store until the
  // level is next cleared, across restarts and runs.
  void recordFailure(eng::Engine& engine);
  // Failed attempts of the chosen level in a row; 0 outside the progress.
  static std::int32_t failsInARow(eng::Engine& engine);

  // Stars for a score against a reference score: a third or less one, two thirds or less two.
  static std::int32_t StarsFor(std::int32_t score, std::int32_t reference);

  // Attempts of the built level so far, for the give-up rule.
  std::int32_t _levelTimesTried = 0;
  // The score after every change, and 0 when an attempt begins.
  WorldEvent<std::uint32_t> ScoreChanged;

 private:
  std::uint32_t score_ = 0;
  std::optional<std::int32_t> stars_;
};
