/*
 * Turns a stored line into many imperfect tries and counts the clears. `handEase` draws the shots
 * of all attempts from one generator before any is played, so the number of workers cannot change
 * them. `handShots` fills an attempt bird by bird, and `offByHand` blurs each shot.
 */
#include "hand_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "trial.h"

namespace {

// A hand cannot pull past the drag radius nor let go of a bird it barely moved.
constexpr float kMaxPull = 1.2f, kMinPull = 0.05f;

Shot offByHand(const Shot& aimed, const HandError& error, std::mt19937& rng) {
  std::normal_distribution<float> unit(0, 1);
  constexpr float kRadians = std::numbers::pi_v<float> / 180;
  const float angle = std::atan2(aimed.dy, aimed.dx) + unit(rng) * error.angleDegrees * kRadians;
  // A pull of 1 with a draw of +1 at a share of 0.03 becomes 1.03; a pull already at 1.2 can only
  // stay or fall short.
  const float pull = std::clamp(std::hypot(aimed.dx, aimed.dy) * (1 + unit(rng) * error.pullShare), kMinPull, kMaxPull);
  Shot out{pull * std::cos(angle), pull * std::sin(angle), aimed.tapAfter};
  // A tap at 0.02 s with a draw of -1 at 0.05 s would come before the launch, so it is held at 0.
  if (out.tapAfter) out.tapAfter = std::max(0.0f, *out.tapAfter + unit(rng) * error.tapSeconds);
  return out;
}

}  // namespace

std::vector<Shot> handShots(const std::vector<Shot>& line, std::size_t birds, const HandError& error,
                            std::mt19937& rng) {
  std::vector<Shot> out;
  if (line.empty()) return out;
  // A line of 2 shots for 4 birds aims at shots 0, 1, 1, 1. The empty line has to be turned away
  // above, as size() - 1 would wrap.
  for (std::size_t i = 0; i < birds; ++i) out.push_back(offByHand(line[std::min(i, line.size() - 1)], error, rng));
  return out;
}

double handEase(HeadlessGame& game, LevelId level, const std::vector<Shot>& line, const HandTrial& trial) {
  if (line.empty() || trial.attempts <= 0) return 0;
  // The greater of the two, because `handShots` drops the shots of a line beyond the number of
  // birds it is given.
  const std::size_t birds = std::max(line.size(), game.birds(level).size());
  std::mt19937 rng(trial.seed);
  std::vector<Attempt> attempts;
  for (int i = 0; i < trial.attempts; ++i) attempts.push_back({level, handShots(line, birds, trial.error, rng)});
  int clears = 0;
  playForked(game, attempts, trial.workers, [&](std::size_t, const Outcome& o) { clears += o.cleared ? 1 : 0; });
  return static_cast<double>(clears) / trial.attempts;
}
