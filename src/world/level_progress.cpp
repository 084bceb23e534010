/*
 * Keeps the running score of an attempt and turns it into stars and stored results. Points pile up
 * through add after beginAttempt has zeroed them; recordResult then rates the total and writes it,
 * while recordFailure only raises a count in the store. A daily level is stored by its date, a
 * catalogue level by map and level number.
 */
#include "world/level_progress.h"

#include <algorithm>
#include <climits>

#include "platform/store.h"
#include "world/level_entry.h"
#include "world/progress_keys.h"

void LevelProgress::beginAttempt() {
  score_ = 0;
  stars_.reset();
  ScoreChanged.publish(score_);
}

void LevelProgress::add(std::uint32_t points) {
  score_ += points;
  ScoreChanged.publish(score_);
}

std::int32_t LevelProgress::StarsFor(std::int32_t score, std::int32_t reference) {
  // The integer division drops the remainder: with reference 100 a third is 33, so 33 gives one
  // star, 66 two and 67 three.
  const auto third = static_cast<float>(reference / 3);
  const auto s = static_cast<float>(score);
  if (s <= third) return 1;
  if (s <= 2 * third) return 2;
  return 3;
}

void LevelProgress::recordFailure(eng::Engine& engine) {
  const ChosenLevel& chosen = ChosenLevel::of(engine);
  if (chosen.daily)
    return engine.store().setInt(progress_keys::DailyFails(chosen.daily->date), failsInARow(engine) + 1);
  if (!chosen.hasCatalogue()) return;
  engine.store().setInt(progress_keys::Fails(chosen.map, chosen.level), failsInARow(engine) + 1);
}

std::int32_t LevelProgress::failsInARow(eng::Engine& engine) {
  const ChosenLevel& chosen = ChosenLevel::of(engine);
  if (chosen.daily)
    return std::max(progress_keys::read(engine.store(), progress_keys::DailyFails(chosen.daily->date)), 0);
  return chosen.hasCatalogue() ? progress_keys::fails(engine.store(), chosen.map, chosen.level) : 0;
}

void LevelProgress::recordResult(eng::Engine& engine) {
  const ChosenLevel& chosen = ChosenLevel::of(engine);
  if (!chosen.hasCatalogue() && !chosen.daily) return;
  // Values above INT32_MAX are capped, since the signed conversion would otherwise make them
  // negative.
  const auto clamp = [](std::uint32_t n) { return static_cast<std::int32_t>(std::min<std::uint32_t>(n, INT32_MAX)); };
  const std::int32_t score = clamp(score_);
  const std::int32_t stars = StarsFor(score, clamp(chosen.templates().referenceScore()));
  if (chosen.daily) {
    progress_keys::saveDaily(engine.store(), chosen.daily->date, stars, score);
    stars_ = stars;
    return;
  }
  const std::int32_t levels = chosen.catalogue().levelCount(chosen.map);
  progress_keys::save(engine.store(),
                      {.map = chosen.map, .level = chosen.level, .levels = levels, .stars = stars, .score = score});
  // Set only after the save, so a save that throws leaves the attempt unrated.
  stars_ = stars;
}
