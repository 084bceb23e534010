// The solver's search for a level's shots, on a budget of a few attempts.
#include "search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> texts(const std::vector<Shot>& shots) {
  std::vector<std::string> out;
  for (const Shot& s : shots) out.push_back(shotText(s));
  return out;
}

// A line that clears level 1-1 with its first bird; the program's tests play it too.
const Shot kClearing{-1.15f, -0.30f, std::nullopt};

// With no random sample and the budget spent at once, the stored line is all the
// search has: it must come out as the best, without the shots its clear left over.
TEST(Search, AStoredSolutionTakesPartSoTheSearchEndsNoWorse) {
  struct Case {
    const char* name;
    std::vector<Shot> stored;
  } cases[] = {
      {"its shots", {kClearing}},
      {"with a spare shot", {kClearing, {-1.0f, -0.5f, std::nullopt}}},
  };
  HeadlessGame game;
  SearchSettings tiny;
  tiny.randomSample = 0;
  tiny.attemptBudget = 1;
  tiny.workers = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelResult r = searchLevel(game, {0, 0}, tiny, Solution{c.stored, 0, 0});
    EXPECT_TRUE(r.cleared);
    EXPECT_TRUE(r.best.cleared);
    EXPECT_EQ(texts(r.bestShots), texts({kClearing}));
  }
}

// With its time already spent, a search on an attempt budget still plays that many
// attempts, and comes out the same on every run.
TEST(Search, AnAttemptBudgetIsPlayedOutAndGivesOneResultEveryRun) {
  HeadlessGame game;
  SearchSettings settings;
  settings.budgetSeconds = 0;
  settings.attemptBudget = 24;
  settings.randomSample = 4;
  settings.workers = 2;
  const Solution stored{{kClearing}, 0, 0};
  const LevelResult first = searchLevel(game, {0, 0}, settings, stored);
  const LevelResult again = searchLevel(game, {0, 0}, settings, stored);
  EXPECT_GE(first.attempts, settings.attemptBudget);
  EXPECT_LT(first.attempts, 2 * settings.attemptBudget);
  EXPECT_EQ(again.attempts, first.attempts);
  EXPECT_EQ(texts(again.bestShots), texts(first.bestShots));
  EXPECT_EQ(again.best.score, first.best.score);
  EXPECT_EQ(again.randomClears, first.randomClears);
  EXPECT_EQ(again.margin, first.margin);
}

}  // namespace
