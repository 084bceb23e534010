// A hand aiming at a stored line: its shots, and the share of its attempts that clear.
#include "hand_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solution_file.h"

namespace {

// A line that clears level 1-1 with its first bird; the program's tests play it too.
const Shot kClearing{-1.15f, -0.30f, std::nullopt};

TEST(HandModel, ASteadyHandRepeatsTheLineAndItsLastShotWithBirdsLeftOver) {
  const std::vector<Shot> line{{-1.0f, -0.2f, 0.8f}, {-0.9f, -0.4f, std::nullopt}};
  std::mt19937 rng(1);
  const std::vector<Shot> shots = handShots(line, 4, {0, 0, 0}, rng);
  ASSERT_EQ(shots.size(), 4u);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shotText(shots[i]), shotText(line[i == 0 ? 0 : 1]));
  }
  EXPECT_TRUE(handShots({}, 3, {}, rng).empty());
}

// Over many shots the hand is off by about what it is told, and never outside the sling.
TEST(HandModel, AHandIsOffByItsErrorOnAverage) {
  const HandError error;
  const Shot aimed{-1.0f, -0.3f, 1.0f};
  std::mt19937 rng(7);
  const std::vector<Shot> shots = handShots({aimed}, 4000, error, rng);
  double pull2 = 0, angle2 = 0, tap2 = 0;
  const float pull = std::hypot(aimed.dx, aimed.dy), angle = std::atan2(aimed.dy, aimed.dx);
  for (const Shot& s : shots) {
    EXPECT_LE(std::hypot(s.dx, s.dy), 1.2f + 1e-5f);
    pull2 += std::pow(std::hypot(s.dx, s.dy) / pull - 1, 2);
    angle2 += std::pow((std::atan2(s.dy, s.dx) - angle) * 180 / std::numbers::pi, 2);
    tap2 += std::pow(*s.tapAfter - *aimed.tapAfter, 2);
  }
  const double n = static_cast<double>(shots.size());
  EXPECT_NEAR(std::sqrt(pull2 / n), error.pullShare, error.pullShare * 0.1);
  EXPECT_NEAR(std::sqrt(angle2 / n), error.angleDegrees, error.angleDegrees * 0.1);
  EXPECT_NEAR(std::sqrt(tap2 / n), error.tapSeconds, error.tapSeconds * 0.1);
}

TEST(HandModel, TheEaseIsTheShareOfAttemptsThatClear) {
  struct Case {
    const char* name;
    std::vector<Shot> line;
    HandError error;
    double least, most;
  } cases[] = {
      {"a steady hand at a clearing line", {kClearing}, {0, 0, 0}, 1, 1},
      {"no line", {}, {}, 0, 0},
      {"a line away from the level", {{1.0f, 0.2f, std::nullopt}}, {}, 0, 0},
      // Off by far more than a person is, a clearing line clears only now and then.
      {"a wild hand", {kClearing}, {0.5f, 40, 0}, 0.05, 0.75},
  };
  HeadlessGame game;
  HandTrial trial;
  trial.attempts = 12;
  trial.workers = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trial.error = c.error;
    const double ease = handEase(game, {0, 0}, c.line, trial);
    EXPECT_GE(ease, c.least);
    EXPECT_LE(ease, c.most);
    EXPECT_EQ(handEase(game, {0, 0}, c.line, trial), ease) << "the same trial, the same ease";
  }
}

}  // namespace
